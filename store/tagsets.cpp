#include "store/tagsets.h"

#include "store/database.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QStringList>

namespace {

// The set a file carries now, NULL when none; `extra` narrows or widens the
// rows (the row just inserted left out, the row just deleted put back).
QString setOf(const QString &file, const QString &extra = QString())
{
    return QStringLiteral("(SELECT group_concat(tag_id) FROM (SELECT tag_id FROM file_tags WHERE file_id = %1%2 "
                          "ORDER BY 1))")
        .arg(file, extra);
}

// One file more (or fewer) with the set, when `when` holds and the set is not
// empty. An upsert both ways, so that a set missing from the table goes
// negative rather than being lost.
QString add(const QString &set, int delta, const QString &when = QStringLiteral("1"))
{
    return QStringLiteral("    INSERT INTO tag_set_counts(tag_set, files) SELECT s, %2 FROM (SELECT %1 AS s) "
                          "WHERE s IS NOT NULL AND %3 ON CONFLICT(tag_set) DO UPDATE SET files = files + (%2);\n")
        .arg(set)
        .arg(delta)
        .arg(when);
}

QString isFile(const QString &id)
{
    return QStringLiteral("EXISTS(SELECT 1 FROM files WHERE id = %1 AND is_dir = 0)").arg(id);
}

struct Trigger {
    QString name;
    QString definition;
};

QList<Trigger> triggers()
{
    const QString o = QStringLiteral("old.file_id");
    const QString n = QStringLiteral("new.file_id");
    return {
        {QStringLiteral("tag_set_counts_zero"),
         QStringLiteral("AFTER UPDATE OF files ON tag_set_counts WHEN new.files = 0 BEGIN\n"
                        "    DELETE FROM tag_set_counts WHERE tag_set = new.tag_set;\nEND")},
        {QStringLiteral("file_tags_sets_ai"),
         QStringLiteral("AFTER INSERT ON file_tags WHEN %1 BEGIN\n").arg(isFile(n))
             + add(setOf(n, QStringLiteral(" AND tag_id <> new.tag_id")), -1) + add(setOf(n), 1)
             + QStringLiteral("END")},
        {QStringLiteral("file_tags_sets_ad"),
         QStringLiteral("AFTER DELETE ON file_tags WHEN %1 BEGIN\n").arg(isFile(o))
             + add(QStringLiteral("(SELECT group_concat(tag_id) FROM (SELECT tag_id FROM file_tags WHERE file_id = "
                                  "old.file_id UNION SELECT old.tag_id ORDER BY 1))"),
                   -1)
             + add(setOf(o), 1) + QStringLiteral("END")},
        // The old file had the new row's tag only if the row stayed with it,
        // and had the old row's tag; the new file (when another) had all but
        // the new row's.
        {QStringLiteral("file_tags_sets_au"),
         QStringLiteral("AFTER UPDATE OF file_id, tag_id ON file_tags WHEN old.file_id <> new.file_id OR "
                        "old.tag_id <> new.tag_id BEGIN\n")
             + add(QStringLiteral("(SELECT group_concat(tag_id) FROM (SELECT tag_id FROM file_tags WHERE file_id = "
                                  "old.file_id AND NOT (old.file_id = new.file_id AND tag_id = new.tag_id) "
                                  "UNION SELECT old.tag_id ORDER BY 1))"),
                   -1, isFile(o))
             + add(setOf(o), 1, isFile(o))
             + add(setOf(n, QStringLiteral(" AND tag_id <> new.tag_id")), -1,
                   QStringLiteral("old.file_id <> new.file_id AND ") + isFile(n))
             + add(setOf(n), 1, QStringLiteral("old.file_id <> new.file_id AND ") + isFile(n)) + QStringLiteral("END")},
        // Before the row goes: the deletion of its assignments (the foreign
        // key's cascade) follows it and finds no file to count for.
        {QStringLiteral("files_tag_sets_bd"),
         QStringLiteral("BEFORE DELETE ON files WHEN old.is_dir = 0 BEGIN\n") + add(setOf(QStringLiteral("old.id")), -1)
             + QStringLiteral("END")},
        // Assignments written while the file was missing count from now on.
        {QStringLiteral("files_tag_sets_ai"),
         QStringLiteral("AFTER INSERT ON files WHEN new.is_dir = 0 BEGIN\n") + add(setOf(QStringLiteral("new.id")), 1)
             + QStringLiteral("END")},
        {QStringLiteral("files_tag_sets_au"),
         QStringLiteral("AFTER UPDATE OF id, is_dir ON files WHEN old.id <> new.id OR old.is_dir IS NOT new.is_dir "
                        "BEGIN\n")
             + add(setOf(QStringLiteral("old.id")), -1, QStringLiteral("old.is_dir = 0"))
             + add(setOf(QStringLiteral("new.id")), 1, QStringLiteral("new.is_dir = 0")) + QStringLiteral("END")},
    };
}

const char *const kTable = "CREATE TABLE tag_set_counts (tag_set TEXT PRIMARY KEY, files INTEGER NOT NULL) "
                           "WITHOUT ROWID";

// The plain statement the triggers keep the table equal to.
const char *const kFill = R"sql(
INSERT INTO tag_set_counts(tag_set, files)
SELECT s, COUNT(*) FROM (
  SELECT group_concat(tag_id) AS s FROM (
    SELECT ft.file_id, ft.tag_id FROM file_tags ft CROSS JOIN files f ON f.id = ft.file_id AND f.is_dir = 0
    ORDER BY ft.file_id, ft.tag_id)
  GROUP BY file_id)
GROUP BY s)sql";

} // namespace

