<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>Classification model missing (imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>Classification model unusable: its input and output must be tensors</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>Classification model unusable: a float input of 1 × 3 × 224 × 224 and an output of one float score per class (1 × 1000) are required; the model takes %1 %2 and gives %3 %4</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>Edit Collection</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>New Collection</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>Collection name, e.g. Large old images</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:photos bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>Query:</translation>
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
        <translation>Query syntax (space-separated; conditions are AND-ed):
  tag:photos        has the given tag
  ext:pdf           file extension
  name:*.docx       filename wildcard
  path:Downloads    path contains substring
  bigger:100MB  smaller:1GB     filter by size
  newer:7d  older:30d               filter by modified time
  any other text is matched as full-text search
Example: tag:photos bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>Please enter a query.</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>Please enter a collection name.</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>Please enter a query.</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>Currently matching %Ln file.</numerusform>
            <numerusform>Currently matching %Ln files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>Total Size</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>Type Distribution (by Disk Usage)</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>Top AI Categories</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Duplicate Files</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Content Analysis</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>AI Classification</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>No images (jpg/png/bmp/webp/tif/gif, etc.) in the index yet; nothing to analyze.</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>Tags &amp; Organization</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>Top 10 Largest Files</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>No files yet. Add a location and build the index first.</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>No AI classification results yet. After running Content Analysis, images will be grouped into categories by recognized objects.</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>None found</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>No fingerprint-duplicated files found. See View → Duplicate Files for details.</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Suspected duplicate copies identified by fingerprints occupy %1 in total. Removing duplicates frees this space (no files are deleted automatically).</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>Tags %1 · Rules %2 · Dynamic Collections %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>No files yet.</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>No duplicate files found after comparing full contents.</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Duplicate copies confirmed by comparing full contents occupy %1 in total. Removing duplicates frees this space (no files are deleted automatically).</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(no extension)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln group</numerusform>
            <numerusform>%Ln groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>Another %Ln group (about %1 by fingerprint) is new or changed since the comparison and not compared yet.</numerusform>
            <numerusform>Another %Ln groups (about %1 by fingerprint) are new or changed since the comparison and not compared yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>%Ln group is hard links to one file; deleting it frees no space, so it is not counted.</numerusform>
            <numerusform>%Ln groups are hard links to one file; deleting them frees no space, so they are not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln item · %1</numerusform>
            <numerusform>%Ln items · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>%1 / %Ln file tagged</numerusform>
            <numerusform>%1 / %Ln files tagged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>Cannot move to trash: %1</translation>
    </message>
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
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>The application&apos;s data folder and the files in it cannot be moved to the trash: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>Damaged trash entry: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>Cannot restore %1: its former place is unknown; choose a folder to restore it into</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>Cannot restore %1: the item is no longer in the trash folder</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>Cannot restore %1: something of that name is already there</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>Cannot restore %1: its folder cannot be created</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>Cannot restore %1: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>Cannot restore %1</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>Cannot delete %1 permanently: the trash folder is read-only</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>Could not delete all of %1: %2 items are left in the trash and can still be restored (%3)</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>Cannot delete %1 permanently: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>Cannot write to the disk</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>The copy does not match the original</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>A directory junction cannot be moved to another drive</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Cannot create folder: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>Item does not exist: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>Cannot copy special file: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>Cannot delete: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>File missing (index may be stale)</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>AI Tags</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>Select a file to see its details</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Failed to open the library: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>Could not record the duplicate comparison results: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>Keep newest (check the rest)</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>Keep oldest (check the rest)</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>Keep shallowest path</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>Keep deepest path</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Auto-select</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>Automatically check the copies to delete in each group according to the keep policy on the left</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>Check duplicates in each group</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>Keep the first in each group and check the remaining copies</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>Delete checked items (move to trash)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>Cannot check</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>At least one file must be kept in each group. To delete an entire group, confirm it group by group.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>Please check the duplicate copies to delete first.</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>Moving to trash…</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>Succeeded: %1, failed: %2:
%3</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>Partially failed</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>Verify Contents</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>Compare the full contents of each group in the background to confirm true copies and recognize hard links; can be stopped at any time</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>Comparing contents…</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · full contents compared, confirmed identical</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · hard links to one file, deleting frees no space</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · full contents not compared yet</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1 (hard link)</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>The same file as file %1 of this group</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   confirmed %1 · not compared %2 · hard links %3</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>Group #%1  (%Ln file, %2 reclaimable)</numerusform>
            <numerusform>Group #%1  (%Ln files, %2 reclaimable)</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>Loaded %1 (scroll for more), %2 reclaimable   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>%1, %2 reclaimable   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>%Ln duplicate group</numerusform>
            <numerusform>%Ln duplicate groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>%Ln checked (%1)</numerusform>
            <numerusform>%Ln checked (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>This will move %Ln duplicate copy to the app trash, restorable in Trash view.
Estimated space to free: %1

Continue?</numerusform>
            <numerusform>This will move %Ln duplicate copies to the app trash, restorable in Trash view.
Estimated space to free: %1

Continue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>Cancelled: moved %Ln file to trash; the other checked items were left alone.</numerusform>
            <numerusform>Cancelled: moved %Ln files to trash; the other checked items were left alone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>Moved %Ln file to trash.</numerusform>
            <numerusform>Moved %Ln files to trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>The following %Ln file differs in content from the kept copy and is not an exact copy; it was not moved to trash and stays checked:
%1</numerusform>
            <numerusform>The following %Ln files differ in content from the kept copy and are not exact copies; they were not moved to trash and stay checked:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Open Containing Folder</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>Delete (move to trash)</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Properties…</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>Set Tags…</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>Cannot open: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>The name cannot contain path separators.</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>The target name already exists.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Rename failed: the file may be in use.</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>This item is no longer in the library: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>Set Tags</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>The tags could not be saved: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>Copied %n path</numerusform>
            <numerusform>Copied %n paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>This will move %n selected item to the app trash (restorable in Trash view, where it can also be deleted permanently).
Continue?</numerusform>
            <numerusform>This will move the selected %n items to the app trash (restorable in Trash view, where they can also be deleted permanently).
Continue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>Moved %1/%Ln item to the app trash</numerusform>
            <numerusform>Moved %1/%Ln items to the app trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>The name cannot contain any of &lt; &gt; : &quot; | ? * or control characters.</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>The name cannot end with a dot or a space.</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>“%1” is a device name reserved by the system and cannot be used as a file name.</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>“%1” is no longer in the app trash.</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>Something already exists at “%1”; a restore does not overwrite it.</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>File Properties</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>Content analysis has not run yet (toolbar → Content Analysis).</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>No EXIF data</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date Taken</translation>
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
        <translation>AI Classification</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>、</source>
        <translation>,</translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>OCR Text</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>Not analyzed yet</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>(no recognized text)</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>File Type Configuration</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>Type categories (check a parent to include its subcategories)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>New Subcategory</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>Type an extension (e.g. jpg) and press Enter</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1 (uncategorized files)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>&quot;%1&quot; is the fallback category: files not matching any type are counted here automatically</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>Extensions of %1</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>Creation failed: the name may conflict with a sibling.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>Category name:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>Please select a category first.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>Subcategory name:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>Rename failed: the name may conflict with a sibling.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>Delete Type</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>Delete this category? Its subcategories will be promoted to the parent level.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>Delete failed.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>“%1” contains a dot. A file&apos;s extension is only the part after the last dot: enter “%2”.</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>Failed to save extensions.</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>Choose the export destination</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>Too many name conflicts at the destination; cannot create.</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>Cannot create the folder at the destination: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>Preparing export…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>Export canceled</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export Complete</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>Copied following the virtual structure: %1 succeeded, %2 failed.
Original files were left untouched; nothing was moved or deleted.
Destination: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>Canceled after copying %n item.
Destination: %1</numerusform>
            <numerusform>Canceled after copying %n items.
Destination: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Failed to open the library: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>Failed to add to virtual folder</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>Failed to add the tag</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>Virtual folder moved</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>Move Virtual Folder</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>Cannot move: the target cannot be itself or its own subfolder.</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>Added to virtual folder: %Ln item</numerusform>
            <numerusform>Added to virtual folder: %Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>Tag added to %Ln item</numerusform>
            <numerusform>Tag added to %Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>Reindex</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>Remove from Library</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Delete Tag</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>Delete Collection</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>New Subfolder…</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>Export to Real Folder…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>This removes index records only; no files on disk will be deleted.
Remove this location?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>The operation failed: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Rename Tag</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Tag name:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>Failed: the name may conflict with an existing tag.</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>Tags on files will also be removed, and rules targeting this tag will lose their target.
Delete “%1”?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>New Collection</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>Creation failed: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>This deletes the collection definition only; files are not affected.
Delete this collection?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>New Virtual Folder</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>Subfolder name:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>Virtual folder name:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>Failed: the name may conflict with a sibling.</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>Created subfolder “%1”</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>Created virtual folder “%1”</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>Rename Virtual Folder</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>Delete Virtual Folder</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>This deletes the virtual organization only; no files will be deleted.
Subfolders will be deleted as well.
Delete “%1”?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>(No virtual folders yet. Click “＋ New Virtual Folder…” on the left to create one.)</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>New Tag</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Tag name:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>The tag already exists or creation failed.</translation>
    </message>
</context>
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
        <source>  库</source>
        <translation>  Library</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>Add Location</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>Rebuild All Indexes</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>Manage Rules</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Content Analysis</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>Extract image EXIF, run full-text OCR and AI classification in the background (auto-tagging only; no files are touched)</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>Live Monitoring</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>Sync the index in real time via the NTFS USN journal (create/modify/rename/delete) without touching any files</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>Medium Icons</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Large Icons</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>Extra-Large Icons</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>Switch the file list view mode</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>Search file names or paths…</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Duplicate Files</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>Virtual File System Overview</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>File Type Configuration…</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>&amp;Theme</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>&amp;Automatic content analysis</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>Run EXIF / OCR / AI classification automatically after scans and monitor events (toolbar button still works anytime)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>&amp;About %1</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>Smart local file organization: full-disk indexing, virtual organization (tags / smart collections / virtual folders), content analysis (EXIF / OCR / AI classification).</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>All data stays on this device; works fully offline.</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>Library unavailable</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>Files %1 · Total %2 · Library %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>Organization Plan</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>Recently Modified</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File Types</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ Configure File Types…</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ New Tag…</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ New Collection…</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ Add Location…</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>Dynamic Collections: %1</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>Virtual File System</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>Click to view the whole virtual file system overview</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ New Virtual Folder…</translation>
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
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1 (offline)</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
Offline: cannot be read at the moment; all its file records are kept</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Applying the rules failed: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>A scan, analysis or comparison is running; wait for it to finish or stop it before comparing duplicates.</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>Comparing the full contents of duplicate files in the background…</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>No virtual folders yet. Create one under “Virtual File System” on the left, then drag files into it.</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>The trash is empty.</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>No duplicate files found.</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>No files here.</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>No files match “%1”.</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>No files match this collection&apos;s conditions.</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>The library has no files yet. Click “Add Location” and choose a folder; once it is indexed, its files appear here.</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>Duplicate comparison failed</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>Indexed %Ln file (%1) · %2</numerusform>
            <numerusform>Indexed %Ln files (%1) · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>Indexing completed: %Ln file, took %1 seconds</numerusform>
            <numerusform>Indexing completed: %Ln files, took %1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>(%Ln file failed to read)</numerusform>
            <numerusform>(%Ln files failed to read)</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>Content analysis completed: %1 · %2 · took %3 seconds</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>OCR recognized %Ln line</numerusform>
            <numerusform>OCR recognized %Ln lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>Comparing duplicates %1 / %Ln group · %2</numerusform>
            <numerusform>Comparing duplicates %1 / %Ln groups · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>Duplicate comparison stopped: compared %Ln group in this run; its result is saved.</numerusform>
            <numerusform>Duplicate comparison stopped: compared %Ln groups in this run; their results are saved.</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>Duplicate comparison completed: %1 · %2 · %3 · took %4 seconds</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>%Ln group confirmed</numerusform>
            <numerusform>%Ln groups confirmed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>%Ln group of hard links</numerusform>
            <numerusform>%Ln groups of hard links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>compared %Ln group in this run</numerusform>
            <numerusform>compared %Ln groups in this run</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>Rule tags updated: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>applied %Ln rule</numerusform>
            <numerusform>applied %Ln rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>assigned %Ln tag</numerusform>
            <numerusform>assigned %Ln tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>Search “%1”: %Ln file found</numerusform>
            <numerusform>Search “%1”: %Ln files found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>Collection “%1”: %Ln file</numerusform>
            <numerusform>Collection “%1”: %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>%Ln recently modified file</numerusform>
            <numerusform>%Ln recently modified files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>Model files missing (PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>Plan Dimension</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>By Tag</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>By AI Classification</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>By Modified Year</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>Virtual Folder</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>The organization plan is a virtual preview with search drill-down only; it never moves, renames, or deletes any files. Actual organization is done via tags and dynamic collections.</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>No files yet. Build the index first.</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>No tags yet. Create them in Rules or from the context menu</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>No AI classification results yet. Run Content Analysis first</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>%Ln plan group in total. Click a node to drill down into files (up to 500 shown)</numerusform>
            <numerusform>%Ln plan groups in total. Click a node to drill down into files (up to 500 shown)</numerusform>
        </translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>No file types yet. Add them in File Type Configuration</translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>Select a group on the left to see its files.</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>“%1” no longer exists; the rename cannot be undone.</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>“%1” no longer exists; the rename cannot be redone.</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>The old name “%1” is taken; the rename cannot be undone.</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>The name “%1” is taken; the rename cannot be redone.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>Rename failed: the file may be in use.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>Edit Rule</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>New Rule</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>Rule name, e.g. Report documents</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>Enable this rule</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>Lower values are applied first</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>New Tag…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>Match type:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>Target tag:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>Please enter a rule name.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>Please enter a pattern.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>No tags available yet. Create one first.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>Counting the matching files…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>Enter a pattern to see the files it would tag.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>No usable extension: separate them with commas, e.g. pdf,docx.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>A size range needs exactly one colon, e.g. 100MB:1GB, 1GB: or :10KB.</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>Neither side of the colon is a valid size (units B/KB/MB/GB/TB); this rule matches no file.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>The number of days must be a whole number of 1 or more, e.g. 7 or 30d; this rule matches no file.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>Unknown match type; this rule matches no file.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>Could not count the matching files.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>Applying now would tag no files.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>Parts without effect: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>Applying now would tag %Ln file (the first %1 are listed below).</numerusform>
            <numerusform>Applying now would tag %Ln files (the first %1 are listed below).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>Applying now would tag %Ln file.</numerusform>
            <numerusform>Applying now would tag %Ln files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>Auto-Tagging Rules</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>Rules are applied in ascending priority order. When applied, tags set by rules are cleared first and then re-applied. Rules also run automatically after each scan.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>Match Type</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>Target Tag</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>New Rule…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>Apply Now</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Delete Rule</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>Delete this rule? Tags already on files will not be removed.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>Apply Rules</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>The rule run could not start.</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>Applying the rules failed: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>Applied %Ln rule</numerusform>
            <numerusform>Applied %Ln rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>%Ln rule-based tag in total now</numerusform>
            <numerusform>%Ln rule-based tags in total now</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Failed to open the library: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>Set Tags</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>The tag change cannot be undone: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>The tag change cannot be redone: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>Set Tags</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>New Tag…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>New Tag</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>The tag already exists or creation failed.</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>Set tags for %n selected file (check to add, uncheck to remove).
Tags added by rules will be restored the next time rules are applied.</numerusform>
            <numerusform>Set tags for the selected %n files (check to add, uncheck to remove).
Tags added by rules will be restored the next time rules are applied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>The move to the trash cannot be undone: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>These items could not be restored and are still in the app trash:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>“%1” no longer exists; the move to the trash cannot be redone.</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>Moved %1/%Ln item to the app trash</numerusform>
            <numerusform>Moved %1/%Ln items to the app trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>Restore Selected</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Empty Trash</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>Original Path</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>Deleted At</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>Trash is empty. Files deleted from the lists are moved here first and can be restored anytime.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>Choose the folder to restore into</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>(recovered) %1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>%n item in total. Deleting only moves items to the app trash; permanent deletion requires confirmation below.</numerusform>
            <numerusform>%n items in total. Deleting only moves items to the app trash; permanent deletion requires confirmation below.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>%n entry could not be restored:</numerusform>
            <numerusform>%n entries could not be restored:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>This will permanently delete %n selected item. This cannot be undone.
Continue?</numerusform>
            <numerusform>This will permanently delete the selected %n items. This cannot be undone.
Continue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>%n entry could not be deleted permanently:</numerusform>
            <numerusform>%n entries could not be deleted permanently:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>This will permanently delete the %n item in the trash. This cannot be undone.
Continue?</numerusform>
            <numerusform>This will permanently delete all %n items in the trash. This cannot be undone.
Continue?</numerusform>
        </translation>
    </message>
</context>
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
