/*
 * Writes the default file types, tags and extension rules into the database, and renames them when
 * the language changes. The constant tables hold the source names. Seeding stores them through
 * tr(), and renameSeededNames later finds the rows again by the name they should carry in the
 * previous language, so a row with another name is left alone. Marks in the meta table record that
 * the tag tree was seeded and which language the names are in. Seeding and renaming each run in
 * one Transaction, which a failing Statement also fails.
 */
#include "store/database.h"

#include "store/statement.h"
#include "store/transaction.h"

#include <QDateTime>
#include <iterator>

namespace {

struct DefaultFileType {
    const char *name;
    const char *extensions;
    bool catchAll;
};

// Rows are inserted in this order. The last type lists no extensions and is the one stored with
// catch_all set to 1.
const DefaultFileType kFileTypes[] = {
    {QT_TRANSLATE_NOOP("Database", "图片"), "jpg,jpeg,png,gif,bmp,webp,tiff,tif,ico,svg,heic,avif,psd", false},
    {QT_TRANSLATE_NOOP("Database", "视频"), "mp4,mkv,avi,mov,wmv,flv,webm,m4v,mpg,mpeg,ts,rmvb", false},
    {QT_TRANSLATE_NOOP("Database", "音频"), "mp3,wav,flac,aac,ogg,m4a,wma,ape,mid", false},
    {QT_TRANSLATE_NOOP("Database", "文档"), "pdf,doc,docx,xls,xlsx,ppt,pptx,txt,md,rtf,csv,wps", false},
    {QT_TRANSLATE_NOOP("Database", "程序与代码"),
     "exe,dll,msi,bat,ps1,sh,py,js,ts,java,c,cpp,h,cs,go,rs,php,rb,json,xml,yml,yaml,html,htm,css,sql",
     false},
    {QT_TRANSLATE_NOOP("Database", "压缩包"), "zip,rar,7z,tar,gz,bz2,xz,iso", false},
    {QT_TRANSLATE_NOOP("Database", "其他"), "", true},
};

struct DefaultTag {
    const char *name;
    const char *color;
    int parent; // index into kTags, -1 for a root tag
    const char *ruleExtensions; // empty: no rule
};

// Parents are given by position: 4 is 代码, 9 is 音视频 and 15 is Windows. Inserting or moving an entry
// shifts these numbers, and seedHierarchy uses them to index its id array with no upper bound
// check.
const DefaultTag kTags[] = {
    {QT_TRANSLATE_NOOP("Database", "文档"), "#3B82C4", -1, "pdf,doc,docx,txt,md,rtf,odt,epub,xps"},
    {QT_TRANSLATE_NOOP("Database", "表格"), "#3B82C4", 0, "xls,xlsx,csv,ods,tsv,xlsm"},
    {QT_TRANSLATE_NOOP("Database", "演示"), "#3B82C4", 0, "ppt,pptx,odp,ppsx"},
    {QT_TRANSLATE_NOOP("Database", "图表"), "#3B82C4", 0, "vsd,vsdx,drawio"},
    {QT_TRANSLATE_NOOP("Database", "代码"), "#5B8DEF", -1, "c,cpp,h,hpp,cc,java,rs,go,cs,swift,kt,sql"},
    {QT_TRANSLATE_NOOP("Database", "脚本"), "#5B8DEF", 4, "py,js,ts,sh,bat,ps1,pl,lua,vbs"},
    {QT_TRANSLATE_NOOP("Database", "可执行"), "#8A96A5", 4, "exe,msi,appx,apk,jar"},
    {QT_TRANSLATE_NOOP("Database", "库文件"), "#8A96A5", 4, "dll,so,lib,a,dylib"},
    {QT_TRANSLATE_NOOP("Database", "图片"), "#3FA66A", -1, "jpg,jpeg,png,gif,webp,bmp,svg,ico,tif,tiff,heic,avif"},
    {QT_TRANSLATE_NOOP("Database", "音视频"), "#A85FC8", -1, ""},
    {QT_TRANSLATE_NOOP("Database", "视频"), "#A85FC8", 9, "mp4,mkv,avi,mov,wmv,flv,webm,m4v,mpg"},
    {QT_TRANSLATE_NOOP("Database", "音频"), "#D6923B", 9, "mp3,wav,flac,m4a,ogg,aac,wma,opus"},
    {QT_TRANSLATE_NOOP("Database", "压缩包"), "#C46A5B", -1, "zip,rar,7z,tar,gz,bz2,xz,iso"},
    {QT_TRANSLATE_NOOP("Database", "数据库"), "#2FA3A3", -1, "db,sqlite,sqlite3,db3,mdb,accdb"},
    {QT_TRANSLATE_NOOP("Database", "邮件"), "#C48A3B", -1, "eml,msg"},
    {QT_TRANSLATE_NOOP("Database", "Windows"), "#7A8A99", -1, ""},
    {QT_TRANSLATE_NOOP("Database", "快捷方式"), "#7A8A99", 15, "lnk"},
    {QT_TRANSLATE_NOOP("Database", "字体"), "#7A8A99", 15, "ttf,otf,woff,woff2,fon"},
};

// %1 takes the tag's name, so 文档 gives "自动归类：文档". A translation has to keep the %1, since seeding
// and renaming both build the full rule name from it.
const char *const kRuleName = QT_TRANSLATE_NOOP("Database", "自动归类：%1");

// Every default name once, in the order a language switch renames them.
QList<const char *> defaultNames()
{
    QList<const char *> names;
    // Compares the text, not the pointers, because five names (文档, 图片, 视频, 音频, 压缩包) stand in both
    // tables. The 18 tags and 7 types therefore give 20 names.
    const auto add = [&names](const char *name) {
        for (const char *known : std::as_const(names))
            if (qstrcmp(known, name) == 0)
                return;
        names << name;
    };
    for (const DefaultTag &tag : kTags)
        add(tag.name);
    for (const DefaultFileType &type : kFileTypes)
        add(type.name);
    return names;
}

} // namespace

