<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>Klassifizierungsmodell unbrauchbar: Eingabe und Ausgabe müssen Tensoren sein</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>Klassifizierungsmodell unbrauchbar: Erforderlich sind eine float-Eingabe 1 × 3 × 224 × 224 und eine Ausgabe mit einem float-Wert je Klasse (1 × 1000); das Modell nimmt %1 %2 und liefert %3 %4</translation>
    </message>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>Klassifizierungsmodell fehlt (imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>Sammlung bearbeiten</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>Name der Sammlung, z. B. Große alte Bilder</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:Fotos bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>Abfrage:</translation>
    </message>
    <message>
        <source>查询语法（空格分隔，条件之间为 AND）：
  tag:图片          拥有指定标签
  ext:pdf           扩展名
  name:*.docx       文件名通配符
  path:下载         路径包含子串
  bigger:100MB  smaller:1GB     按大小过滤
  newer:7d  older:30d               按修改时间过滤
  其他文本按全文搜索匹配
示例：tag:图片 bigger:1MB older:30d</source>
        <translation>Abfragesyntax (durch Leerzeichen getrennt; alle Bedingungen müssen zutreffen):
  tag:Fotos         hat den angegebenen Tag
  ext:pdf           Dateierweiterung
  name:*.docx       Platzhalter für den Dateinamen
  path:Downloads    Pfad enthält den Text
  bigger:100MB  smaller:1GB     nach Größe filtern
  newer:7d  older:30d               nach Änderungsdatum filtern
  jeder andere Text wird in der Volltextsuche gesucht
Beispiel: tag:Fotos bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>Bitte geben Sie eine Abfrage ein.</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>Bitte geben Sie einen Namen für die Sammlung ein.</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>Bitte geben Sie eine Abfrage ein.</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>Derzeit passt %Ln Datei.</numerusform>
            <numerusform>Derzeit passen %Ln Dateien.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>Verteilung nach Typ (nach Speicherbedarf)</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>Häufigste KI-Kategorien</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Doppelte Dateien</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Inhaltsanalyse</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>KI-Klassifizierung</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>Noch keine Bilder (jpg/png/bmp/webp/tif/gif usw.) im Index; es gibt nichts zu analysieren.</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>Tags und Ordnung</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>Die 10 größten Dateien</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>Noch keine Dateien. Fügen Sie zuerst einen Speicherort hinzu und erstellen Sie den Index.</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(ohne Erweiterung)</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>Noch keine Ergebnisse der KI-Klassifizierung. Nach einer Inhaltsanalyse werden Bilder nach den erkannten Objekten in Kategorien eingeordnet.</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>Keine gefunden</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>Keine Dateien mit gleichem Fingerabdruck gefunden. Einzelheiten unter „Ansicht → Doppelte Dateien“.</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Vermutlich doppelte Kopien (nach Fingerabdruck) belegen insgesamt %1. Das Entfernen der Duplikate gibt diesen Platz frei (es wird keine Datei automatisch gelöscht).</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>Tags %1 · Regeln %2 · Dynamische Sammlungen %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>Noch keine Dateien.</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>Nach dem Vergleich der vollständigen Inhalte wurden keine doppelten Dateien gefunden.</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Durch Vergleich der vollständigen Inhalte bestätigte doppelte Kopien belegen insgesamt %1. Das Entfernen der Duplikate gibt diesen Platz frei (es wird keine Datei automatisch gelöscht).</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln Gruppe</numerusform>
            <numerusform>%Ln Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>Weitere %Ln Gruppe (nach Fingerabdruck etwa %1) ist seit dem Vergleich neu oder geändert und noch nicht verglichen.</numerusform>
            <numerusform>Weitere %Ln Gruppen (nach Fingerabdruck etwa %1) sind seit dem Vergleich neu oder geändert und noch nicht verglichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>%Ln Gruppe besteht aus Hardlinks auf dieselbe Datei. Löschen gibt keinen Platz frei, daher wird sie nicht mitgezählt.</numerusform>
            <numerusform>%Ln Gruppen bestehen aus Hardlinks auf dieselbe Datei. Löschen gibt keinen Platz frei, daher werden sie nicht mitgezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln Datei · %1</numerusform>
            <numerusform>%Ln Dateien · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>%1 / %Ln Datei mit Tags</numerusform>
            <numerusform>%1 / %Ln Dateien mit Tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>Die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>Das Datenbankschema konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>SQL-Ausführung fehlgeschlagen</translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>Die Anweisung konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bilder</translation>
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
        <source>文档</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>Programme und Code</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>可执行</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>Programmbibliotheken</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>Audio und Video</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>E-Mails</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>Auto-Tag: %1</translation>
    </message>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>Verschieben in den Papierkorb nicht möglich: %1</translation>
    </message>
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>Der Datenordner der App und die Dateien darin können nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>Beschädigter Eintrag im Papierkorb: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>%1 kann nicht wiederhergestellt werden: Der ursprüngliche Ort ist unbekannt; wählen Sie einen Ordner, in den es wiederhergestellt werden soll</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>%1 kann nicht wiederhergestellt werden: Das Element ist nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>%1 kann nicht wiederhergestellt werden: Dort gibt es bereits ein Element gleichen Namens</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>%1 kann nicht wiederhergestellt werden: Sein Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>%1 kann nicht wiederhergestellt werden: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>%1 kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>%1 kann nicht endgültig gelöscht werden: Der Papierkorbordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>%1 konnte nicht vollständig gelöscht werden: %2 Elemente liegen noch im Papierkorb und lassen sich wiederherstellen (%3)</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>%1 kann nicht endgültig gelöscht werden: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>Auf das Laufwerk kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>Die Kopie stimmt nicht mit dem Original überein</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>Eine Verzeichnisverbindung kann nicht auf ein anderes Laufwerk verschoben werden</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>Element existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>Spezialdatei kann nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>Löschen nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>Datei fehlt (der Index ist möglicherweise veraltet)</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>KI-Tags</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>Wählen Sie eine Datei, um ihre Details zu sehen</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Die Bibliothek konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>Die Ergebnisse des Duplikatvergleichs konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>Neueste behalten (Rest ankreuzen)</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>Älteste behalten (Rest ankreuzen)</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>Kürzesten Pfad behalten</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>Längsten Pfad behalten</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatisch ankreuzen</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>Kreuzt in jeder Gruppe die zu löschenden Kopien nach der links gewählten Regel an</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>Duplikate jeder Gruppe ankreuzen</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>Behält in jeder Gruppe die erste Datei und kreuzt die übrigen Kopien an</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>Häkchen entfernen</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>Angekreuzte löschen (in den Papierkorb)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>Ankreuzen nicht möglich</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>In jeder Gruppe muss mindestens eine Datei erhalten bleiben. Um eine ganze Gruppe zu löschen, bestätigen Sie jede Gruppe einzeln.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>Bitte kreuzen Sie zuerst die zu löschenden Kopien an.</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>Wird in den Papierkorb verschoben …</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>Erfolgreich: %1, fehlgeschlagen: %2:
%3</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>Teilweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>Inhalte prüfen</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>Vergleicht im Hintergrund die vollständigen Inhalte jeder Gruppe, um echte Kopien zu bestätigen und Hardlinks zu erkennen; lässt sich jederzeit stoppen</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>Inhalte werden verglichen …</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · vollständige Inhalte verglichen, als identisch bestätigt</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · Hardlinks auf dieselbe Datei, Löschen gibt keinen Platz frei</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · vollständige Inhalte noch nicht verglichen</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1 (Hardlink)</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>Dieselbe Datei wie Datei %1 dieser Gruppe</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   bestätigt %1 · nicht verglichen %2 · Hardlinks %3</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>Gruppe #%1  (%Ln Datei, %2 freizugeben)</numerusform>
            <numerusform>Gruppe #%1  (%Ln Dateien, %2 freizugeben)</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>Geladen: %1 (für mehr nach unten scrollen), %2 freizugeben   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>%1, %2 freizugeben   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>%Ln Duplikatgruppe</numerusform>
            <numerusform>%Ln Duplikatgruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>%Ln angekreuzt (%1)</numerusform>
            <numerusform>%Ln angekreuzt (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>%Ln doppelte Kopie wird in den Papierkorb der App verschoben und lässt sich jederzeit wiederherstellen.
Voraussichtlich frei werdender Speicher: %1

Fortfahren?</numerusform>
            <numerusform>%Ln doppelte Kopien werden in den Papierkorb der App verschoben und lassen sich jederzeit wiederherstellen.
Voraussichtlich frei werdender Speicher: %1

Fortfahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>Abgebrochen: %Ln Datei in den Papierkorb verschoben; die übrigen angekreuzten Einträge blieben unverändert.</numerusform>
            <numerusform>Abgebrochen: %Ln Dateien in den Papierkorb verschoben; die übrigen angekreuzten Einträge blieben unverändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln Datei in den Papierkorb verschoben.</numerusform>
            <numerusform>%Ln Dateien in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>Die folgende %Ln Datei unterscheidet sich inhaltlich von der behaltenen Kopie und ist keine exakte Kopie; sie wurde nicht in den Papierkorb verschoben und bleibt angekreuzt:
%1</numerusform>
            <numerusform>Die folgenden %Ln Dateien unterscheiden sich inhaltlich von der behaltenen Kopie und sind keine exakten Kopien; sie wurden nicht in den Papierkorb verschoben und bleiben angekreuzt:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Übergeordneten Ordner öffnen</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>Löschen (in den Papierkorb)</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Eigenschaften …</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>Tags festlegen …</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>Öffnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>Der Name darf keine Pfadtrennzeichen enthalten.</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>Der Zielname existiert bereits.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Umbenennen fehlgeschlagen: Die Datei ist möglicherweise geöffnet.</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>Dieses Element ist nicht mehr in der Bibliothek: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>Tags festlegen</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>Die Tags konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>%1 &amp;wiederholen</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>%n Pfad kopiert</numerusform>
            <numerusform>%n Pfade kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>%n ausgewähltes Element wird in den Papierkorb der App verschoben (unter „Ansicht → Papierkorb“ wiederherstellbar oder endgültig zu löschen).
Fortfahren?</numerusform>
            <numerusform>Die %n ausgewählten Elemente werden in den Papierkorb der App verschoben (unter „Ansicht → Papierkorb“ wiederherstellbar oder endgültig zu löschen).
Fortfahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln Element in den Papierkorb der App verschoben</numerusform>
            <numerusform>%1/%Ln Elemente in den Papierkorb der App verschoben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>Der Name darf keines der Zeichen &lt; &gt; : &quot; | ? * und keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>Der Name darf nicht mit einem Punkt oder Leerzeichen enden.</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>„%1“ ist ein vom System reservierter Gerätename und kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>„%1“ ist nicht mehr im Papierkorb der App.</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>Unter „%1“ ist bereits ein Element vorhanden; die Wiederherstellung überschreibt es nicht.</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>Die Inhaltsanalyse wurde noch nicht ausgeführt (Symbolleiste → Inhaltsanalyse).</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>Keine EXIF-Daten</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>KI-Klassifizierung</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>OCR-Text</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>Noch nicht analysiert</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>(kein erkannter Text)</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>Dateitypen einrichten</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>Typkategorien (eine angekreuzte übergeordnete Kategorie schließt ihre Unterkategorien ein)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>Neue Unterkategorie</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>Erweiterung eingeben (z. B. jpg) und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1 (nicht zugeordnete Dateien)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>„%1“ ist die Auffangkategorie: Dateien, die zu keinem Typ passen, werden automatisch hier gezählt</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>Erweiterungen von %1</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>Erstellen fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>Name der Kategorie:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>Name der Unterkategorie:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>Umbenennen fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>Typ löschen</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>Diese Kategorie löschen? Ihre Unterkategorien rücken eine Ebene nach oben.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>Löschen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>„%1“ enthält einen Punkt. Die Erweiterung einer Datei ist nur der Teil nach dem letzten Punkt: Geben Sie „%2“ ein.</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>Die Erweiterungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>Zielordner für den Export wählen</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>Zu viele Namenskonflikte am Ziel; der Ordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>Der Ordner kann am Ziel nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>Export wird vorbereitet …</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>Nach der virtuellen Struktur kopiert: %1 erfolgreich, %2 fehlgeschlagen.
Die Originaldateien blieben unverändert; nichts wurde verschoben oder gelöscht.
Ziel: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>Abgebrochen, nachdem %n Element kopiert wurde.
Ziel: %1</numerusform>
            <numerusform>Abgebrochen, nachdem %n Elemente kopiert wurden.
Ziel: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Die Bibliothek konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>Hinzufügen zum virtuellen Ordner fehlgeschlagen</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>Der Tag konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>Virtueller Ordner verschoben</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>Virtuellen Ordner verschieben</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>Verschieben nicht möglich: Das Ziel darf nicht der Ordner selbst oder einer seiner Unterordner sein.</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>Zum virtuellen Ordner hinzugefügt: %Ln Element</numerusform>
            <numerusform>Zum virtuellen Ordner hinzugefügt: %Ln Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>Tag zu %Ln Element hinzugefügt</numerusform>
            <numerusform>Tag zu %Ln Elementen hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>Neu indizieren</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>Aus der Bibliothek entfernen</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Tag löschen</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>Sammlung löschen</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>Neuer Unterordner …</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>In einen echten Ordner exportieren …</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>Es werden nur die Indexeinträge entfernt; keine Datei auf dem Laufwerk wird gelöscht.
Diesen Speicherort entfernen?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>Der Vorgang ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Tag umbenennen</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Name des Tags:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>Fehlgeschlagen: Ein Tag dieses Namens existiert möglicherweise schon.</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>Der Tag wird auch von den Dateien entfernt, und Regeln mit diesem Ziel-Tag verlieren ihr Ziel.
„%1“ löschen?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>Erstellen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>Es wird nur die Definition der Sammlung gelöscht; die Dateien bleiben unberührt.
Diese Sammlung löschen?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>Neuer virtueller Ordner</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>Name des Unterordners:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>Name des virtuellen Ordners:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>Fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>Unterordner „%1“ erstellt</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>Virtueller Ordner „%1“ erstellt</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>Virtuellen Ordner umbenennen</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>Virtuellen Ordner löschen</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>Es wird nur die virtuelle Ordnung gelöscht; keine Datei wird gelöscht.
Unterordner werden mitgelöscht.
„%1“ löschen?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>(Noch keine virtuellen Ordner. Klicken Sie links auf „＋ Neuer virtueller Ordner …“, um einen anzulegen.)</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>Neuer Tag</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Name des Tags:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>Der Tag existiert bereits oder konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>Speicherort für die Bibliothek auswählen</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>Es läuft gerade eine Indizierung. Bitte beenden Sie sie zuerst.</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>Speicherort konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · MFT direkt gelesen</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · Ordner durchlaufen (als Administrator ausführen, um die MFT direkt zu lesen)</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>Indizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>Inhaltsanalyse gestartet …</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>Inhaltsanalyse %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>Inhaltsanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>Echtzeitüberwachung eingeschaltet</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>Echtzeitüberwachung ausgeschaltet</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>Echtzeitüberwachung läuft (Laufwerke %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>Echtzeitüberwachung: hinzugefügt %1 · geändert %2 · umbenannt %3 · entfernt %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>USN-Journal unterbrochen; der Index des Speicherorts wird neu erstellt: %1</translation>
    </message>
    <message>
        <source>  库</source>
        <translation>  Bibliothek</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>Speicherort hinzufügen</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>Alle Indizes neu erstellen</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>Regeln verwalten</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Inhaltsanalyse</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>Liest im Hintergrund EXIF-Daten aus Bildern, erkennt Text per OCR und klassifiziert Bilder mit KI (vergibt nur Tags; Dateien bleiben unverändert)</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>Echtzeitüberwachung</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>Hält den Index über das NTFS-USN-Journal in Echtzeit aktuell (Erstellen/Ändern/Umbenennen/Löschen), ohne Dateien zu verändern</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>Mittelgroße Symbole</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>Extra große Symbole</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>Darstellung der Dateiliste wechseln</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>Dateinamen oder Pfade suchen …</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Zuletzt geänderte Dateien</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Doppelte Dateien</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>Übersicht des virtuellen Dateisystems</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>Dateitypen einrichten …</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>&amp;Automatische Inhaltsanalyse</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>EXIF / OCR / KI-Klassifizierung nach Indizierung und Überwachung automatisch ausführen (die Schaltfläche in der Symbolleiste funktioniert jederzeit)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>Intelligente Ordnung für lokale Dateien: Indizierung ganzer Laufwerke, virtuelle Organisation (Tags / dynamische Sammlungen / virtuelle Ordner), Inhaltsanalyse (EXIF / OCR / KI-Klassifizierung).</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>Alle Daten bleiben auf diesem Gerät; alles funktioniert offline.</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>Bibliothek nicht verfügbar</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>Dateien %1 · Gesamt %2 · Bibliothek %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>Ordnungsplan</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ Dateitypen einrichten …</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ Neuer Tag …</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ Neue Sammlung …</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ Speicherort hinzufügen …</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>Dynamische Sammlung: %1</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1 (offline)</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
Offline: derzeit nicht lesbar; alle Dateieinträge dieses Speicherorts bleiben erhalten</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>Virtuelles Dateisystem</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>Klicken, um das gesamte virtuelle Dateisystem zu sehen</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ Neuer virtueller Ordner …</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>Die Bibliothek kann nicht geöffnet werden:
%1

Pfad: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>Zum dunklen Design gewechselt</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>Zum hellen Design gewechselt</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>Sprache auf %1 umgestellt. Starten Sie die App neu, damit sie wirksam wird.</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>Automatische Inhaltsanalyse eingeschaltet</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>Automatische Inhaltsanalyse ausgeschaltet</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Anwenden der Regeln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>Eine Indizierung, Analyse oder ein Vergleich läuft. Warten Sie das Ende ab oder stoppen Sie sie, bevor Sie Duplikate vergleichen.</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>Die vollständigen Inhalte doppelter Dateien werden im Hintergrund verglichen …</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>Duplikatvergleich fehlgeschlagen</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>Noch keine virtuellen Ordner. Legen Sie links unter „Virtuelles Dateisystem“ einen an und ziehen Sie Dateien hinein.</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>Keine doppelten Dateien gefunden.</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>Hier sind keine Dateien.</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>Keine Dateien passen zu „%1“.</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>Keine Dateien erfüllen die Bedingungen dieser Sammlung.</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>Die Bibliothek enthält noch keine Dateien. Klicken Sie auf „Ort hinzufügen“ und wählen Sie einen Ordner; sobald er indiziert ist, erscheinen seine Dateien hier.</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>%Ln Datei indiziert (%1) · %2</numerusform>
            <numerusform>%Ln Dateien indiziert (%1) · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>Indizierung abgeschlossen: %Ln Datei in %1 Sekunden</numerusform>
            <numerusform>Indizierung abgeschlossen: %Ln Dateien in %1 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>(%Ln Datei nicht lesbar)</numerusform>
            <numerusform>(%Ln Dateien nicht lesbar)</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>Inhaltsanalyse abgeschlossen: %1 · %2 · %3 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>%Ln Zeile per OCR erkannt</numerusform>
            <numerusform>%Ln Zeilen per OCR erkannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>Duplikate werden verglichen: Gruppe %1 / %Ln · %2</numerusform>
            <numerusform>Duplikate werden verglichen: Gruppe %1 / %Ln · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>Duplikatvergleich gestoppt: %Ln Gruppe in diesem Lauf verglichen; ihr Ergebnis ist gespeichert.</numerusform>
            <numerusform>Duplikatvergleich gestoppt: %Ln Gruppen in diesem Lauf verglichen; ihre Ergebnisse sind gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>Duplikatvergleich abgeschlossen: %1 · %2 · %3 · %4 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>%Ln Gruppe bestätigt</numerusform>
            <numerusform>%Ln Gruppen bestätigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>%Ln Gruppe aus Hardlinks</numerusform>
            <numerusform>%Ln Gruppen aus Hardlinks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>%Ln Gruppe in diesem Lauf verglichen</numerusform>
            <numerusform>%Ln Gruppen in diesem Lauf verglichen</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>Regel-Tags aktualisiert: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln Regel angewendet</numerusform>
            <numerusform>%Ln Regeln angewendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>%Ln Tag vergeben</numerusform>
            <numerusform>%Ln Tags vergeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>Suche „%1“: %Ln Datei gefunden</numerusform>
            <numerusform>Suche „%1“: %Ln Dateien gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>Sammlung „%1“: %Ln Datei</numerusform>
            <numerusform>Sammlung „%1“: %Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>%Ln zuletzt geänderte Datei</numerusform>
            <numerusform>%Ln zuletzt geänderte Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>Modelldateien fehlen (PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>Nach Typ</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>Nach KI-Kategorie</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>Nach Änderungsjahr</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>Virtueller Ordner</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>Der Ordnungsplan ist nur eine virtuelle Vorschau mit Drilldown in die Dateien; er verschiebt, benennt oder löscht keine Dateien. Geordnet wird tatsächlich mit Tags und dynamischen Sammlungen.</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>Noch keine Dateien. Erstellen Sie zuerst den Index.</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>Noch keine Tags. Legen Sie sie unter Regeln oder im Kontextmenü an</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>Noch keine Ergebnisse der KI-Klassifizierung. Führen Sie zuerst eine Inhaltsanalyse aus</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>%Ln Gruppe im Plan. Klicken Sie auf einen Eintrag, um seine Dateien zu sehen (höchstens 500)</numerusform>
            <numerusform>%Ln Gruppen im Plan. Klicken Sie auf einen Eintrag, um seine Dateien zu sehen (höchstens 500)</numerusform>
        </translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>Wählen Sie links eine Gruppe, um ihre Dateien zu sehen.</translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>Noch keine Dateitypen. Fügen Sie sie unter „Dateitypen konfigurieren“ hinzu</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>„%1“ existiert nicht mehr; das Umbenennen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>„%1“ existiert nicht mehr; das Umbenennen kann nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>Der alte Name „%1“ ist vergeben; das Umbenennen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>Der Name „%1“ ist vergeben; das Umbenennen kann nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Umbenennen fehlgeschlagen: Die Datei ist möglicherweise geöffnet.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>Name der Regel, z. B. Berichte</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>Diese Regel aktivieren</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>Kleinere Werte werden zuerst angewendet</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Neuer Tag …</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>Vergleichsart:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>Ziel-Tag:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>Bitte geben Sie einen Namen für die Regel ein.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>Bitte geben Sie ein Muster ein.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>Noch keine Tags vorhanden. Legen Sie zuerst einen an.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>Passende Dateien werden gezählt …</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>Geben Sie ein Muster ein, um die Dateien zu sehen, die den Tag erhalten würden.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>Keine verwendbare Erweiterung: Trennen Sie Erweiterungen durch Kommas, z. B. pdf,docx.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>Ein Größenbereich braucht genau einen Doppelpunkt, z. B. 100MB:1GB, 1GB: oder :10KB.</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>Keine Seite des Doppelpunkts ist eine gültige Größe (Einheiten B/KB/MB/GB/TB); diese Regel trifft auf keine Datei zu.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>Die Anzahl der Tage muss eine ganze Zahl ab 1 sein, z. B. 7 oder 30d; diese Regel trifft auf keine Datei zu.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>Unbekannte Vergleichsart; diese Regel trifft auf keine Datei zu.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>Die passenden Dateien konnten nicht gezählt werden.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>Jetzt angewendet, würde die Regel keiner Datei einen Tag geben.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>Teile ohne Wirkung: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>Jetzt angewendet, erhielte %Ln Datei den Tag (die ersten %1 sind unten aufgeführt).</numerusform>
            <numerusform>Jetzt angewendet, erhielten %Ln Dateien den Tag (die ersten %1 sind unten aufgeführt).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>Jetzt angewendet, erhielte %Ln Datei den Tag.</numerusform>
            <numerusform>Jetzt angewendet, erhielten %Ln Dateien den Tag.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>Regeln für automatische Tags</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>Regeln werden in aufsteigender Priorität angewendet. Dabei werden die von Regeln vergebenen Tags zuerst entfernt und dann neu vergeben. Nach jeder Indizierung laufen die Regeln automatisch.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>Vergleichsart</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>Ziel-Tag</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>Neue Regel …</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>Jetzt anwenden</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>Diese Regel löschen? Die Tags an den Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>Regeln anwenden</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>Der Regellauf konnte nicht starten.</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Anwenden der Regeln fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln Regel angewendet</numerusform>
            <numerusform>%Ln Regeln angewendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>jetzt insgesamt %Ln Tag durch Regeln</numerusform>
            <numerusform>jetzt insgesamt %Ln Tags durch Regeln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Die Bibliothek konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>Tags festlegen</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>Die Änderung der Tags kann nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>Die Änderung der Tags kann nicht wiederholt werden: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>Tags festlegen</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Neuer Tag …</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Neuer Tag</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>Der Tag existiert bereits oder konnte nicht erstellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>Tags für %n ausgewählte Datei festlegen (ankreuzen zum Hinzufügen, Häkchen entfernen zum Entfernen).
Von Regeln vergebene Tags kommen beim nächsten Anwenden der Regeln zurück.</numerusform>
            <numerusform>Tags für die %n ausgewählten Dateien festlegen (ankreuzen zum Hinzufügen, Häkchen entfernen zum Entfernen).
Von Regeln vergebene Tags kommen beim nächsten Anwenden der Regeln zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>Das Verschieben in den Papierkorb kann nicht rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>Diese Elemente konnten nicht wiederhergestellt werden und liegen noch im Papierkorb der App:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>„%1“ existiert nicht mehr; das Verschieben in den Papierkorb kann nicht wiederholt werden.</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln Element in den Papierkorb der App verschoben</numerusform>
            <numerusform>%1/%Ln Elemente in den Papierkorb der App verschoben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>Ausgewählte wiederherstellen</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>Ursprünglicher Pfad</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>Gelöscht am</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>Der Papierkorb ist leer. In den Listen gelöschte Dateien landen zuerst hier und lassen sich jederzeit wiederherstellen.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>Ordner für die Wiederherstellung wählen</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>(wiedergefunden) %1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>%n Element insgesamt. Löschen verschiebt nur in den Papierkorb der App; endgültiges Löschen muss unten bestätigt werden.</numerusform>
            <numerusform>%n Elemente insgesamt. Löschen verschiebt nur in den Papierkorb der App; endgültiges Löschen muss unten bestätigt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>%n Element konnte nicht wiederhergestellt werden:</numerusform>
            <numerusform>%n Elemente konnten nicht wiederhergestellt werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>%n ausgewähltes Element wird endgültig gelöscht. Das lässt sich nicht rückgängig machen.
Fortfahren?</numerusform>
            <numerusform>Die %n ausgewählten Elemente werden endgültig gelöscht. Das lässt sich nicht rückgängig machen.
Fortfahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>%n Element konnte nicht endgültig gelöscht werden:</numerusform>
            <numerusform>%n Elemente konnten nicht endgültig gelöscht werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>%n Element im Papierkorb wird endgültig gelöscht. Das lässt sich nicht rückgängig machen.
Fortfahren?</numerusform>
            <numerusform>Alle %n Elemente im Papierkorb werden endgültig gelöscht. Das lässt sich nicht rückgängig machen.
Fortfahren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UsnMonitor</name>
    <message>
        <source>无法监视目录 %1</source>
        <translation>Der Ordner %1 kann nicht überwacht werden</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>Laufwerk %1: Zum Lesen des USN-Journals sind Administratorrechte nötig; stattdessen werden die Ordner überwacht</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>Laufwerk %1: Das USN-Journal ist nicht verfügbar; stattdessen werden die Ordner überwacht</translation>
    </message>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>Die Echtzeitüberwachung konnte die Bibliothek nicht öffnen: %1</translation>
    </message>
</context>
</TS>
