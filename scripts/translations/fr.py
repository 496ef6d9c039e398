# French texts of the interface (see fill.py). Terms as French file managers
# use them: Corbeille, étiquette, dossier, Propriétés, emplacement, bibliothèque.
T = {
    # Classifier
    "分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）":
        "Modèle de classification manquant (imagenet_cls.onnx / imagenet_labels.txt)",
    "分类模型不可用：输入和输出都应为张量":
        "Modèle de classification inutilisable : son entrée et sa sortie doivent être des tenseurs",
    "分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4":
        "Modèle de classification inutilisable : il faut une entrée float 1 × 3 × 224 × 224 et une sortie "
        "d’un score float par classe (1 × 1000) ; le modèle prend %1 %2 et donne %3 %4",

    # CollectionDialog
    "编辑集合": "Modifier la collection",
    "新建集合": "Nouvelle collection",
    "集合名称，如：大体积旧图片": "Nom de la collection, p. ex. Grandes images anciennes",
    "tag:图片 bigger:1MB": "tag:photos bigger:1MB",
    "名称：": "Nom :",
    "查询：": "Requête :",
    "查询语法（空格分隔，条件之间为 AND）：\n  tag:图片          拥有指定标签\n  ext:pdf           扩展名\n  name:*.docx       文件名通配符\n  path:下载         路径包含子串\n  bigger:100MB  smaller:1GB     按大小过滤\n  newer:7d  older:30d               按修改时间过滤\n  其他文本按全文搜索匹配\n示例：tag:图片 bigger:1MB older:30d":
        "Syntaxe des requêtes (séparées par des espaces ; toutes les conditions doivent être remplies) :\n"
        "  tag:photos        porte l’étiquette indiquée\n"
        "  ext:pdf           extension du fichier\n"
        "  name:*.docx       caractères génériques dans le nom\n"
        "  path:Téléchargements   le chemin contient ce texte\n"
        "  bigger:100MB  smaller:1GB     filtre par taille\n"
        "  newer:7d  older:30d               filtre par date de modification\n"
        "  tout autre texte est cherché en texte intégral\n"
        "Exemple : tag:photos bigger:1MB older:30d",
    "确定": "OK",
    "取消": "Annuler",
    "请输入查询。": "Veuillez saisir une requête.",
    "请填写集合名称。": "Veuillez saisir le nom de la collection.",
    "请填写查询。": "Veuillez saisir une requête.",

    # DashboardView
    "文件": "Fichier",
    ("DashboardView", "文件"): "Fichiers",
    "总大小": "Taille totale",
    "目录": "Dossiers",
    "位置": "Emplacements",
    "类型分布（按占用空间）": "Répartition par type (selon l’espace occupé)",
    "AI 分类 TOP": "Principales catégories IA",
    "重复文件": "Fichiers en double",
    "内容分析": "Analyse du contenu",
    "AI 分类": "Classification IA",
    "索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。":
        "Aucune image (jpg/png/bmp/webp/tif/gif, etc.) dans l’index pour l’instant ; rien à analyser.",
    "标签与整理": "Étiquettes et rangement",
    "占用最大的文件 TOP 10": "Les 10 fichiers les plus volumineux",
    "暂无文件，请先添加位置并建立索引。":
        "Aucun fichier pour l’instant. Ajoutez d’abord un emplacement et construisez l’index.",
    "（无扩展名）": "(sans extension)",
    "尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。":
        "Aucun résultat de classification IA pour l’instant. Après une analyse du contenu, les images seront "
        "classées par catégorie selon les objets reconnus.",
    "%1 次": "%1 fois",
    "未发现": "Aucun",
    "未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。":
        "Aucun fichier à l’empreinte identique. Détails dans « Affichage → Fichiers en double ».",
    "按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Les copies présumées en double (selon leur empreinte) occupent %1 au total. Supprimer les doublons "
        "libère cet espace (aucun fichier n’est supprimé automatiquement).",
    "标签 %1 · 规则 %2 · 动态集合 %3": "Étiquettes %1 · Règles %2 · Collections dynamiques %3",
    "暂无文件。": "Aucun fichier pour l’instant.",
    "%1（.%2）": "%1 (.%2)",

    # Database
    "无法移入回收站：%1": "Impossible de placer dans la corbeille : %1",
    "无法打开数据库": "Impossible d’ouvrir la base de données",
    "SQL 执行失败": "Échec de l’exécution SQL",
    "初始化表结构失败：": "Échec de la création du schéma : ",
    "准备语句失败": "Échec de la préparation de l’instruction",
    "自动归类：%1": "Étiquetage auto : %1",
    "文档": "Documents",
    "表格": "Feuilles de calcul",
    "演示": "Présentations",
    "图表": "Diagrammes",
    "代码": "Code",
    "脚本": "Scripts",
    "可执行": "Exécutables",
    "库文件": "Bibliothèques de code",
    "图片": "Images",
    ("DetailPane", "图片"): "Image",
    "音视频": "Audio et vidéo",
    "视频": "Vidéos",
    "音频": "Audio",
    "压缩包": "Archives",
    "数据库": "Bases de données",
    "邮件": "E-mails",
    "Windows": "Windows",
    "快捷方式": "Raccourcis",
    "字体": "Polices",
    "程序与代码": "Programmes et code",
    "其他": "Autres",

    # DetailPane
    "名称": "Nom",
    "类型": "Type",
    "文件夹": "Dossier",
    "大小": "Taille",
    "修改时间": "Modifié le",
    "路径": "Chemin",
    "标签": "Étiquettes",
    "文件不存在（索引可能过期）": "Fichier introuvable (l’index n’est peut-être plus à jour)",
    "AI 标签": "Étiquettes IA",

    # DuplicatesView
    "保留最新的（勾选其余）": "Garder le plus récent (cocher les autres)",
    "保留最旧的（勾选其余）": "Garder le plus ancien (cocher les autres)",
    "保留路径最浅的": "Garder le chemin le plus court",
    "保留路径最深的": "Garder le chemin le plus profond",
    "自动选择": "Cocher automatiquement",
    "按左侧保留策略自动勾选各组要删除的副本":
        "Coche dans chaque groupe les copies à supprimer selon la règle de conservation choisie à gauche",
    "勾选各组重复": "Cocher les doublons de chaque groupe",
    "每组保留第一个，勾选其余副本": "Garde le premier fichier de chaque groupe et coche les autres copies",
    "反选": "Inverser la sélection",
    "清除勾选": "Tout décocher",
    "删除勾选项（移入回收站）": "Supprimer les éléments cochés (vers la corbeille)",
    "文件名": "Nom du fichier",
    "无法勾选": "Impossible de cocher",
    "每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。":
        "Au moins un fichier doit être conservé dans chaque groupe. Pour supprimer un groupe entier, "
        "confirmez-le groupe par groupe.",
    "提示": "Information",
    "请先勾选要删除的重复副本。": "Cochez d’abord les copies en double à supprimer.",
    "删除确认": "Confirmer la suppression",
    "正在移入回收站…": "Déplacement vers la corbeille…",
    "成功 %1 个，失败 %2 个：\n%3": "Réussis : %1, échecs : %2 :\n%3",
    "完成": "Terminé",
    "部分失败": "Échec partiel",
    "已取消": "Annulé",

    # FileActions
    "打开": "Ouvrir",
    "打开所在文件夹": "Ouvrir le dossier parent",
    "复制路径": "Copier le chemin",
    "重命名…": "Renommer…",
    "删除（移入回收站）": "Supprimer (vers la corbeille)",
    "属性…": "Propriétés…",
    "打标签…": "Étiqueter…",
    "无法打开：%1": "Impossible d’ouvrir : %1",
    "重命名": "Renommer",
    "新名称：": "Nouveau nom :",
    "名称不能包含路径分隔符。": "Le nom ne peut pas contenir de séparateur de chemin.",
    "目标名称已存在。": "Le nom cible existe déjà.",
    "重命名失败：文件可能被占用。": "Échec du renommage : le fichier est peut-être utilisé.",
    "已重命名": "Renommé",
    "删除": "Supprimer",
    "该条目已不在文件库中：%1": "Cet élément n’est plus dans la bibliothèque : %1",
    "设置标签": "Définir les étiquettes",
    "标签未能保存：%1": "Les étiquettes n’ont pas pu être enregistrées : %1",
    "撤销": "Annuler",
    "重做": "Rétablir",
    "已撤销：%1": "Annulé : %1",
    "已重做：%1": "Rétabli : %1",
    "撤销%1(&U)": "&Annuler %1",
    "撤销(&U)": "&Annuler",
    "重做%1(&R)": "&Rétablir %1",
    "重做(&R)": "&Rétablir",

    # FileOperations
    "名称不能包含以下字符：< > : \" | ? * 及控制字符。":
        "Le nom ne peut contenir aucun des caractères < > : \" | ? * ni de caractère de contrôle.",
    "名称不能以点或空格结尾。": "Le nom ne peut pas se terminer par un point ou une espace.",
    "“%1”是系统保留的设备名称，不能用作文件名。":
        "« %1 » est un nom de périphérique réservé par le système et ne peut pas servir de nom de fichier.",
    "“%1”已不在应用回收站中。": "« %1 » n’est plus dans la corbeille de l’application.",
    "“%1”处已有同名项目，恢复不会覆盖它。":
        "Un élément existe déjà à l’emplacement « %1 » ; la restauration ne l’écrase pas.",

    # FilePropertiesDialog
    "文件属性": "Propriétés du fichier",
    "尚未进行内容分析（工具栏 → 内容分析）。":
        "L’analyse du contenu n’a pas encore été faite (barre d’outils → Analyse du contenu).",
    "无 EXIF 数据": "Aucune donnée EXIF",
    "设备": "Appareil",
    "拍摄时间": "Date de prise de vue",
    "尺寸": "Dimensions",
    "方向": "Orientation",
    "无": "Aucune",
    "、": ", ",
    "OCR 文本": "Texte OCR",
    "尚未分析": "Pas encore analysé",
    "（无识别文本）": "(aucun texte reconnu)",

    # FileTypeDialog
    "文件类型配置": "Configuration des types de fichiers",
    "类型分类（勾选父级 = 含子分类）": "Catégories de types (cocher un parent inclut ses sous-catégories)",
    "新建分类": "Nouvelle catégorie",
    "新建子分类": "Nouvelle sous-catégorie",
    "扩展名": "Extension",
    "输入扩展名（如 jpg）后回车": "Saisissez une extension (p. ex. jpg) puis appuyez sur Entrée",
    "添加": "Ajouter",
    "删除所选": "Supprimer la sélection",
    "关闭": "Fermer",
    "%1（未归类文件）": "%1 (fichiers non classés)",
    "「%1」为兜底分类：未归入任何类型的文件自动计入":
        "« %1 » est la catégorie par défaut : les fichiers qui ne correspondent à aucun type y sont comptés "
        "automatiquement",
    "%1 的扩展名": "Extensions de %1",
    "创建失败：名称可能与同级重复。": "Échec de la création : le nom existe peut-être déjà au même niveau.",
    "分类名称：": "Nom de la catégorie :",
    "请先选择一个分类。": "Veuillez d’abord sélectionner une catégorie.",
    "子分类名称：": "Nom de la sous-catégorie :",
    "重命名失败：名称可能与同级重复。": "Échec du renommage : le nom existe peut-être déjà au même niveau.",
    "删除类型": "Supprimer le type",
    "删除该分类？其子分类将提升到上一级。":
        "Supprimer cette catégorie ? Ses sous-catégories remonteront d’un niveau.",
    "删除失败。": "Échec de la suppression.",
    "“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。":
        "« %1 » contient un point. L’extension d’un fichier n’est que la partie après le dernier point : "
        "saisissez « %2 ».",
    "保存扩展名失败。": "Échec de l’enregistrement des extensions.",

    # FolderExportRunner
    "选择导出到的位置": "Choisir la destination de l’exportation",
    "导出": "Exporter",
    "目标位置重名过多，无法创建。": "Trop de conflits de noms à la destination ; création impossible.",
    "无法在目标位置创建文件夹：%1": "Impossible de créer le dossier à la destination : %1",
    "准备导出…": "Préparation de l’exportation…",
    "导出已取消": "Exportation annulée",
    "导出完成": "Exportation terminée",
    "已按虚拟结构复制：%1 成功，%2 失败。\n原文件保持不动，未做任何移动或删除。\n目标位置：%3":
        "Copie selon la structure virtuelle : %1 réussies, %2 échouées.\nLes fichiers d’origine sont restés "
        "intacts ; rien n’a été déplacé ni supprimé.\nDestination : %3",
    "导出失败：%1": "Échec de l’exportation : %1",

    # MetadataWorker, Scanner
    "打开本地库失败：%1": "Impossible d’ouvrir la bibliothèque : %1",

    # NewTagPrompt
    "新建标签": "Nouvelle étiquette",
    "标签名称：": "Nom de l’étiquette :",
    "标签已存在或创建失败。": "L’étiquette existe déjà ou sa création a échoué.",

    # Norvale
    "选择要加入库的位置": "Choisir l’emplacement à ajouter à la bibliothèque",
    "当前正在扫描，请先停止。": "Une indexation est en cours. Arrêtez-la d’abord.",
    "添加位置失败：%1": "Impossible d’ajouter l’emplacement : %1",
    " · MFT 直读": " · lecture directe de la MFT",
    " · 递归扫描（以管理员运行可启用 MFT 直读）":
        " · parcours des dossiers (exécutez en administrateur pour lire directement la MFT)",
    "扫描失败": "Échec de l’indexation",
    "内容分析已开始…": "Analyse du contenu lancée…",
    "内容分析 %1 / %2 · %3": "Analyse du contenu %1 / %2 · %3",
    "内容分析失败": "Échec de l’analyse du contenu",
    "实时监控已开启": "Surveillance en temps réel activée",
    "实时监控已关闭": "Surveillance en temps réel désactivée",
    "实时监控运行中（卷 %1）": "Surveillance en temps réel en cours (volumes %1)",
    "实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4":
        "Surveillance en temps réel : ajoutés %1 · modifiés %2 · renommés %3 · retirés %4",
    "USN 日志断链，正在重建位置索引：%1": "Journal USN interrompu ; reconstruction de l’index de l’emplacement : %1",
    "  库": "  Bibliothèque",
    "条目数": "Éléments",
    "添加位置": "Ajouter un emplacement",
    "重建全部索引": "Reconstruire tous les index",
    "停止": "Arrêter",
    "管理规则": "Gérer les règles",
    "后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）":
        "Extrait en arrière-plan les données EXIF des images, reconnaît le texte par OCR et classe les images "
        "par IA (étiquetage seulement ; aucun fichier n’est modifié)",
    "实时监控": "Surveillance en temps réel",
    "通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件":
        "Synchronise l’index en temps réel grâce au journal USN de NTFS (création/modification/renommage/"
        "suppression), sans modifier aucun fichier",
    "详情视图": "Détails",
    "中等图标": "Icônes moyennes",
    "大图标": "Grandes icônes",
    "超大图标": "Très grandes icônes",
    "切换文件列表显示方式": "Changer l’affichage de la liste des fichiers",
    "搜索文件名或路径…": "Rechercher des noms de fichiers ou des chemins…",
    "文件(&F)": "&Fichier",
    "退出(&X)": "&Quitter",
    "视图(&V)": "&Affichage",
    "仪表盘": "Tableau de bord",
    "最近文件": "Fichiers récents",
    "所有文件": "Tous les fichiers",
    "虚拟文件系统总览": "Vue d’ensemble du système de fichiers virtuel",
    "回收站": "Corbeille",
    "工具(&T)": "&Outils",
    "文件类型配置…": "Configuration des types de fichiers…",
    "设置(&S)": "&Paramètres",
    "主题(&H)": "&Thème",
    "浅色风格": "Clair",
    "深色风格": "Sombre",
    "语言(&L)": "&Langue",
    "自动内容分析(&A)": "Analyse &automatique du contenu",
    "扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）":
        "Lance automatiquement EXIF / OCR / classification IA après les indexations et la surveillance (le "
        "bouton de la barre d’outils reste utilisable à tout moment)",
    "帮助(&H)": "&Aide",
    "关于 %1(&A)": "À &propos de %1",
    "Norvale": "Norvale",
    "关于 %1": "À propos de %1",
    "本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。":
        "Rangement intelligent des fichiers locaux : indexation de disques entiers, organisation virtuelle "
        "(étiquettes / collections dynamiques / dossiers virtuels), analyse du contenu (EXIF / OCR / "
        "classification IA).",
    "所有数据仅保存在本机，离线可用。": "Toutes les données restent sur cet appareil ; tout fonctionne hors ligne.",
    "本地库不可用": "Bibliothèque indisponible",
    "文件 %1 · 总计 %2 · 库 %3": "Fichiers %1 · Total %2 · Bibliothèque %3",
    "视图": "Affichage",
    "整理方案": "Plan de rangement",
    "最近修改": "Modifiés récemment",
    "全部文件": "Tous les fichiers",
    "文件类型": "Types de fichiers",
    "＋ 配置文件类型…": "＋ Configurer les types de fichiers…",
    "＋ 新建标签…": "＋ Nouvelle étiquette…",
    "集合": "Collections",
    "＋ 新建集合…": "＋ Nouvelle collection…",
    "＋ 添加位置…": "＋ Ajouter un emplacement…",
    "动态集合：%1": "Collection dynamique : %1",
    "虚拟文件系统": "Système de fichiers virtuel",
    "点击查看整个虚拟文件系统总览": "Cliquez pour voir l’ensemble du système de fichiers virtuel",
    "＋ 新建虚拟文件夹…": "＋ Nouveau dossier virtuel…",
    "无法打开本地库：\n%1\n\n路径：%2": "Impossible d’ouvrir la bibliothèque :\n%1\n\nChemin : %2",
    "主题": "Thème",
    "保存失败：%1": "Échec de l’enregistrement : %1",
    "已切换深色主题": "Thème sombre activé",
    "已切换浅色主题": "Thème clair activé",
    "语言": "Langue",
    "语言已切换为 %1，重启应用后生效。":
        "Langue changée en %1. Redémarrez l’application pour appliquer le changement.",
    "已开启自动内容分析": "Analyse automatique du contenu activée",
    "已关闭自动内容分析": "Analyse automatique du contenu désactivée",
    "编辑(&E)": "&Édition",
    "%1（离线）": "%1 (hors ligne)",
    "%1\n离线：当前无法读取，已保留它的全部文件记录":
        "%1\nHors ligne : illisible pour le moment ; toutes ses entrées de fichiers sont conservées",

    # OcrEngine
    "模型文件缺失（PP-OCRv4_det/rec.onnx）": "Fichiers de modèle manquants (PP-OCRv4_det/rec.onnx)",

    # PlanView
    "方案维度": "Critère du plan",
    "按类型归档": "Par type",
    "按标签归档": "Par étiquette",
    "按 AI 分类归档": "Par catégorie IA",
    "按修改年份归档": "Par année de modification",
    "虚拟目录": "Dossier virtuel",
    "文件数": "Fichiers",
    "整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。":
        "Le plan de rangement n’est qu’un aperçu virtuel permettant d’explorer les fichiers ; il ne déplace, "
        "ne renomme ni ne supprime aucun fichier. Le rangement réel se fait avec les étiquettes et les "
        "collections dynamiques.",
    "暂无文件，请先建立索引": "Aucun fichier pour l’instant. Construisez d’abord l’index.",
    "暂无标签，可在规则或右键菜单中创建":
        "Aucune étiquette pour l’instant. Créez-en dans les règles ou depuis le menu contextuel",
    "尚无 AI 分类结果，先运行“内容分析”":
        "Aucun résultat de classification IA pour l’instant. Lancez d’abord une analyse du contenu",
    "%1 年": "%1",

    # RenameCommand
    "“%1”已不存在，无法撤销重命名。": "« %1 » n’existe plus ; impossible d’annuler le renommage.",
    "“%1”已不存在，无法重做重命名。": "« %1 » n’existe plus ; impossible de rétablir le renommage.",
    "原名称“%1”已被占用，无法撤销重命名。":
        "L’ancien nom « %1 » est déjà pris ; impossible d’annuler le renommage.",
    "名称“%1”已被占用，无法重做重命名。": "Le nom « %1 » est déjà pris ; impossible de rétablir le renommage.",

    # RuleEditDialog
    "编辑规则": "Modifier la règle",
    "新建规则": "Nouvelle règle",
    "规则名称，如：报告类文档": "Nom de la règle, p. ex. Rapports",
    "启用该规则": "Activer cette règle",
    "数值越小越先应用": "Les valeurs les plus petites s’appliquent en premier",
    "新建标签…": "Nouvelle étiquette…",
    "优先级：": "Priorité :",
    "匹配方式：": "Type de correspondance :",
    "匹配模式：": "Motif :",
    "目标标签：": "Étiquette cible :",
    "请填写规则名称。": "Veuillez saisir le nom de la règle.",
    "请填写匹配模式。": "Veuillez saisir un motif.",
    "还没有可选的标签，请先新建一个。": "Aucune étiquette disponible. Créez-en d’abord une.",
    "正在统计匹配的文件…": "Comptage des fichiers correspondants…",
    "填写匹配模式后，这里会显示将被标记的文件。":
        "Saisissez un motif pour voir les fichiers qui recevraient l’étiquette.",
    "没有可用的扩展名：请用逗号分隔，如 pdf,docx。":
        "Aucune extension utilisable : séparez-les par des virgules, p. ex. pdf,docx.",
    "大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。":
        "Une plage de tailles doit contenir exactement deux-points, p. ex. 100MB:1GB, 1GB: ou :10KB.",
    "冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。":
        "Aucun côté des deux-points n’est une taille valide (unités B/KB/MB/GB/TB) ; cette règle ne "
        "correspond à aucun fichier.",
    "天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。":
        "Le nombre de jours doit être un entier d’au moins 1, p. ex. 7 ou 30d ; cette règle ne correspond à "
        "aucun fichier.",
    "未知的匹配方式，该规则不会匹配任何文件。":
        "Type de correspondance inconnu ; cette règle ne correspond à aucun fichier.",
    "无法统计匹配的文件。": "Impossible de compter les fichiers correspondants.",
    "现在应用不会标记任何文件。": "Appliquée maintenant, la règle n’étiquetterait aucun fichier.",
    "不起作用的部分：%1": "Parties sans effet : %1",

    # RulesDialog
    "自动打标签规则": "Règles d’étiquetage automatique",
    "按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。":
        "Les règles s’appliquent par ordre croissant de priorité. À chaque application, les étiquettes posées "
        "par les règles sont d’abord retirées puis reposées. Les règles s’appliquent aussi après chaque "
        "indexation.",
    "启用": "Active",
    "匹配方式": "Correspondance",
    "模式": "Motif",
    "目标标签": "Étiquette cible",
    "优先级": "Priorité",
    "新建规则…": "Nouvelle règle…",
    "编辑…": "Modifier…",
    "立即应用": "Appliquer maintenant",
    "是": "Oui",
    "否": "Non",
    "删除规则": "Supprimer la règle",
    "确定删除该规则？文件上的标签不会被删除。":
        "Supprimer cette règle ? Les étiquettes déjà posées sur les fichiers ne seront pas retirées.",
    "应用规则": "Appliquer les règles",

    # TagCommand
    "无法撤销标签更改：%1": "Impossible d’annuler la modification des étiquettes : %1",
    "无法重做标签更改：%1": "Impossible de rétablir la modification des étiquettes : %1",

    # TagSelectDialog

    # TrashCommand
    "移入回收站": "Placer dans la corbeille",
    "无法撤销移入回收站：%1": "Impossible d’annuler le placement dans la corbeille : %1",
    "以下条目未能从应用回收站恢复，仍在回收站中：\n%1":
        "Ces éléments n’ont pas pu être restaurés et sont toujours dans la corbeille de l’application :\n%1",
    "“%1”已不存在，无法重做移入回收站。":
        "« %1 » n’existe plus ; impossible de rétablir le placement dans la corbeille.",

    # TrashView
    "恢复选中": "Restaurer la sélection",
    "彻底删除": "Supprimer définitivement",
    "清空回收站": "Vider la corbeille",
    "原路径": "Chemin d’origine",
    "删除时间": "Supprimé le",
    "回收站为空。列表中删除的文件会先移到这里，可随时恢复。":
        "La corbeille est vide. Les fichiers supprimés dans les listes arrivent d’abord ici et peuvent être "
        "restaurés à tout moment.",
    "恢复": "Restaurer",

    # UsnMonitor
    "实时监控打开本地库失败：%1": "La surveillance en temps réel n’a pas pu ouvrir la bibliothèque : %1",
    "卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视":
        "Volume %1: la lecture du journal USN demande les droits d’administrateur ; surveillance des dossiers "
        "à la place",
    "卷 %1: 的 USN 日志不可用，已自动回退为目录监视":
        "Volume %1: le journal USN n’est pas disponible ; surveillance des dossiers à la place",
    "无法监视目录 %1": "Impossible de surveiller le dossier %1",

    # Database: the trash
    "程序的数据文件夹及其中的文件不能移入回收站：%1":
        "Le dossier de données de l’application et ses fichiers ne peuvent pas être placés dans la corbeille : %1",
    "回收站条目已损坏：%1": "Entrée de la corbeille endommagée : %1",
    "无法恢复 %1：原位置未知，请选择恢复到的文件夹":
        "Impossible de restaurer %1 : son emplacement d’origine est inconnu ; choisissez un dossier où le restaurer",
    "无法恢复 %1：回收站中已没有这个项目": "Impossible de restaurer %1 : l’élément n’est plus dans la corbeille",
    "无法恢复 %1：该位置已有同名项目": "Impossible de restaurer %1 : un élément du même nom s’y trouve déjà",
    "无法恢复 %1：无法创建文件夹": "Impossible de restaurer %1 : son dossier ne peut pas être créé",
    "无法恢复 %1：": "Impossible de restaurer %1 : ",
    "无法恢复 %1": "Impossible de restaurer %1",
    "无法彻底删除 %1：回收站文件夹不可写":
        "Impossible de supprimer définitivement %1 : le dossier de la corbeille est en lecture seule",
    "未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）":
        "%1 n’a pas pu être entièrement supprimé : %2 éléments restent dans la corbeille et peuvent encore être "
        "restaurés (%3)",
    "无法彻底删除 %1：": "Impossible de supprimer définitivement %1 : ",
    "磁盘空间不足": "Espace disque insuffisant",
    "无法写入磁盘": "Impossible d’écrire sur le disque",
    "复制结果与原文件不一致": "La copie ne correspond pas à l’original",
    "无法跨磁盘移动目录联接": "Une jonction de répertoire ne peut pas être déplacée vers un autre lecteur",
    "无法创建文件夹：%1": "Impossible de créer le dossier : %1",
    "项目不存在：%1": "L’élément n’existe pas : %1",
    "无法复制特殊文件：%1": "Impossible de copier le fichier spécial : %1",
    "无法删除：%1": "Impossible de supprimer : %1",

    # NavDropHandler
    "加入虚拟文件夹失败": "Échec de l’ajout au dossier virtuel",
    "添加标签失败": "Échec de l’ajout de l’étiquette",
    "已移动虚拟文件夹": "Dossier virtuel déplacé",
    "移动虚拟文件夹": "Déplacer le dossier virtuel",
    "无法移动：目标不能是自身或自身的子文件夹。":
        "Déplacement impossible : la cible ne peut être ni le dossier lui-même ni l’un de ses sous-dossiers.",

    # NavOrganizer
    "重新索引": "Réindexer",
    "从库中移除": "Retirer de la bibliothèque",
    "删除标签": "Supprimer l’étiquette",
    "删除集合": "Supprimer la collection",
    "新建子文件夹…": "Nouveau sous-dossier…",
    "导出到实际文件夹…": "Exporter vers un vrai dossier…",
    "仅移除索引记录，不会删除磁盘上的任何文件。\n确定移除该位置？":
        "Seules les entrées de l’index sont retirées ; aucun fichier n’est supprimé du disque.\n"
        "Retirer cet emplacement ?",
    "操作失败：%1": "L’opération a échoué : %1",
    "重命名标签": "Renommer l’étiquette",
    "失败：名称可能与现有标签重复。": "Échec : une étiquette porte peut-être déjà ce nom.",
    "将同时移除文件上的该标签；以它为目标的规则会失去目标标签。\n确定删除“%1”？":
        "L’étiquette sera aussi retirée des fichiers, et les règles qui la visent perdront leur étiquette cible.\n"
        "Supprimer « %1 » ?",
    "创建失败：%1": "Échec de la création : %1",
    "仅删除集合定义，不会影响文件。\n确定删除该集合？":
        "Seule la définition de la collection est supprimée ; les fichiers ne sont pas touchés.\n"
        "Supprimer cette collection ?",
    "新建虚拟文件夹": "Nouveau dossier virtuel",
    "子文件夹名称：": "Nom du sous-dossier :",
    "虚拟文件夹名称：": "Nom du dossier virtuel :",
    "失败：可能与同级名称重复。": "Échec : le nom existe peut-être déjà au même niveau.",
    "已创建子文件夹「%1」": "Sous-dossier « %1 » créé",
    "已创建虚拟文件夹「%1」": "Dossier virtuel « %1 » créé",
    "重命名虚拟文件夹": "Renommer le dossier virtuel",
    "删除虚拟文件夹": "Supprimer le dossier virtuel",
    "仅删除虚拟组织关系，不会删除任何文件。\n子文件夹将一并删除。\n确定删除“%1”？":
        "Seule l’organisation virtuelle est supprimée ; aucun fichier n’est supprimé.\n"
        "Les sous-dossiers seront supprimés aussi.\nSupprimer « %1 » ?",
    "（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）":
        "(Aucun dossier virtuel pour l’instant. Cliquez sur « ＋ Nouveau dossier virtuel… » à gauche pour en "
        "créer un.)",
    "规则应用失败：%1": "Échec de l’application des règles : %1",

    # TrashView
    "选择恢复到的文件夹": "Choisir le dossier où restaurer",
    "（找回的项目）%1": "(retrouvé) %1",

    # Texts with plural forms: one per form of the language.
    "当前匹配 %Ln 个文件。":
        ("%Ln fichier correspond actuellement.", "%Ln fichiers correspondent actuellement."),
    "现在应用将标记 %Ln 个文件（下面列出前 %1 个）。":
        ("Appliquée maintenant, la règle étiquetterait %Ln fichier (les %1 premiers sont listés ci-dessous).", "Appliquée maintenant, la règle étiquetterait %Ln fichiers (les %1 premiers sont listés ci-dessous)."),
    "现在应用将标记 %Ln 个文件。":
        ("Appliquée maintenant, la règle étiquetterait %Ln fichier.", "Appliquée maintenant, la règle étiquetterait %Ln fichiers."),
    "共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。":
        ("%n élément au total. Supprimer ne fait que placer dans la corbeille de l’application ; la suppression définitive se confirme ci-dessous.", "%n éléments au total. Supprimer ne fait que placer dans la corbeille de l’application ; la suppression définitive se confirme ci-dessous."),
    "%n 个条目恢复失败：":
        ("%n élément n’a pas pu être restauré :", "%n éléments n’ont pas pu être restaurés :"),
    "将永久删除所选 %n 个条目，此操作不可恢复。\n确定继续？":
        ("%n élément sélectionné va être supprimé définitivement. Cette opération est irréversible.\nContinuer ?", "Les %n éléments sélectionnés vont être supprimés définitivement. Cette opération est irréversible.\nContinuer ?"),
    "%n 个条目未能彻底删除：":
        ("%n élément n’a pas pu être supprimé définitivement :", "%n éléments n’ont pas pu être supprimés définitivement :"),
    "将永久删除回收站中的全部 %n 个条目，此操作不可恢复。\n确定继续？":
        ("%n élément de la corbeille va être supprimé définitivement. Cette opération est irréversible.\nContinuer ?", "Les %n éléments de la corbeille vont tous être supprimés définitivement. Cette opération est irréversible.\nContinuer ?"),
    "为选中的 %n 个文件设置标签（勾选添加，取消移除）。\n规则自动打的标签被移除后，会在下次应用规则时恢复。":
        ("Définir les étiquettes de %n fichier sélectionné (cocher pour ajouter, décocher pour retirer).\nLes étiquettes posées par les règles reviendront à la prochaine application des règles.", "Définir les étiquettes des %n fichiers sélectionnés (cocher pour ajouter, décocher pour retirer).\nLes étiquettes posées par les règles reviendront à la prochaine application des règles."),
    "已复制 %n 条路径":
        ("%n chemin copié", "%n chemins copiés"),
    "将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。\n确定继续？":
        ("%n élément sélectionné va être placé dans la corbeille de l’application (dans « Affichage → Corbeille », vous pourrez le restaurer ou le supprimer définitivement).\nContinuer ?", "Les %n éléments sélectionnés vont être placés dans la corbeille de l’application (dans « Affichage → Corbeille », vous pourrez les restaurer ou les supprimer définitivement).\nContinuer ?"),
    "已复制 %n 个条目后取消。\n目标位置：%1":
        ("Annulé après la copie de %n élément.\nDestination : %1", "Annulé après la copie de %n éléments.\nDestination : %1"),
    "共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）":
        ("%Ln groupe dans le plan. Cliquez sur un nœud pour voir ses fichiers (500 au plus)", "%Ln groupes dans le plan. Cliquez sur un nœud pour voir ses fichiers (500 au plus)"),
    "规则运行未能开始。": "L’application des règles n’a pas pu démarrer.",

    # Verified duplicates
    "比对全部内容后未发现重复的文件。": "Aucun fichier en double après comparaison des contenus complets.",
    "经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Les copies en double confirmées par la comparaison des contenus complets occupent %1 au total. Supprimer "
        "les doublons libère cet espace (aucun fichier n’est supprimé automatiquement).",
    "无法记录重复文件的比对结果：%1": "Impossible d’enregistrer les résultats de la comparaison des doublons : %1",
    "验证内容": "Vérifier les contenus",
    "在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止":
        "Compare en arrière-plan les contenus complets de chaque groupe pour confirmer les vraies copies et "
        "reconnaître les liens physiques ; peut être arrêté à tout moment",
    "正在比对内容…": "Comparaison des contenus…",
    "  · 已比对全部内容，确认相同": "  · contenus complets comparés, identiques",
    "  · 同一文件的硬链接，删除不释放空间": "  · liens physiques vers un même fichier, les supprimer ne libère rien",
    "  · 尚未比对全部内容": "  · contenus complets pas encore comparés",
    "%1（硬链接）": "%1 (lien physique)",
    "与本组第 %1 个文件是同一文件": "Même fichier que le fichier %1 de ce groupe",
    "   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组": "   |   confirmés %1 · non comparés %2 · liens physiques %3",
    "正在扫描、分析或比对，请等它结束或停止后再比对重复文件。":
        "Une indexation, une analyse ou une comparaison est en cours ; attendez qu’elle se termine ou arrêtez-la "
        "avant de comparer les doublons.",
    "正在后台比对重复文件的全部内容…": "Comparaison en arrière-plan des contenus complets des fichiers en double…",
    "重复文件比对失败": "Échec de la comparaison des doublons",
    '还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。': 'Aucun dossier virtuel pour l’instant. Créez-en un sous « Système de fichiers virtuel » à gauche, puis glissez-y des fichiers.',
    '回收站是空的。': 'La corbeille est vide.',
    '没有发现重复文件。': 'Aucun fichier en double trouvé.',
    '这里没有文件。': 'Aucun fichier ici.',
    '没有与“%1”匹配的文件。': 'Aucun fichier ne correspond à « %1 ».',
    '没有文件符合这个集合的条件。': 'Aucun fichier ne remplit les conditions de cette collection.',
    '库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。': 'La bibliothèque ne contient encore aucun fichier. Cliquez sur « Ajouter un emplacement » et choisissez un dossier ; une fois indexé, ses fichiers apparaissent ici.',
    '选择一个文件以查看详情': 'Sélectionnez un fichier pour voir ses détails',
    '暂无文件类型，可在“文件类型配置”中添加': 'Aucun type de fichier pour l’instant. Ajoutez-en dans la configuration des types de fichiers',
    '选择左侧的分组，查看其中的文件。': 'Sélectionnez un groupe à gauche pour voir ses fichiers.',

    # Counts with plural forms in the status bar, dashboard, duplicates and rules.
    '搜索“%1”：找到 %Ln 个文件':
        ('Recherche «\xa0%1\xa0»\xa0: %Ln fichier trouvé', 'Recherche «\xa0%1\xa0»\xa0: %Ln fichiers trouvés'),
    '集合“%1”：%Ln 个文件':
        ('Collection «\xa0%1\xa0»\xa0: %Ln fichier', 'Collection «\xa0%1\xa0»\xa0: %Ln fichiers'),
    '最近修改的 %Ln 个文件':
        ('%Ln fichier modifié récemment', '%Ln fichiers modifiés récemment'),
    '%Ln 个文件':
        ('%Ln fichier', '%Ln fichiers'),
    '已移入应用回收站 %1/%Ln 个条目':
        ('%1/%Ln élément placé dans la corbeille de l’application', '%1/%Ln éléments placés dans la corbeille de l’application'),
    '已加入虚拟文件夹：%Ln 个条目':
        ('Ajouté au dossier virtuel\xa0: %Ln élément', 'Ajoutés au dossier virtuel\xa0: %Ln éléments'),
    '已添加标签：%Ln 个条目':
        ('Étiquette ajoutée à %Ln élément', 'Étiquette ajoutée à %Ln éléments'),
    '已索引 %Ln 个文件（%1）· %2':
        ('%Ln fichier indexé (%1) · %2', '%Ln fichiers indexés (%1) · %2'),
    '索引完成：%Ln 个文件，用时 %1 秒':
        ('Indexation terminée\xa0: %Ln fichier en %1 secondes', 'Indexation terminée\xa0: %Ln fichiers en %1 secondes'),
    '（%Ln 个文件读取失败）':
        ('(%Ln fichier illisible)', '(%Ln fichiers illisibles)'),
    '内容分析完成：%1 · %2 · 用时 %3 秒':
        'Analyse du contenu terminée\xa0: %1 · %2 · %3 secondes',
    'OCR 识别 %Ln 行':
        ('%Ln ligne reconnue par OCR', '%Ln lignes reconnues par OCR'),
    '比对重复文件 %1 / %Ln 组 · %2':
        ('Comparaison des doublons\xa0: groupe %1 / %Ln · %2', 'Comparaison des doublons\xa0: groupe %1 / %Ln · %2'),
    '重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。':
        ('Comparaison des doublons arrêtée\xa0: %Ln groupe comparé cette fois\xa0; son résultat est enregistré.', 'Comparaison des doublons arrêtée\xa0: %Ln groupes comparés cette fois\xa0; leurs résultats sont enregistrés.'),
    '重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒':
        'Comparaison des doublons terminée\xa0: %1 · %2 · %3 · %4 secondes',
    '确认 %Ln 组重复':
        ('%Ln groupe confirmé', '%Ln groupes confirmés'),
    '%Ln 组为硬链接':
        ('%Ln groupe de liens physiques', '%Ln groupes de liens physiques'),
    '本次比对 %Ln 组':
        ('%Ln groupe comparé cette fois', '%Ln groupes comparés cette fois'),
    '规则标签已更新：%1，%2':
        'Étiquettes des règles mises à jour\xa0: %1, %2',
    '应用 %Ln 条规则':
        ('%Ln règle appliquée', '%Ln règles appliquées'),
    '赋值 %Ln 个标签':
        ('%Ln étiquette attribuée', '%Ln étiquettes attribuées'),
    '%Ln 组':
        ('%Ln groupe', '%Ln groupes'),
    '另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。':
        ('%Ln autre groupe (environ %1 selon l’empreinte) est nouveau ou modifié depuis la comparaison et pas encore comparé.', '%Ln autres groupes (environ %1 selon l’empreinte) sont nouveaux ou modifiés depuis la comparaison et pas encore comparés.'),
    '%Ln 组是同一文件的硬链接，删除不释放空间，未计入。':
        ('%Ln groupe est fait de liens physiques vers un même fichier. Le supprimer ne libère aucun espace\xa0; il n’est pas compté.', '%Ln groupes sont faits de liens physiques vers un même fichier. Les supprimer ne libère aucun espace\xa0; ils ne sont pas comptés.'),
    '%Ln 个 · %1':
        ('%Ln fichier · %1', '%Ln fichiers · %1'),
    '%1 / %Ln 个文件已打标签':
        ('%1 / %Ln fichier étiqueté', '%1 / %Ln fichiers étiquetés'),
    '%1，%2。':
        '%1\xa0; %2.',
    '已应用 %Ln 条规则':
        ('%Ln règle appliquée', '%Ln règles appliquées'),
    '当前规则标签共 %Ln 处':
        ('%Ln étiquette posée par des règles au total', '%Ln étiquettes posées par des règles au total'),
    '分组 #%1  （%Ln 个文件，可回收 %2）':
        ('Groupe n° %1  (%Ln fichier, %2 récupérables)', 'Groupe n° %1  (%Ln fichiers, %2 récupérables)'),
    '已加载 %1（向下滚动加载更多），可回收 %2   |   %3':
        'Chargés\xa0: %1 (faites défiler pour en voir plus), %2 récupérables   |   %3',
    '共 %1，可回收 %2   |   %3':
        '%1, %2 récupérables   |   %3',
    '%Ln 组重复文件':
        ('%Ln groupe de doublons', '%Ln groupes de doublons'),
    '已勾选 %Ln 个（%1）':
        ('%Ln coché (%1)', '%Ln cochés (%1)'),
    '将把 %Ln 个重复副本移入应用回收站，可随时恢复。\n预计释放空间：%1\n\n是否继续？':
        ('%Ln copie en double va être placée dans la corbeille de l’application, d’où elle peut être restaurée à tout moment.\nEspace libéré estimé\xa0: %1\n\nContinuer\xa0?', '%Ln copies en double vont être placées dans la corbeille de l’application, d’où elles peuvent être restaurées à tout moment.\nEspace libéré estimé\xa0: %1\n\nContinuer\xa0?'),
    '已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。':
        ('Annulé\xa0: %Ln fichier placé dans la corbeille\xa0; les autres éléments cochés n’ont pas été traités.', 'Annulé\xa0: %Ln fichiers placés dans la corbeille\xa0; les autres éléments cochés n’ont pas été traités.'),
    '已移入回收站 %Ln 个文件。':
        ('%Ln fichier placé dans la corbeille.', '%Ln fichiers placés dans la corbeille.'),
    '以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：\n%1':
        ('Le fichier suivant (%Ln) diffère par son contenu de la copie conservée et n’est pas une copie exacte\xa0; il n’a pas été placé dans la corbeille et reste coché\xa0:\n%1', 'Les %Ln fichiers suivants diffèrent par leur contenu de la copie conservée et ne sont pas des copies exactes\xa0; ils n’ont pas été placés dans la corbeille et restent cochés\xa0:\n%1'),
}


def _french_spacing(text):
    # A no-break space before : ; ? ! and inside « », so that a line never
    # breaks between the word and its punctuation.
    for mark in (" :", " ;", " ?", " !", " »"):
        text = text.replace(mark, "\u00a0" + mark[1:])
    return text.replace("« ", "«\u00a0")


T = {key: tuple(map(_french_spacing, value)) if isinstance(value, tuple) else _french_spacing(value)
     for key, value in T.items()}