void ensureTagSetCounts(Database &db)
{
    const bool exists =
        db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tag_set_counts'")) > 0;
    if (exists) {
        for (const Trigger &t : triggers())
            db.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2").arg(t.name, t.definition));
        return;
    }
    Transaction txn(db);
    if (!txn.isActive())
        return;
    db.exec(QLatin1String(kTable));
    for (const Trigger &t : triggers())
        db.exec(QStringLiteral("CREATE TRIGGER %1 %2").arg(t.name, t.definition));
    db.exec(QLatin1String(kFill));
    txn.commit();
}

bool setTagSetWriteTriggers(Database &db, bool on)
{
    bool ok = true;
    for (const Trigger &t : triggers()) {
        if (t.name != QLatin1String("file_tags_sets_ai") && t.name != QLatin1String("file_tags_sets_ad"))
            continue;
        ok = ok
             && db.exec(on ? QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2").arg(t.name, t.definition)
                           : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t.name));
    }
    return ok;
}

bool addTagSetCounts(sqlite3 *db, const QHash<QString, qint64> &delta)
{
    Statement st(db, QStringLiteral("INSERT INTO tag_set_counts(tag_set, files) VALUES(?1, ?2) "
                                    "ON CONFLICT(tag_set) DO UPDATE SET files = files + excluded.files"));
    for (auto it = delta.cbegin(); it != delta.cend(); ++it) {
        if (it.value() == 0)
            continue;
        st.reset();
        st.bindText(1, it.key());
        st.bindInt64(2, it.value());
        if (!st.exec())
            return false;
    }
    // An upsert that reached 0 updated its row (the trigger deleted it); one
    // that inserted a 0 row cannot happen, 0 entries being skipped.
    return true;
}

QString tagSetKey(const QList<qint64> &sortedIds)
{
    QStringList parts;
    parts.reserve(sortedIds.size());
    for (const qint64 id : sortedIds)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

QList<TagSetCount> readTagSetCounts(sqlite3 *db)
{
    QList<TagSetCount> sets;
    Statement st(db, QStringLiteral("SELECT tag_set, files FROM tag_set_counts"));
    while (st.next()) {
        TagSetCount set;
        const QString key = st.text(0);
        for (const QStringView id : QStringView(key).split(QLatin1Char(','), Qt::SkipEmptyParts))
            set.tagIds.append(id.toLongLong());
        set.files = st.int64(1);
        sets.append(set);
    }
    return sets;
}
