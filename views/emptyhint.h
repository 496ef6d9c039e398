#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QLabel;

// A line of text in the middle of an item view while its model has no rows
// ("no files here", "the trash is empty"), so that an empty list never looks
// like a broken one. The hint follows the model's resets, insertions and
// removals; it lets mouse events through to the view. A child of the view.
class EmptyHint final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmptyHint)

public:
    EmptyHint(QAbstractItemView *view, const QString &text);

    void setText(const QString &text);
    QString text() const;
    // Whether the hint is up (the view's model has no rows).
    bool isShown() const;

    // The hint of a view, or null when it has none.
    static EmptyHint *of(const QAbstractItemView *view);

private:
    void update();
    void watch();

    QPointer<QAbstractItemView> m_view;
    QLabel *m_label = nullptr;
    QObject *m_watchedModel = nullptr;
};
