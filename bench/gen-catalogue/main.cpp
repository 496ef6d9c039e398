// gen-catalogue: writes a catalogue of many files straight into SQLite.
//
// The schema comes from Database::open, so the result is exactly what the
// application creates; the rows are then written through one raw connection
// in large transactions, with the indexes of `files` dropped during the load
// and re-created from their own stored definitions afterwards.
//
//   gen-catalogue --out data/norvale.db --files 1000000
//
// Everything is derived from --seed, so the same arguments give the same
// catalogue.

#include "store/database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The initial values double as the command line defaults: parse() hands them to the option parser
// as text, so changing one here also changes what --help shows.
struct Options {
    QString out;
    qint64 files = 1000000;
    int locations = 4;
    qint64 duplicateGroups = 30000;
    // A chance drawn per file, and only for files whose extension has a default tag, so the share
    // of tagged files in the whole catalogue can be lower.
    double taggedShare = 0.30;
    double ocrShare = 0.03;
    // Share of folders named, and filled with files named, in Chinese,
    // Japanese or Korean.
    double cjkShare = 0.10;
    QString language = QStringLiteral("en");
    quint32 seed = 1;
};

void say(const QString &text)
{
    std::fprintf(stderr, "gen-catalogue: %s\n", qPrintable(text));
}

// One raw connection with the few helpers the load needs.
class Sql
{
public:
    explicit Sql(const QString &path)
    {
        // Opened without SQLITE_OPEN_CREATE, so a missing file is an error rather than a new,
        // empty database without the schema.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied out before the close. Setting
            // m_db to null afterwards is what makes ok() report the failure.
            error = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    // Closing a null handle does nothing, so a failed open needs no special case. Statements must
    // be finalized first; the Insert objects are locals of load() and are gone by then.
    ~Sql() { sqlite3_close(m_db); }
    Sql(const Sql &) = delete;
    Sql &operator=(const Sql &) = delete;

    bool ok() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    bool exec(const QString &sql)
    {
        char *message = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        // SQLite allocates the message, hence the sqlite3_free below. Only the first 120
        // characters of the statement are quoted, to keep the report short.
        error = QString::fromUtf8(message ? message : "?") + QStringLiteral(" in: ") + sql.left(120);
        sqlite3_free(message);
        return false;
    }

    // Collects the first column of each row as text. A statement that cannot be prepared gives an
    // empty list and leaves `error` untouched, so callers cannot tell it from a query without
    // rows.
    QStringList column(const QString &sql)
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return out;
    }

    // Filled by a failed open, by exec(), and by load() for some of its own statements; main
    // prints it when the load fails.
    QString error;

private:
    sqlite3 *m_db = nullptr;
};

// A prepared statement reused for every row of one table.
class Insert
{
public:
    // The statement is compiled once and then bound, run and reset for each row, which saves
    // parsing the SQL a million times. Check ok() before binding anything.
    Insert(Sql &sql, const char *text)
    {
        if (sqlite3_prepare_v2(sql.handle(), text, -1, &m_st, nullptr) != SQLITE_OK)
            m_st = nullptr;
    }
    ~Insert() { sqlite3_finalize(m_st); }
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;

