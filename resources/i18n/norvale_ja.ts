<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>分類モデルを使用できません: 入力と出力はテンソルである必要があります</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>分類モデルを使用できません: float 型の入力 1 × 3 × 224 × 224 と、クラスごとに float のスコアを 1 つ返す出力（1 × 1000）が必要ですが、このモデルの入力は %1 %2、出力は %3 %4 です</translation>
    </message>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>分類モデルがありません（imagenet_cls.onnx / imagenet_labels.txt）</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>コレクションの編集</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>新しいコレクション</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>コレクション名（例: 大きくて古い画像）</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:写真 bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>クエリ:</translation>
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
        <translation>クエリの書き方（スペース区切り、条件はすべて AND）:
  tag:写真          指定したタグが付いている
  ext:pdf           拡張子
  name:*.docx       ファイル名のワイルドカード
  path:ダウンロード   パスにその文字列を含む
  bigger:100MB  smaller:1GB     サイズで絞り込み
  newer:7d  older:30d               更新日時で絞り込み
  それ以外の文字列は全文検索で照合
例: tag:写真 bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>クエリを入力してください。</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>コレクション名を入力してください。</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>クエリを入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>現在 %Ln 個のファイルが一致します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>種類別の内訳（使用容量順）</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>AI 分類の上位</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>重複ファイル</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>コンテンツ分析</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>AI 分類</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>インデックスにはまだ画像（jpg/png/bmp/webp/tif/gif など）がないため、分析するものがありません。</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>タグと整理</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>サイズの大きいファイル トップ 10</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>ファイルがまだありません。先に場所を追加してインデックスを作成してください。</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>（拡張子なし）</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>AI 分類の結果はまだありません。「コンテンツ分析」を実行すると、画像は認識された物体ごとにカテゴリーへ分類されます。</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1 回</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>フィンガープリントが重複するファイルは見つかりませんでした。詳細は「表示 → 重複ファイル」で確認できます。</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>フィンガープリントから重複と推定されるコピーが合計 %1 を使用しています。重複を削除するとこの容量を解放できます（ファイルが自動で削除されることはありません）。</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>タグ %1 · ルール %2 · 動的コレクション %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>ファイルがまだありません。</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1（.%2）</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>内容全体を比較した結果、重複ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>内容全体の比較で確認された重複コピーが合計 %1 を使用しています。重複を削除するとこの容量を解放できます（ファイルが自動で削除されることはありません）。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln グループ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>ほかに %Ln グループ（フィンガープリントでは約 %1）が比較後に追加または変更され、まだ内容を比較していません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>%Ln グループは同じファイルへのハード リンクで、削除しても容量は解放されないため数えていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln 個 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>%1 / %Ln 個のファイルにタグ付け済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>データベースを開けません</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>スキーマの作成に失敗しました: </translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>SQL の実行に失敗しました</translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>ステートメントの準備に失敗しました</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>プログラムとコード</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>圧縮ファイル</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>スプレッドシート</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>ダイアグラム</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>可执行</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>ライブラリ ファイル</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>オーディオとビデオ</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>自動タグ: %1</translation>
    </message>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>ごみ箱に移動できません: %1</translation>
    </message>
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>アプリのデータ フォルダーとその中のファイルはごみ箱に移動できません: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>ごみ箱の項目が壊れています: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>%1 を元に戻せません: 元の場所が不明です。復元先のフォルダーを選んでください</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>%1 を元に戻せません: この項目はもうごみ箱にありません</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>%1 を元に戻せません: その場所に同じ名前の項目が既にあります</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>%1 を元に戻せません: フォルダーを作成できません</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>%1 を元に戻せません: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>%1 を元に戻せません</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>%1 を完全に削除できません: ごみ箱のフォルダーは読み取り専用です</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>%1 をすべて削除することはできませんでした: %2 個の項目がごみ箱に残っており、まだ元に戻せます（%3）</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>%1 を完全に削除できません: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>ディスクの空き容量が足りません</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>ディスクに書き込めません</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>コピーが元のファイルと一致しません</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>ディレクトリ ジャンクションは別のドライブに移動できません</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>項目が存在しません: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>特殊ファイルはコピーできません: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>削除できません: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>ファイルが存在しません（インデックスが古い可能性があります）</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>AI タグ</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>ファイルを選択すると詳細が表示されます</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>ライブラリを開けませんでした: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>重複ファイルの比較結果を記録できません: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>最新のものを残す（残りをチェック）</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>最も古いものを残す（残りをチェック）</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>パスが最も浅いものを残す</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>パスが最も深いものを残す</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>自動でチェック</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>左で選んだ残し方に従って、各グループで削除するコピーに自動でチェックを付けます</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>各グループの重複をチェック</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>各グループの最初のファイルを残し、残りのコピーにチェックを付けます</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>チェックを反転</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>チェックをすべて外す</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>チェックした項目を削除（ごみ箱へ移動）</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>チェックできません</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>各グループで少なくとも 1 つのファイルを残す必要があります。グループ全体を削除するには、グループごとに確認してから処理してください。</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>先に削除する重複コピーにチェックを付けてください。</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>ごみ箱に移動しています…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>成功 %1 個、失敗 %2 個:
%3</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>一部失敗</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>内容を検証</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>バックグラウンドで各グループのファイルの内容全体を比較し、本当に同じコピーを確認してハード リンクを識別します。いつでも停止できます</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>内容を比較しています…</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · 内容全体を比較済み、同一と確認</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · 同じファイルへのハード リンク、削除しても容量は解放されません</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · 内容全体はまだ比較していません</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1（ハード リンク）</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>このグループの %1 番目のファイルと同じファイルです</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   確認済み %1 グループ · 未比較 %2 グループ · ハード リンク %3 グループ</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>グループ #%1  （%Ln 個のファイル、解放可能 %2）</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>%1 を読み込みました（スクロールでさらに読み込み）、解放可能 %2   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>全 %1、解放可能 %2   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>重複ファイル %Ln グループ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>チェック済み %Ln 個（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>%Ln 個の重複コピーをアプリのごみ箱に移動します。いつでも元に戻せます。
解放される容量の見込み: %1

