#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

// The dark palette of the whole application.
QPalette darkPalette();

// Switches the whole application to the dark or the light theme: colour
// scheme, palette and native title bars. Does nothing without a widget
// application.
//
// Qt before 6.8 cannot set the colour scheme; there the palette alone carries
// the theme and isDarkThemeApplied() is the scheme the title bars follow.
void applyTheme(bool dark);

// The palette the current theme paints with after start-up: darkPalette when
// dark, the style's own palette when light. On Qt 6.8 and later the colour
// scheme makes the style's palette dark by itself.
void applyThemePalette(bool dark);

// The theme last set by applyTheme (dark before any call).
bool isDarkThemeApplied();

// The stored "theme" setting: anything other than "light" is dark.
bool themeSettingIsDark(const QString &value);

// ":/Norvale/assets/icons/<dark|light>/<name>.png".
QString themedIconPath(const QString &name, bool dark);
QIcon themedIcon(const QString &name, bool dark);