    bool ok() const { return m_st != nullptr; }
    void text(int i, const QByteArray &value)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes. Callers pass temporaries
        // from toUtf8(), which are gone before run() steps the statement.
        sqlite3_bind_text(m_st, i, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    void null(int i) { sqlite3_bind_null(m_st, i); }
    void integer(int i, qint64 value) { sqlite3_bind_int64(m_st, i, value); }
    bool run()
    {
        // An INSERT returns no rows, so SQLITE_DONE is the success code. The reset makes the
        // statement usable again, and clearing the bindings keeps one row's values from leaking
        // into the next.
        const int rc = sqlite3_step(m_st);
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt *m_st = nullptr;
};

// What kind of files a location holds: extensions with weights, a typical
// size, and folder and file names that look like it.
struct Profile {
    const char *root;
    // Weights are relative: pickExtension() adds them up itself, so an entry can be added without
    // rebalancing the others. An empty extension stands for files without one.
    QList<std::pair<const char *, int>> extensions;
    // Half of the sizes drawn by pickSize() fall below this value and half above it.
    double medianBytes;
    QStringList folders;
    QStringList stems;
};

const QList<Profile> &profiles()
{
    // The order matters. Entry 0 becomes location 1, entry 1 location 2 and so on; entry 0 is also
    // the one that gets recognised text and takes the leftover files. The upper limit of
    // --locations in parse() must not exceed the length of this list.
    static const QList<Profile> all = {
        {"C:/Users/demo/Pictures",
         {{"jpg", 55}, {"jpeg", 6}, {"png", 18}, {"heic", 8}, {"gif", 3}, {"webp", 4}, {"tif", 2}, {"psd", 1}, {"cr2", 3}},
         2.5e6,
         {"Camera Roll", "Screenshots", "Holidays", "Family", "Wallpapers", "Scans", "Exports", "2019", "2020",
          "2021", "2022", "2023", "2024", "Italy", "Iceland", "Birthday", "Wedding", "Garden"},
         {"IMG", "DSC", "PXL", "Screenshot", "photo", "scan", "edit", "panorama", "portrait"}},
        {"C:/Users/demo/Documents",
         {{"pdf", 30}, {"docx", 18}, {"xlsx", 12}, {"pptx", 5}, {"txt", 10}, {"md", 6}, {"csv", 6}, {"doc", 3},
          {"odt", 2}, {"epub", 3}, {"eml", 3}, {"", 2}},
         1.8e5,
         {"Invoices", "Contracts", "Taxes", "Letters", "Reports", "Manuals", "Receipts", "School", "Recipes",
          "Travel", "Insurance", "Notes", "Archive", "Work", "Bank", "Health"},
         {"report", "invoice", "contract", "minutes", "budget", "letter", "notes", "summary", "plan", "draft",
          "statement", "receipt", "manual", "thesis"}},
        {"D:/Projects",
         {{"cpp", 14}, {"h", 12}, {"py", 12}, {"js", 10}, {"ts", 6}, {"json", 10}, {"md", 5}, {"go", 4}, {"rs", 4},
          {"java", 4}, {"sql", 2}, {"sh", 3}, {"yml", 3}, {"html", 3}, {"css", 3}, {"dll", 2}, {"exe", 1}, {"", 2}},
         1.2e4,
         {"src", "include", "tests", "docs", "scripts", "build", "vendor", "tools", "assets", "core", "ui",
          "network", "storage", "parser", "examples", "bench", "cmd", "internal"},
         {"main", "util", "parser", "config", "server", "client", "model", "view", "index", "test", "helpers",
          "types", "engine", "worker", "cache", "README", "setup"}},
        {"E:/Media",
         {{"mp4", 22}, {"mkv", 10}, {"mov", 6}, {"mp3", 28}, {"flac", 10}, {"m4a", 6}, {"wav", 3}, {"zip", 6},
          {"rar", 2}, {"7z", 2}, {"iso", 1}, {"srt", 4}},
         4.0e6,
         {"Music", "Movies", "Series", "Podcasts", "Concerts", "Albums", "Downloads", "Backups", "Season 1",
          "Season 2", "Live", "Soundtracks", "Audiobooks", "Clips"},
         {"track", "episode", "clip", "mix", "live", "intro", "theme", "session", "take", "backup", "album"}},
    };
    return all;
}

// Folder and file stems in Chinese, Japanese and Korean, as a user in those
// languages names them.
const QStringList &cjkFolders()
{
    static const QStringList folders = {
        QStringLiteral("发票"),     QStringLiteral("合同"),   QStringLiteral("会议纪要"), QStringLiteral("旅行照片"),
        QStringLiteral("家庭"),     QStringLiteral("报告"),   QStringLiteral("請求書"),   QStringLiteral("写真"),
        QStringLiteral("ドキュメント"), QStringLiteral("영수증"), QStringLiteral("사진"),     QStringLiteral("工作资料")};
    return folders;
}

const QStringList &cjkStems()
{
    static const QStringList stems = {
        QStringLiteral("2023年增值税发票"), QStringLiteral("电子发票"),   QStringLiteral("劳动合同"),
        QStringLiteral("第三季度报告"),     QStringLiteral("会议纪要"),   QStringLiteral("项目计划书"),
        QStringLiteral("見積書"),           QStringLiteral("請求書"),     QStringLiteral("しゃしん"),
        QStringLiteral("カタログ"),         QStringLiteral("영수증"),     QStringLiteral("계약서"),
        QStringLiteral("简历"),             QStringLiteral("旅行"),       QStringLiteral("年度总结")};
    return stems;
}

const QStringList &ocrPhrases()
{
    static const QStringList phrases = {
        QStringLiteral("Total amount due 1,284.50 EUR"), QStringLiteral("Meeting room B 14:00"),
        QStringLiteral("发票 金额 合计"),               QStringLiteral("Welcome to Reykjavik"),
        QStringLiteral("Boarding pass gate 42"),       QStringLiteral("会议纪要 第三季度"),
        QStringLiteral("Exit only"),                   QStringLiteral("Receipt thank you for shopping"),
        QStringLiteral("Chapter 7 results"),           QStringLiteral("营业时间 9:00-18:00")};
    return phrases;
}

QString pick(QRandomGenerator &rng, const QStringList &list)
{
    // The list must not be empty, since an index is always taken from it. Each call uses up one
    // random number.
    return list.at(int(rng.bounded(quint32(list.size()))));
}

// Draws a number below the sum of the weights and walks the list, subtracting each weight until
// the number fits. For the pictures the sum is 100: a draw of 58 is past jpg (55), leaves 3, and 3
// is below the 6 of jpeg, so jpeg is chosen.
QString pickExtension(QRandomGenerator &rng, const Profile &p)
{
    int total = 0;
    for (const auto &e : p.extensions)
        total += e.second;
    int r = int(rng.bounded(quint32(total)));
    for (const auto &e : p.extensions) {
        if (r < e.second)
            return QString::fromLatin1(e.first);
        r -= e.second;
    }
    return QString();
}

// Log-normal around the profile's median, at least one byte.
qint64 pickSize(QRandomGenerator &rng, const Profile &p)
{
    // Box-Muller transform: two uniform numbers give one normally distributed number.
    // generateDouble() can return 0, whose logarithm is minus infinity, hence the lower bound.
    const double u1 = std::max(rng.generateDouble(), 1e-12);
    const double u2 = rng.generateDouble();
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    // A normal value of 0 gives the median itself. A value of 1 multiplies it by exp(1.1), about
    // 3, so a median of 2.5 MB becomes about 7.5 MB, and -1 divides it by the same factor.
    return std::max<qint64>(1, qint64(p.medianBytes * std::exp(1.1 * normal)));
}

// Builds the fingerprint text from the hash in hexadecimal and the size in decimal: hash 255 and
// size 10 give "xxh3:ff:10". The callers pass a random number as the hash, as there is no file
// content to read.
QByteArray fingerprint(quint64 hash, qint64 size)
{
    return QStringLiteral("xxh3:%1:%2").arg(hash, 0, 16).arg(size).toUtf8();
}

bool parse(QCoreApplication &app, Options &o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a Norvale catalogue of many files directly into SQLite, for benchmarks and for "
        "trying the window against a large library."));
    parser.addHelpOption();
    const QCommandLineOption out({QStringLiteral("o"), QStringLiteral("out")},
                                 QStringLiteral("Catalogue file to create (refused when it exists)."),
                                 QStringLiteral("path"));
    const QCommandLineOption files(QStringLiteral("files"), QStringLiteral("Number of files (not counting folders)."),
                                   QStringLiteral("n"), QString::number(o.files));
    const QCommandLineOption locations(QStringLiteral("locations"), QStringLiteral("Number of locations, 1 to 4."),
                                       QStringLiteral("n"), QString::number(o.locations));
    const QCommandLineOption dups(QStringLiteral("duplicate-groups"),
                                  QStringLiteral("Groups of files sharing one fingerprint."), QStringLiteral("n"),
                                  QString::number(o.duplicateGroups));
    const QCommandLineOption tagged(QStringLiteral("tagged"),
                                    QStringLiteral("Share of files that carry their default tag."),
                                    QStringLiteral("0..1"), QString::number(o.taggedShare));
    const QCommandLineOption ocr(QStringLiteral("ocr"), QStringLiteral("Share of images with recognised text."),
                                 QStringLiteral("0..1"), QString::number(o.ocrShare));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Interface language stored (\"zh\", \"en\", ...)."),
                                      QStringLiteral("code"), o.language);
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("n"),
                                  QString::number(o.seed));
    const QCommandLineOption cjk(QStringLiteral("cjk"),
                                 QStringLiteral("Share of folders named in Chinese, Japanese or Korean."),
                                 QStringLiteral("0..1"), QString::number(o.cjkShare));
    parser.addOptions({out, files, locations, dups, tagged, ocr, cjk, language, seed});
    // Handles --help and unknown options itself by ending the process, so the checks below see
    // only arguments that could be parsed.
    parser.process(app);

    // Cleared by any failed check, while parsing carries on, so that one run reports all the bad
    // options together.
    bool ok = true;
    // Reads every number as a double, so "1e6" is accepted as well; the casts below cut off any
    // fraction. The value is returned even when it is out of range, so the options may be used
    // only if parse() returns true.
    auto number = [&](const QCommandLineOption &opt, double low, double high) {
        bool good = false;
        const double v = parser.value(opt).toDouble(&good);
        if (!good || v < low || v > high) {
            say(QStringLiteral("--%1 must be a number from %2 to %3").arg(opt.names().constLast()).arg(low).arg(high));
            ok = false;
        }
        return v;
    };
    o.out = parser.value(out);
    if (o.out.isEmpty()) {
        say(QStringLiteral("--out is required (see --help)"));
        ok = false;
    }
    o.files = qint64(number(files, 1, 1e9));
    o.locations = int(number(locations, 1, 4));
    o.duplicateGroups = qint64(number(dups, 0, 1e8));
    o.taggedShare = number(tagged, 0, 1);
    o.ocrShare = number(ocr, 0, 1);
    o.cjkShare = number(cjk, 0, 1);
    o.seed = quint32(number(seed, 0, 4294967295.0));
    o.language = parser.value(language);
    // Two files per group is the minimum, so the default of 30000 groups needs --files to be at
    // least 60000; a smaller catalogue needs a smaller --duplicate-groups too. This also keeps the
    // number of originals in load() above zero.
    if (ok && o.duplicateGroups * 2 > o.files) {
        say(QStringLiteral("--duplicate-groups needs at least two files per group"));
        ok = false;
    }
    return ok;
}

