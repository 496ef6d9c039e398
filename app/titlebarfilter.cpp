/*
 * Matches native title bars to the theme on Windows, reading the choice stored by applyTheme at
 * the moment a window is shown or told of a theme change.
 */
#include "app/titlebarfilter.h"

#include "app/theme.h"
#include "platform/titlebar.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TitleBarFilter::TitleBarFilter(QObject *parent)
    : QObject(parent)
{
}

bool TitleBarFilter::eventFilter(QObject *watched, QEvent *event)
{
#ifdef Q_OS_WIN
    if (event->type() == QEvent::Show || event->type() == QEvent::ThemeChange) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // windowHandle() is tested first because winId() would create a native window where there
        // is none.
        if (widget && widget->isWindow() && widget->windowHandle()) {
            platform::setDarkTitleBar(reinterpret_cast<void *>(widget->winId()),
                                      isDarkThemeApplied());
        }
    }
#endif
    return QObject::eventFilter(watched, event);
}
