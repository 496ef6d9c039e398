<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Norvale</name>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>Cannot open the library:
%1

Path: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Save failed: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>Switched to dark theme</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>Switched to light theme</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>Language switched to %1. Restart the app to take effect.</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>Automatic content analysis enabled</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>Automatic content analysis disabled</translation>
    </message>
</context>
</TS>
