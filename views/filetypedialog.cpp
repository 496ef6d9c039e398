/*
 * Edits a tree of file types on the left and the extensions of the selected type on the right.
 * Edits go straight to the Database, so closing the dialog has nothing left to save. After a
 * successful write, rebuild reads the types anew, restores the selection and lets onTypeSelected
 * refill the right side; then changed() tells the owner. Tree items carry just the id and the
 * catch-all flag, and currentType looks up the rest when it is needed.
 */
#include "views/filetypedialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data instead of label text identifies a type, since the label of a catch-all type has words
// added to its name.
const int kTypeIdRole = Qt::UserRole;
const int kCatchAllRole = Qt::UserRole + 1;

// Accepts lower case only, so callers convert first: "jpg" passes, "JPG" and a text of 13
// characters do not.
bool isValidExtension(const QString &text)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]{1,12}$"));
    return valid.match(text).hasMatch();
}

// Brings a stored list into the form used for comparing: "JPG, ,png" becomes "jpg" and "png".
// Duplicates are kept.
QStringList splitExtensions(const QString &list)
{
    QStringList out;
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString ext = part.trimmed().toLower();
        if (!ext.isEmpty())
            out.append(ext);
    }
    return out;
}

} // namespace

// The database pointer is kept for the life of the dialog and already used here by the closing
// rebuild, so it must be valid from the start.
FileTypeDialog::FileTypeDialog(Database *db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setWindowTitle(tr("文件类型配置"));
    resize(680, 480);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("类型分类（勾选父级 = 含子分类）"), this));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("fileTypeTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setIndentation(14);
    left->addWidget(m_tree, 1);
    auto *treeButtons = new QHBoxLayout;
    auto *addTop = new QPushButton(tr("新建分类"), this);
    auto *addSub = new QPushButton(tr("新建子分类"), this);
    auto *rename = new QPushButton(tr("重命名"), this);
    auto *remove = new QPushButton(tr("删除"), this);
    for (QPushButton *b : {addTop, addSub, rename, remove}) {
        // Push buttons in a dialog are auto-default and would take over Enter when focused;
        // switching that off leaves the role to the close button.
        b->setAutoDefault(false);
        treeButtons->addWidget(b);
    }
    left->addLayout(treeButtons);

    auto *right = new QVBoxLayout;
    m_extCaption = new QLabel(tr("扩展名"), this);
    m_extCaption->setObjectName(QStringLiteral("extCaption"));
    m_extCaption->setWordWrap(true);
    right->addWidget(m_extCaption);
    m_extList = new QListWidget(this);
    m_extList->setObjectName(QStringLiteral("extList"));
    m_extList->setAlternatingRowColors(true);
    m_extList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(m_extList, 1);
    auto *extRow = new QHBoxLayout;
    m_extEdit = new QLineEdit(this);
    m_extEdit->setObjectName(QStringLiteral("extEdit"));
    m_extEdit->setPlaceholderText(tr("输入扩展名（如 jpg）后回车"));
    // Wide enough for its hint, which says what the box is for.
    m_extEdit->setMinimumWidth(m_extEdit->fontMetrics().horizontalAdvance(m_extEdit->placeholderText()) + 16);
    m_addExtButton = new QPushButton(tr("添加"), this);
    m_removeExtsButton = new QPushButton(tr("删除所选"), this);
    m_addExtButton->setAutoDefault(false);
    m_removeExtsButton->setAutoDefault(false);
    extRow->addWidget(m_extEdit, 1);
    extRow->addWidget(m_addExtButton);
    extRow->addWidget(m_removeExtsButton);
    right->addLayout(extRow);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 5);
    columns->addLayout(right, 4);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *close = new QPushButton(tr("关闭"), this);
    close->setDefault(true);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &FileTypeDialog::onTypeSelected);
    connect(addTop, &QPushButton::clicked, this, &FileTypeDialog::onAddTopLevel);
    connect(addSub, &QPushButton::clicked, this, &FileTypeDialog::onAddSubLevel);
    connect(rename, &QPushButton::clicked, this, &FileTypeDialog::onRenameType);
    connect(remove, &QPushButton::clicked, this, &FileTypeDialog::onRemoveType);
    connect(m_addExtButton, &QPushButton::clicked, this, &FileTypeDialog::onAddExt);
    // Enter in the box adds the extension; it must not also reach the
    // default button, which would close the dialog.
    m_extEdit->installEventFilter(this);
    connect(m_removeExtsButton, &QPushButton::clicked, this, &FileTypeDialog::onRemoveExts);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // No type is selected at first, so the extension side starts disabled.
    rebuild(0);
}

bool FileTypeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_extEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the number pad. Returning true ends the
        // handling of the key press here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onAddExt();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Works in two passes: first an item for every type, then the links, because a child may be listed