// Schema and default content exactly as the application writes them.
bool createCatalogue(const Options &o)
{
    // Besides protecting an existing catalogue, this gives load() a fresh one, where its
    // hand-assigned ids starting at 1 can be used.
    if (QFileInfo::exists(o.out)) {
        say(QStringLiteral("%1 exists; remove it first").arg(o.out));
        return false;
    }
    QDir().mkpath(QFileInfo(o.out).absolutePath());
    // Local to this function, so the object is gone before main opens its raw connection and
    // changes the journal mode.
    Database db;
    if (!db.open(o.out)) {
        say(QStringLiteral("cannot create %1: %2").arg(o.out, db.lastError()));
        return false;
    }
    // Seeding comes before the load because load() takes its extension tags from the rules table,
    // and before the renaming, which works on the seeded names.
    db.seedFileTypes();
    db.seedHierarchy();
    db.exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('seeded_defaults', '1')"));
    db.renameSeededNames(o.language);
    db.setMetaValue(QStringLiteral("language"), o.language);
    // The rules' first run is part of this load (the tag assignments below).
    db.setMetaValue(QStringLiteral("hierarchy_rules_applied"), QStringLiteral("1"));
    return true;
}

// Tallies for the closing report. `files` includes the copies but not the folders, and load() also
// uses it to work out how many files are still to be written. `duplicates` counts the copies
// without their originals.
struct Counts {
    qint64 files = 0;
    qint64 folders = 0;
    qint64 duplicates = 0;
    qint64 tagged = 0;
    qint64 ocr = 0;
};