// Only the presence of the row counts, not its value. Without a connection, or when the query
// fails, the answer is false. The seeding functions below make their own checks and do not consult
// this mark.
bool Database::hasSeededDefaults()
{
    Statement st(m_db, QStringLiteral("SELECT 1 FROM meta WHERE key = 'seeded_defaults'"));
    return st.next();
}

bool Database::markSeededDefaults()
{
    return exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('seeded_defaults', '1')"));
}

void Database::seedFileTypes()
{
    if (!m_db)
        return;
    // All the defaults or none: a partial set would count as seeded.
    Transaction txn(*this);
    if (!txn.isActive())
        return;
    // Any existing row, whatever its name, stops the seeding. The check runs inside the
    // transaction, which still has to be ended on this path.
    if (queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_types")) >= 1) {
        txn.commit();
        return;
    }
    for (const DefaultFileType &type : kFileTypes) {
        Statement st(m_db, QStringLiteral("INSERT INTO file_types(parent_id, name, extensions, catch_all) "
                                          "VALUES(NULL, ?1, ?2, ?3)"));
        st.bindText(1, tr(type.name));
        st.bindText(2, QString::fromLatin1(type.extensions));
        st.bindInt64(3, type.catchAll ? 1 : 0);
        // The result can go unread: Statement reports a failed prepare or step to the open
        // Transaction.
        st.exec();
    }
    txn.commit();
}