// before its parent. An id of 0 selects nothing.
void FileTypeDialog::rebuild(qint64 selectId)
{
    // Clearing and refilling would fire currentItemChanged on a half-built tree; with the signals
    // blocked, the right side is updated by the explicit call at the end.
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    const QList<FileTypeInfo> types = m_db->listFileTypes();
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    QHash<qint64, QTreeWidgetItem *> items;
    QList<QTreeWidgetItem *> ordered;
    for (const FileTypeInfo &type : types) {
        auto *item = new QTreeWidgetItem;
        item->setIcon(0, folder);
        item->setText(0, type.catchAll ? tr("%1（未归类文件）").arg(type.name) : type.name);
        item->setData(0, kTypeIdRole, type.id);
        item->setData(0, kCatchAllRole, type.catchAll);
        items.insert(type.id, item);
        ordered.append(item);
    }
    // A parent link that leads back into its own subtree would detach the
    // loop from the tree; such items stay at the top level.
    auto wouldLoop = [&](qint64 id, qint64 parentId) {
        // Walks up the links made so far. If type 1 names 2 as parent and 2 names 1, type 1 is
        // attached below 2 first; for type 2 the walk then goes from 1 to 2, finds its own id and
        // leaves 2 at the top. A type that is its own parent is caught in the first step.
        QSet<qint64> seen{id};
        for (qint64 at = parentId; at > 0;) {
            if (seen.contains(at))
                return true;
            seen.insert(at);
            QTreeWidgetItem *p = items.value(at);
            QTreeWidgetItem *up = p ? p->parent() : nullptr;
            at = up ? up->data(0, kTypeIdRole).toLongLong() : 0;
        }
        return false;
    };
    QList<QTreeWidgetItem *> topLevel;
    for (int i = 0; i < types.size(); ++i) {
        const FileTypeInfo &type = types.at(i);
        // A parent id that matches no listed type gives null, so the item moves to the top level
        // instead of disappearing.
        QTreeWidgetItem *parent = type.parentId > 0 ? items.value(type.parentId) : nullptr;
        if (parent && !wouldLoop(type.id, type.parentId))
            parent->addChild(ordered.at(i));
        else
            topLevel.append(ordered.at(i));
    }
    m_tree->addTopLevelItems(topLevel);

    // Has to follow the insertion, as an item can become current only once it belongs to the tree.
    // The new items start collapsed, hence the expanding of the parent.
    if (QTreeWidgetItem *selected = selectId > 0 ? items.value(selectId) : nullptr) {
        m_tree->setCurrentItem(selected);
        if (selected->parent())
            selected->parent()->setExpanded(true);
    }
    onTypeSelected();
}

// Returns 0 when nothing is selected; callers treat ids below 1 as no selection.
qint64 FileTypeDialog::currentId() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, kTypeIdRole).toLongLong() : 0;
}

bool FileTypeDialog::currentIsCatchAll() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item && item->data(0, kCatchAllRole).toBool();
}

// Reads from the database, so name and extensions are the stored ones and not the label text. If
// the id is no longer there, the result is a default FileTypeInfo.
FileTypeInfo FileTypeDialog::currentType()
{
    const qint64 id = currentId();
    const QList<FileTypeInfo> types = m_db->listFileTypes();
    for (const FileTypeInfo &type : types) {
        if (type.id == id)
            return type;
    }
    return FileTypeInfo();
}

void FileTypeDialog::onTypeSelected()
{
    const qint64 id = currentId();
    const bool catchAll = currentIsCatchAll();
    m_extList->clear();
    m_extEdit->clear();
    // A catch-all type takes the files no other type claims, so it has no extension list to edit.
    const bool editable = id > 0 && !catchAll;
    for (QWidget *w : {static_cast<QWidget *>(m_extList), static_cast<QWidget *>(m_extEdit),
                       static_cast<QWidget *>(m_addExtButton), static_cast<QWidget *>(m_removeExtsButton)})
        w->setEnabled(editable);
    if (id <= 0) {
        m_extCaption->setText(tr("扩展名"));
        return;
    }
    const FileTypeInfo type = currentType();
    if (catchAll) {
        m_extCaption->setText(tr("「%1」为兜底分类：未归入任何类型的文件自动计入").arg(type.name));
        return;
    }
    m_extCaption->setText(tr("%1 的扩展名").arg(type.name));
    m_extList->addItems(type.extensions.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

// A parentId of 0 creates a top-level type. Cancelling or entering only spaces changes nothing; a
// failed creation shows a warning and reloads the tree without a selection or a changed() signal.
void FileTypeDialog::addType(qint64 parentId, const QString &title, const QString &label)
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, title, label, QLineEdit::Normal, QString(), &ok).trimmed();
    if (!ok || name.isEmpty())
        return;
    const qint64 id = m_db->createFileType(parentId, name, QString());
    if (id > 0) {
        rebuild(id);
        emit changed();
        return;
    }
    QMessageBox::warning(this, windowTitle(), tr("创建失败：名称可能与同级重复。"));
    rebuild(0);
}

