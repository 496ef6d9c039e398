<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>Modèle de classification inutilisable&#xa0;: son entrée et sa sortie doivent être des tenseurs</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>Modèle de classification inutilisable&#xa0;: il faut une entrée float 1 × 3 × 224 × 224 et une sortie d’un score float par classe (1 × 1000)&#xa0;; le modèle prend %1 %2 et donne %3 %4</translation>
    </message>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>Modèle de classification manquant (imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>Modifier la collection</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>Nom de la collection, p. ex. Grandes images anciennes</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:photos bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>Requête&#xa0;:</translation>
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
        <translation>Syntaxe des requêtes (séparées par des espaces&#xa0;; toutes les conditions doivent être remplies)&#xa0;:
  tag:photos        porte l’étiquette indiquée
  ext:pdf           extension du fichier
  name:*.docx       caractères génériques dans le nom
  path:Téléchargements   le chemin contient ce texte
  bigger:100MB  smaller:1GB     filtre par taille
  newer:7d  older:30d               filtre par date de modification
  tout autre texte est cherché en texte intégral
Exemple&#xa0;: tag:photos bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>Veuillez saisir une requête.</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>Veuillez saisir le nom de la collection.</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>Veuillez saisir une requête.</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln fichier correspond actuellement.</numerusform>
            <numerusform>%Ln fichiers correspondent actuellement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>Répartition par type (selon l’espace occupé)</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>Principales catégories IA</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Analyse du contenu</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>Classification IA</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>Aucune image (jpg/png/bmp/webp/tif/gif, etc.) dans l’index pour l’instant&#xa0;; rien à analyser.</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>Étiquettes et rangement</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>Les 10 fichiers les plus volumineux</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>Aucun fichier pour l’instant. Ajoutez d’abord un emplacement et construisez l’index.</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(sans extension)</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>Aucun résultat de classification IA pour l’instant. Après une analyse du contenu, les images seront classées par catégorie selon les objets reconnus.</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>Aucun fichier à l’empreinte identique. Détails dans «&#xa0;Affichage → Fichiers en double&#xa0;».</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Les copies présumées en double (selon leur empreinte) occupent %1 au total. Supprimer les doublons libère cet espace (aucun fichier n’est supprimé automatiquement).</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>Étiquettes %1 · Règles %2 · Collections dynamiques %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>Aucun fichier pour l’instant.</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>Aucun fichier en double après comparaison des contenus complets.</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Les copies en double confirmées par la comparaison des contenus complets occupent %1 au total. Supprimer les doublons libère cet espace (aucun fichier n’est supprimé automatiquement).</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln groupe</numerusform>
            <numerusform>%Ln groupes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>%Ln autre groupe (environ %1 selon l’empreinte) est nouveau ou modifié depuis la comparaison et pas encore comparé.</numerusform>
            <numerusform>%Ln autres groupes (environ %1 selon l’empreinte) sont nouveaux ou modifiés depuis la comparaison et pas encore comparés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>%Ln groupe est fait de liens physiques vers un même fichier. Le supprimer ne libère aucun espace&#xa0;; il n’est pas compté.</numerusform>
            <numerusform>%Ln groupes sont faits de liens physiques vers un même fichier. Les supprimer ne libère aucun espace&#xa0;; ils ne sont pas comptés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln fichier · %1</numerusform>
            <numerusform>%Ln fichiers · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>%1 / %Ln fichier étiqueté</numerusform>
            <numerusform>%1 / %Ln fichiers étiquetés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>Impossible d’ouvrir la base de données</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>Échec de la création du schéma&#xa0;: </translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>Échec de l’exécution SQL</translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>Échec de la préparation de l’instruction</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>Programmes et code</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Feuilles de calcul</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Présentations</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagrammes</translation>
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
        <translation>Exécutables</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>Bibliothèques de code</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>Audio et vidéo</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>Étiquetage auto&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>Impossible de placer dans la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>Le dossier de données de l’application et ses fichiers ne peuvent pas être placés dans la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>Entrée de la corbeille endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>Impossible de restaurer %1&#xa0;: son emplacement d’origine est inconnu&#xa0;; choisissez un dossier où le restaurer</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>Impossible de restaurer %1&#xa0;: l’élément n’est plus dans la corbeille</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>Impossible de restaurer %1&#xa0;: un élément du même nom s’y trouve déjà</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>Impossible de restaurer %1&#xa0;: son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>Impossible de restaurer %1&#xa0;: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>Impossible de restaurer %1</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>Impossible de supprimer définitivement %1&#xa0;: le dossier de la corbeille est en lecture seule</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>%1 n’a pas pu être entièrement supprimé&#xa0;: %2 éléments restent dans la corbeille et peuvent encore être restaurés (%3)</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>Impossible de supprimer définitivement %1&#xa0;: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>Impossible d’écrire sur le disque</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>La copie ne correspond pas à l’original</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>Une jonction de répertoire ne peut pas être déplacée vers un autre lecteur</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>L’élément n’existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>Impossible de copier le fichier spécial&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>Impossible de supprimer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>Fichier introuvable (l’index n’est peut-être plus à jour)</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>Étiquettes IA</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>Sélectionnez un fichier pour voir ses détails</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Impossible d’ouvrir la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>Impossible d’enregistrer les résultats de la comparaison des doublons&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>Garder le plus récent (cocher les autres)</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>Garder le plus ancien (cocher les autres)</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>Garder le chemin le plus court</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>Garder le chemin le plus profond</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Cocher automatiquement</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>Coche dans chaque groupe les copies à supprimer selon la règle de conservation choisie à gauche</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>Cocher les doublons de chaque groupe</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>Garde le premier fichier de chaque groupe et coche les autres copies</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>Supprimer les éléments cochés (vers la corbeille)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>Impossible de cocher</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>Au moins un fichier doit être conservé dans chaque groupe. Pour supprimer un groupe entier, confirmez-le groupe par groupe.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>Cochez d’abord les copies en double à supprimer.</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>Déplacement vers la corbeille…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>Réussis&#xa0;: %1, échecs&#xa0;: %2&#xa0;:
%3</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>Échec partiel</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>Vérifier les contenus</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>Compare en arrière-plan les contenus complets de chaque groupe pour confirmer les vraies copies et reconnaître les liens physiques&#xa0;; peut être arrêté à tout moment</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>Comparaison des contenus…</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · contenus complets comparés, identiques</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · liens physiques vers un même fichier, les supprimer ne libère rien</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · contenus complets pas encore comparés</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1 (lien physique)</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>Même fichier que le fichier %1 de ce groupe</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   confirmés %1 · non comparés %2 · liens physiques %3</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>Groupe n° %1  (%Ln fichier, %2 récupérables)</numerusform>
            <numerusform>Groupe n° %1  (%Ln fichiers, %2 récupérables)</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>Chargés&#xa0;: %1 (faites défiler pour en voir plus), %2 récupérables   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>%1, %2 récupérables   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>%Ln groupe de doublons</numerusform>
            <numerusform>%Ln groupes de doublons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>%Ln coché (%1)</numerusform>
            <numerusform>%Ln cochés (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>%Ln copie en double va être placée dans la corbeille de l’application, d’où elle peut être restaurée à tout moment.
Espace libéré estimé&#xa0;: %1

Continuer&#xa0;?</numerusform>
            <numerusform>%Ln copies en double vont être placées dans la corbeille de l’application, d’où elles peuvent être restaurées à tout moment.
Espace libéré estimé&#xa0;: %1

Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>Annulé&#xa0;: %Ln fichier placé dans la corbeille&#xa0;; les autres éléments cochés n’ont pas été traités.</numerusform>
            <numerusform>Annulé&#xa0;: %Ln fichiers placés dans la corbeille&#xa0;; les autres éléments cochés n’ont pas été traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln fichier placé dans la corbeille.</numerusform>
            <numerusform>%Ln fichiers placés dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>Le fichier suivant (%Ln) diffère par son contenu de la copie conservée et n’est pas une copie exacte&#xa0;; il n’a pas été placé dans la corbeille et reste coché&#xa0;:
%1</numerusform>
            <numerusform>Les %Ln fichiers suivants diffèrent par leur contenu de la copie conservée et ne sont pas des copies exactes&#xa0;; ils n’ont pas été placés dans la corbeille et restent cochés&#xa0;:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>Supprimer (vers la corbeille)</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Propriétés…</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>Étiqueter…</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>Impossible d’ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>Le nom ne peut pas contenir de séparateur de chemin.</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>Le nom cible existe déjà.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Échec du renommage&#xa0;: le fichier est peut-être utilisé.</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>Cet élément n’est plus dans la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>Définir les étiquettes</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>Les étiquettes n’ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>%n chemin copié</numerusform>
            <numerusform>%n chemins copiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>%n élément sélectionné va être placé dans la corbeille de l’application (dans «&#xa0;Affichage → Corbeille&#xa0;», vous pourrez le restaurer ou le supprimer définitivement).
Continuer&#xa0;?</numerusform>
            <numerusform>Les %n éléments sélectionnés vont être placés dans la corbeille de l’application (dans «&#xa0;Affichage → Corbeille&#xa0;», vous pourrez les restaurer ou les supprimer définitivement).
Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln élément placé dans la corbeille de l’application</numerusform>
            <numerusform>%1/%Ln éléments placés dans la corbeille de l’application</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>Le nom ne peut contenir aucun des caractères &lt; &gt;&#xa0;: &quot; |&#xa0;? * ni de caractère de contrôle.</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>Le nom ne peut pas se terminer par un point ou une espace.</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>«&#xa0;%1&#xa0;» est un nom de périphérique réservé par le système et ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>«&#xa0;%1&#xa0;» n’est plus dans la corbeille de l’application.</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>Un élément existe déjà à l’emplacement «&#xa0;%1&#xa0;»&#xa0;; la restauration ne l’écrase pas.</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>L’analyse du contenu n’a pas encore été faite (barre d’outils → Analyse du contenu).</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>Aucune donnée EXIF</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>Classification IA</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>Texte OCR</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>Pas encore analysé</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>(aucun texte reconnu)</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>Configuration des types de fichiers</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>Catégories de types (cocher un parent inclut ses sous-catégories)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>Nouvelle sous-catégorie</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>Saisissez une extension (p. ex. jpg) puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1 (fichiers non classés)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>«&#xa0;%1&#xa0;» est la catégorie par défaut&#xa0;: les fichiers qui ne correspondent à aucun type y sont comptés automatiquement</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>Extensions de %1</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>Échec de la création&#xa0;: le nom existe peut-être déjà au même niveau.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>Nom de la catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>Veuillez d’abord sélectionner une catégorie.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>Nom de la sous-catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>Échec du renommage&#xa0;: le nom existe peut-être déjà au même niveau.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>Supprimer le type</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>Supprimer cette catégorie&#xa0;? Ses sous-catégories remonteront d’un niveau.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>Échec de la suppression.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>«&#xa0;%1&#xa0;» contient un point. L’extension d’un fichier n’est que la partie après le dernier point&#xa0;: saisissez «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>Échec de l’enregistrement des extensions.</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>Choisir la destination de l’exportation</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>Trop de conflits de noms à la destination&#xa0;; création impossible.</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>Impossible de créer le dossier à la destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>Préparation de l’exportation…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>Copie selon la structure virtuelle&#xa0;: %1 réussies, %2 échouées.
Les fichiers d’origine sont restés intacts&#xa0;; rien n’a été déplacé ni supprimé.
Destination&#xa0;: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>Annulé après la copie de %n élément.
Destination&#xa0;: %1</numerusform>
            <numerusform>Annulé après la copie de %n éléments.
Destination&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Impossible d’ouvrir la bibliothèque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>Échec de l’ajout au dossier virtuel</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>Échec de l’ajout de l’étiquette</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>Dossier virtuel déplacé</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>Déplacer le dossier virtuel</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>Déplacement impossible&#xa0;: la cible ne peut être ni le dossier lui-même ni l’un de ses sous-dossiers.</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>Ajouté au dossier virtuel&#xa0;: %Ln élément</numerusform>
            <numerusform>Ajoutés au dossier virtuel&#xa0;: %Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>Étiquette ajoutée à %Ln élément</numerusform>
            <numerusform>Étiquette ajoutée à %Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>Réindexer</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Supprimer l’étiquette</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>Supprimer la collection</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>Nouveau sous-dossier…</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>Exporter vers un vrai dossier…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>Seules les entrées de l’index sont retirées&#xa0;; aucun fichier n’est supprimé du disque.
Retirer cet emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>L’opération a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Renommer l’étiquette</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Nom de l’étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>Échec&#xa0;: une étiquette porte peut-être déjà ce nom.</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>L’étiquette sera aussi retirée des fichiers, et les règles qui la visent perdront leur étiquette cible.
Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>Échec de la création&#xa0;: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Échec de l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>Seule la définition de la collection est supprimée&#xa0;; les fichiers ne sont pas touchés.
Supprimer cette collection&#xa0;?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>Nouveau dossier virtuel</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>Nom du sous-dossier&#xa0;:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>Nom du dossier virtuel&#xa0;:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>Échec&#xa0;: le nom existe peut-être déjà au même niveau.</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>Sous-dossier «&#xa0;%1&#xa0;» créé</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>Dossier virtuel «&#xa0;%1&#xa0;» créé</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>Renommer le dossier virtuel</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>Supprimer le dossier virtuel</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>Seule l’organisation virtuelle est supprimée&#xa0;; aucun fichier n’est supprimé.
Les sous-dossiers seront supprimés aussi.
Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>(Aucun dossier virtuel pour l’instant. Cliquez sur «&#xa0;＋ Nouveau dossier virtuel…&#xa0;» à gauche pour en créer un.)</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Nom de l’étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>L’étiquette existe déjà ou sa création a échoué.</translation>
    </message>
</context>
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>Choisir l’emplacement à ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>Une indexation est en cours. Arrêtez-la d’abord.</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>Impossible d’ajouter l’emplacement&#xa0;: %1</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · lecture directe de la MFT</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · parcours des dossiers (exécutez en administrateur pour lire directement la MFT)</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>Échec de l’indexation</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>Analyse du contenu lancée…</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>Analyse du contenu %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>Échec de l’analyse du contenu</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>Surveillance en temps réel activée</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>Surveillance en temps réel désactivée</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>Surveillance en temps réel en cours (volumes %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>Surveillance en temps réel&#xa0;: ajoutés %1 · modifiés %2 · renommés %3 · retirés %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>Journal USN interrompu&#xa0;; reconstruction de l’index de l’emplacement&#xa0;: %1</translation>
    </message>
    <message>
        <source>  库</source>
        <translation>  Bibliothèque</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>Ajouter un emplacement</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>Reconstruire tous les index</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>Gérer les règles</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Analyse du contenu</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>Extrait en arrière-plan les données EXIF des images, reconnaît le texte par OCR et classe les images par IA (étiquetage seulement&#xa0;; aucun fichier n’est modifié)</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>Surveillance en temps réel</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>Synchronise l’index en temps réel grâce au journal USN de NTFS (création/modification/renommage/suppression), sans modifier aucun fichier</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>Icônes moyennes</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>Très grandes icônes</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>Changer l’affichage de la liste des fichiers</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>Rechercher des noms de fichiers ou des chemins…</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Fichiers en double</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>Vue d’ensemble du système de fichiers virtuel</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>Configuration des types de fichiers…</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>Analyse &amp;automatique du contenu</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>Lance automatiquement EXIF / OCR / classification IA après les indexations et la surveillance (le bouton de la barre d’outils reste utilisable à tout moment)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>Rangement intelligent des fichiers locaux&#xa0;: indexation de disques entiers, organisation virtuelle (étiquettes / collections dynamiques / dossiers virtuels), analyse du contenu (EXIF / OCR / classification IA).</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>Toutes les données restent sur cet appareil&#xa0;; tout fonctionne hors ligne.</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>Bibliothèque indisponible</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>Fichiers %1 · Total %2 · Bibliothèque %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>Plan de rangement</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>Modifiés récemment</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ Configurer les types de fichiers…</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ Nouvelle étiquette…</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ Nouvelle collection…</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ Ajouter un emplacement…</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>Collection dynamique&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1 (hors ligne)</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
Hors ligne&#xa0;: illisible pour le moment&#xa0;; toutes ses entrées de fichiers sont conservées</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>Système de fichiers virtuel</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>Cliquez pour voir l’ensemble du système de fichiers virtuel</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ Nouveau dossier virtuel…</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>Impossible d’ouvrir la bibliothèque&#xa0;:
%1

Chemin&#xa0;: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Échec de l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>Thème sombre activé</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>Thème clair activé</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>Langue changée en %1. Redémarrez l’application pour appliquer le changement.</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>Analyse automatique du contenu activée</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>Analyse automatique du contenu désactivée</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Échec de l’application des règles&#xa0;: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>Une indexation, une analyse ou une comparaison est en cours&#xa0;; attendez qu’elle se termine ou arrêtez-la avant de comparer les doublons.</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>Comparaison en arrière-plan des contenus complets des fichiers en double…</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>Échec de la comparaison des doublons</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>Aucun dossier virtuel pour l’instant. Créez-en un sous «&#xa0;Système de fichiers virtuel&#xa0;» à gauche, puis glissez-y des fichiers.</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>Aucun fichier en double trouvé.</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>Aucun fichier ici.</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>Aucun fichier ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>Aucun fichier ne remplit les conditions de cette collection.</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>La bibliothèque ne contient encore aucun fichier. Cliquez sur «&#xa0;Ajouter un emplacement&#xa0;» et choisissez un dossier&#xa0;; une fois indexé, ses fichiers apparaissent ici.</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>%Ln fichier indexé (%1) · %2</numerusform>
            <numerusform>%Ln fichiers indexés (%1) · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>Indexation terminée&#xa0;: %Ln fichier en %1 secondes</numerusform>
            <numerusform>Indexation terminée&#xa0;: %Ln fichiers en %1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>(%Ln fichier illisible)</numerusform>
            <numerusform>(%Ln fichiers illisibles)</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>Analyse du contenu terminée&#xa0;: %1 · %2 · %3 secondes</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>%Ln ligne reconnue par OCR</numerusform>
            <numerusform>%Ln lignes reconnues par OCR</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>Comparaison des doublons&#xa0;: groupe %1 / %Ln · %2</numerusform>
            <numerusform>Comparaison des doublons&#xa0;: groupe %1 / %Ln · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>Comparaison des doublons arrêtée&#xa0;: %Ln groupe comparé cette fois&#xa0;; son résultat est enregistré.</numerusform>
            <numerusform>Comparaison des doublons arrêtée&#xa0;: %Ln groupes comparés cette fois&#xa0;; leurs résultats sont enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>Comparaison des doublons terminée&#xa0;: %1 · %2 · %3 · %4 secondes</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>%Ln groupe confirmé</numerusform>
            <numerusform>%Ln groupes confirmés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>%Ln groupe de liens physiques</numerusform>
            <numerusform>%Ln groupes de liens physiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>%Ln groupe comparé cette fois</numerusform>
            <numerusform>%Ln groupes comparés cette fois</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>Étiquettes des règles mises à jour&#xa0;: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln règle appliquée</numerusform>
            <numerusform>%Ln règles appliquées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>%Ln étiquette attribuée</numerusform>
            <numerusform>%Ln étiquettes attribuées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>Recherche «&#xa0;%1&#xa0;»&#xa0;: %Ln fichier trouvé</numerusform>
            <numerusform>Recherche «&#xa0;%1&#xa0;»&#xa0;: %Ln fichiers trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>Collection «&#xa0;%1&#xa0;»&#xa0;: %Ln fichier</numerusform>
            <numerusform>Collection «&#xa0;%1&#xa0;»&#xa0;: %Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>%Ln fichier modifié récemment</numerusform>
            <numerusform>%Ln fichiers modifiés récemment</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>Fichiers de modèle manquants (PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>Critère du plan</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>Par étiquette</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>Par catégorie IA</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>Par année de modification</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>Dossier virtuel</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>Le plan de rangement n’est qu’un aperçu virtuel permettant d’explorer les fichiers&#xa0;; il ne déplace, ne renomme ni ne supprime aucun fichier. Le rangement réel se fait avec les étiquettes et les collections dynamiques.</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>Aucun fichier pour l’instant. Construisez d’abord l’index.</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>Aucune étiquette pour l’instant. Créez-en dans les règles ou depuis le menu contextuel</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>Aucun résultat de classification IA pour l’instant. Lancez d’abord une analyse du contenu</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>%Ln groupe dans le plan. Cliquez sur un nœud pour voir ses fichiers (500 au plus)</numerusform>
            <numerusform>%Ln groupes dans le plan. Cliquez sur un nœud pour voir ses fichiers (500 au plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>Sélectionnez un groupe à gauche pour voir ses fichiers.</translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>Aucun type de fichier pour l’instant. Ajoutez-en dans la configuration des types de fichiers</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>«&#xa0;%1&#xa0;» n’existe plus&#xa0;; impossible d’annuler le renommage.</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>«&#xa0;%1&#xa0;» n’existe plus&#xa0;; impossible de rétablir le renommage.</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>L’ancien nom «&#xa0;%1&#xa0;» est déjà pris&#xa0;; impossible d’annuler le renommage.</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà pris&#xa0;; impossible de rétablir le renommage.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Échec du renommage&#xa0;: le fichier est peut-être utilisé.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>Nom de la règle, p. ex. Rapports</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>Activer cette règle</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>Les valeurs les plus petites s’appliquent en premier</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Nouvelle étiquette…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>Type de correspondance&#xa0;:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>Motif&#xa0;:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>Étiquette cible&#xa0;:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>Veuillez saisir le nom de la règle.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>Veuillez saisir un motif.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>Aucune étiquette disponible. Créez-en d’abord une.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>Comptage des fichiers correspondants…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>Saisissez un motif pour voir les fichiers qui recevraient l’étiquette.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>Aucune extension utilisable&#xa0;: séparez-les par des virgules, p. ex. pdf,docx.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>Une plage de tailles doit contenir exactement deux-points, p. ex. 100MB:1GB, 1GB: ou&#xa0;:10KB.</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>Aucun côté des deux-points n’est une taille valide (unités B/KB/MB/GB/TB)&#xa0;; cette règle ne correspond à aucun fichier.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>Le nombre de jours doit être un entier d’au moins 1, p. ex. 7 ou 30d&#xa0;; cette règle ne correspond à aucun fichier.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>Type de correspondance inconnu&#xa0;; cette règle ne correspond à aucun fichier.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>Impossible de compter les fichiers correspondants.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>Appliquée maintenant, la règle n’étiquetterait aucun fichier.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>Parties sans effet&#xa0;: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>Appliquée maintenant, la règle étiquetterait %Ln fichier (les %1 premiers sont listés ci-dessous).</numerusform>
            <numerusform>Appliquée maintenant, la règle étiquetterait %Ln fichiers (les %1 premiers sont listés ci-dessous).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>Appliquée maintenant, la règle étiquetterait %Ln fichier.</numerusform>
            <numerusform>Appliquée maintenant, la règle étiquetterait %Ln fichiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>Règles d’étiquetage automatique</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>Les règles s’appliquent par ordre croissant de priorité. À chaque application, les étiquettes posées par les règles sont d’abord retirées puis reposées. Les règles s’appliquent aussi après chaque indexation.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>Étiquette cible</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>Nouvelle règle…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>Appliquer maintenant</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>Supprimer cette règle&#xa0;? Les étiquettes déjà posées sur les fichiers ne seront pas retirées.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>Appliquer les règles</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>L’application des règles n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Échec de l’application des règles&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1&#xa0;; %2.</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln règle appliquée</numerusform>
            <numerusform>%Ln règles appliquées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>%Ln étiquette posée par des règles au total</numerusform>
            <numerusform>%Ln étiquettes posées par des règles au total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Impossible d’ouvrir la bibliothèque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>Définir les étiquettes</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>Impossible d’annuler la modification des étiquettes&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>Impossible de rétablir la modification des étiquettes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>Définir les étiquettes</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Nouvelle étiquette…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>L’étiquette existe déjà ou sa création a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>Définir les étiquettes de %n fichier sélectionné (cocher pour ajouter, décocher pour retirer).
Les étiquettes posées par les règles reviendront à la prochaine application des règles.</numerusform>
            <numerusform>Définir les étiquettes des %n fichiers sélectionnés (cocher pour ajouter, décocher pour retirer).
Les étiquettes posées par les règles reviendront à la prochaine application des règles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>Impossible d’annuler le placement dans la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>Ces éléments n’ont pas pu être restaurés et sont toujours dans la corbeille de l’application&#xa0;:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>«&#xa0;%1&#xa0;» n’existe plus&#xa0;; impossible de rétablir le placement dans la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln élément placé dans la corbeille de l’application</numerusform>
            <numerusform>%1/%Ln éléments placés dans la corbeille de l’application</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>Restaurer la sélection</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>Chemin d’origine</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>Supprimé le</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>La corbeille est vide. Les fichiers supprimés dans les listes arrivent d’abord ici et peuvent être restaurés à tout moment.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>Choisir le dossier où restaurer</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>(retrouvé) %1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>%n élément au total. Supprimer ne fait que placer dans la corbeille de l’application&#xa0;; la suppression définitive se confirme ci-dessous.</numerusform>
            <numerusform>%n éléments au total. Supprimer ne fait que placer dans la corbeille de l’application&#xa0;; la suppression définitive se confirme ci-dessous.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>%n élément n’a pas pu être restauré&#xa0;:</numerusform>
            <numerusform>%n éléments n’ont pas pu être restaurés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>%n élément sélectionné va être supprimé définitivement. Cette opération est irréversible.
Continuer&#xa0;?</numerusform>
            <numerusform>Les %n éléments sélectionnés vont être supprimés définitivement. Cette opération est irréversible.
Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>%n élément n’a pas pu être supprimé définitivement&#xa0;:</numerusform>
            <numerusform>%n éléments n’ont pas pu être supprimés définitivement&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>%n élément de la corbeille va être supprimé définitivement. Cette opération est irréversible.
Continuer&#xa0;?</numerusform>
            <numerusform>Les %n éléments de la corbeille vont tous être supprimés définitivement. Cette opération est irréversible.
Continuer&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UsnMonitor</name>
    <message>
        <source>无法监视目录 %1</source>
        <translation>Impossible de surveiller le dossier %1</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>Volume %1: la lecture du journal USN demande les droits d’administrateur&#xa0;; surveillance des dossiers à la place</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>Volume %1: le journal USN n’est pas disponible&#xa0;; surveillance des dossiers à la place</translation>
    </message>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>La surveillance en temps réel n’a pas pu ouvrir la bibliothèque&#xa0;: %1</translation>
    </message>
</context>
</TS>
