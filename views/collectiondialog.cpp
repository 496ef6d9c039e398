/*
 * Builds the form for a collection's name and query and keeps a count of matching files up to date
 * under it. A change of the query restarts a single-shot timer, and its timeout runs onPreview(),
 * which asks the database for the count. The OK button goes through onAccept(), which closes the
 * dialog only when both fields are filled. The dialog itself writes nothing to the database.
 */
#include "views/collectiondialog.h"

#include "store/database.h"
#include "views/pluralcount.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CollectionDialog::CollectionDialog(Database *db, qint64 collectionId, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setWindowTitle(collectionId > 0 ? tr("编辑集合") : tr("新建集合"));
    setMinimumWidth(520);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("collectionNameEdit"));
    m_nameEdit->setPlaceholderText(tr("集合名称，如：大体积旧图片"));
    m_queryEdit = new QLineEdit(this);
    m_queryEdit->setObjectName(QStringLiteral("collectionQueryEdit"));
    m_queryEdit->setPlaceholderText(tr("tag:图片 bigger:1MB"));
    form->addRow(tr("名称："), m_nameEdit);
    form->addRow(tr("查询："), m_queryEdit);

    auto *help = new QLabel(
        tr("查询语法（空格分隔，条件之间为 AND）：\n"
           "  tag:图片          拥有指定标签\n"
           "  ext:pdf           扩展名\n"
           "  name:*.docx       文件名通配符\n"
           "  path:下载         路径包含子串\n"
           "  bigger:100MB  smaller:1GB     按大小过滤\n"
           "  newer:7d  older:30d               按修改时间过滤\n"
           "  其他文本按全文搜索匹配\n"
           "示例：tag:图片 bigger:1MB older:30d"),
        this);
    help->setStyleSheet(QStringLiteral("color:#8A96A5; font-size:12px;"));
    form->addRow(help);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("collectionPreview"));
    m_preview->setStyleSheet(QStringLiteral("color:#3FA66A; font-size:12px;"));
    form->addRow(m_preview);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CollectionDialog::onAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The fields are filled before textChanged is connected below, so loading a collection does
    // not start the timer. An id missing from the list leaves both fields empty.
    if (collectionId > 0 && m_db) {
        const QList<CollectionInfo> collections = m_db->listCollections();
        for (const CollectionInfo &c : collections) {
            if (c.id == collectionId) {
                m_nameEdit->setText(c.name);
                m_queryEdit->setText(c.query);
                break;
            }
        }
    }

    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kPreviewDelayMs);
    connect(m_previewTimer, &QTimer::timeout, this, &CollectionDialog::onPreview);
    // Starting a running timer begins its interval again: with changes at 0, 100 and 200 ms, the
    // one count runs at about 500 ms.
    connect(m_queryEdit, &QLineEdit::textChanged, m_previewTimer, qOverload<>(&QTimer::start));
    // Shows the first count without the delay. The timer must exist by now, since onPreview()
    // stops it.
    onPreview();
}

QString CollectionDialog::name() const
{
    return m_nameEdit->text();
}

QString CollectionDialog::query() const
{
    return m_queryEdit->text().trimmed();
}

void CollectionDialog::onPreview()
{
    // A direct call makes a pending timeout pointless; left running, it would repeat the same
    // count.
    m_previewTimer->stop();
    const QString text = query();
    // An empty query is never sent to the database.
    if (text.isEmpty()) {
        m_preview->setText(tr("请输入查询。"));
        return;
    }
    // A query that does not compile counts 0 in the catalogue.
    const qint64 count = m_db ? std::max<qint64>(m_db->queryFileCount(text), 0) : 0;
    m_preview->setText(tr("当前匹配 %Ln 个文件。", nullptr, pluralCount(count)));
}

void CollectionDialog::onAccept()
{
    QString problem;
    // A name of blanks alone counts as empty. The name is checked first, so with both fields empty
    // only its message appears.
    if (m_nameEdit->text().trimmed().isEmpty())
        problem = tr("请填写集合名称。");
    else if (query().isEmpty())
        problem = tr("请填写查询。");
    // Returning without accept() keeps the dialog open with the typed text intact.
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        return;
    }
    accept();
}