// Writes all rows in one transaction: for each location its folders and files, then the duplicate
// copies, then filler files, and last the collections and virtual folders. One generator feeds
// every choice, so adding, removing or moving a single draw changes everything after it for the
// same seed.
bool load(Sql &sql, const Options &o, Counts &counts)
{
    QRandomGenerator rng(o.seed);
    const qint64 now = 1767225600; // 2026-01-01: the same catalogue on every run
    // In seconds. The modification times below are drawn in whole minutes, 5,256,000 of them,
    // which fits the 32-bit bound the generator takes.
    const qint64 tenYears = 10LL * 365 * 86400;

    // Extension -> default tag, from the seeded extension rules.
    QHash<QString, qint64> tagOfExtension;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(sql.handle(),
                           "SELECT pattern, target_tag_id FROM rules WHERE match_type = 'extension' ORDER BY id",
                           -1, &st, nullptr);
        // If the statement could not be prepared, st is null and the map stays empty: files are
        // still written, just without tags.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            const QString pattern = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            for (const QString &ext : pattern.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // Rules arrive in id order and the first one to name an extension wins. A pattern
                // such as "jpg, png" is split and trimmed into two entries.
                if (!tagOfExtension.contains(ext.trimmed()))
                    tagOfExtension.insert(ext.trimmed(), sqlite3_column_int64(st, 1));
            }
        }
        sqlite3_finalize(st);
    }

    Insert location(sql, "INSERT INTO locations(id, path, added_at) VALUES(?1, ?2, ?3)");
    Insert file(sql,
                "INSERT INTO files(id, location_id, path, parent, name, extension, is_dir, size, mtime, ctime, "
                "fingerprint, ocr_text) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    Insert tag(sql, "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) VALUES(?1, ?2, 'rule')");
    if (!location.ok() || !file.ok() || !tag.ok()) {
        sql.error = QString::fromUtf8(sqlite3_errmsg(sql.handle()));
        return false;
    }

    const QList<Profile> &all = profiles();
    // Folders and files share this counter because both are rows of `files`. Assigning ids here
    // lets a file's id be used in its name and in file_tags without asking SQLite for it.
    qint64 nextId = 1;
    // Duplicates are copies of earlier files: each group's first member is
    // an ordinary file, the copies go to a backup folder of the same location.
    const qint64 copiesWanted = o.duplicateGroups * 3 / 2; // one or two copies per group
    // With the defaults, 30000 groups mean 45000 copies, which leaves 955000 originals out of a
    // million files.
    const qint64 originals = o.files - copiesWanted;
    // What a copy needs from its original. It is kept in memory because the copies are written
    // after all the locations are done.
    struct Original {
        qint64 location;
        QString name;
        QString extension;
        qint64 size;
        qint64 mtime;
        QByteArray fingerprint;
    };
    QList<Original> groupOriginals;
    groupOriginals.reserve(int(o.duplicateGroups));
    // Chance for one original to start a group, about 0.031 with the defaults.
    const double groupChance = originals > 0 ? double(o.duplicateGroups) / double(originals) : 0;

    // Paths of the folders already written. Folder names are picked at random and repeat, so the
    // same path comes up many times but must get only one row.
    QSet<QString> folders;
    // Returns the folder's path whether it was just written or already there, and an empty string
    // when the insert fails. Does not create the parent: callers go from the root downwards.
    // Folders get is_dir 1, size 0 and neither fingerprint nor text.
    auto addFolder = [&](qint64 loc, const QString &parent, const QString &name) -> QString {
        const QString path = parent + QLatin1Char('/') + name;
        if (folders.contains(path))
            return path;
        folders.insert(path);
        file.integer(1, nextId++);
        file.integer(2, loc);
        file.text(3, path.toUtf8());
        file.text(4, parent.toUtf8());
        file.text(5, name.toUtf8());
        file.text(6, QByteArray());
        file.integer(7, 1);
        file.integer(8, 0);
        const qint64 t = now - qint64(rng.bounded(quint32(tenYears / 60))) * 60;
        file.integer(9, t);
        file.integer(10, t);
        file.null(11);
        file.null(12);
        ++counts.folders;
        return file.run() ? path : QString();
    };
    // Writes one file row and, by chance, its tag. Returns false only when the file row fails; a
    // tag row that fails is merely not counted.
    auto addFile = [&](qint64 loc, const QString &parent, const QString &name, const QString &ext, qint64 size,
                       qint64 mtime, const QByteArray &fp, const QString &ocrText) {
        const qint64 id = nextId++;
        file.integer(1, id);
        file.integer(2, loc);
        file.text(3, (parent + QLatin1Char('/') + name).toUtf8());
        file.text(4, parent.toUtf8());
        file.text(5, name.toUtf8());
        file.text(6, ext.toUtf8());
        file.integer(7, 0);
        file.integer(8, size);
        file.integer(9, mtime);
        // Creation time lies up to 30 days before the modification time, never after it.
        file.integer(10, mtime - qint64(rng.bounded(86400u * 30)));
        file.text(11, fp);
        if (ocrText.isEmpty())
            file.null(12);
        else
            file.text(12, ocrText.toUtf8());
        if (!file.run())
            return false;
        ++counts.files;
        // Zero means that no rule covers the extension. The random number is then not drawn at
        // all, because the && below stops first.
        const qint64 tagId = tagOfExtension.value(ext, 0);
        if (tagId > 0 && rng.generateDouble() < o.taggedShare) {
            tag.integer(1, id);
            tag.integer(2, tagId);
            if (tag.run())
                ++counts.tagged;
        }
        return true;
    };

    // Without an explicit transaction SQLite would commit after every single insert, which is far
    // slower.
    if (!sql.exec(QStringLiteral("BEGIN")))
        return false;
    qint64 written = 0;
    // Rounded up so that no original is left over: 10 originals in 4 locations give 3 each, and
    // the min() below cuts the last one to 1.
    const qint64 perLocation = (originals + o.locations - 1) / o.locations;
    for (int l = 0; l < o.locations; ++l) {
        const Profile &p = all.at(l);
        // Ids start at 1 while the profiles start at 0; the copies below turn an id back into a
        // profile with location - 1.
        const qint64 locId = l + 1;
        location.integer(1, locId);
        location.text(2, QByteArray(p.root));
        location.integer(3, now);
        if (!location.run()) {
            sql.error = QString::fromUtf8(sqlite3_errmsg(sql.handle()));
            return false;
        }
        const qint64 want = std::min(perLocation, originals - written);
        qint64 done = 0;
        // Numbers the deepest folder of each round, so every batch of files gets a folder of its
        // own, while the levels above it may be shared.
        int folderSerial = 0;
        while (done < want) {
            // A folder two or three levels deep with a few dozen to a few
            // hundred files.
            QString parent = QString::fromLatin1(p.root);
            // One to three levels below the root, such as "C:/Users/demo/Pictures/Family/Italy 7"
            // for two.
            const int depth = 1 + int(rng.bounded(3u));
            const bool cjk = rng.generateDouble() < o.cjkShare;
            for (int d = 0; d < depth; ++d) {
                QString name = pick(rng, cjk ? cjkFolders() : p.folders);
                if (d == depth - 1)
                    name += QStringLiteral(" %1").arg(++folderSerial);
                const QString made = addFolder(locId, parent, name);
                if (made.isEmpty())
                    return false;
                parent = made;
            }
            // Between 20 and 299 files, or fewer when the location's quota runs out.
            const qint64 inFolder = std::min<qint64>(want - done, 20 + rng.bounded(280u));
            for (qint64 i = 0; i < inFolder; ++i) {
                const QString ext = pickExtension(rng, p);
                // In a folder with a Chinese, Japanese or Korean name about half of the files get
                // such a stem too; elsewhere the second draw is skipped.
                const QString stem = pick(rng, cjk && rng.bounded(2u) ? cjkStems() : p.stems);
                // nextId is the id addFile() is about to assign, so the name is unique in the
                // catalogue: "IMG_42.jpg", or "README_42" without an extension. Nothing may use up
                // an id between here and that call.
                const QString name = QStringLiteral("%1_%2%3")
                                         .arg(stem)
                                         .arg(nextId)
                                         .arg(ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
                const qint64 size = pickSize(rng, p);
                const qint64 mtime = now - qint64(rng.bounded(quint32(tenYears / 60))) * 60;
                const QByteArray fp = fingerprint(rng.generate64(), size);
                // Goes by the location, not by the extension: everything in the first location
                // counts as an image.
                const bool image = l == 0;
                const QString text = image && rng.generateDouble() < o.ocrShare ? pick(rng, ocrPhrases()) : QString();
                if (!addFile(locId, parent, name, ext, size, mtime, fp, text))
                    return false;
                counts.ocr += text.isEmpty() ? 0 : 1;
                // The chance is raised by 5% so that the wanted number of groups is usually
                // reached before the originals run out; the size check stops it from going over.
                // With the defaults about 31500 would be drawn and 30000 are kept.
                if (groupOriginals.size() < o.duplicateGroups && rng.generateDouble() < groupChance * 1.05)
                    groupOriginals.append({locId, name, ext, size, mtime, fp});
            }
            done += inFolder;
            written += inFolder;
            // True only when this batch passed a multiple of 100000. After a batch of 200 that
            // ends at 100050 the remainder 50 is below 200, so a line is printed; the next batch
            // ends further on and stays quiet.
            if (written % 100000 < inFolder)
                say(QStringLiteral("%1 files").arg(written));
        }
    }

    // The copies: the first half of the groups get one, the rest two, until
    // the file count is reached.
    qint64 remaining = o.files - counts.files;
    // The backup folder of each location, made when its first copy is due, so a location without
    // duplicates gets none.
    QHash<qint64, QString> backupOf;
    for (int g = 0; g < groupOriginals.size() && remaining > 0; ++g) {
        const Original &orig = groupOriginals.at(g);
        if (!backupOf.contains(orig.location)) {
            const QString made = addFolder(orig.location, QString::fromLatin1(all.at(int(orig.location - 1)).root),
                                           QStringLiteral("Backup"));
            if (made.isEmpty())
                return false;
            backupOf.insert(orig.location, made);
        }
        // With 10 groups, numbers 0 to 4 get one copy and 5 to 9 get two, 15 in all, which matches
        // the 3 / 2 used for copiesWanted.
        const int copies = (g * 2 < groupOriginals.size()) ? 1 : 2;
        for (int c = 0; c < copies && remaining > 0; ++c, --remaining) {
            // The original's name already holds its id, so adding the copy number is enough to
            // keep names in the backup folder apart.
            const QString name = QStringLiteral("copy%1_%2").arg(c + 1).arg(orig.name);
            // Size and fingerprint are passed on unchanged, which is what makes the files
            // duplicates. The modification time is one or two minutes later than the original's.
            if (!addFile(orig.location, backupOf.value(orig.location), name, orig.extension, orig.size,
                         orig.mtime + 60 * (c + 1), orig.fingerprint, QString()))
                return false;
            ++counts.duplicates;
        }
    }
    // Whatever the groups did not take fills the first location.
    if (remaining > 0) {
        // Reached when fewer groups were drawn than asked for. With 29000 of 30000 groups, 43500
        // of the 45000 copies are written and 1500 files land here, so the total still equals
        // --files.
        const QString parent = addFolder(1, QString::fromLatin1(all.at(0).root), QStringLiteral("Unsorted"));
        for (; remaining > 0; --remaining) {
            // Drawn once and kept, since the size goes into both the row and the fingerprint.
            const qint64 size = pickSize(rng, all.at(0));
            if (!addFile(1, parent, QStringLiteral("IMG_%1.jpg").arg(nextId), QStringLiteral("jpg"), size,
                         now - qint64(rng.bounded(quint32(tenYears / 60))) * 60,
                         fingerprint(rng.generate64(), size), QString()))
                return false;
        }
    }

    // A few collections and virtual folders, as a user would have them.
    const QString collections[][2] = {
        {QStringLiteral("Large videos"), QStringLiteral("ext:mp4 bigger:100MB")},
        {QStringLiteral("Photos 2023"), QStringLiteral("ext:jpg year:2023")},
        {QStringLiteral("Reports"), QStringLiteral("report")},
    };
    // The texts are pasted into the statement between single quotes, so a name or query added
    // above must not contain one.
    for (const auto &c : collections) {
        if (!sql.exec(QStringLiteral("INSERT INTO collections(name, is_dynamic, query, created_at) VALUES('%1', 1, "
                                     "'%2', %3)")
                          .arg(c[0], c[1])
                          .arg(now)))
            return false;
    }
    // "Iceland" is a subfolder of "Trips". Every id divisible by 97 that belongs to a file goes
    // into one of the three folders: id 97 into 2, id 194 into 3, id 291 into 1. The space after
    // each % of the modulo keeps QString::arg from taking it for a place marker.
    if (!sql.exec(QStringLiteral("INSERT INTO virtual_folders(id, name, parent_id, created_at) VALUES"
                                 "(1, 'Favourites', NULL, %1), (2, 'Trips', NULL, %1), (3, 'Iceland', 2, %1)")
                      .arg(now))
        || !sql.exec(QStringLiteral("INSERT INTO virtual_folder_files(folder_id, file_id, added_at) "
                                    "SELECT 1 + (id % 3), id, %1 FROM files WHERE is_dir = 0 AND id % 97 = 0")
                         .arg(now)))
        return false;
    return sql.exec(QStringLiteral("COMMIT"));
}

} // namespace

