/*
 * Carries out renames, trash moves, restores and tag changes on the disk and in the catalogue,
 * reporting results as values instead of showing anything. A rename is checked first, then done on
 * disk, then recorded, and renamed back if the record fails. A trash move remembers the item's
 * links before its records are dropped, and restore() hands them back. setTags() can likewise
 * capture the earlier links for tagsBack().
 */
#include "mainwindow/fileoperations.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Device names Windows reserves in every folder, with or without an
// extension ("CON", "nul.txt", "COM1.log").
bool isReservedDeviceName(const QString &name)
{
    // Only the part before the first dot counts, without trailing spaces and in upper case: "nul
    // .txt" becomes NUL and is reserved.
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    stem = stem.toUpper();
    static const QSet<QString> fixed{QStringLiteral("CON"), QStringLiteral("PRN"),
                                     QStringLiteral("AUX"), QStringLiteral("NUL"),
                                     QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (fixed.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9; "COM0" fails the digit test and "COM10" the length test.
    return stem.size() == 4
        && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
        && stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

bool isUnder(const QString &path, const QString &folder)
{
    // The slash after the prefix keeps "/a/bc" from counting as under "/a/b"; a folder is not
    // under itself.
    return path.size() > folder.size() && path.startsWith(folder)
        && path.at(folder.size()) == QLatin1Char('/');
}

} // namespace

FileOperations::FileOperations(Database &db)
    : m_db(db)
{
}

// Separators and the empty name are not tested here; rename() handles both before calling.
QString FileOperations::nameRefusal(const QString &name)
{
    // The rules of Windows file systems, applied on every platform: the
    // catalogue and the files are meant for Windows, and a name refused
    // there is refused before the disk is touched.
    static const QString forbidden = QStringLiteral("<>:\"|?*");
    for (const QChar c : name) {
        if (c.unicode() < 32 || forbidden.contains(c))
            return tr("名称不能包含以下字符：< > : \" | ? * 及控制字符。");
    }
    // This also refuses "." and "..", so a new name cannot point at another folder.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return tr("名称不能以点或空格结尾。");
    if (isReservedDeviceName(name))
        return tr("“%1”是系统保留的设备名称，不能用作文件名。").arg(name);
    return QString();
}

bool FileOperations::occupied(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is missing, so the link itself is
    // tested as well.
    return info.exists() || info.isSymLink();
}

QString FileOperations::folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a"; "/a" gives "/", the root keeping its slash; a path without a slash gives
    // empty text.
    return slash <= 0 ? path.left(slash + 1) : path.left(slash);
}

FileOperations::RenameResult FileOperations::rename(const FileRow &row,
                                                    const QString &requestedName)
{
    RenameResult result;
    const QString name = requestedName.trimmed();
    if (name.isEmpty() || name == row.name)
        return result;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        result.status = RenameStatus::Separator;
        return result;
    }
    result.reason = nameRefusal(name);
    if (!result.reason.isEmpty()) {
        result.status = RenameStatus::ForbiddenName;
        return result;
    }

    const QString folder = folderOf(row.path);
    // Only a root such as "/" still ends in a slash: "/" and "b" join to "/b", "/a" and "b" to
    // "/a/b". The old name is cut from the path by the same rule.
    const QString newPath = folder.endsWith(QLatin1Char('/')) ? folder + name
                                                              : folder + QLatin1Char('/') + name;
    if (occupied(newPath)) {
        result.status = RenameStatus::Exists;
        return result;
    }
    // A plain rename inside the folder, never a copy: an item that is in use
    // or gone, or a folder that is read-only, fails here with nothing moved.
    const QString oldName = row.path.mid(folder.size() + (folder.endsWith(QLatin1Char('/')) ? 0 : 1));
    if (!occupied(row.path) || !QDir(folder).rename(oldName, name)) {
        result.status = RenameStatus::Failed;
        return result;
    }

    FileEntry entry;
    entry.locationId = m_db.locationIdOfFile(row.id);
    entry.path = newPath;
    entry.parent = folder;
    entry.name = name;
    // "Photo.JPG" is recorded as jpg, while a folder named "v1.2" gets no extension.
    entry.extension = row.isDir ? QString() : QFileInfo(name).suffix().toLower();
    entry.isDir = row.isDir;
    entry.size = row.size;
    entry.mtime = row.mtime;
    entry.ctime = row.mtime;
    if (!m_db.renameFileRecord(row.id, row.path, entry)) {
        // The catalogue would no longer match the disk: undo the rename.
        result.reason = m_db.lastError();
        QDir(folder).rename(name, oldName);
        result.status = RenameStatus::Failed;
        return result;
    }
    result.status = RenameStatus::Renamed;
    result.renamed = row;
    result.renamed.path = newPath;
    result.renamed.name = name;
    result.renamed.extension = entry.extension;
    return result;
}

FileOperations::TrashResult FileOperations::moveToTrash(const QList<FileRow> &rows)
{
    TrashResult result;
    result.attempted = int(rows.size());
    QStringList trashedFolders;
    for (const FileRow &row : rows) {
        // Selected together with a folder that has already gone into the
        // trash: it went along.
        const bool wentAlong = std::any_of(trashedFolders.cbegin(), trashedFolders.cend(),
                                           [&](const QString &f) { return isUnder(row.path, f); });
        // For rows /a, /a/x and /b in that order, with /a a folder, /a/x is only counted: moved
        // holds 2 items and movedCount is 3. Were /a/x first, it would get its own trash entry.
        if (wentAlong) {
            ++result.movedCount;
            continue;
        }
        TrashedItem item;
        item.path = row.path;
        // The links must be read before deleteFilesUnder drops the records; the records are
        // dropped only once the item is in the trash, so a failed item keeps them.
        item.links = m_db.linksUnder(row.path);
        item.trashId = m_db.moveToTrash(row.path);
        if (item.trashId < 0)
            continue;
        m_db.deleteFilesUnder(row.path);
        if (row.isDir)
            trashedFolders.append(row.path);
        result.moved.append(item);
        ++result.movedCount;
    }
    return result;
}

QString FileOperations::restoreRefusal(const TrashedItem &item)
{
    const QList<TrashEntry> entries = m_db.listTrash();
    const bool inTrash = std::any_of(entries.cbegin(), entries.cend(),
                                     [&](const TrashEntry &e) { return e.id == item.trashId; });
    if (!inTrash)
        return tr("“%1”已不在应用回收站中。").arg(QDir::toNativeSeparators(item.path));
    if (occupied(item.path))
        return tr("“%1”处已有同名项目，恢复不会覆盖它。").arg(QDir::toNativeSeparators(item.path));
    return QString();
}

bool FileOperations::restore(const TrashedItem &item)
{
    if (!m_db.restoreFromTrash(item.trashId))
        return false;
    // The restored records are new rows; the remembered assignments find
    // them by path.
    m_db.restoreLinks(item.links);
    return true;
}

bool FileOperations::setTags(const QList<qint64> &fileIds, const QList<qint64> &add,
                             const QList<qint64> &remove, QList<TagLink> *before)
{
    if (before)
        *before = m_db.tagLinksOf(fileIds, add + remove);
    return m_db.setFileTags(fileIds, add, remove);
}

bool FileOperations::tagsBack(const QList<qint64> &fileIds, const QList<qint64> &add,
                              const QList<qint64> &remove, const QList<TagLink> &before)
{
    // Needs the same three lists as the setTags() call. If only file 1 held tag 5 before it was
    // added to files 1 and 2, file 2 loses it again.
    return m_db.replaceTagLinks(fileIds, add + remove, before);
}