void Database::seedHierarchy()
{
    if (!m_db)
        return;
    {
        // The inner block finalizes this query before the transaction opens.
        Statement done(m_db, QStringLiteral("SELECT 1 FROM meta WHERE key = 'seeded_hierarchy'"));
        if (done.next())
            return;
    }
    // All of the tree and its rules, or nothing and no mark: the next start
    // seeds again.
    Transaction txn(*this);
    if (!txn.isActive())
        return;

    // These are the names kRuleName yields for five untranslated tags; such rules make way for the
    // ones inserted below.
    exec(QStringLiteral("DELETE FROM rules WHERE name IN ('自动归类：文档','自动归类：图片','自动归类：视频', "
                        "'自动归类：音频','自动归类：压缩包')"));

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    constexpr int tagCount = int(std::size(kTags));
    // 0 means no id was found for the tag; the two loops below then skip it.
    qint64 ids[tagCount] = {};
    for (int i = 0; i < tagCount; ++i) {
        const QString name = tr(kTags[i].name);
        Statement insert(m_db, QStringLiteral("INSERT OR IGNORE INTO tags(name, color, parent_id, created_at) "
                                              "VALUES(?1, ?2, NULL, ?3)"));
        insert.bindText(1, name);
        insert.bindText(2, QString::fromLatin1(kTags[i].color));
        insert.bindInt64(3, now);
        // An ignored insert also succeeds, so the id is looked up by name; the last inserted row
        // id would belong to some other row.
        if (!insert.exec())
            continue;
        // An existing tag of that name is reused as it is.
        Statement lookup(m_db, QStringLiteral("SELECT id FROM tags WHERE name = ?1"));
        lookup.bindText(1, name);
        if (lookup.next())
            ids[i] = lookup.int64(0);
    }

    // A second pass, once the ids are known, so a parent need not precede its children in kTags.
    // For 表格 at index 1, parent 0 leads to the id of 文档.
    for (int i = 0; i < tagCount; ++i) {
        const int parent = kTags[i].parent;
        if (parent < 0 || ids[i] == 0 || ids[parent] == 0)
            continue;
        // A reused tag that already has a parent stays where it is.
        Statement st(m_db, QStringLiteral("UPDATE tags SET parent_id = ?2 WHERE id = ?1 AND parent_id IS NULL"));
        st.bindInt64(1, ids[i]);
        st.bindInt64(2, ids[parent]);
        st.exec();
    }

    for (int i = 0; i < tagCount; ++i) {
        // Tags such as 音视频 and Windows only group others and get no rule.
        if (ids[i] == 0 || !*kTags[i].ruleExtensions)
            continue;
        Statement st(m_db, QStringLiteral("INSERT INTO rules(name, enabled, priority, match_type, pattern, "
                                          "target_tag_id, created_at) VALUES(?1, 1, 1, 'extension', ?2, ?3, ?4)"));
        st.bindText(1, tr(kRuleName).arg(tr(kTags[i].name)));
        st.bindText(2, QString::fromLatin1(kTags[i].ruleExtensions));
        st.bindInt64(3, ids[i]);
        st.bindInt64(4, now);
        st.exec();
    }

    exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('seeded_hierarchy', '1')"));
    txn.commit();
}

void Database::renameSeededNames(const QString &languageCode, const SeededNameLookup &namesIn)
{
    if (!m_db)
        return;
    // With no language recorded, the stored names are taken to be the Chinese source names.
    const QString previous = metaValue(QStringLiteral("seeded_lang"), QStringLiteral("zh"));
    if (previous == languageCode)
        return;
    // Chinese needs no lookup, as the source text is the name. An empty result means the name is
    // unknown, also when no lookup function was passed.
    const auto nameIn = [&namesIn](const QString &code, const char *source) {
        if (code == QLatin1String("zh"))
            return QString::fromUtf8(source);
        return namesIn ? namesIn(code, source) : QString();
    };

    // Both languages' names first: a switch renames all default names or none,
    // and stays due while a language's names are unknown (its catalogue not
    // compiled in).
    struct Rename {
        QString from, to, fromRule, toRule;
    };
    QList<Rename> renames;
    const QString fromRule = nameIn(previous, kRuleName);
    const QString toRule = nameIn(languageCode, kRuleName);
    if (fromRule.isEmpty() || toRule.isEmpty())
        return;
    for (const char *name : defaultNames()) {
        const QString from = nameIn(previous, name);
        const QString to = nameIn(languageCode, name);
        if (from.isEmpty() || to.isEmpty())
            return;
        // The rule name is built for every default, even one without a rule such as 其他; its update
        // then matches no row.
        renames.append({from, to, fromRule.arg(from), toRule.arg(to)});
    }

    Transaction txn(*this);
    if (!txn.isActive())
        return;
    // The new name comes before the old one, matching ?1 and ?2.
    const auto rename = [this](const QString &sql, const QString &to, const QString &from) {
        Statement st(m_db, sql);
        st.bindText(1, to);
        st.bindText(2, from);
        st.exec();
    };
    // If the new name is already taken, the row keeps its old one. That also makes a name equal in
    // both languages a no-op, since the row finds itself.
    for (const Rename &r : std::as_const(renames)) {
        rename(QStringLiteral("UPDATE tags SET name = ?1 WHERE name = ?2 AND NOT EXISTS(SELECT 1 FROM tags WHERE "
                              "name = ?1)"),
               r.to, r.from);
        rename(QStringLiteral("UPDATE file_types SET name = ?1 WHERE name = ?2 AND NOT EXISTS(SELECT 1 FROM "
                              "file_types WHERE name = ?1)"),
               r.to, r.from);
        rename(QStringLiteral("UPDATE rules SET name = ?1 WHERE name = ?2 AND NOT EXISTS(SELECT 1 FROM rules WHERE "
                              "name = ?1)"),
               r.toRule, r.fromRule);
    }

    // Written before the commit, so the recorded language belongs to the same transaction as the
    // names.
    setMetaValue(QStringLiteral("seeded_lang"), languageCode);
    txn.commit();
}
