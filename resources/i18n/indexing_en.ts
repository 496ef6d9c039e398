<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Failed to open the library: %1</translation>
    </message>
</context>
</TS>
