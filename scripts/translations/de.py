# German texts of the interface (see fill.py). Terms as German file managers
# use them: Papierkorb, Tag, Ordner, Eigenschaften, Speicherort, Bibliothek.
T = {
    # Classifier
    "分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）":
        "Klassifizierungsmodell fehlt (imagenet_cls.onnx / imagenet_labels.txt)",
    "分类模型不可用：输入和输出都应为张量":
        "Klassifizierungsmodell unbrauchbar: Eingabe und Ausgabe müssen Tensoren sein",
    "分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4":
        "Klassifizierungsmodell unbrauchbar: Erforderlich sind eine float-Eingabe 1 × 3 × 224 × 224 und eine "
        "Ausgabe mit einem float-Wert je Klasse (1 × 1000); das Modell nimmt %1 %2 und liefert %3 %4",

    # CollectionDialog
    "编辑集合": "Sammlung bearbeiten",
    "新建集合": "Neue Sammlung",
    "集合名称，如：大体积旧图片": "Name der Sammlung, z. B. Große alte Bilder",
    "tag:图片 bigger:1MB": "tag:Fotos bigger:1MB",
    "名称：": "Name:",
    "查询：": "Abfrage:",
    "查询语法（空格分隔，条件之间为 AND）：\n  tag:图片          拥有指定标签\n  ext:pdf           扩展名\n  name:*.docx       文件名通配符\n  path:下载         路径包含子串\n  bigger:100MB  smaller:1GB     按大小过滤\n  newer:7d  older:30d               按修改时间过滤\n  其他文本按全文搜索匹配\n示例：tag:图片 bigger:1MB older:30d":
        "Abfragesyntax (durch Leerzeichen getrennt; alle Bedingungen müssen zutreffen):\n"
        "  tag:Fotos         hat den angegebenen Tag\n"
        "  ext:pdf           Dateierweiterung\n"
        "  name:*.docx       Platzhalter für den Dateinamen\n"
        "  path:Downloads    Pfad enthält den Text\n"
        "  bigger:100MB  smaller:1GB     nach Größe filtern\n"
        "  newer:7d  older:30d               nach Änderungsdatum filtern\n"
        "  jeder andere Text wird in der Volltextsuche gesucht\n"
        "Beispiel: tag:Fotos bigger:1MB older:30d",
    "确定": "OK",
    "取消": "Abbrechen",
    "请输入查询。": "Bitte geben Sie eine Abfrage ein.",
    "请填写集合名称。": "Bitte geben Sie einen Namen für die Sammlung ein.",
    "请填写查询。": "Bitte geben Sie eine Abfrage ein.",

    # DashboardView
    "文件": "Datei",
    ("DashboardView", "文件"): "Dateien",
    "总大小": "Gesamtgröße",
    "目录": "Ordner",
    "位置": "Speicherorte",
    "类型分布（按占用空间）": "Verteilung nach Typ (nach Speicherbedarf)",
    "AI 分类 TOP": "Häufigste KI-Kategorien",
    "重复文件": "Doppelte Dateien",
    "内容分析": "Inhaltsanalyse",
    "AI 分类": "KI-Klassifizierung",
    "索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。":
        "Noch keine Bilder (jpg/png/bmp/webp/tif/gif usw.) im Index; es gibt nichts zu analysieren.",
    "标签与整理": "Tags und Ordnung",
    "占用最大的文件 TOP 10": "Die 10 größten Dateien",
    "暂无文件，请先添加位置并建立索引。":
        "Noch keine Dateien. Fügen Sie zuerst einen Speicherort hinzu und erstellen Sie den Index.",
    "（无扩展名）": "(ohne Erweiterung)",
    "尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。":
        "Noch keine Ergebnisse der KI-Klassifizierung. Nach einer Inhaltsanalyse werden Bilder nach den "
        "erkannten Objekten in Kategorien eingeordnet.",
    "%1 次": "%1-mal",
    "未发现": "Keine gefunden",
    "未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。":
        "Keine Dateien mit gleichem Fingerabdruck gefunden. Einzelheiten unter „Ansicht → Doppelte Dateien“.",
    "按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Vermutlich doppelte Kopien (nach Fingerabdruck) belegen insgesamt %1. Das Entfernen der Duplikate "
        "gibt diesen Platz frei (es wird keine Datei automatisch gelöscht).",
    "标签 %1 · 规则 %2 · 动态集合 %3": "Tags %1 · Regeln %2 · Dynamische Sammlungen %3",
    "暂无文件。": "Noch keine Dateien.",
    "%1（.%2）": "%1 (.%2)",

    # Database
    "无法移入回收站：%1": "Verschieben in den Papierkorb nicht möglich: %1",
    "无法打开数据库": "Die Datenbank kann nicht geöffnet werden",
    "SQL 执行失败": "SQL-Ausführung fehlgeschlagen",
    "初始化表结构失败：": "Das Datenbankschema konnte nicht angelegt werden: ",
    "准备语句失败": "Die Anweisung konnte nicht vorbereitet werden",
    "自动归类：%1": "Auto-Tag: %1",
    "文档": "Dokumente",
    "表格": "Tabellen",
    "演示": "Präsentationen",
    "图表": "Diagramme",
    "代码": "Code",
    "脚本": "Skripte",
    "可执行": "Programme",
    "库文件": "Programmbibliotheken",
    "图片": "Bilder",
    ("DetailPane", "图片"): "Bild",
    "音视频": "Audio und Video",
    "视频": "Videos",
    "音频": "Audio",
    "压缩包": "Archive",
    "数据库": "Datenbanken",
    "邮件": "E-Mails",
    "Windows": "Windows",
    "快捷方式": "Verknüpfungen",
    "字体": "Schriftarten",
    "程序与代码": "Programme und Code",
    "其他": "Sonstige",

    # DetailPane
    "名称": "Name",
    "类型": "Typ",
    "文件夹": "Ordner",
    "大小": "Größe",
    "修改时间": "Geändert",
    "路径": "Pfad",
    "标签": "Tags",
    "文件不存在（索引可能过期）": "Datei fehlt (der Index ist möglicherweise veraltet)",
    "AI 标签": "KI-Tags",

    # DuplicatesView
    "保留最新的（勾选其余）": "Neueste behalten (Rest ankreuzen)",
    "保留最旧的（勾选其余）": "Älteste behalten (Rest ankreuzen)",
    "保留路径最浅的": "Kürzesten Pfad behalten",
    "保留路径最深的": "Längsten Pfad behalten",
    "自动选择": "Automatisch ankreuzen",
    "按左侧保留策略自动勾选各组要删除的副本":
        "Kreuzt in jeder Gruppe die zu löschenden Kopien nach der links gewählten Regel an",
    "勾选各组重复": "Duplikate jeder Gruppe ankreuzen",
    "每组保留第一个，勾选其余副本": "Behält in jeder Gruppe die erste Datei und kreuzt die übrigen Kopien an",
    "反选": "Auswahl umkehren",
    "清除勾选": "Häkchen entfernen",
    "删除勾选项（移入回收站）": "Angekreuzte löschen (in den Papierkorb)",
    "文件名": "Dateiname",
    "无法勾选": "Ankreuzen nicht möglich",
    "每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。":
        "In jeder Gruppe muss mindestens eine Datei erhalten bleiben. Um eine ganze Gruppe zu löschen, "
        "bestätigen Sie jede Gruppe einzeln.",
    "提示": "Hinweis",
    "请先勾选要删除的重复副本。": "Bitte kreuzen Sie zuerst die zu löschenden Kopien an.",
    "删除确认": "Löschen bestätigen",
    "正在移入回收站…": "Wird in den Papierkorb verschoben …",
    "成功 %1 个，失败 %2 个：\n%3": "Erfolgreich: %1, fehlgeschlagen: %2:\n%3",
    "完成": "Fertig",
    "部分失败": "Teilweise fehlgeschlagen",
    "已取消": "Abgebrochen",

    # FileActions
    "打开": "Öffnen",
    "打开所在文件夹": "Übergeordneten Ordner öffnen",
    "复制路径": "Pfad kopieren",
    "重命名…": "Umbenennen …",
    "删除（移入回收站）": "Löschen (in den Papierkorb)",
    "属性…": "Eigenschaften …",
    "打标签…": "Tags festlegen …",
    "无法打开：%1": "Öffnen nicht möglich: %1",
    "重命名": "Umbenennen",
    "新名称：": "Neuer Name:",
    "名称不能包含路径分隔符。": "Der Name darf keine Pfadtrennzeichen enthalten.",
    "目标名称已存在。": "Der Zielname existiert bereits.",
    "重命名失败：文件可能被占用。": "Umbenennen fehlgeschlagen: Die Datei ist möglicherweise geöffnet.",
    "已重命名": "Umbenannt",
    "删除": "Löschen",
    "该条目已不在文件库中：%1": "Dieses Element ist nicht mehr in der Bibliothek: %1",
    "设置标签": "Tags festlegen",
    "标签未能保存：%1": "Die Tags konnten nicht gespeichert werden: %1",
    "撤销": "Rückgängig",
    "重做": "Wiederholen",
    "已撤销：%1": "Rückgängig gemacht: %1",
    "已重做：%1": "Wiederholt: %1",
    "撤销%1(&U)": "%1 &rückgängig machen",
    "撤销(&U)": "&Rückgängig",
    "重做%1(&R)": "%1 &wiederholen",
    "重做(&R)": "&Wiederholen",

    # FileOperations
    "名称不能包含以下字符：< > : \" | ? * 及控制字符。":
        "Der Name darf keines der Zeichen < > : \" | ? * und keine Steuerzeichen enthalten.",
    "名称不能以点或空格结尾。": "Der Name darf nicht mit einem Punkt oder Leerzeichen enden.",
    "“%1”是系统保留的设备名称，不能用作文件名。":
        "„%1“ ist ein vom System reservierter Gerätename und kann nicht als Dateiname verwendet werden.",
    "“%1”已不在应用回收站中。": "„%1“ ist nicht mehr im Papierkorb der App.",
    "“%1”处已有同名项目，恢复不会覆盖它。":
        "Unter „%1“ ist bereits ein Element vorhanden; die Wiederherstellung überschreibt es nicht.",

    # FilePropertiesDialog
    "文件属性": "Dateieigenschaften",
    "尚未进行内容分析（工具栏 → 内容分析）。":
        "Die Inhaltsanalyse wurde noch nicht ausgeführt (Symbolleiste → Inhaltsanalyse).",
    "无 EXIF 数据": "Keine EXIF-Daten",
    "设备": "Gerät",
    "拍摄时间": "Aufnahmedatum",
    "尺寸": "Abmessungen",
    "方向": "Ausrichtung",
    "无": "Keine",
    "、": ", ",
    "OCR 文本": "OCR-Text",
    "尚未分析": "Noch nicht analysiert",
    "（无识别文本）": "(kein erkannter Text)",

    # FileTypeDialog
    "文件类型配置": "Dateitypen einrichten",
    "类型分类（勾选父级 = 含子分类）": "Typkategorien (eine angekreuzte übergeordnete Kategorie schließt ihre Unterkategorien ein)",
    "新建分类": "Neue Kategorie",
    "新建子分类": "Neue Unterkategorie",
    "扩展名": "Erweiterung",
    "输入扩展名（如 jpg）后回车": "Erweiterung eingeben (z. B. jpg) und Eingabetaste drücken",
    "添加": "Hinzufügen",
    "删除所选": "Ausgewählte löschen",
    "关闭": "Schließen",
    "%1（未归类文件）": "%1 (nicht zugeordnete Dateien)",
    "「%1」为兜底分类：未归入任何类型的文件自动计入":
        "„%1“ ist die Auffangkategorie: Dateien, die zu keinem Typ passen, werden automatisch hier gezählt",
    "%1 的扩展名": "Erweiterungen von %1",
    "创建失败：名称可能与同级重复。":
        "Erstellen fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.",
    "分类名称：": "Name der Kategorie:",
    "请先选择一个分类。": "Bitte wählen Sie zuerst eine Kategorie aus.",
    "子分类名称：": "Name der Unterkategorie:",
    "重命名失败：名称可能与同级重复。":
        "Umbenennen fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.",
    "删除类型": "Typ löschen",
    "删除该分类？其子分类将提升到上一级。":
        "Diese Kategorie löschen? Ihre Unterkategorien rücken eine Ebene nach oben.",
    "删除失败。": "Löschen fehlgeschlagen.",
    "“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。":
        "„%1“ enthält einen Punkt. Die Erweiterung einer Datei ist nur der Teil nach dem letzten Punkt: "
        "Geben Sie „%2“ ein.",
    "保存扩展名失败。": "Die Erweiterungen konnten nicht gespeichert werden.",

    # FolderExportRunner
    "选择导出到的位置": "Zielordner für den Export wählen",
    "导出": "Exportieren",
    "目标位置重名过多，无法创建。": "Zu viele Namenskonflikte am Ziel; der Ordner kann nicht erstellt werden.",
    "无法在目标位置创建文件夹：%1": "Der Ordner kann am Ziel nicht erstellt werden: %1",
    "准备导出…": "Export wird vorbereitet …",
    "导出已取消": "Export abgebrochen",
    "导出完成": "Export abgeschlossen",
    "已按虚拟结构复制：%1 成功，%2 失败。\n原文件保持不动，未做任何移动或删除。\n目标位置：%3":
        "Nach der virtuellen Struktur kopiert: %1 erfolgreich, %2 fehlgeschlagen.\nDie Originaldateien "
        "blieben unverändert; nichts wurde verschoben oder gelöscht.\nZiel: %3",
    "导出失败：%1": "Export fehlgeschlagen: %1",

    # MetadataWorker, Scanner
    "打开本地库失败：%1": "Die Bibliothek konnte nicht geöffnet werden: %1",

    # NewTagPrompt
    "新建标签": "Neuer Tag",
    "标签名称：": "Name des Tags:",
    "标签已存在或创建失败。": "Der Tag existiert bereits oder konnte nicht erstellt werden.",

    # Norvale
    "选择要加入库的位置": "Speicherort für die Bibliothek auswählen",
    "当前正在扫描，请先停止。": "Es läuft gerade eine Indizierung. Bitte beenden Sie sie zuerst.",
    "添加位置失败：%1": "Speicherort konnte nicht hinzugefügt werden: %1",
    " · MFT 直读": " · MFT direkt gelesen",
    " · 递归扫描（以管理员运行可启用 MFT 直读）":
        " · Ordner durchlaufen (als Administrator ausführen, um die MFT direkt zu lesen)",
    "扫描失败": "Indizierung fehlgeschlagen",
    "内容分析已开始…": "Inhaltsanalyse gestartet …",
    "内容分析 %1 / %2 · %3": "Inhaltsanalyse %1 / %2 · %3",
    "内容分析失败": "Inhaltsanalyse fehlgeschlagen",
    "实时监控已开启": "Echtzeitüberwachung eingeschaltet",
    "实时监控已关闭": "Echtzeitüberwachung ausgeschaltet",
    "实时监控运行中（卷 %1）": "Echtzeitüberwachung läuft (Laufwerke %1)",
    "实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4":
        "Echtzeitüberwachung: hinzugefügt %1 · geändert %2 · umbenannt %3 · entfernt %4",
    "USN 日志断链，正在重建位置索引：%1": "USN-Journal unterbrochen; der Index des Speicherorts wird neu erstellt: %1",
    "  库": "  Bibliothek",
    "条目数": "Elemente",
    "添加位置": "Speicherort hinzufügen",
    "重建全部索引": "Alle Indizes neu erstellen",
    "停止": "Stopp",
    "管理规则": "Regeln verwalten",
    "后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）":
        "Liest im Hintergrund EXIF-Daten aus Bildern, erkennt Text per OCR und klassifiziert Bilder mit KI "
        "(vergibt nur Tags; Dateien bleiben unverändert)",
    "实时监控": "Echtzeitüberwachung",
    "通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件":
        "Hält den Index über das NTFS-USN-Journal in Echtzeit aktuell (Erstellen/Ändern/Umbenennen/Löschen), "
        "ohne Dateien zu verändern",
    "详情视图": "Details",
    "中等图标": "Mittelgroße Symbole",
    "大图标": "Große Symbole",
    "超大图标": "Extra große Symbole",
    "切换文件列表显示方式": "Darstellung der Dateiliste wechseln",
    "搜索文件名或路径…": "Dateinamen oder Pfade suchen …",
    "文件(&F)": "&Datei",
    "退出(&X)": "&Beenden",
    "视图(&V)": "&Ansicht",
    "仪表盘": "Dashboard",
    "最近文件": "Zuletzt geänderte Dateien",
    "所有文件": "Alle Dateien",
    "虚拟文件系统总览": "Übersicht des virtuellen Dateisystems",
    "回收站": "Papierkorb",
    "工具(&T)": "E&xtras",
    "文件类型配置…": "Dateitypen einrichten …",
    "设置(&S)": "&Einstellungen",
    "主题(&H)": "&Design",
    "浅色风格": "Hell",
    "深色风格": "Dunkel",
    "语言(&L)": "&Sprache",
    "自动内容分析(&A)": "&Automatische Inhaltsanalyse",
    "扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）":
        "EXIF / OCR / KI-Klassifizierung nach Indizierung und Überwachung automatisch ausführen (die "
        "Schaltfläche in der Symbolleiste funktioniert jederzeit)",
    "帮助(&H)": "&Hilfe",
    "关于 %1(&A)": "&Über %1",
    "Norvale": "Norvale",
    "关于 %1": "Über %1",
    "本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。":
        "Intelligente Ordnung für lokale Dateien: Indizierung ganzer Laufwerke, virtuelle Organisation (Tags / "
        "dynamische Sammlungen / virtuelle Ordner), Inhaltsanalyse (EXIF / OCR / KI-Klassifizierung).",
    "所有数据仅保存在本机，离线可用。": "Alle Daten bleiben auf diesem Gerät; alles funktioniert offline.",
    "本地库不可用": "Bibliothek nicht verfügbar",
    "文件 %1 · 总计 %2 · 库 %3": "Dateien %1 · Gesamt %2 · Bibliothek %3",
    "视图": "Ansicht",
    "整理方案": "Ordnungsplan",
    "最近修改": "Zuletzt geändert",
    "全部文件": "Alle Dateien",
    "文件类型": "Dateitypen",
    "＋ 配置文件类型…": "＋ Dateitypen einrichten …",
    "＋ 新建标签…": "＋ Neuer Tag …",
    "集合": "Sammlungen",
    "＋ 新建集合…": "＋ Neue Sammlung …",
    "＋ 添加位置…": "＋ Speicherort hinzufügen …",
    "动态集合：%1": "Dynamische Sammlung: %1",
    "虚拟文件系统": "Virtuelles Dateisystem",
    "点击查看整个虚拟文件系统总览": "Klicken, um das gesamte virtuelle Dateisystem zu sehen",
    "＋ 新建虚拟文件夹…": "＋ Neuer virtueller Ordner …",
    "无法打开本地库：\n%1\n\n路径：%2": "Die Bibliothek kann nicht geöffnet werden:\n%1\n\nPfad: %2",
    "主题": "Design",
    "保存失败：%1": "Speichern fehlgeschlagen: %1",
    "已切换深色主题": "Zum dunklen Design gewechselt",
    "已切换浅色主题": "Zum hellen Design gewechselt",
    "语言": "Sprache",
    "语言已切换为 %1，重启应用后生效。": "Sprache auf %1 umgestellt. Starten Sie die App neu, damit sie wirksam wird.",
    "已开启自动内容分析": "Automatische Inhaltsanalyse eingeschaltet",
    "已关闭自动内容分析": "Automatische Inhaltsanalyse ausgeschaltet",
    "编辑(&E)": "&Bearbeiten",
    "%1（离线）": "%1 (offline)",
    "%1\n离线：当前无法读取，已保留它的全部文件记录":
        "%1\nOffline: derzeit nicht lesbar; alle Dateieinträge dieses Speicherorts bleiben erhalten",

    # OcrEngine
    "模型文件缺失（PP-OCRv4_det/rec.onnx）": "Modelldateien fehlen (PP-OCRv4_det/rec.onnx)",

    # PlanView
    "方案维度": "Gliederung",
    "按类型归档": "Nach Typ",
    "按标签归档": "Nach Tag",
    "按 AI 分类归档": "Nach KI-Kategorie",
    "按修改年份归档": "Nach Änderungsjahr",
    "虚拟目录": "Virtueller Ordner",
    "文件数": "Dateien",
    "整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。":
        "Der Ordnungsplan ist nur eine virtuelle Vorschau mit Drilldown in die Dateien; er verschiebt, "
        "benennt oder löscht keine Dateien. Geordnet wird tatsächlich mit Tags und dynamischen Sammlungen.",
    "暂无文件，请先建立索引": "Noch keine Dateien. Erstellen Sie zuerst den Index.",
    "暂无标签，可在规则或右键菜单中创建": "Noch keine Tags. Legen Sie sie unter Regeln oder im Kontextmenü an",
    "尚无 AI 分类结果，先运行“内容分析”":
        "Noch keine Ergebnisse der KI-Klassifizierung. Führen Sie zuerst eine Inhaltsanalyse aus",
    "%1 年": "%1",

    # RenameCommand
    "“%1”已不存在，无法撤销重命名。": "„%1“ existiert nicht mehr; das Umbenennen kann nicht rückgängig gemacht werden.",
    "“%1”已不存在，无法重做重命名。": "„%1“ existiert nicht mehr; das Umbenennen kann nicht wiederholt werden.",
    "原名称“%1”已被占用，无法撤销重命名。":
        "Der alte Name „%1“ ist vergeben; das Umbenennen kann nicht rückgängig gemacht werden.",
    "名称“%1”已被占用，无法重做重命名。":
        "Der Name „%1“ ist vergeben; das Umbenennen kann nicht wiederholt werden.",

    # RuleEditDialog
    "编辑规则": "Regel bearbeiten",
    "新建规则": "Neue Regel",
    "规则名称，如：报告类文档": "Name der Regel, z. B. Berichte",
    "启用该规则": "Diese Regel aktivieren",
    "数值越小越先应用": "Kleinere Werte werden zuerst angewendet",
    "新建标签…": "Neuer Tag …",
    "优先级：": "Priorität:",
    "匹配方式：": "Vergleichsart:",
    "匹配模式：": "Muster:",
    "目标标签：": "Ziel-Tag:",
    "请填写规则名称。": "Bitte geben Sie einen Namen für die Regel ein.",
    "请填写匹配模式。": "Bitte geben Sie ein Muster ein.",
    "还没有可选的标签，请先新建一个。": "Noch keine Tags vorhanden. Legen Sie zuerst einen an.",
    "正在统计匹配的文件…": "Passende Dateien werden gezählt …",
    "填写匹配模式后，这里会显示将被标记的文件。":
        "Geben Sie ein Muster ein, um die Dateien zu sehen, die den Tag erhalten würden.",
    "没有可用的扩展名：请用逗号分隔，如 pdf,docx。":
        "Keine verwendbare Erweiterung: Trennen Sie Erweiterungen durch Kommas, z. B. pdf,docx.",
    "大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。":
        "Ein Größenbereich braucht genau einen Doppelpunkt, z. B. 100MB:1GB, 1GB: oder :10KB.",
    "冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。":
        "Keine Seite des Doppelpunkts ist eine gültige Größe (Einheiten B/KB/MB/GB/TB); diese Regel trifft "
        "auf keine Datei zu.",
    "天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。":
        "Die Anzahl der Tage muss eine ganze Zahl ab 1 sein, z. B. 7 oder 30d; diese Regel trifft auf keine "
        "Datei zu.",
    "未知的匹配方式，该规则不会匹配任何文件。": "Unbekannte Vergleichsart; diese Regel trifft auf keine Datei zu.",
    "无法统计匹配的文件。": "Die passenden Dateien konnten nicht gezählt werden.",
    "现在应用不会标记任何文件。": "Jetzt angewendet, würde die Regel keiner Datei einen Tag geben.",
    "不起作用的部分：%1": "Teile ohne Wirkung: %1",

    # RulesDialog
    "自动打标签规则": "Regeln für automatische Tags",
    "按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。":
        "Regeln werden in aufsteigender Priorität angewendet. Dabei werden die von Regeln vergebenen Tags "
        "zuerst entfernt und dann neu vergeben. Nach jeder Indizierung laufen die Regeln automatisch.",
    "启用": "Aktiv",
    "匹配方式": "Vergleichsart",
    "模式": "Muster",
    "目标标签": "Ziel-Tag",
    "优先级": "Priorität",
    "新建规则…": "Neue Regel …",
    "编辑…": "Bearbeiten …",
    "立即应用": "Jetzt anwenden",
    "是": "Ja",
    "否": "Nein",
    "删除规则": "Regel löschen",
    "确定删除该规则？文件上的标签不会被删除。": "Diese Regel löschen? Die Tags an den Dateien bleiben erhalten.",
    "应用规则": "Regeln anwenden",

    # TagCommand
    "无法撤销标签更改：%1": "Die Änderung der Tags kann nicht rückgängig gemacht werden: %1",
    "无法重做标签更改：%1": "Die Änderung der Tags kann nicht wiederholt werden: %1",

    # TagSelectDialog

    # TrashCommand
    "移入回收站": "In den Papierkorb verschieben",
    "无法撤销移入回收站：%1": "Das Verschieben in den Papierkorb kann nicht rückgängig gemacht werden: %1",
    "以下条目未能从应用回收站恢复，仍在回收站中：\n%1":
        "Diese Elemente konnten nicht wiederhergestellt werden und liegen noch im Papierkorb der App:\n%1",
    "“%1”已不存在，无法重做移入回收站。":
        "„%1“ existiert nicht mehr; das Verschieben in den Papierkorb kann nicht wiederholt werden.",

    # TrashView
    "恢复选中": "Ausgewählte wiederherstellen",
    "彻底删除": "Endgültig löschen",
    "清空回收站": "Papierkorb leeren",
    "原路径": "Ursprünglicher Pfad",
    "删除时间": "Gelöscht am",
    "回收站为空。列表中删除的文件会先移到这里，可随时恢复。":
        "Der Papierkorb ist leer. In den Listen gelöschte Dateien landen zuerst hier und lassen sich jederzeit "
        "wiederherstellen.",
    "恢复": "Wiederherstellen",

    # UsnMonitor
    "实时监控打开本地库失败：%1": "Die Echtzeitüberwachung konnte die Bibliothek nicht öffnen: %1",
    "卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视":
        "Laufwerk %1: Zum Lesen des USN-Journals sind Administratorrechte nötig; stattdessen werden die Ordner "
        "überwacht",
    "卷 %1: 的 USN 日志不可用，已自动回退为目录监视":
        "Laufwerk %1: Das USN-Journal ist nicht verfügbar; stattdessen werden die Ordner überwacht",
    "无法监视目录 %1": "Der Ordner %1 kann nicht überwacht werden",

    # Database: the trash
    "程序的数据文件夹及其中的文件不能移入回收站：%1":
        "Der Datenordner der App und die Dateien darin können nicht in den Papierkorb verschoben werden: %1",
    "回收站条目已损坏：%1": "Beschädigter Eintrag im Papierkorb: %1",
    "无法恢复 %1：原位置未知，请选择恢复到的文件夹":
        "%1 kann nicht wiederhergestellt werden: Der ursprüngliche Ort ist unbekannt; wählen Sie einen Ordner, "
        "in den es wiederhergestellt werden soll",
    "无法恢复 %1：回收站中已没有这个项目":
        "%1 kann nicht wiederhergestellt werden: Das Element ist nicht mehr im Papierkorb",
    "无法恢复 %1：该位置已有同名项目":
        "%1 kann nicht wiederhergestellt werden: Dort gibt es bereits ein Element gleichen Namens",
    "无法恢复 %1：无法创建文件夹":
        "%1 kann nicht wiederhergestellt werden: Sein Ordner kann nicht erstellt werden",
    "无法恢复 %1：": "%1 kann nicht wiederhergestellt werden: ",
    "无法恢复 %1": "%1 kann nicht wiederhergestellt werden",
    "无法彻底删除 %1：回收站文件夹不可写":
        "%1 kann nicht endgültig gelöscht werden: Der Papierkorbordner ist schreibgeschützt",
    "未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）":
        "%1 konnte nicht vollständig gelöscht werden: %2 Elemente liegen noch im Papierkorb und lassen sich "
        "wiederherstellen (%3)",
    "无法彻底删除 %1：": "%1 kann nicht endgültig gelöscht werden: ",
    "磁盘空间不足": "Nicht genug Speicherplatz",
    "无法写入磁盘": "Auf das Laufwerk kann nicht geschrieben werden",
    "复制结果与原文件不一致": "Die Kopie stimmt nicht mit dem Original überein",
    "无法跨磁盘移动目录联接": "Eine Verzeichnisverbindung kann nicht auf ein anderes Laufwerk verschoben werden",
    "无法创建文件夹：%1": "Ordner kann nicht erstellt werden: %1",
    "项目不存在：%1": "Element existiert nicht: %1",
    "无法复制特殊文件：%1": "Spezialdatei kann nicht kopiert werden: %1",
    "无法删除：%1": "Löschen nicht möglich: %1",

    # NavDropHandler
    "加入虚拟文件夹失败": "Hinzufügen zum virtuellen Ordner fehlgeschlagen",
    "添加标签失败": "Der Tag konnte nicht hinzugefügt werden",
    "已移动虚拟文件夹": "Virtueller Ordner verschoben",
    "移动虚拟文件夹": "Virtuellen Ordner verschieben",
    "无法移动：目标不能是自身或自身的子文件夹。":
        "Verschieben nicht möglich: Das Ziel darf nicht der Ordner selbst oder einer seiner Unterordner sein.",

    # NavOrganizer
    "重新索引": "Neu indizieren",
    "从库中移除": "Aus der Bibliothek entfernen",
    "删除标签": "Tag löschen",
    "删除集合": "Sammlung löschen",
    "新建子文件夹…": "Neuer Unterordner …",
    "导出到实际文件夹…": "In einen echten Ordner exportieren …",
    "仅移除索引记录，不会删除磁盘上的任何文件。\n确定移除该位置？":
        "Es werden nur die Indexeinträge entfernt; keine Datei auf dem Laufwerk wird gelöscht.\n"
        "Diesen Speicherort entfernen?",
    "操作失败：%1": "Der Vorgang ist fehlgeschlagen: %1",
    "重命名标签": "Tag umbenennen",
    "失败：名称可能与现有标签重复。": "Fehlgeschlagen: Ein Tag dieses Namens existiert möglicherweise schon.",
    "将同时移除文件上的该标签；以它为目标的规则会失去目标标签。\n确定删除“%1”？":
        "Der Tag wird auch von den Dateien entfernt, und Regeln mit diesem Ziel-Tag verlieren ihr Ziel.\n"
        "„%1“ löschen?",
    "创建失败：%1": "Erstellen fehlgeschlagen: %1",
    "仅删除集合定义，不会影响文件。\n确定删除该集合？":
        "Es wird nur die Definition der Sammlung gelöscht; die Dateien bleiben unberührt.\nDiese Sammlung löschen?",
    "新建虚拟文件夹": "Neuer virtueller Ordner",
    "子文件夹名称：": "Name des Unterordners:",
    "虚拟文件夹名称：": "Name des virtuellen Ordners:",
    "失败：可能与同级名称重复。": "Fehlgeschlagen: Der Name ist auf dieser Ebene möglicherweise schon vergeben.",
    "已创建子文件夹「%1」": "Unterordner „%1“ erstellt",
    "已创建虚拟文件夹「%1」": "Virtueller Ordner „%1“ erstellt",
    "重命名虚拟文件夹": "Virtuellen Ordner umbenennen",
    "删除虚拟文件夹": "Virtuellen Ordner löschen",
    "仅删除虚拟组织关系，不会删除任何文件。\n子文件夹将一并删除。\n确定删除“%1”？":
        "Es wird nur die virtuelle Ordnung gelöscht; keine Datei wird gelöscht.\nUnterordner werden mitgelöscht.\n"
        "„%1“ löschen?",
    "（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）":
        "(Noch keine virtuellen Ordner. Klicken Sie links auf „＋ Neuer virtueller Ordner …“, um einen anzulegen.)",
    "规则应用失败：%1": "Anwenden der Regeln fehlgeschlagen: %1",

    # TrashView
    "选择恢复到的文件夹": "Ordner für die Wiederherstellung wählen",
    "（找回的项目）%1": "(wiedergefunden) %1",

    # Texts with plural forms: one per form of the language.
    "当前匹配 %Ln 个文件。":
        ("Derzeit passt %Ln Datei.", "Derzeit passen %Ln Dateien."),
    "现在应用将标记 %Ln 个文件（下面列出前 %1 个）。":
        ("Jetzt angewendet, erhielte %Ln Datei den Tag (die ersten %1 sind unten aufgeführt).", "Jetzt angewendet, erhielten %Ln Dateien den Tag (die ersten %1 sind unten aufgeführt)."),
    "现在应用将标记 %Ln 个文件。":
        ("Jetzt angewendet, erhielte %Ln Datei den Tag.", "Jetzt angewendet, erhielten %Ln Dateien den Tag."),
    "共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。":
        ("%n Element insgesamt. Löschen verschiebt nur in den Papierkorb der App; endgültiges Löschen muss unten bestätigt werden.", "%n Elemente insgesamt. Löschen verschiebt nur in den Papierkorb der App; endgültiges Löschen muss unten bestätigt werden."),
    "%n 个条目恢复失败：":
        ("%n Element konnte nicht wiederhergestellt werden:", "%n Elemente konnten nicht wiederhergestellt werden:"),
    "将永久删除所选 %n 个条目，此操作不可恢复。\n确定继续？":
        ("%n ausgewähltes Element wird endgültig gelöscht. Das lässt sich nicht rückgängig machen.\nFortfahren?", "Die %n ausgewählten Elemente werden endgültig gelöscht. Das lässt sich nicht rückgängig machen.\nFortfahren?"),
    "%n 个条目未能彻底删除：":
        ("%n Element konnte nicht endgültig gelöscht werden:", "%n Elemente konnten nicht endgültig gelöscht werden:"),
    "将永久删除回收站中的全部 %n 个条目，此操作不可恢复。\n确定继续？":
        ("%n Element im Papierkorb wird endgültig gelöscht. Das lässt sich nicht rückgängig machen.\nFortfahren?", "Alle %n Elemente im Papierkorb werden endgültig gelöscht. Das lässt sich nicht rückgängig machen.\nFortfahren?"),
    "为选中的 %n 个文件设置标签（勾选添加，取消移除）。\n规则自动打的标签被移除后，会在下次应用规则时恢复。":
        ("Tags für %n ausgewählte Datei festlegen (ankreuzen zum Hinzufügen, Häkchen entfernen zum Entfernen).\nVon Regeln vergebene Tags kommen beim nächsten Anwenden der Regeln zurück.", "Tags für die %n ausgewählten Dateien festlegen (ankreuzen zum Hinzufügen, Häkchen entfernen zum Entfernen).\nVon Regeln vergebene Tags kommen beim nächsten Anwenden der Regeln zurück."),
    "已复制 %n 条路径":
        ("%n Pfad kopiert", "%n Pfade kopiert"),
    "将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。\n确定继续？":
        ("%n ausgewähltes Element wird in den Papierkorb der App verschoben (unter „Ansicht → Papierkorb“ wiederherstellbar oder endgültig zu löschen).\nFortfahren?", "Die %n ausgewählten Elemente werden in den Papierkorb der App verschoben (unter „Ansicht → Papierkorb“ wiederherstellbar oder endgültig zu löschen).\nFortfahren?"),
    "已复制 %n 个条目后取消。\n目标位置：%1":
        ("Abgebrochen, nachdem %n Element kopiert wurde.\nZiel: %1", "Abgebrochen, nachdem %n Elemente kopiert wurden.\nZiel: %1"),
    "共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）":
        ("%Ln Gruppe im Plan. Klicken Sie auf einen Eintrag, um seine Dateien zu sehen (höchstens 500)", "%Ln Gruppen im Plan. Klicken Sie auf einen Eintrag, um seine Dateien zu sehen (höchstens 500)"),
    "规则运行未能开始。": "Der Regellauf konnte nicht starten.",

    # Verified duplicates
    "比对全部内容后未发现重复的文件。": "Nach dem Vergleich der vollständigen Inhalte wurden keine doppelten Dateien gefunden.",
    "经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Durch Vergleich der vollständigen Inhalte bestätigte doppelte Kopien belegen insgesamt %1. Das Entfernen "
        "der Duplikate gibt diesen Platz frei (es wird keine Datei automatisch gelöscht).",
    "无法记录重复文件的比对结果：%1": "Die Ergebnisse des Duplikatvergleichs konnten nicht gespeichert werden: %1",
    "验证内容": "Inhalte prüfen",
    "在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止":
        "Vergleicht im Hintergrund die vollständigen Inhalte jeder Gruppe, um echte Kopien zu bestätigen und "
        "Hardlinks zu erkennen; lässt sich jederzeit stoppen",
    "正在比对内容…": "Inhalte werden verglichen …",
    "  · 已比对全部内容，确认相同": "  · vollständige Inhalte verglichen, als identisch bestätigt",
    "  · 同一文件的硬链接，删除不释放空间": "  · Hardlinks auf dieselbe Datei, Löschen gibt keinen Platz frei",
    "  · 尚未比对全部内容": "  · vollständige Inhalte noch nicht verglichen",
    "%1（硬链接）": "%1 (Hardlink)",
    "与本组第 %1 个文件是同一文件": "Dieselbe Datei wie Datei %1 dieser Gruppe",
    "   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组": "   |   bestätigt %1 · nicht verglichen %2 · Hardlinks %3",
    "正在扫描、分析或比对，请等它结束或停止后再比对重复文件。":
        "Eine Indizierung, Analyse oder ein Vergleich läuft. Warten Sie das Ende ab oder stoppen Sie sie, bevor Sie "
        "Duplikate vergleichen.",
    "正在后台比对重复文件的全部内容…": "Die vollständigen Inhalte doppelter Dateien werden im Hintergrund verglichen …",
    "重复文件比对失败": "Duplikatvergleich fehlgeschlagen",
    '还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。': 'Noch keine virtuellen Ordner. Legen Sie links unter „Virtuelles Dateisystem“ einen an und ziehen Sie Dateien hinein.',
    '回收站是空的。': 'Der Papierkorb ist leer.',
    '没有发现重复文件。': 'Keine doppelten Dateien gefunden.',
    '这里没有文件。': 'Hier sind keine Dateien.',
    '没有与“%1”匹配的文件。': 'Keine Dateien passen zu „%1“.',
    '没有文件符合这个集合的条件。': 'Keine Dateien erfüllen die Bedingungen dieser Sammlung.',
    '库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。': 'Die Bibliothek enthält noch keine Dateien. Klicken Sie auf „Ort hinzufügen“ und wählen Sie einen Ordner; sobald er indiziert ist, erscheinen seine Dateien hier.',
    '选择一个文件以查看详情': 'Wählen Sie eine Datei, um ihre Details zu sehen',
    '暂无文件类型，可在“文件类型配置”中添加': 'Noch keine Dateitypen. Fügen Sie sie unter „Dateitypen konfigurieren“ hinzu',
    '选择左侧的分组，查看其中的文件。': 'Wählen Sie links eine Gruppe, um ihre Dateien zu sehen.',

    # Counts with plural forms in the status bar, dashboard, duplicates and rules.
    '搜索“%1”：找到 %Ln 个文件':
        ('Suche „%1“: %Ln Datei gefunden', 'Suche „%1“: %Ln Dateien gefunden'),
    '集合“%1”：%Ln 个文件':
        ('Sammlung „%1“: %Ln Datei', 'Sammlung „%1“: %Ln Dateien'),
    '最近修改的 %Ln 个文件':
        ('%Ln zuletzt geänderte Datei', '%Ln zuletzt geänderte Dateien'),
    '%Ln 个文件':
        ('%Ln Datei', '%Ln Dateien'),
    '已移入应用回收站 %1/%Ln 个条目':
        ('%1/%Ln Element in den Papierkorb der App verschoben', '%1/%Ln Elemente in den Papierkorb der App verschoben'),
    '已加入虚拟文件夹：%Ln 个条目':
        ('Zum virtuellen Ordner hinzugefügt: %Ln Element', 'Zum virtuellen Ordner hinzugefügt: %Ln Elemente'),
    '已添加标签：%Ln 个条目':
        ('Tag zu %Ln Element hinzugefügt', 'Tag zu %Ln Elementen hinzugefügt'),
    '已索引 %Ln 个文件（%1）· %2':
        ('%Ln Datei indiziert (%1) · %2', '%Ln Dateien indiziert (%1) · %2'),
    '索引完成：%Ln 个文件，用时 %1 秒':
        ('Indizierung abgeschlossen: %Ln Datei in %1 Sekunden', 'Indizierung abgeschlossen: %Ln Dateien in %1 Sekunden'),
    '（%Ln 个文件读取失败）':
        ('(%Ln Datei nicht lesbar)', '(%Ln Dateien nicht lesbar)'),
    '内容分析完成：%1 · %2 · 用时 %3 秒':
        'Inhaltsanalyse abgeschlossen: %1 · %2 · %3 Sekunden',
    'OCR 识别 %Ln 行':
        ('%Ln Zeile per OCR erkannt', '%Ln Zeilen per OCR erkannt'),
    '比对重复文件 %1 / %Ln 组 · %2':
        ('Duplikate werden verglichen: Gruppe %1 / %Ln · %2', 'Duplikate werden verglichen: Gruppe %1 / %Ln · %2'),
    '重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。':
        ('Duplikatvergleich gestoppt: %Ln Gruppe in diesem Lauf verglichen; ihr Ergebnis ist gespeichert.', 'Duplikatvergleich gestoppt: %Ln Gruppen in diesem Lauf verglichen; ihre Ergebnisse sind gespeichert.'),
    '重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒':
        'Duplikatvergleich abgeschlossen: %1 · %2 · %3 · %4 Sekunden',
    '确认 %Ln 组重复':
        ('%Ln Gruppe bestätigt', '%Ln Gruppen bestätigt'),
    '%Ln 组为硬链接':
        ('%Ln Gruppe aus Hardlinks', '%Ln Gruppen aus Hardlinks'),
    '本次比对 %Ln 组':
        ('%Ln Gruppe in diesem Lauf verglichen', '%Ln Gruppen in diesem Lauf verglichen'),
    '规则标签已更新：%1，%2':
        'Regel-Tags aktualisiert: %1, %2',
    '应用 %Ln 条规则':
        ('%Ln Regel angewendet', '%Ln Regeln angewendet'),
    '赋值 %Ln 个标签':
        ('%Ln Tag vergeben', '%Ln Tags vergeben'),
    '%Ln 组':
        ('%Ln Gruppe', '%Ln Gruppen'),
    '另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。':
        ('Weitere %Ln Gruppe (nach Fingerabdruck etwa %1) ist seit dem Vergleich neu oder geändert und noch nicht verglichen.', 'Weitere %Ln Gruppen (nach Fingerabdruck etwa %1) sind seit dem Vergleich neu oder geändert und noch nicht verglichen.'),
    '%Ln 组是同一文件的硬链接，删除不释放空间，未计入。':
        ('%Ln Gruppe besteht aus Hardlinks auf dieselbe Datei. Löschen gibt keinen Platz frei, daher wird sie nicht mitgezählt.', '%Ln Gruppen bestehen aus Hardlinks auf dieselbe Datei. Löschen gibt keinen Platz frei, daher werden sie nicht mitgezählt.'),
    '%Ln 个 · %1':
        ('%Ln Datei · %1', '%Ln Dateien · %1'),
    '%1 / %Ln 个文件已打标签':
        ('%1 / %Ln Datei mit Tags', '%1 / %Ln Dateien mit Tags'),
    '%1，%2。':
        '%1; %2.',
    '已应用 %Ln 条规则':
        ('%Ln Regel angewendet', '%Ln Regeln angewendet'),
    '当前规则标签共 %Ln 处':
        ('jetzt insgesamt %Ln Tag durch Regeln', 'jetzt insgesamt %Ln Tags durch Regeln'),
    '分组 #%1  （%Ln 个文件，可回收 %2）':
        ('Gruppe #%1  (%Ln Datei, %2 freizugeben)', 'Gruppe #%1  (%Ln Dateien, %2 freizugeben)'),
    '已加载 %1（向下滚动加载更多），可回收 %2   |   %3':
        'Geladen: %1 (für mehr nach unten scrollen), %2 freizugeben   |   %3',
    '共 %1，可回收 %2   |   %3':
        '%1, %2 freizugeben   |   %3',
    '%Ln 组重复文件':
        ('%Ln Duplikatgruppe', '%Ln Duplikatgruppen'),
    '已勾选 %Ln 个（%1）':
        ('%Ln angekreuzt (%1)', '%Ln angekreuzt (%1)'),
    '将把 %Ln 个重复副本移入应用回收站，可随时恢复。\n预计释放空间：%1\n\n是否继续？':
        ('%Ln doppelte Kopie wird in den Papierkorb der App verschoben und lässt sich jederzeit wiederherstellen.\nVoraussichtlich frei werdender Speicher: %1\n\nFortfahren?', '%Ln doppelte Kopien werden in den Papierkorb der App verschoben und lassen sich jederzeit wiederherstellen.\nVoraussichtlich frei werdender Speicher: %1\n\nFortfahren?'),
    '已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。':
        ('Abgebrochen: %Ln Datei in den Papierkorb verschoben; die übrigen angekreuzten Einträge blieben unverändert.', 'Abgebrochen: %Ln Dateien in den Papierkorb verschoben; die übrigen angekreuzten Einträge blieben unverändert.'),
    '已移入回收站 %Ln 个文件。':
        ('%Ln Datei in den Papierkorb verschoben.', '%Ln Dateien in den Papierkorb verschoben.'),
    '以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：\n%1':
        ('Die folgende %Ln Datei unterscheidet sich inhaltlich von der behaltenen Kopie und ist keine exakte Kopie; sie wurde nicht in den Papierkorb verschoben und bleibt angekreuzt:\n%1', 'Die folgenden %Ln Dateien unterscheiden sich inhaltlich von der behaltenen Kopie und sind keine exakten Kopien; sie wurden nicht in den Papierkorb verschoben und bleiben angekreuzt:\n%1'),
}
