#include "views/emptyhint.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QVBoxLayout>

EmptyHint::EmptyHint(QAbstractItemView *view, const QString &text)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("emptyHint"));
    m_label = new QLabel(text, view->viewport());
    m_label->setObjectName(QStringLiteral("emptyHintText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    m_label->setContentsMargins(24, 24, 24, 24);
    // The viewport has no layout of its own; this one only keeps the label
    // filling it, centred, as the view is resized.
    auto *layout = new QVBoxLayout(view->viewport());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    watch();
    update();
}

void EmptyHint::setText(const QString &text)
{
    m_label->setText(text);
}

QString EmptyHint::text() const
{
    return m_label->text();
}

bool EmptyHint::isShown() const
{
    return !m_label->isHidden();
}

EmptyHint *EmptyHint::of(const QAbstractItemView *view)
{
    return view ? view->findChild<EmptyHint *>(QStringLiteral("emptyHint"), Qt::FindDirectChildrenOnly) : nullptr;
}

void EmptyHint::watch()
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model || model == m_watchedModel)
        return;
    m_watchedModel = model;
    // The label is the context: a view being destroyed resets its model
    // after its viewport's children are gone.
    const auto follow = [this] { update(); };
    connect(model, &QAbstractItemModel::modelReset, m_label, follow);
    connect(model, &QAbstractItemModel::layoutChanged, m_label, follow);
    connect(model, &QAbstractItemModel::rowsInserted, m_label, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, m_label, follow);
}

void EmptyHint::update()
{
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    m_label->setHidden(model && model->rowCount(m_view->rootIndex()) > 0);
}
