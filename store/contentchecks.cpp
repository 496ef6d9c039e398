// Duplicates compared in full: the comparison's records and the groups and
// figures formed from them. A fingerprint covers only a file's size and first
// 64 KiB; a comparison of whole contents (indexing/duplicateverifier) records
// per file a key that is equal exactly for equal contents, and the identity of
// the file's data, so that hard links to one file are told from copies.

#include "store/database.h"

#include "store/duplicategroups.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QHash>

#include <sqlite3.h>

namespace {

constexpr int kFingerprintPageSize = 50;

// Members in group order with their comparison: columns 0-7 a file row (empty
// tags), 8 the fingerprint, 9 whether the comparison is current, 10 and 11 the
// keys. `source` names `files f` (joined to the fingerprints wanted, or with
// `condition` choosing them).
QString memberSql(const QString &source, const QString &condition = QString())
{
    return QStringLiteral(R"sql(SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path, '',
       f.fingerprint, c.file_id IS NOT NULL AND c.size = f.size AND c.mtime = f.mtime,
       c.content_key, c.link_key
FROM %1
LEFT JOIN content_checks c ON c.file_id = f.id
WHERE %2f.fingerprint IS NOT NULL AND f.fingerprint != '' AND f.is_dir = 0
ORDER BY f.fingerprint, f.mtime DESC, f.name)sql")
        .arg(source, condition);
}

// The same columns for counting alone: no names or paths to copy, and no
// order within a fingerprint (the fingerprints come in order from their
// own grouping, so nothing is sorted).
QString countingMemberSql(const QString &source)
{
    return QStringLiteral(R"sql(SELECT f.id, '', '', 0, f.size, 0, '', '',
       f.fingerprint, c.file_id IS NOT NULL AND c.size = f.size AND c.mtime = f.mtime,
       c.content_key, c.link_key
FROM %1
LEFT JOIN content_checks c ON c.file_id = f.id
WHERE f.fingerprint IS NOT NULL AND f.fingerprint != '' AND f.is_dir = 0)sql")
        .arg(source);
}

struct Member {
    FileRow row;
    bool checked = false;
    QString contentKey;
    QString linkKey;
};

Member readMember(const Statement &st)
{
    Member m;
    m.row.id = st.int64(0);
    m.row.name = st.text(1);
    m.row.extension = st.text(2);
    m.row.isDir = st.int64(3) != 0;
    m.row.size = st.int64(4);
    m.row.mtime = st.int64(5);
    m.row.path = st.text(6);
    m.checked = st.int64(9) != 0;
    m.contentKey = st.text(10);
    m.linkKey = st.text(11);
    return m;
}

// The groups one duplicate fingerprint gives (see checkedDuplicateGroups).
QList<DuplicateGroup> groupsOf(const QString &fingerprint, const QList<Member> &members)
{
    if (members.size() < 2)
        return {};
    bool allChecked = true;
    for (const Member &m : members)
        allChecked = allChecked && m.checked;
    if (!allChecked) {
        DuplicateGroup group;
        group.fingerprint = fingerprint;
        for (const Member &m : members)
            group.files.append(m.row);
        group.reclaimableBytes = (group.files.size() - 1) * group.files.first().size;
        group.sameFileAs = QList<int>(group.files.size(), -1);
        return {group};
    }

    // Sets of equal contents in order of their first (newest) member; a
    // member that could not be read belongs to none.
    QList<QList<const Member *>> sets;
    QHash<QString, qsizetype> setOfKey;
    for (const Member &m : members) {
        if (m.contentKey.isEmpty())
            continue;
        const auto found = setOfKey.constFind(m.contentKey);
        if (found == setOfKey.cend()) {
            setOfKey.insert(m.contentKey, sets.size());
            sets.append({&m});
        } else {
            sets[*found].append(&m);
        }
    }

    QList<DuplicateGroup> groups;
    for (const QList<const Member *> &set : std::as_const(sets)) {
        // Empty files are all alike and hold nothing to reclaim.
        if (set.size() < 2 || set.first()->row.size <= 0)
            continue;
        DuplicateGroup group;
        group.fingerprint = fingerprint;
        QHash<QString, int> firstOfLink;
        for (const Member *m : set) {
            int same = -1;
            if (!m->linkKey.isEmpty()) {
                const auto found = firstOfLink.constFind(m->linkKey);
                if (found != firstOfLink.cend())
                    same = *found;
                else
                    firstOfLink.insert(m->linkKey, int(group.files.size()));
            }
            group.sameFileAs.append(same);
            group.files.append(m->row);
        }
        const qsizetype distinct = group.sameFileAs.count(-1);
        group.check = distinct > 1 ? DuplicateCheck::Confirmed : DuplicateCheck::HardLinks;
        group.reclaimableBytes = (distinct - 1) * group.files.first().size;
        groups.append(group);
    }
    return groups;
}

// Reads members in fingerprint order and hands each fingerprint's groups on.
template<typename Sink>
void forEachFingerprint(Statement &st, Sink sink)
{
    QString fingerprint;
    QList<Member> members;
    while (st.next()) {
        const QString next = st.text(8);
        if (next != fingerprint && !members.isEmpty()) {
            sink(groupsOf(fingerprint, members));
            members.clear();
        }
        fingerprint = next;
        members.append(readMember(st));
    }
    if (!members.isEmpty())
        sink(groupsOf(fingerprint, members));
}

} // namespace