// Returns 2 for bad arguments, 1 when the catalogue cannot be created, loaded or reopened, and 0
// on success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app, o))
        return 2;

    QElapsedTimer timer;
    timer.start();
    if (!createCatalogue(o))
        return 1;

    Sql sql(o.out);
    if (!sql.ok()) {
        say(QStringLiteral("cannot open %1: %2").arg(o.out, sql.error));
        return 1;
    }
    // Bulk load: no journal, no syncing, the indexes of `files` rebuilt once
    // at the end from their stored definitions.
    const QStringList indexes = sql.column(QStringLiteral(
        "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'files' AND sql IS NOT NULL"));
    // Names and definitions are both read before the drop, which removes them from sqlite_master.
    // Indexes that SQLite makes for UNIQUE or PRIMARY KEY have no stored SQL and cannot be
    // dropped, so the query passes over them.
    const QStringList indexNames = sql.column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'files' AND sql IS NOT NULL"));
    // Without a journal nothing can be rolled back, and a crash may ruin the file; that is
    // acceptable for a new file that can be generated again. A negative cache size counts KiB, so
    // this allows 512 MiB.
    bool ok = sql.exec(QStringLiteral("PRAGMA journal_mode = OFF")) && sql.exec(QStringLiteral("PRAGMA synchronous = OFF"))
        && sql.exec(QStringLiteral("PRAGMA cache_size = -524288"));
    // From here on each step runs only while ok holds, so the first failure skips the rest and its
    // message stays in sql.error.
    for (const QString &name : indexNames)
        ok = ok && sql.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name));
    // The triggers keeping the duplicate groups look each written fingerprint
    // up in those indexes: dropped as well, the store's open below groups
    // the files anew and puts them back.
    for (const QString &name : sql.column(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '%\\_dups\\_%' ESCAPE '\\'")))
        ok = ok && sql.exec(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));

    Counts counts;
    ok = ok && load(sql, o, counts);
    // Measured from before the schema was created, so the "rows" figure includes that and the
    // dropping of indexes.
    const qint64 loadMs = timer.elapsed();
    // Building an index over the finished table sorts its keys once, instead of updating the tree
    // at a random place for each row.
    for (const QString &definition : indexes)
        ok = ok && sql.exec(definition);
    ok = ok && sql.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!ok) {
        say(QStringLiteral("failed: %1").arg(sql.error));
        return 1;
    }
    // Taken before the store reopens the file, so the time it spends grouping duplicates is in
    // neither figure.
    const qint64 totalMs = timer.elapsed();

    // The store's own view of what was written.
    Database db;
    if (!db.open(o.out)) {
        say(QStringLiteral("cannot reopen %1: %2").arg(o.out, db.lastError()));
        return 1;
    }
    // File and group counts are asked of the store, the others come from the load's own tallies.
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the numbers.
    say(QStringLiteral("%1 files, %2 folders, %3 duplicate groups (%4 copies), %5 tag assignments, %6 with OCR "
                       "text; rows %7 s, indexes %8 s")
            .arg(db.allFileCount())
            .arg(counts.folders)
            .arg(db.duplicateGroupCount())
            .arg(counts.duplicates)
            .arg(counts.tagged)
            .arg(counts.ocr)
            .arg(loadMs / 1000.0, 0, 'f', 1)
            .arg((totalMs - loadMs) / 1000.0, 0, 'f', 1));
    return 0;
}
