/*
 * Holds the application's theme and applies it to the running program. applyTheme stores the
 * choice, sets the colour scheme where Qt supports it, then the palette, and last sends every
 * native top-level window a ThemeChange event. The title bar filter answers that event by reading
 * the stored choice back through isDarkThemeApplied.
 */
#include "app/theme.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QWidget>

#include <atomic>

namespace {

// Atomic, so it can be read from any thread without a lock.
std::atomic<bool> darkApplied{true};

} // namespace

QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor disabledText(127, 127, 127);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    // setColor without a group sets the role for all groups, so each Disabled colour must come
    // after the general one for its role, or it would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

void applyTheme(bool dark)
{
    // The cast also fails for a plain QGuiApplication or QCoreApplication, which have no widgets
    // to restyle.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Stored before anything is changed or sent, because handlers of the events below read it;
    // stored later, title bars would be drawn for the previous theme.
    darkApplied = dark;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(dark ? Qt::ColorScheme::Dark
                                                       : Qt::ColorScheme::Light);
#endif
    // A default-constructed QPalette sets no colours of its own, which hands the choice back to
    // the style.
    QApplication::setPalette(dark ? darkPalette() : QPalette());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // A window without a native handle has no title bar yet; it gets the right one from its
        // Show event.
        if (!w->isWindow() || !w->windowHandle())
            continue;
        // sendEvent delivers before it returns, so the event can live on the stack.
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(w, &themeChange);
        w->update();
    }
}

void applyThemePalette(bool dark)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(dark);
    // Dropping the explicit palette lets the colours follow the scheme set by applyTheme.
    QApplication::setPalette(QPalette());
#else
    QApplication::setPalette(dark ? darkPalette() : QPalette());
#endif
}

bool isDarkThemeApplied()
{
    return darkApplied;
}

bool themeSettingIsDark(const QString &value)
{
    return value != QLatin1String("light");
}

QString themedIconPath(const QString &name, bool dark)
{
    return QStringLiteral(":/Norvale/assets/icons/%1/%2.png")
        .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), name);
}

QIcon themedIcon(const QString &name, bool dark)
{
    return QIcon(themedIconPath(name, dark));
}
