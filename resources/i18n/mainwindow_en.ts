<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Norvale</name>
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
</context>
</TS>
