<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Database</name>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>Cannot move to trash: %1</translation>
    </message>
</context>
</TS>
