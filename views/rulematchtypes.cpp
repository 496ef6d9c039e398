/*
 * Holds the fixed table of rule match types and looks up a label by its stored key.
 */
#include "views/rulematchtypes.h"

const QList<RuleMatchType> &ruleMatchTypes()
{
    // Built once on the first call; callers may keep the reference for the life of the program.
    static const QList<RuleMatchType> types = {
        {QStringLiteral("extension"), QStringLiteral("扩展名"),
         QStringLiteral("逗号分隔的扩展名，如：pdf,docx,txt（不含点，忽略大小写）")},
        {QStringLiteral("name"), QStringLiteral("名称通配符"),
         QStringLiteral("文件名通配符，如：*.docx、报告*；不含 * 或 ? 时按包含匹配")},
        {QStringLiteral("size"), QStringLiteral("大小区间"),
         QStringLiteral("字节区间 min:max，如：100MB:1GB、1GB:、:10KB（单位 B/KB/MB/GB/TB）")},
        {QStringLiteral("mtime"), QStringLiteral("修改时间"),
         QStringLiteral("最近修改的天数，如：7 表示最近 7 天内修改过的文件")},
        {QStringLiteral("path"), QStringLiteral("路径包含"), QStringLiteral("路径中包含的子串，如：下载")},
    };
    return types;
}

QString ruleMatchTypeLabel(const QString &key)
{
    // The comparison is case-sensitive: "size" gives its label, while "Size" comes back unchanged.
    for (const RuleMatchType &type : ruleMatchTypes()) {
        if (type.key == key)
            return type.label;
    }
    return key;
}
