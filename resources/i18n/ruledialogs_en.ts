<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>File Type Configuration</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>Type categories (check a parent to include its subcategories)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>New Subcategory</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>Type an extension (e.g. jpg) and press Enter</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1 (uncategorized files)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>&quot;%1&quot; is the fallback category: files not matching any type are counted here automatically</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>Extensions of %1</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>Creation failed: the name may conflict with a sibling.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>Category name:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>Please select a category first.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>Subcategory name:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>Rename failed: the name may conflict with a sibling.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>Delete Type</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>Delete this category? Its subcategories will be promoted to the parent level.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>Delete failed.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>“%1” contains a dot. A file's extension is only the part after the last dot: enter “%2”.</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>Failed to save extensions.</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>New Tag</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Tag name:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>The tag already exists or creation failed.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>Edit Rule</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>New Rule</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>Rule name, e.g. Report documents</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>Enable this rule</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>Lower values are applied first</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>New Tag…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>Match type:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>Target tag:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>Please enter a rule name.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>Please enter a pattern.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>No tags available yet. Create one first.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>Counting the matching files…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>Enter a pattern to see the files it would tag.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>No usable extension: separate them with commas, e.g. pdf,docx.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>A size range needs exactly one colon, e.g. 100MB:1GB, 1GB: or :10KB.</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>Neither side of the colon is a valid size (units B/KB/MB/GB/TB); this rule matches no file.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>The number of days must be a whole number of 1 or more, e.g. 7 or 30d; this rule matches no file.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>Unknown match type; this rule matches no file.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>Could not count the matching files.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>Applying now would tag no files.</translation>
    </message>
    <message>
        <source>现在应用将标记 %1 个文件（下面列出前 %2 个）。</source>
        <translation>Applying now would tag %1 files (the first %2 are listed below).</translation>
    </message>
    <message>
        <source>现在应用将标记 %1 个文件。</source>
        <translation>Applying now would tag %1 files.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>Parts without effect: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>Auto-Tagging Rules</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>Rules are applied in ascending priority order. When applied, tags set by rules are cleared first and then re-applied. Rules also run automatically after each scan.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>Match Type</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>Target Tag</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>New Rule…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>Apply Now</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Delete Rule</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>Delete this rule? Tags already on files will not be removed.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>Apply Rules</translation>
    </message>
    <message>
        <source>已应用 %1 条规则，当前规则标签共 %2 处。</source>
        <translation>Applied %1 rules; %2 rule-based tags in total now.</translation>
    </message>
</context>
</TS>
