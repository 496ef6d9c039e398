#pragma once

#include <QObject>

// Installed once on the application object, so it sees the events of every
// widget: when a top-level window with a native window is shown or its theme
// changes, the native title bar is drawn dark or light to match the theme.
// It never consumes an event. Off Windows there is no title bar to theme and
// the filter only hands the event on.
class TitleBarFilter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleBarFilter)

public:
    explicit TitleBarFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