続行しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>キャンセルしました: %Ln 個のファイルをごみ箱に移動しました。残りのチェックした項目は処理していません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln 個のファイルをごみ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>次の %Ln 個のファイルは残すコピーと内容が異なり、完全な重複ではないため、ごみ箱に移動せずチェックしたままにしました:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>パスのコピー</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>削除（ごみ箱へ移動）</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>プロパティ…</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>タグの設定…</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>名前にパスの区切り文字は使用できません。</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>その名前は既に存在します。</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>名前を変更できませんでした: ファイルが使用中の可能性があります。</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>名前を変更しました</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>この項目はもうライブラリにありません: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>タグの設定</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>タグを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>%n 個のパスをコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>選択した %n 個の項目をアプリのごみ箱に移動します（「表示 → ごみ箱」で元に戻すか完全に削除できます）。
続行しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln 個の項目をアプリのごみ箱に移動しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>名前には次の文字と制御文字は使用できません: &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>名前の末尾にピリオドやスペースは使用できません。</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>「%1」はシステムで予約されたデバイス名のため、ファイル名に使用できません。</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>「%1」はもうアプリのごみ箱にありません。</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>「%1」には既に項目があります。復元しても上書きはしません。</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>コンテンツ分析はまだ実行されていません（ツールバー → コンテンツ分析）。</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>EXIF データなし</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>AI 分類</translation>
    </message>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>OCR テキスト</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>未分析</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>（認識されたテキストなし）</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>ファイルの種類の設定</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>種類のカテゴリー（親をチェックするとサブカテゴリーも含む）</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>新しいカテゴリー</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>新しいサブカテゴリー</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>拡張子（例: jpg）を入力して Enter キーを押してください</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1（未分類のファイル）</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>「%1」は既定のカテゴリーです: どの種類にも当てはまらないファイルが自動的にここに数えられます</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>%1 の拡張子</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>作成できませんでした: 同じ階層に同じ名前がある可能性があります。</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>カテゴリー名:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>先にカテゴリーを選択してください。</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>サブカテゴリー名:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>名前を変更できませんでした: 同じ階層に同じ名前がある可能性があります。</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>種類の削除</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>このカテゴリーを削除しますか? サブカテゴリーは 1 つ上の階層に移ります。</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>削除できませんでした。</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>「%1」にはピリオドが含まれています。ファイルの拡張子は最後のピリオドより後の部分だけです。「%2」と入力してください。</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>拡張子を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>エクスポート先の選択</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>エクスポート先で名前の重複が多すぎるため、作成できません。</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>エクスポート先にフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>エクスポートを準備しています…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>エクスポートをキャンセルしました</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>仮想構造に従ってコピーしました: 成功 %1、失敗 %2。
