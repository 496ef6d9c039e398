#include "store/database.h"
#include "store/statement.h"
#include "store/tagsets.h"
#include "store/transaction.h"

#include <QDateTime>
#include <QHash>

#include <sqlite3.h>

QList<TagInfo> Database::listTags()
{
    QList<TagInfo> tags;
    if (!m_db)
        return tags;

    QHash<qint64, int> indexOfTag;
    {
        Statement st(m_db, QStringLiteral(
            "SELECT id, name, COALESCE(color, ''), COALESCE(parent_id, 0) FROM tags ORDER BY name COLLATE NOCASE"));
        while (st.next()) {
            TagInfo tag;
            tag.id = st.int64(0);
            tag.name = st.text(1);
            tag.color = st.text(2);
            tag.parentId = st.int64(3);
            indexOfTag.insert(tag.id, int(tags.size()));
            tags.append(tag);
        }
    }
    QList<int> parentIndex(tags.size(), -1);
    for (int i = 0; i < tags.size(); ++i)
        parentIndex[i] = indexOfTag.value(tags.at(i).parentId, -1);

    // A file counts for a tag when one of its own tags lies in that tag's
    // subtree, i.e. when the tag is on the parent chain of one of them. The
    // kept counts (tagsets.h) say how many files carry each set of tags: each
    // set credits every tag on its members' chains once, marked with the
    // set's ordinal; a mark already set also ends a damaged chain that loops.
    QList<qint64> creditedBy(tags.size(), 0);
    qint64 ordinal = 0;
    for (const TagSetCount &set : readTagSetCounts(m_db)) {
        ++ordinal;
        for (const qint64 tagId : set.tagIds) {
            for (int i = indexOfTag.value(tagId, -1); i >= 0 && creditedBy.at(i) != ordinal; i = parentIndex.at(i)) {
                creditedBy[i] = ordinal;
                tags[i].fileCount += set.files;
            }
        }
    }
    return tags;
}

qint64 Database::createTag(const QString &name, const QString &color)
{
    const QString trimmed = name.trimmed();
    if (!m_db || trimmed.isEmpty())
        return -1;
    Statement st(m_db, QStringLiteral(
        "INSERT INTO tags(name, color, parent_id, created_at) VALUES(?1, ?2, ?3, ?4)"));
    st.bindText(1, trimmed);
    st.bindTextOrNull(2, color);
    st.bindNull(3);
    st.bindInt64(4, QDateTime::currentSecsSinceEpoch());
    if (!st.exec()) {
        recordError();
        return -1;
    }
    return sqlite3_last_insert_rowid(m_db);
}

bool Database::renameTag(qint64 tagId, const QString &name)
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral("UPDATE tags SET name = ?2 WHERE id = ?1"));
    st.bindInt64(1, tagId);
    st.bindText(2, name.trimmed());
    return execRecorded(st);
}

bool Database::deleteTag(qint64 tagId)
{
    if (!m_db)
        return false;
    // Children become root tags, together with the delete or not at all.
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    {
        Statement detach(m_db, QStringLiteral("UPDATE tags SET parent_id = NULL WHERE parent_id = ?1"));
        detach.bindInt64(1, tagId);
        detach.exec();
    }
    Statement st(m_db, QStringLiteral("DELETE FROM tags WHERE id = ?1"));
    st.bindInt64(1, tagId);
    st.exec();
    return txn.commit();
}

QStringList Database::tagNamesOfFile(qint64 fileId)
{
    QStringList names;
    if (!m_db)
        return names;
    Statement st(m_db, QStringLiteral(
        "SELECT t.name FROM file_tags ft JOIN tags t ON t.id = ft.tag_id WHERE ft.file_id = ?1 "
        "ORDER BY t.name COLLATE NOCASE"));
    st.bindInt64(1, fileId);
    while (st.next())
        names.append(st.text(0));
    return names;
}

bool Database::setFileTag(qint64 fileId, qint64 tagId, bool on)
{
    if (!m_db)
        return false;
    // OR IGNORE keeps an existing rule assignment a rule assignment, so the
    // next rule run still owns it; removal ignores the source.
    Statement st(m_db, on ? QStringLiteral("INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) VALUES(?1, ?2, ?3)")
                          : QStringLiteral("DELETE FROM file_tags WHERE file_id = ?1 AND tag_id = ?2"));
    st.bindInt64(1, fileId);
    st.bindInt64(2, tagId);
    if (on)
        st.bindText(3, QStringLiteral("manual"));
    return execRecorded(st);
}

bool Database::addTagToFiles(qint64 tagId, const QList<qint64> &fileIds)
{
    if (!m_db || fileIds.isEmpty())
        return false;
    // One transaction: a drop of thousands of files writes once, and a stale
    // id (refused by the foreign keys, which OR IGNORE does not cover)
    // cancels the whole drop instead of leaving part of it tagged.
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    Statement insert(m_db, QStringLiteral(
        "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) VALUES(?1, ?2, 'manual')"));
    for (qint64 id : fileIds) {
        if (txn.failed())
            break;
        insert.reset();
        insert.bindInt64(1, id);
        insert.bindInt64(2, tagId);
        insert.exec();
    }
    return txn.commit();
}

