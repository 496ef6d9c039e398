/*
 * Lists all tags with a check state worked out from the files in m_fileIds, and lets the user
 * change the checks or add a tag. The constructor builds the widgets and calls fill(), which reads
 * tags and files through m_db. onNewTag() writes a tag, calls fill() again and checks the new row.
 * The rows themselves hold the user's answer, and choices() reads it from them.
 */
#include "views/tagselectdialog.h"

#include "views/tagcoloricon.h"
#include "views/tagpalette.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TagSelectDialog::TagSelectDialog(Database *db, const QList<qint64> &fileIds, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_fileIds(fileIds)
{
    setWindowTitle(tr("设置标签"));
    resize(380, 460);

    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(
        tr("为选中的 %n 个文件设置标签（勾选添加，取消移除）。\n规则自动打的标签被移除后，会在下次应用规则时恢复。",
           nullptr, m_fileIds.size()),
        this);
    note->setObjectName(QStringLiteral("tagNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:#8A96A5; font-size:12px;"));
    layout->addWidget(note);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("tagList"));
    layout->addWidget(m_list, 1);

    auto *newRow = new QHBoxLayout;
    m_newTagEdit = new QLineEdit(this);
    m_newTagEdit->setObjectName(QStringLiteral("newTagEdit"));
    m_newTagEdit->setPlaceholderText(tr("新建标签…"));
    auto *addButton = new QPushButton(tr("添加"), this);
    addButton->setObjectName(QStringLiteral("newTagButton"));
    // Keeps Enter elsewhere in the dialog from pressing this button in place of the default one.
    addButton->setAutoDefault(false);
    newRow->addWidget(m_newTagEdit, 1);
    newRow->addWidget(addButton);
    layout->addLayout(newRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    layout->addWidget(buttons);

    connect(addButton, &QPushButton::clicked, this, &TagSelectDialog::onNewTag);
    // Enter in the name field adds the tag; it must not reach the dialog's
    // default button and accept the dialog as well.
    m_newTagEdit->installEventFilter(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    fill();
}

QList<TagSelectDialog::Choice> TagSelectDialog::choices() const
{
    QList<Choice> result;
    result.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        // The tag id comes from the item's user data, where fill() put it; the row number carries
        // no meaning.
        result.append({item->data(Qt::UserRole).toLongLong(), item->text(), item->checkState()});
    }
    return result;
}

bool TagSelectDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_newTagEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and the keypad's Enter are separate keys. Returning true ends the event here, so
        // neither the line edit nor the dialog sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onNewTag();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TagSelectDialog::fill()
{
    const QList<TagInfo> tags = m_db->listTags();
    // The files report their tags by name while the rows work with ids, so this map links the two.
    QHash<QString, qint64> idByName;
    for (const TagInfo &tag : tags)
        idByName.insert(tag.name, tag.id);

    // Counts for each tag how many of the files carry it. This relies on tagNamesOfFile() giving a
    // name at most once per file; a repeat would raise the count too far.
    QHash<qint64, qsizetype> carriers;
    for (const qint64 fileId : m_fileIds) {
        for (const QString &name : m_db->tagNamesOfFile(fileId)) {
            // A name missing from the map yields 0 and is skipped.
            const qint64 id = idByName.value(name);
            if (id > 0)
                ++carriers[id];
        }
    }

    m_list->clear();
    for (const TagInfo &tag : tags) {
        auto *item = new QListWidgetItem(tagColorIcon(tag.color), tag.name, m_list);
        item->setData(Qt::UserRole, tag.id);
        // User-checkable without the tristate flag: a click turns a partial
        // row into checked and then toggles between checked and unchecked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const qsizetype count = carriers.value(tag.id);
        // With three files, a count of 0 is unchecked, 3 is checked, and 1 or 2 is partial. Zero
        // is tested first, so an empty file list gives unchecked rows and not checked ones.
        item->setCheckState(count == 0                    ? Qt::Unchecked
                            : count == m_fileIds.size() ? Qt::Checked
                                                        : Qt::PartiallyChecked);
    }
}

void TagSelectDialog::onNewTag()
{
    const QString name = m_newTagEdit->text().trimmed();
    // A name of blanks only is ignored without a message.
    if (name.isEmpty())
        return;
    // The number of existing tags selects the colour, so it is read before the new tag is added.
    const qint64 id = m_db->createTag(name, newTagColor(m_db->listTags().size()));
    // A negative id means that no tag was made; the typed name stays in the field for correction.
    if (id < 0) {
        QMessageBox::warning(this, tr("新建标签"), tr("标签已存在或创建失败。"));
        return;
    }
    m_newTagEdit->clear();
    fill();
    // fill() has replaced every item, so the new row has to be found by its id. Checking it marks
    // the tag for the files, but only choices() passes that on.
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->data(Qt::UserRole).toLongLong() == id) {
            item->setCheckState(Qt::Checked);
            m_list->scrollToItem(item);
            break;
        }
    }
}
