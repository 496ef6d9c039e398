#include "store/database.h"

#include "store/duplicategroups.h"
#include "store/filerows.h"
#include "store/statement.h"

#include <sqlite3.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace {

const QString kImageExtensions = QStringLiteral("('jpg','jpeg','png','bmp','webp','tif','tiff','gif')");

constexpr int kDuplicatePageSize = 50;

} // namespace

qint64 Database::duplicateGroupCount()
{
    if (!m_db)
        return 0;
    if (duplicategroups::kept(m_db)) {
        Statement st(m_db, QStringLiteral("SELECT COUNT(*) FROM duplicate_groups"));
        return st.next() ? st.int64(0) : 0;
    }
    // While a bulk load has the table unkept: the candidates come in
    // fingerprint order from the index and equal neighbours are counted here
    // (SQLite's GROUP BY copies every key into its accumulator and took twice
    // as long). Equal means what GROUP BY means: the same storage class and
    // bytes.
    sqlite3_stmt *raw = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT fingerprint FROM files") + duplicategroups::candidateIndexHint(m_db)
                            + QStringLiteral(" WHERE fingerprint IS NOT NULL AND fingerprint != '' AND is_dir = 0 "
                                             "ORDER BY fingerprint"))
                               .toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return 0;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> st(raw, sqlite3_finalize);
    std::string previous; // keeps its capacity: no allocation per row
    int previousType = SQLITE_NULL;
    qint64 runLength = 0;
    qint64 groups = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // Read through the column's value: each sqlite3_column_* call takes
        // the connection's mutex, a third of the loop. The value is only
        // unsafe to share across threads, and this connection never is.
        sqlite3_value *value = sqlite3_column_value(raw, 0);
        const int type = sqlite3_value_type(value);
        const void *bytes = type == SQLITE_BLOB ? sqlite3_value_blob(value) : sqlite3_value_text(value);
        const std::string_view key(static_cast<const char *>(bytes), size_t(sqlite3_value_bytes(value)));
        if (type == previousType && key == previous) {
            if (++runLength == 2)
                ++groups;
        } else {
            previous.assign(key);
            previousType = type;
            runLength = 1;
        }
    }
    return rc == SQLITE_DONE ? groups : 0;
}

QList<DuplicateGroup> Database::duplicateGroups(int offset)
{
    // The page of fingerprints comes from the kept groups (or the index);
    // only their members are read from the table, by fingerprint.
    const QString hint = duplicategroups::candidateIndexHint(m_db);
    QStringList fingerprints;
    {
        Statement page(m_db, duplicategroups::fingerprintsSql(m_db) + QStringLiteral(" LIMIT ?1 OFFSET ?2"));
        page.bindInt64(1, kDuplicatePageSize);
        page.bindInt64(2, offset);
        while (page.next())
            fingerprints.append(page.text(0));
    }
    if (fingerprints.isEmpty())
        return {};

    QStringList placeholders;
    for (int i = 1; i <= fingerprints.size(); ++i)
        placeholders.append(QStringLiteral("?%1").arg(i));
    // Members come in the file-row layout (with empty tags) followed by the
    // fingerprint. Directory rows never join a group, even one that carries a
    // fingerprint.
    Statement members(m_db, QStringLiteral("SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path, "
                                           "'', f.fingerprint FROM files f%2 WHERE "
                                           "f.fingerprint IN (%1) AND f.fingerprint IS NOT NULL AND f.fingerprint "
                                           "!= '' AND f.is_dir = 0 ORDER BY f.fingerprint, f.mtime DESC, f.name")
                                .arg(placeholders.join(QLatin1String(", ")), hint));
    for (int i = 0; i < fingerprints.size(); ++i)
        members.bindText(i + 1, fingerprints.at(i));

    QList<DuplicateGroup> groups;
    const auto closeGroup = [&groups](DuplicateGroup &group) {
        if (group.files.size() > 1) {
            group.reclaimableBytes = (group.files.size() - 1) * group.files.first().size;
            groups.append(group);
        }
        group = {};
    };
    DuplicateGroup current;
    while (members.next()) {
        const QString fingerprint = members.text(8);
        if (fingerprint != current.fingerprint)
            closeGroup(current);
        current.fingerprint = fingerprint;
        current.files.append(readFileRow(members));
    }
    closeGroup(current);
    return groups;
}