元のファイルはそのままで、移動や削除は一切していません。
エクスポート先: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>%n 個の項目をコピーした後にキャンセルしました。
エクスポート先: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>ライブラリを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>仮想フォルダーに追加できませんでした</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>タグを追加できませんでした</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>仮想フォルダーを移動しました</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>仮想フォルダーの移動</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>移動できません: 移動先をそのフォルダー自身やそのサブフォルダーにすることはできません。</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>仮想フォルダーに追加しました: %Ln 個の項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>%Ln 個の項目にタグを追加しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>インデックスを再作成</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>ライブラリから削除</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>タグの削除</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>コレクションの削除</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>新しいサブフォルダー…</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>実際のフォルダーにエクスポート…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>インデックスの記録だけを削除し、ディスク上のファイルは一切削除しません。
この場所を削除しますか?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>操作に失敗しました: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>タグの名前の変更</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>タグ名:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>失敗しました: 既存のタグと名前が重複している可能性があります。</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>ファイルに付いたこのタグも外れ、このタグを付けるルールは付けるタグを失います。
「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>新しいコレクション</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>作成できませんでした: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>保存できませんでした: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>コレクションの定義だけを削除し、ファイルには影響しません。
このコレクションを削除しますか?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>新しい仮想フォルダー</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>サブフォルダー名:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>仮想フォルダー名:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>失敗しました: 同じ階層に同じ名前がある可能性があります。</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>サブフォルダー「%1」を作成しました</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>仮想フォルダー「%1」を作成しました</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>仮想フォルダーの名前の変更</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>仮想フォルダーの削除</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>仮想的な整理だけを削除し、ファイルは一切削除しません。
サブフォルダーも一緒に削除されます。
「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>（仮想フォルダーはまだありません。左の「＋ 新しい仮想フォルダー…」をクリックして作成してください）</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>タグ名:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>タグが既に存在するか、作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>ライブラリに追加する場所の選択</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>スキャン中です。先に停止してください。</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>場所を追加できませんでした: %1</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · MFT を直接読み取り</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · フォルダーを順にスキャン（管理者として実行すると MFT を直接読み取れます）</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>スキャンに失敗しました</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>コンテンツ分析を開始しました…</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>コンテンツ分析 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>コンテンツ分析に失敗しました</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>リアルタイム監視をオンにしました</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>リアルタイム監視をオフにしました</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>リアルタイム監視を実行中（ボリューム %1）</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>リアルタイム監視: 追加 %1 · 変更 %2 · 名前変更 %3 · 削除 %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>USN ジャーナルが途切れたため、場所のインデックスを再作成しています: %1</translation>
    </message>
    <message>
        <source>  库</source>
        <translation>  ライブラリ</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>項目数</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>場所の追加</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>すべてのインデックスを再作成</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>ルールの管理</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>コンテンツ分析</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>バックグラウンドで画像の EXIF 抽出、OCR による全文認識、AI 分類を行います（タグを付けるだけで、ファイルには触れません）</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>リアルタイム監視</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>NTFS の USN ジャーナルでインデックスをリアルタイムに同期します（作成/変更/名前変更/削除）。ファイルは一切変更しません</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>中アイコン</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>大アイコン</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>特大アイコン</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>ファイル一覧の表示方法を切り替えます</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>ファイル名やパスを検索…</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>最近のファイル</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>重複ファイル</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>仮想ファイル システムの概要</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>ファイルの種類の設定…</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>テーマ(&amp;H)</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>自動コンテンツ分析(&amp;A)</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>スキャンと監視の後に EXIF / OCR / AI 分類を自動で実行します（ツールバーのボタンからいつでも手動で実行できます）</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>ローカル ファイルのスマート整理ソフト: ドライブ全体のインデックス作成、仮想的な整理（タグ / 動的コレクション / 仮想フォルダー）、コンテンツ分析（EXIF / OCR / AI 分類）。</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>すべてのデータはこのデバイスにのみ保存され、オフラインで使用できます。</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>ライブラリを使用できません</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>ファイル %1 · 合計 %2 · ライブラリ %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>整理プラン</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>最近の更新</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ ファイルの種類を設定…</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ 新しいタグ…</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ 新しいコレクション…</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ 場所を追加…</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>動的コレクション: %1</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1（オフライン）</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
