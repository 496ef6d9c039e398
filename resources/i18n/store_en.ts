<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>Cannot open database</translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>SQL execution failed</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>Failed to initialize schema: </translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>Failed to prepare statement</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>Auto-tag: %1</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Spreadsheets</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Presentations</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>可执行</source>
        <translation>Executables</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>Libraries</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>Audio &amp; Video</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>Programs &amp; Code</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Others</translation>
    </message>
</context>
</TS>