QList<RuleInfo> Database::listRules()
{
    QList<RuleInfo> rules;
    if (!m_db)
        return rules;
    Statement st(m_db, QStringLiteral(
        "SELECT r.id, r.name, r.enabled, r.priority, r.match_type, r.pattern, r.target_tag_id, "
        "COALESCE(t.name, '') FROM rules r LEFT JOIN tags t ON t.id = r.target_tag_id "
        "ORDER BY r.priority, r.id"));
    while (st.next()) {
        RuleInfo rule;
        rule.id = st.int64(0);
        rule.name = st.text(1);
        rule.enabled = st.int64(2) != 0;
        rule.priority = int(st.int64(3));
        rule.matchType = st.text(4);
        rule.pattern = st.text(5);
        rule.targetTagId = st.int64(6);
        rule.targetTagName = st.text(7);
        rules.append(rule);
    }
    return rules;
}

namespace {

// Shared by addRule and updateRule: the rule's six fields from parameter
// `first` on, the target as NULL when there is none.
void bindRuleFields(Statement &st, int first, const QString &name, bool enabled, int priority,
                    const QString &matchType, const QString &pattern, qint64 targetTagId)
{
    st.bindText(first, name.trimmed());
    st.bindInt64(first + 1, enabled ? 1 : 0);
    st.bindInt64(first + 2, priority);
    st.bindText(first + 3, matchType);
    st.bindText(first + 4, pattern);
    if (targetTagId > 0)
        st.bindInt64(first + 5, targetTagId);
    else
        st.bindNull(first + 5);
}

} // namespace

qint64 Database::addRule(const QString &name, bool enabled, int priority, const QString &matchType,
                         const QString &pattern, qint64 targetTagId)
{
    if (!m_db)
        return -1;
    Statement st(m_db, QStringLiteral(
        "INSERT INTO rules(name, enabled, priority, match_type, pattern, target_tag_id, created_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    bindRuleFields(st, 1, name, enabled, priority, matchType, pattern, targetTagId);
    st.bindInt64(7, QDateTime::currentSecsSinceEpoch());
    if (!st.exec()) {
        recordError();
        return -1;
    }
    return sqlite3_last_insert_rowid(m_db);
}

bool Database::updateRule(const RuleInfo &rule)
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral(
        "UPDATE rules SET name = ?2, enabled = ?3, priority = ?4, match_type = ?5, pattern = ?6, "
        "target_tag_id = ?7 WHERE id = ?1"));
    st.bindInt64(1, rule.id);
    bindRuleFields(st, 2, rule.name, rule.enabled, rule.priority, rule.matchType, rule.pattern,
                   rule.targetTagId);
    return execRecorded(st);
}

bool Database::deleteRule(qint64 ruleId)
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral("DELETE FROM rules WHERE id = ?1"));
    st.bindInt64(1, ruleId);
    return execRecorded(st);
}

QList<CollectionInfo> Database::listCollections()
{
    QList<CollectionInfo> collections;
    if (!m_db)
        return collections;
    Statement st(m_db, QStringLiteral(
        "SELECT id, name, is_dynamic, COALESCE(query, '') FROM collections ORDER BY name COLLATE NOCASE"));
    while (st.next()) {
        CollectionInfo c;
        c.id = st.int64(0);
        c.name = st.text(1);
        c.isDynamic = st.int64(2) != 0;
        c.query = st.text(3);
        collections.append(c);
    }
    return collections;
}

qint64 Database::createCollection(const QString &name, const QString &query)
{
    const QString trimmed = name.trimmed();
    if (!m_db || trimmed.isEmpty())
        return -1;
    Statement st(m_db, QStringLiteral(
        "INSERT INTO collections(name, is_dynamic, query, created_at) VALUES(?1, ?2, ?3, ?4)"));
    st.bindText(1, trimmed);
    st.bindInt64(2, 1);
    st.bindTextOrNull(3, query);
    st.bindInt64(4, QDateTime::currentSecsSinceEpoch());
    if (!st.exec()) {
        recordError();
        return -1;
    }
    return sqlite3_last_insert_rowid(m_db);
}

bool Database::updateCollection(qint64 collectionId, const QString &name, const QString &query)
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral("UPDATE collections SET name = ?2, query = ?3 WHERE id = ?1"));
    st.bindInt64(1, collectionId);
    st.bindText(2, name.trimmed());
    // An emptied query is kept as empty text, not NULL.
    st.bindText(3, query);
    return execRecorded(st);
}

bool Database::deleteCollection(qint64 collectionId)
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral("DELETE FROM collections WHERE id = ?1"));
    st.bindInt64(1, collectionId);
    return execRecorded(st);
}
