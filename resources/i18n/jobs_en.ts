<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>Select locations to add to the library</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>A scan is in progress. Stop it first.</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>Failed to add location: %1</translation>
    </message>
    <message>
        <source>已索引 %1 个文件（%2）· %3</source>
        <translation>Indexed %1 files (%2) · %3</translation>
    </message>
    <message>
        <source>索引完成：%1 个文件，用时 %2 秒</source>
        <translation>Indexing completed: %1 files, took %2 seconds</translation>
    </message>
    <message>
        <source>（%1 个文件读取失败）</source>
        <translation>(%1 files failed to read)</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · MFT direct read</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · Recursive scan (run as administrator to enable MFT direct read)</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>Scan failed</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>Content analysis started…</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>Content analysis %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析完成：%1 个文件 · OCR 识别 %2 行 · 用时 %3 秒</source>
        <translation>Content analysis completed: %1 files · OCR recognized %2 lines · took %3 seconds</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>Content analysis failed</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>Live monitoring enabled</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>Live monitoring disabled</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>Live monitoring running (volumes %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>,</translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>Live monitoring: added %1 · modified %2 · renamed %3 · removed %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>USN journal disconnected; rebuilding location index: %1</translation>
    </message>
    <message>
        <source>规则标签已更新：应用 %1 条规则，赋值 %2 个标签</source>
        <translation>Rule tags updated: applied %1 rule(s), assigned %2 tag(s)</translation>
    </message>
</context>
</TS>
