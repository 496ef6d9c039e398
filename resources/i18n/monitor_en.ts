<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UsnMonitor</name>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>Live monitoring failed to open the library: %1</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>Volume %1: administrator privileges are required to read the USN journal; falling back to directory watching</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>Volume %1: the USN journal is unavailable; falling back to directory watching</translation>
    </message>
    <message>
        <source>无法监视目录 %1</source>
        <translation>Cannot watch directory %1</translation>
    </message>
</context>
</TS>