LibraryStats Database::libraryStats()
{
    // The file and folder counts and the bytes are sums of file_counts, the
    // duplicate groups and their surplus bytes sums of the kept groups (or
    // the groups formed once on idx_files_dup_scan while those are not kept,
    // a group's size read once per group). The tagged files are found from
    // file_tags (CROSS JOIN keeps that order: the planner's own choice probes
    // file_tags for every file of the catalogue). The four image counters
    // share one pass over the image extensions.
    const QString hint = duplicategroups::candidateIndexHint(m_db);
    const QString duplicates =
        duplicategroups::kept(m_db)
            ? QStringLiteral("SELECT COUNT(*) AS groups, COALESCE(SUM((files - 1) * size), 0) AS bytes FROM "
                             "duplicate_groups")
            : QStringLiteral("SELECT COUNT(*) AS groups, COALESCE(SUM((SELECT s.size FROM files s%1 WHERE "
                             "s.fingerprint = g.fingerprint AND s.fingerprint IS NOT NULL AND s.fingerprint != '' AND "
                             "s.is_dir = 0 LIMIT 1)*(n-1)),0) AS bytes FROM (SELECT fingerprint, COUNT(*) n FROM "
                             "files%1 WHERE fingerprint IS NOT NULL AND fingerprint != '' AND is_dir = 0 GROUP BY "
                             "fingerprint HAVING COUNT(*) > 1) g")
                  .arg(hint);
    Statement st(m_db, QStringLiteral(
        "SELECT plain.n, (SELECT COALESCE(SUM(files), 0) FROM file_counts WHERE is_dir=1), "
        "(SELECT COUNT(*) FROM locations), plain.bytes, "
        "(SELECT COUNT(DISTINCT ft.file_id) FROM file_tags ft CROSS JOIN files f2 ON f2.id=ft.file_id AND "
        "f2.is_dir=0), dup.groups, dup.bytes, img.total, img.exif, img.ocr, img.ai, (SELECT COUNT(*) FROM rules), "
        "(SELECT COUNT(*) FROM collections) FROM (SELECT COALESCE(SUM(files),0) AS n, COALESCE(SUM(bytes),0) AS bytes "
        "FROM file_counts WHERE is_dir=0) plain, (SELECT COUNT(*) AS total, COUNT(exif_json) AS exif, COUNT(ocr_text) AS ocr, "
        "COUNT(ai_tags) AS ai FROM files WHERE is_dir=0 AND extension IN %1) img, (%2) dup")
                           .arg(kImageExtensions, duplicates));
    LibraryStats stats;
    if (!st.next())
        return stats;
    qint64 *const fields[] = {
        &stats.fileCount,       &stats.folderCount,         &stats.locationCount,  &stats.totalBytes,
        &stats.taggedFileCount, &stats.duplicateGroupTotal, &stats.duplicateBytes, &stats.imageCount,
        &stats.exifDoneCount,   &stats.ocrDoneCount,        &stats.aiDoneCount,    &stats.ruleCount,
        &stats.collectionCount,
    };
    for (int i = 0; i < int(std::size(fields)); ++i)
        *fields[i] = st.int64(i);
    return stats;
}

QList<ExtensionStat> Database::topExtensionsBySize(int limit)
{
    QList<ExtensionStat> result;
    Statement st(m_db, QStringLiteral("SELECT extension, SUM(files), SUM(bytes) FROM file_counts WHERE is_dir=0 AND "
                                      "extension<>'' GROUP BY extension HAVING SUM(files) > 0 ORDER BY SUM(bytes) DESC "
                                      "LIMIT ?1"));
    st.bindInt64(1, limit);
    while (st.next())
        result.append({st.text(0), st.int64(1), st.int64(2)});
    return result;
}

