/*
 * Carries out trash moves on disk, into the trash and back out. A caller tries rename() first;
 * when that reports another volume, copyToFolder() makes a checked copy under a temporary name in
 * the destination folder, a second rename() gives it its final name, and removeItem() then takes
 * the source away. Copying and removing both branch on kindOf(), which keeps them from walking
 * through links. The only shared state is the pair of atomics that tests set.
 */
#include "store/trashmove.h"

#include "platform/filemove.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace trashmove {

namespace {

std::atomic<bool> t_alwaysCopy{false};
std::atomic<qint64> t_failAfterBytes{-1};

constexpr char kTemporaryPrefix[] = ".norvale-partial-";
constexpr qint64 kChunk = 1 << 20;

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    // The system's own calls take paths beyond 260 characters only in their
    // extended form.
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // A drive path such as C:\dir\f becomes \\?\C:\dir\f; a share \\host\dir loses its two leading
    // backslashes and becomes \\?\UNC\host\dir. A path that already has the prefix is left alone.
    // The limit of 240 switches over before 260 is reached.
    if (native.size() >= 240 && !native.startsWith(QLatin1String("\\\\?\\"))) {
        native = native.startsWith(QLatin1String("\\\\")) ? QLatin1String("\\\\?\\UNC\\") + native.mid(2)
                                                         : QLatin1String("\\\\?\\") + native;
    }
    return std::filesystem::path(native.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The content hash and size of a file as read now.
bool hashFile(const QString &path, QByteArray &hash, qint64 &size, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QCryptographicHash h(QCryptographicHash::Sha1);
    if (!h.addData(&file)) {
        *error = file.errorString();
        return false;
    }
    hash = h.result();
    size = file.size();
    return true;
}

// Copies one file to `to` (which must not exist), hashing what it reads,
// then flushes `to` to disk and reads it back: same size, same hash.
bool copyFile(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = out.errorString();
        return false;
    }
    QCryptographicHash sourceHash(QCryptographicHash::Sha1);
    qint64 copied = 0;
    const qint64 failAfter = t_failAfterBytes.load();
    QByteArray buffer;
    for (;;) {
        // An empty read means the end of the file or a read error; in.error() after the loop tells
        // them apart.
        buffer = in.read(kChunk);
        if (buffer.isEmpty())
            break;
        sourceHash.addData(buffer);
        qint64 allowed = buffer.size();
        // The limit counts the bytes of each file, not of a whole folder. With 1500000, the first
        // chunk of 1048576 passes; the second would reach 2097152, so only 451424 bytes are
        // written, fewer than the chunk, and the copy fails.
        if (failAfter >= 0 && copied + allowed > failAfter)
            allowed = std::max<qint64>(0, failAfter - copied);
        const qint64 written = out.write(buffer.constData(), allowed);
        if (written != buffer.size()) {
            *error = written == allowed && allowed < buffer.size() ? QCoreApplication::translate("Database", "磁盘空间不足") : out.errorString();
            return false;
        }
        copied += written;
    }
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return false;
    }
    out.setPermissions(in.permissions());
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    if (!out.flush()) {
        *error = out.errorString();
        return false;
    }
    out.close();
    if (out.error() != QFileDevice::NoError || !platform::syncFile(nativePath(to))) {
        *error = out.errorString();
        if (error->isEmpty())
            *error = QCoreApplication::translate("Database", "无法写入磁盘");
        return false;
    }
    QByteArray copyHash;
    qint64 copySize = 0;
    if (!hashFile(to, copyHash, copySize, error))
        return false;
    // The source as it is now, too: one that changed meanwhile is not taken
    // for what was copied.
    if (copySize != copied || copyHash != sourceHash.result() || QFileInfo(from).size() != copied) {
        *error = QCoreApplication::translate("Database", "复制结果与原文件不一致");
        return false;
    }
    return true;
}

bool copyLink(const QString &from, const QString &to, QString *error)
{
    const QFileInfo info(from);
    // A junction has no portable form to recreate it from.
    if (info.isJunction()) {
        *error = QCoreApplication::translate("Database", "无法跨磁盘移动目录联接");
        return false;
    }
    std::error_code ec;
    // The target is taken as stored, not resolved: a relative link keeps its relative text, and a
    // dangling one is copied too. The error_code overloads report through `ec` instead of
    // throwing.
    const std::filesystem::path target = std::filesystem::read_symlink(nativePath(from), ec);
    if (!ec) {
        // isDir() follows the link and so tells what it points to, which Windows needs to know
        // when a link is made; a dangling link is created as a file link.
        if (info.isDir())
            std::filesystem::create_directory_symlink(target, nativePath(to), ec);
        else
            std::filesystem::create_symlink(target, nativePath(to), ec);
    }
    if (ec) {
        *error = QString::fromStdString(ec.message());
        return false;
    }
    return true;
}

