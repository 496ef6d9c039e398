<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>（无扩展名）</source>
        <translation>(no extension)</translation>
    </message>
    <message>
        <source>%1 个 · %2</source>
        <translation>%1 items · %2</translation>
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
        <source>%1 组</source>
        <translation>%1 groups</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Suspected duplicate copies identified by fingerprints occupy %1 in total. Removing duplicates frees this space (no files are deleted automatically).</translation>
    </message>
    <message>
        <source>%1 / %2 个文件已打标签</source>
        <translation>%1 / %2 files tagged</translation>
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
        <source>共 %1 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>%1 plan groups in total. Click a node to drill down into files (up to 500 shown)</translation>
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
    <message>
        <source>图片</source>
        <translation>Images</translation>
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
        <translation>Documents</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>Programs &amp; Code</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
</context>
</TS>