オフライン: 現在読み取れません。ファイルの記録はすべて保持されています</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>仮想ファイル システム</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>クリックすると仮想ファイル システム全体の概要を表示します</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ 新しい仮想フォルダー…</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>ライブラリを開けません:
%1

パス: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>保存できませんでした: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>ダーク テーマに切り替えました</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>ライト テーマに切り替えました</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>言語を %1 に切り替えました。アプリを再起動すると反映されます。</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>自動コンテンツ分析をオンにしました</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>自動コンテンツ分析をオフにしました</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>ルールを適用できませんでした: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>スキャン、分析、または比較の実行中です。終了を待つか停止してから重複ファイルを比較してください。</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>重複ファイルの内容全体をバックグラウンドで比較しています…</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>重複ファイルの比較に失敗しました</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>仮想フォルダーはまだありません。左側の「仮想ファイルシステム」の下に作成し、ファイルをドラッグしてください。</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>ごみ箱は空です。</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>重複ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>ここにはファイルがありません。</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>「%1」に一致するファイルはありません。</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>このコレクションの条件に合うファイルはありません。</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>ライブラリにはまだファイルがありません。「場所を追加」をクリックしてフォルダーを選ぶと、インデックス作成後にファイルがここに表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>%Ln 個のファイルをインデックス化（%1）· %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>インデックス作成完了: %Ln 個のファイル、%1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>（%Ln 個のファイルを読み取れませんでした）</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>コンテンツ分析完了: %1 · %2 · %3 秒</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln 件のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>OCR で %Ln 行を認識</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>重複ファイルを比較中 %1 / %Ln グループ · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>重複ファイルの比較を停止しました: 今回 %Ln グループを比較し、その結果は保存されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>重複ファイルの比較完了: %1 · %2 · %3 · %4 秒</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>重複を確認 %Ln グループ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>ハード リンク %Ln グループ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>今回の比較 %Ln グループ</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>ルールのタグを更新しました: %1、%2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln 件のルールを適用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>%Ln 個のタグを付与</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>検索「%1」：%Ln 件のファイルが見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>コレクション「%1」：%Ln 件のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>最近変更された %Ln 件のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>モデル ファイルがありません（PP-OCRv4_det/rec.onnx）</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>分け方</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>タグ別</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>AI 分類別</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>更新年別</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>仮想フォルダー</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>整理プランは仮想的なプレビューとドリルダウン検索のためのもので、ファイルの移動・名前の変更・削除は一切行いません。実際の整理はタグと動的コレクションで行います。</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>ファイルがまだありません。先にインデックスを作成してください</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>タグがまだありません。ルールか右クリック メニューから作成できます</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>AI 分類の結果はまだありません。先に「コンテンツ分析」を実行してください</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1 年</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>プランのグループは全 %Ln 個です。ノードをクリックするとファイルを表示します（最大 500 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>左側のグループを選択すると、そのファイルが表示されます。</translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>ファイルの種類はまだありません。「ファイルの種類の設定」で追加してください</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>「%1」はもう存在しないため、名前の変更を元に戻せません。</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>「%1」はもう存在しないため、名前の変更をやり直せません。</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>元の名前「%1」は既に使われているため、名前の変更を元に戻せません。</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>名前「%1」は既に使われているため、名前の変更をやり直せません。</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>名前を変更できませんでした: ファイルが使用中の可能性があります。</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>ルールの編集</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>新しいルール</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>ルール名（例: 報告書）</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>このルールを有効にする</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>値が小さいほど先に適用されます</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>新しいタグ…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>照合方法:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>パターン:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>付けるタグ:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>ルール名を入力してください。</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>パターンを入力してください。</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>選べるタグがまだありません。先に作成してください。</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>一致するファイルを数えています…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>パターンを入力すると、タグが付くファイルがここに表示されます。</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>使用できる拡張子がありません: pdf,docx のようにコンマで区切ってください。</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>サイズの範囲にはコロンがちょうど 1 つ必要です（例: 100MB:1GB、1GB:、:10KB）。</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>コロンの両側とも有効なサイズ（単位 B/KB/MB/GB/TB）ではないため、このルールはどのファイルにも一致しません。</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>日数は 1 以上の整数（例: 7 や 30d）で指定してください。このルールはどのファイルにも一致しません。</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>不明な照合方法のため、このルールはどのファイルにも一致しません。</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>一致するファイルを数えられませんでした。</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>今適用しても、タグが付くファイルはありません。</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>効果のない部分: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>今適用すると %Ln 個のファイルにタグが付きます（最初の %1 個を下に表示）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>今適用すると %Ln 個のファイルにタグが付きます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>自動タグ付けルール</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>ルールは優先度の小さい順に適用されます。適用時には、ルールが付けたタグをいったん外してから付け直します。スキャン完了後にも自動で適用されます。</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>照合方法</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>付けるタグ</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>新しいルール…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>今すぐ適用</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>ルールの削除</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>このルールを削除しますか? ファイルに付いているタグは外れません。</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>ルールの適用</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>ルールの適用を開始できませんでした。</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>ルールを適用できませんでした: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1。%2。</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln 件のルールを適用しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>ルールによるタグは現在合計 %Ln 個です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>ライブラリを開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>タグの設定</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>タグの変更を元に戻せません: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>タグの変更をやり直せません: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>タグの設定</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>新しいタグ…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>タグが既に存在するか、作成できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>選択した %n 個のファイルにタグを設定します（チェックで追加、チェックを外すと削除）。
ルールが付けたタグは、外しても次にルールを適用したときに元に戻ります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>ごみ箱への移動を元に戻せません: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>次の項目は復元できず、アプリのごみ箱に残っています:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>「%1」はもう存在しないため、ごみ箱への移動をやり直せません。</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln 個の項目をアプリのごみ箱に移動しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>選択項目を元に戻す</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>ごみ箱を空にする</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>元のパス</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>削除日時</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>ごみ箱は空です。一覧で削除したファイルはいったんここに移動し、いつでも元に戻せます。</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>復元先のフォルダーの選択</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>（回収した項目）%1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>全 %n 個の項目。削除してもアプリのごみ箱に移動するだけです。完全に削除するには下で確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>%n 個の項目を元に戻せませんでした:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>選択した %n 個の項目を完全に削除します。この操作は元に戻せません。
続行しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>%n 個の項目を完全に削除できませんでした:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>ごみ箱の %n 個の項目をすべて完全に削除します。この操作は元に戻せません。
続行しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UsnMonitor</name>
    <message>
        <source>无法监视目录 %1</source>
        <translation>フォルダー %1 を監視できません</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>ボリューム %1: の USN ジャーナルを読み取るには管理者権限が必要なため、フォルダーの監視に切り替えました</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>ボリューム %1: の USN ジャーナルを使用できないため、フォルダーの監視に切り替えました</translation>
    </message>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>リアルタイム監視でライブラリを開けませんでした: %1</translation>
    </message>
</context>
</TS>