void FileTypeDialog::onAddTopLevel()
{
    addType(0, tr("新建分类"), tr("分类名称："));
}

void FileTypeDialog::onAddSubLevel()
{
    const qint64 id = currentId();
    if (id < 1) {
        QMessageBox::information(this, windowTitle(), tr("请先选择一个分类。"));
        return;
    }
    addType(id, tr("新建子分类"), tr("子分类名称："));
}

void FileTypeDialog::onRenameType()
{
    const qint64 id = currentId();
    if (id <= 0)
        return;
    const FileTypeInfo type = currentType();
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("重命名"), tr("新名称："), QLineEdit::Normal, type.name, &ok).trimmed();
    if (!ok || name.isEmpty() || name == type.name)
        return;
    // The update writes name and extensions together, so the stored extensions are passed along to
    // survive the renaming.
    if (!m_db->updateFileType(id, name, type.extensions))
        QMessageBox::warning(this, windowTitle(), tr("重命名失败：名称可能与同级重复。"));
    // Reloading by id keeps the type selected and shows the name that is actually stored, even
    // after a refusal.
    rebuild(id);
    emit changed();
}

void FileTypeDialog::onRemoveType()
{
    const qint64 id = currentId();
    if (id <= 0)
        return;
    // No is the default button, so a hasty Enter does not delete.
    if (QMessageBox::question(this, tr("删除类型"), tr("删除该分类？其子分类将提升到上一级。"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!m_db->deleteFileType(id))
        QMessageBox::warning(this, windowTitle(), tr("删除失败。"));
    // The deleted id can no longer be selected, so the dialog returns to its state without a
    // selection.
    rebuild(0);
    emit changed();
}

// Strips outer dots, turns away compound extensions with a hint, checks the form, looks for a
// duplicate and only then saves. On every early return except the duplicate one, the typed text
// stays in the box for correction.
void FileTypeDialog::onAddExt()
{
    const qint64 id = currentId();
    if (id <= 0 || currentIsCatchAll())
        return;
    QString text = m_extEdit->text().trimmed().toLower();
    // A dot inside the text ("tar.gz") would otherwise be dropped into an
    // extension no file has ("targz"): files carry only the part after the
    // last dot, so that part is what to enter.
    qsizetype from = 0;
    // Only the dots at both ends are skipped: ".jpg" gives "jpg", and ".." leaves an empty core
    // that fails the later check.
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char('.'))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char('.'))
        --to;
    const QString core = text.mid(from, to - from);
    if (core.contains(QLatin1Char('.'))) {
        // For "tar.gz" this is "gz". It is not empty, because trailing dots are already gone.
        const QString last = core.mid(core.lastIndexOf(QLatin1Char('.')) + 1);
        if (isValidExtension(last)) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。").arg(core, last));
            return;
        }
    }
    // A text with an inner dot that gets this far had an invalid last part, too long or with a
    // forbidden character. That part is still contained after the dots are removed, so the check
    // below rejects the whole.
    text.remove(QLatin1Char('.'));
    if (!isValidExtension(text))
        return;
    const QList<QListWidgetItem *> shown = m_extList->findItems(text, Qt::MatchExactly);
    if (!shown.isEmpty()) {
        // Points the user to the existing entry instead of adding it twice.
        m_extList->setCurrentItem(shown.first());
        m_extEdit->clear();
        return;
    }
    const FileTypeInfo type = currentType();
    // The visible list shows the stored text unchanged, so the search above can miss a different
    // spelling. With "JPG, png" stored, entering "jpg" finds no item, but the normalised list
    // contains it; nothing is appended and "jpg,png" is saved.
    QStringList extensions = splitExtensions(type.extensions);
    if (!extensions.contains(text))
        extensions.append(text);
    if (saveExtensions(type, extensions.join(QLatin1Char(','))))
        m_extEdit->clear();
}

void FileTypeDialog::onRemoveExts()
{
    const qint64 id = currentId();
    if (id <= 0 || currentIsCatchAll() || m_extList->selectedItems().isEmpty())
        return;
    // The new list is what remains unselected, gathered before saving because the reload empties
    // the widget.
    QStringList kept;
    for (int row = 0; row < m_extList->count(); ++row) {
        const QListWidgetItem *item = m_extList->item(row);
        if (!item->isSelected())
            kept.append(item->text());
    }
    saveExtensions(currentType(), kept.join(QLatin1Char(',')));
}

// Passes the name through unchanged, since the update writes both fields. On failure nothing is
// reloaded, so the typed text and the selected extensions remain for another try.
bool FileTypeDialog::saveExtensions(const FileTypeInfo &type, const QString &extensions)
{
    if (!m_db->updateFileType(type.id, type.name, extensions)) {
        QMessageBox::warning(this, windowTitle(), tr("保存扩展名失败。"));
        return false;
    }
    rebuild(type.id);
    emit changed();
    return true;
}
