<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>分组 #%1  （%2 个文件，可回收 %3）</source>
        <translation>Group #%1  (%2 files, %3 reclaimable)</translation>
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
        <source>已加载 %1 组重复文件（向下滚动加载更多），可回收 %2   |   已勾选 %3 个（%4）</source>
        <translation>Loaded %1 duplicate group(s) (scroll for more), reclaimable %2   |   Checked %3 (%4)</translation>
    </message>
    <message>
        <source>共 %1 组重复文件，可回收 %2   |   已勾选 %3 个（%4）</source>
        <translation>%1 duplicate groups, %2 reclaimable   |   %3 checked (%4)</translation>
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
        <source>将把 %1 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%2

是否继续？</source>
        <translation>This will move %1 duplicate copies to the app trash, restorable in Trash view.
Estimated space to free: %2

Continue?</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>Moving to trash…</translation>
    </message>
    <message>
        <source>已移入回收站 %1 个文件。</source>
        <translation>Moved %1 files to trash.</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>Succeeded: %1, failed: %2:
%3</translation>
    </message>
    <message>
        <source>以下 %1 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%2</source>
        <translation>The following %1 files differ in content from the kept copy and are not exact copies; they were not moved to trash and stay checked:
%2</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>Partially failed</translation>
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
        <source>共 %1 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>%1 items in total. Deleting only moves items to the app trash; permanent deletion requires confirmation below.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>%1 个条目恢复失败（原位置已被同名文件占用？）。</source>
        <translation>%1 items failed to restore (is the original path occupied by a file with the same name?).</translation>
    </message>
    <message>
        <source>将永久删除所选 %1 个条目，此操作不可恢复。
确定继续？</source>
        <translation>This will permanently delete the selected %1 items. This cannot be undone.
Continue?</translation>
    </message>
    <message>
        <source>将永久删除回收站中的全部 %1 个条目，此操作不可恢复。
确定继续？</source>
        <translation>This will permanently delete all %1 items in the trash. This cannot be undone.
Continue?</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>Set Tags</translation>
    </message>
    <message>
        <source>为选中的 %1 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>Set tags for the selected %1 files (check to add, uncheck to remove).
Tags added by rules will be restored the next time rules are applied.</translation>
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
</TS>