// Copies an item, a folder with all it holds, to `to`, which must not exist.
bool copyItem(const QString &from, const QString &to, QString *error)
{
    switch (kindOf(from)) {
    case Kind::File:
        return copyFile(from, to, error);
    case Kind::Link:
        return copyLink(from, to, error);
    case Kind::Folder: {
        // mkdir() fails when `to` is already there, so a folder is never merged into an existing
        // one. After an error further down, the part copied so far stays until copyToFolder()
        // removes it.
        if (!QDir().mkdir(to)) {
            *error = QCoreApplication::translate("Database", "无法创建文件夹：%1").arg(QDir::toNativeSeparators(to));
            return false;
        }
        // Without System, Qt leaves out dangling links and, on Unix, sockets and other special
        // files, and they would be lost with the source. A special file listed here stops the
        // whole copy as Kind::Other.
        const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            if (!copyItem(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, error))
                return false;
        }
        // An entry the listing could not see (no permission) would be lost
        // with the source.
        if (QDir(to).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size()
            != names.size()) {
            *error = QCoreApplication::translate("Database", "复制结果与原文件不一致");
            return false;
        }
        return true;
    }
    case Kind::Missing:
        *error = QCoreApplication::translate("Database", "项目不存在：%1").arg(QDir::toNativeSeparators(from));
        return false;
    case Kind::Other:
        break;
    }
    *error = QCoreApplication::translate("Database", "无法复制特殊文件：%1").arg(QDir::toNativeSeparators(from));
    return false;
}

bool removeOne(const QString &path, Kind kind)
{
    if (kind == Kind::Link) {
        // A link to a folder is a directory entry on Windows.
        return QFile::remove(path) || QDir().rmdir(path);
    }
    if (QFile::remove(path))
        return true;
    // A read-only file is deleted as well, as a purge asks for.
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return file.remove();
}

} // namespace

Kind kindOf(const QString &path)
{
    const QFileInfo info(path);
    // Links are tested before anything else because exists() and isDir() follow them: a dangling
    // link would pass for Missing, and a link to a folder for a Folder, whose contents
    // removeItem() would then delete at the place it points to.
    if (info.isSymbolicLink() || info.isJunction())
        return Kind::Link;
    if (!info.exists())
        return Kind::Missing;
    if (info.isDir())
        return Kind::Folder;
    return info.isFile() ? Kind::File : Kind::Other;
}

bool isTemporaryName(const QString &name)
{
    // Orphan recovery skips these names, so a copy in progress, or one left by a crash, is not
    // listed as a trash item.
    return name.startsWith(QLatin1String(kTemporaryPrefix));
}

int removeItem(const QString &path, QString *error)
{
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing)
        return 0;
    // Counts what stays behind. In a folder of three files where one cannot be removed, this
    // becomes 1, rmdir() is not tried, and the result is 2: that file and the folder. The other
    // two are gone, as one failure does not stop the loop.
    int left = 0;
    if (kind == Kind::Folder) {
        const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            left += removeItem(path + QLatin1Char('/') + name, error);
        if (left == 0 && QDir().rmdir(path))
            return 0;
    } else if (removeOne(path, kind)) {
        return 0;
    }
    if (error->isEmpty())
        *error = QCoreApplication::translate("Database", "无法删除：%1").arg(QDir::toNativeSeparators(path));
    return left + 1;
}

Rename rename(const QString &from, const QString &to)
{
    // Only a move to another folder can cross volumes; the final rename of
    // a copy beside its target never does.
    if (t_alwaysCopy.load() && QFileInfo(from).absolutePath() != QFileInfo(to).absolutePath())
        return Rename::OtherVolume;
    switch (platform::renameNoReplace(nativePath(from), nativePath(to))) {
    case platform::RenameResult::Done:
        return Rename::Done;
    case platform::RenameResult::OtherVolume:
        return Rename::OtherVolume;
    case platform::RenameResult::Failed:
        break;
    }
    return Rename::Failed;
}

QString copyToFolder(const QString &from, const QString &folder, QString *error)
{
    // The copy lies in the destination folder itself so that the caller's last step is a rename
    // within one folder. The random UUID keeps concurrent copies apart.
    const QString temporary = folder + QLatin1Char('/') + QLatin1String(kTemporaryPrefix)
        + QUuid::createUuid().toString(QUuid::Id128);
    if (copyItem(from, temporary, error))
        return temporary;
    QString ignored;
    removeItem(temporary, &ignored);
    return QString();
}

void setCopyFaultForTesting(bool alwaysCopy, qint64 failAfterBytes)
{
    // These are two separate stores: set them before a move starts, or it may see one new value
    // and one old.
    t_alwaysCopy = alwaysCopy;
    t_failAfterBytes = failAfterBytes;
}

} // namespace trashmove
