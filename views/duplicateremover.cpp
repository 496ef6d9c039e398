#include "views/duplicateremover.h"

#include "store/database.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

enum class Sameness { Same, Differs, Unreadable, Stopped };

// Compares the whole contents, a chunk at a time so that a stop request is
// seen within one read.
Sameness compareContents(QFile &candidate, const QString &keptPath, const std::atomic<bool> &stop)
{
    QFile kept(keptPath);
    if (!kept.open(QIODevice::ReadOnly) || !candidate.seek(0))
        return Sameness::Unreadable;
    if (kept.size() != candidate.size())
        return Sameness::Differs;

    constexpr qint64 chunk = 1 << 20;
    QByteArray a(chunk, Qt::Uninitialized);
    QByteArray b(chunk, Qt::Uninitialized);
    for (;;) {
        if (stop.load())
            return Sameness::Stopped;
        const qint64 readA = candidate.read(a.data(), chunk);
        const qint64 readB = kept.read(b.data(), chunk);
        if (readA < 0 || readB < 0)
            return Sameness::Unreadable;
        if (readA != readB || std::memcmp(a.constData(), b.constData(), size_t(readA)) != 0)
            return Sameness::Differs;
        if (readA == 0)
            return Sameness::Same;
    }
}

// Two catalogue paths can name one file (a folder reached through a link or
// junction as well as directly): such a "copy" is the kept file itself, and
// moving it would take the kept one along.
bool isSameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty()
        && canonicalA.compare(QFileInfo(b).canonicalFilePath(), sensitivity) == 0;
}

// Same when the file equals any readable kept file; Differs when it was
// compared and matched none; Unreadable when no comparison could be made.
Sameness compareWithKept(const QString &path, const QStringList &keptPaths, const std::atomic<bool> &stop)
{
    QFile candidate(path);
    if (!candidate.open(QIODevice::ReadOnly))
        return Sameness::Unreadable;
    bool differs = false;
    for (const QString &kept : keptPaths) {
        if (isSameFile(path, kept))
            continue;
        const Sameness result = compareContents(candidate, kept, stop);
        if (result == Sameness::Same || result == Sameness::Stopped)
            return result;
        differs = differs || result == Sameness::Differs;
    }
    return differs ? Sameness::Differs : Sameness::Unreadable;
}

} // namespace

void DuplicateRemover::run(const QString &dbPath, const QList<MarkedCopy> &copies)
{
    Database db;
    const bool open = db.open(dbPath);
    int moved = 0;
    QStringList failed;
    QStringList notExact;
    bool cancelled = false;
    const int total = int(copies.size());
    for (int i = 0; i < total; ++i) {
        if (stopRequested.load()) {
            cancelled = true;
            break;
        }
        const MarkedCopy &copy = copies.at(i);
        const Sameness sameness = compareWithKept(copy.path, copy.keptPaths, stopRequested);
        if (sameness == Sameness::Stopped) {
            cancelled = true;
            break;
        }
        // The last look before the move: a stop asked for during the
        // comparison's final read moves nothing either.
        if (stopRequested.load()) {
            cancelled = true;
            break;
        }
        if (sameness == Sameness::Differs)
            notExact.append(copy.path);
        else if (sameness == Sameness::Unreadable || !open || db.moveToTrash(copy.path) < 0)
            failed.append(copy.path);
        else {
            db.deleteFilesUnder(copy.path);
            ++moved;
        }
        emit progress(i + 1, total);
    }
    db.close();
    emit finished(moved, failed, notExact, cancelled);
}