QList<LabelCount> Database::topAiLabels(int limit)
{
    QList<LabelCount> result;
    Statement st(m_db, QStringLiteral("SELECT je.value, COUNT(*) FROM files f, json_each(f.ai_tags) je WHERE "
                                      "f.ai_tags LIKE '[%' AND json_valid(f.ai_tags) GROUP BY je.value ORDER BY "
                                      "COUNT(*) DESC LIMIT ?1"));
    st.bindInt64(1, limit);
    while (st.next())
        result.append({st.text(0), st.int64(1)});
    return result;
}

QList<YearStat> Database::yearStats()
{
    QList<YearStat> result;
    Statement st(m_db, QStringLiteral("SELECT CAST(strftime('%Y', mtime, 'unixepoch') AS INTEGER), COUNT(*), "
                                      "SUM(size) FROM files WHERE is_dir=0 GROUP BY 1 ORDER BY 1 DESC LIMIT ?1"));
    st.bindInt64(1, 50);
    while (st.next())
        result.append({st.int64(0), st.int64(1), st.int64(2)});
    return result;
}

QList<FileRow> Database::largestFiles()
{
    QList<FileRow> result;
    Statement st(m_db, QStringLiteral("SELECT id, name, extension, size, mtime, path FROM files WHERE is_dir=0 ORDER "
                                      "BY size DESC LIMIT ?1"));
    st.bindInt64(1, 10);
    while (st.next()) {
        FileRow row;
        row.id = st.int64(0);
        row.name = st.text(1);
        row.extension = st.text(2);
        row.size = st.int64(3);
        row.mtime = st.int64(4);
        row.path = st.text(5);
        result.append(row);
    }
    return result;
}

QList<FileRef> Database::pendingAnalysisFiles(bool wantOcr, bool wantAi)
{
    QList<FileRef> result;
    Statement st(m_db, QStringLiteral("SELECT f.id, f.path FROM files f WHERE f.is_dir = 0 AND f.extension IN %1 AND "
                                      "(  f.exif_json IS NULL  OR (?2 AND f.ocr_text IS NULL)  OR (?3 AND f.ai_tags "
                                      "IS NULL)) LIMIT ?4")
                           .arg(kImageExtensions));
    st.bindInt64(2, wantOcr ? 1 : 0);
    st.bindInt64(3, wantAi ? 1 : 0);
    st.bindInt64(4, 1073741824);
    while (st.next())
        result.append({st.int64(0), st.text(1)});
    return result;
}

FileDetail Database::fileDetail(qint64 fileId)
{
    Statement st(m_db, QStringLiteral("SELECT id, path, name, size, mtime, exif_json, ocr_text, ai_tags FROM files "
                                      "WHERE id = ?1"));
    st.bindInt64(1, fileId);
    if (!st.next())
        return {};
    return {st.int64(0), st.text(1), st.text(2), st.int64(3), st.int64(4), st.text(5), st.text(6), st.text(7)};
}

bool Database::setAnalysisText(const QString &column, qint64 fileId, const QString &text)
{
    Statement st(m_db, QStringLiteral("UPDATE files SET %1 = ?2 WHERE id = ?1").arg(column));
    st.bindInt64(1, fileId);
    st.bindText(2, text);
    return execRecorded(st);
}

bool Database::setExifJson(qint64 fileId, const QString &text)
{
    return setAnalysisText(QStringLiteral("exif_json"), fileId, text);
}

bool Database::setOcrText(qint64 fileId, const QString &text)
{
    return setAnalysisText(QStringLiteral("ocr_text"), fileId, text);
}

bool Database::setAiTags(qint64 fileId, const QString &text)
{
    return setAnalysisText(QStringLiteral("ai_tags"), fileId, text);
}