QStringList Database::duplicateFingerprintsAfter(const QString &after, int limit)
{
    QStringList result;
    if (!m_db)
        return result;
    Statement st(m_db, duplicategroups::fingerprintsSql(m_db, QStringLiteral(" AND fingerprint > ?1"))
                           + QStringLiteral(" LIMIT ?2"));
    st.bindText(1, after);
    st.bindInt64(2, limit);
    while (st.next())
        result.append(st.text(0));
    return result;
}

QList<DuplicateMember> Database::duplicateMembers(const QString &fingerprint)
{
    QList<DuplicateMember> result;
    if (!m_db)
        return result;
    Statement st(m_db, memberSql(QStringLiteral("files f%1").arg(duplicategroups::candidateIndexHint(m_db)),
                                 QStringLiteral("f.fingerprint = ?1 AND ")));
    st.bindText(1, fingerprint);
    while (st.next()) {
        const Member m = readMember(st);
        result.append({m.row.id, m.row.path, m.row.size, m.row.mtime, m.checked, m.contentKey, m.linkKey});
    }
    return result;
}

bool Database::recordContentChecks(const QList<ContentCheck> &checks)
{
    if (!m_db)
        return false;
    if (checks.isEmpty())
        return true;
    // A file removed from the catalogue since it was read gets no record.
    Statement st(m_db, QStringLiteral(R"sql(INSERT OR REPLACE INTO content_checks(file_id, size, mtime, content_key, link_key)
SELECT ?1, ?2, ?3, ?4, ?5 WHERE EXISTS (SELECT 1 FROM files WHERE id = ?1))sql"));
    if (!st.isValid()) {
        recordError();
        return false;
    }
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    for (const ContentCheck &check : checks) {
        st.bindInt64(1, check.fileId);
        st.bindInt64(2, check.size);
        st.bindInt64(3, check.mtime);
        st.bindTextOrNull(4, check.contentKey);
        st.bindTextOrNull(5, check.linkKey);
        if (!st.exec())
            return txn.commit();
        st.reset();
    }
    return txn.commit();
}

bool Database::hasContentChecks()
{
    if (!m_db)
        return false;
    Statement st(m_db, QStringLiteral("SELECT 1 FROM content_checks LIMIT 1"));
    return st.next();
}

DuplicatePage Database::checkedDuplicateGroups(int fingerprintOffset)
{
    DuplicatePage page;
    if (!m_db)
        return page;
    const QString hint = duplicategroups::candidateIndexHint(m_db);
    QStringList fingerprints;
    {
        Statement st(m_db, duplicategroups::fingerprintsSql(m_db) + QStringLiteral(" LIMIT ?1 OFFSET ?2"));
        st.bindInt64(1, kFingerprintPageSize);
        st.bindInt64(2, fingerprintOffset);
        while (st.next())
            fingerprints.append(st.text(0));
    }
    page.fingerprintsRead = int(fingerprints.size());
    if (fingerprints.isEmpty())
        return page;

    QStringList placeholders;
    for (int i = 1; i <= fingerprints.size(); ++i)
        placeholders.append(QStringLiteral("?%1").arg(i));
    Statement st(m_db, memberSql(QStringLiteral("files f%1").arg(hint),
                                 QStringLiteral("f.fingerprint IN (%1) AND ").arg(placeholders.join(QLatin1String(", ")))));
    for (int i = 0; i < fingerprints.size(); ++i)
        st.bindText(i + 1, fingerprints.at(i));
    forEachFingerprint(st, [&page](const QList<DuplicateGroup> &groups) {
        page.groups.append(groups);
    });
    return page;
}

DuplicateFigures Database::duplicateFigures()
{
    DuplicateFigures figures;
    if (!m_db || !hasContentChecks())
        return figures;
    figures.contentChecked = true;
    // The groups lead (CROSS JOIN keeps that order): the planner's own choice
    // walks every fingerprint of the catalogue and probes the groups, 5 s at
    // five million files against the groups' members alone.
    const QString hint = duplicategroups::candidateIndexHint(m_db);
    Statement st(m_db, countingMemberSql(QStringLiteral("(%1) d CROSS JOIN files f%2 ON f.fingerprint = d.fingerprint")
                                             .arg(duplicategroups::fingerprintsSql(m_db), hint)));
    forEachFingerprint(st, [&figures](const QList<DuplicateGroup> &groups) {
        for (const DuplicateGroup &group : groups) {
            switch (group.check) {
            case DuplicateCheck::Fingerprint:
                ++figures.uncheckedGroups;
                figures.uncheckedBytes += group.reclaimableBytes;
                break;
            case DuplicateCheck::Confirmed:
                ++figures.confirmedGroups;
                figures.confirmedBytes += group.reclaimableBytes;
                break;
            case DuplicateCheck::HardLinks:
                ++figures.hardLinkGroups;
                break;
            }
        }
    });
    return figures;
}
