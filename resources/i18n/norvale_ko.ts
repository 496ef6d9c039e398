<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>분류 모델을 사용할 수 없습니다: 입력과 출력은 텐서여야 합니다</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>분류 모델을 사용할 수 없습니다: float 입력 1 × 3 × 224 × 224와 클래스마다 float 점수 하나를 내는 출력(1 × 1000)이 필요한데, 이 모델의 입력은 %1 %2, 출력은 %3 %4입니다</translation>
    </message>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>분류 모델이 없습니다(imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>컬렉션 편집</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>새 컬렉션</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>컬렉션 이름(예: 큰 옛날 사진)</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:사진 bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>쿼리:</translation>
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
        <translation>쿼리 문법(공백으로 구분, 모든 조건을 AND로 결합):
  tag:사진          지정한 태그가 있음
  ext:pdf           확장자
  name:*.docx       파일 이름 와일드카드
  path:다운로드     경로에 해당 문자열 포함
  bigger:100MB  smaller:1GB     크기로 필터
  newer:7d  older:30d               수정한 날짜로 필터
  그 밖의 텍스트는 전체 텍스트 검색으로 찾음
예: tag:사진 bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>쿼리를 입력하세요.</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>컬렉션 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>쿼리를 입력하세요.</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>현재 일치하는 파일: %Ln개.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>전체 크기</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>형식별 분포(사용 공간 기준)</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>AI 분류 상위</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>중복 파일</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>콘텐츠 분석</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>AI 분류</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>색인에 아직 이미지(jpg/png/bmp/webp/tif/gif 등)가 없어 분석할 내용이 없습니다.</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>태그와 정리</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>가장 큰 파일 상위 10개</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>아직 파일이 없습니다. 먼저 위치를 추가하고 색인을 만드세요.</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(확장자 없음)</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>아직 AI 분류 결과가 없습니다. &apos;콘텐츠 분석&apos;을 실행하면 이미지가 인식된 사물에 따라 범주별로 분류됩니다.</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1회</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>지문이 같은 파일이 없습니다. 자세한 내용은 &apos;보기 → 중복 파일&apos;에서 확인하세요.</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>지문으로 찾은 중복 추정 사본이 모두 %1을(를) 차지합니다. 중복을 제거하면 이 공간을 확보할 수 있습니다(파일이 자동으로 삭제되지는 않습니다).</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>태그 %1 · 규칙 %2 · 동적 컬렉션 %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>아직 파일이 없습니다.</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1(.%2)</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>전체 내용을 비교한 결과 중복 파일이 없습니다.</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>전체 내용 비교로 확인된 중복 사본이 모두 %1을(를) 차지합니다. 중복을 제거하면 이 공간을 확보할 수 있습니다(파일이 자동으로 삭제되지는 않습니다).</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln개 그룹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>그 밖에 그룹 %Ln개(지문 기준 약 %1)가 비교 후 추가되거나 바뀌어 아직 내용을 비교하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>그룹 %Ln개는 같은 파일의 하드 링크이므로 삭제해도 공간이 확보되지 않아 포함하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln개 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>파일 %Ln개 중 %1개에 태그 지정됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>데이터베이스를 열 수 없습니다</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>스키마를 만들지 못했습니다: </translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>SQL 실행에 실패했습니다</translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>문을 준비하지 못했습니다</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>프로그램 및 코드</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>스프레드시트</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>可执行</source>
        <translation>실행 파일</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>라이브러리 파일</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>오디오 및 비디오</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>자동 태그: %1</translation>
    </message>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>휴지통으로 이동할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>앱의 데이터 폴더와 그 안의 파일은 휴지통으로 이동할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>휴지통 항목이 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>%1을(를) 복원할 수 없습니다: 원래 위치를 알 수 없으니 복원할 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>%1을(를) 복원할 수 없습니다: 이 항목은 더 이상 휴지통에 없습니다</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>%1을(를) 복원할 수 없습니다: 그 위치에 같은 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>%1을(를) 복원할 수 없습니다: 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>%1을(를) 복원할 수 없습니다: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>%1을(를) 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>%1을(를) 영구적으로 삭제할 수 없습니다: 휴지통 폴더가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>%1을(를) 모두 삭제하지 못했습니다: 항목 %2개가 휴지통에 남아 있으며 아직 복원할 수 있습니다(%3)</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>%1을(를) 영구적으로 삭제할 수 없습니다: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>디스크에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>복사본이 원본과 일치하지 않습니다</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>디렉터리 연결은 다른 드라이브로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>항목이 없습니다: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>특수 파일은 복사할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>삭제할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>파일이 없습니다(색인이 오래되었을 수 있습니다)</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>AI 태그</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>파일을 선택하면 세부 정보가 표시됩니다</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>라이브러리를 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>중복 파일 비교 결과를 기록할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>최신 파일 유지(나머지 선택)</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>가장 오래된 파일 유지(나머지 선택)</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>경로가 가장 얕은 파일 유지</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>경로가 가장 깊은 파일 유지</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>왼쪽의 유지 기준에 따라 그룹마다 삭제할 사본을 자동으로 선택합니다</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>그룹별 중복 선택</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>그룹마다 첫 번째 파일을 남기고 나머지 사본을 선택합니다</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>선택한 항목 삭제(휴지통으로 이동)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>선택할 수 없음</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>그룹마다 파일을 하나 이상 남겨야 합니다. 그룹 전체를 삭제하려면 그룹별로 확인한 뒤 처리하세요.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>먼저 삭제할 중복 사본을 선택하세요.</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>휴지통으로 이동하는 중…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>성공 %1개, 실패 %2개:
%3</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>일부 실패</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>내용 확인</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>백그라운드에서 그룹마다 파일의 전체 내용을 비교해 실제로 같은 사본을 확인하고 하드 링크를 식별합니다. 언제든지 중지할 수 있습니다</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>내용을 비교하는 중…</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · 전체 내용 비교 완료, 동일함 확인</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · 같은 파일의 하드 링크, 삭제해도 공간이 확보되지 않음</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · 전체 내용을 아직 비교하지 않음</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1(하드 링크)</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>이 그룹의 %1번째 파일과 같은 파일입니다</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   확인됨 %1개 그룹 · 비교 안 함 %2개 그룹 · 하드 링크 %3개 그룹</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>그룹 #%1  (파일 %Ln개, 확보 가능 %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>%1 로드됨(아래로 스크롤하면 더 로드), 확보 가능 %2   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>총 %1, 확보 가능 %2   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>중복 파일 그룹 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>선택됨 %Ln개(%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>중복 사본 %Ln개를 앱 휴지통으로 이동합니다. 언제든지 복원할 수 있습니다.
확보될 예상 공간: %1

계속하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>취소됨: 파일 %Ln개를 휴지통으로 이동했으며, 나머지 선택 항목은 처리하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>파일 %Ln개를 휴지통으로 이동했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>다음 파일 %Ln개는 남길 사본과 내용이 달라 완전히 같은 사본이 아니므로, 휴지통으로 이동하지 않고 선택된 상태로 두었습니다:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>삭제(휴지통으로 이동)</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>속성…</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>태그 지정…</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>이름에 경로 구분 기호를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>같은 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>이름을 바꾸지 못했습니다: 파일이 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>이름을 바꿨습니다</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>이 항목은 더 이상 라이브러리에 없습니다: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>태그 지정</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>태그를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>실행 취소됨: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>다시 실행됨: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>%1 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>%1 다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>경로 %n개를 복사했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>선택한 항목 %n개를 앱 휴지통으로 이동합니다(&apos;보기 → 휴지통&apos;에서 복원하거나 영구적으로 삭제할 수 있습니다).
계속하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>항목 %1/%Ln개를 앱 휴지통으로 이동했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>이름에 다음 문자와 제어 문자는 사용할 수 없습니다: &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>이름은 마침표나 공백으로 끝날 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>&apos;%1&apos;은(는) 시스템이 예약한 장치 이름이므로 파일 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>&apos;%1&apos;은(는) 더 이상 앱 휴지통에 없습니다.</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>&apos;%1&apos;에 이미 항목이 있습니다. 복원해도 덮어쓰지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>아직 콘텐츠 분석을 실행하지 않았습니다(도구 모음 → 콘텐츠 분석).</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>EXIF 데이터 없음</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>촬영한 날짜</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>AI 분류</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>OCR 텍스트</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>아직 분석하지 않음</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>(인식된 텍스트 없음)</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>파일 형식 설정</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>형식 범주(상위 범주를 선택하면 하위 범주 포함)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>새 범주</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>새 하위 범주</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>확장자(예: jpg)를 입력하고 Enter 키를 누르세요</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1(분류되지 않은 파일)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>&apos;%1&apos;은(는) 기본 범주입니다: 어떤 형식에도 속하지 않는 파일이 자동으로 여기에 포함됩니다</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>%1의 확장자</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>만들지 못했습니다: 같은 수준에 같은 이름이 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>범주 이름:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>먼저 범주를 선택하세요.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>하위 범주 이름:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>이름을 바꾸지 못했습니다: 같은 수준에 같은 이름이 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>형식 삭제</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>이 범주를 삭제하시겠습니까? 하위 범주는 한 수준 위로 올라갑니다.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>&apos;%1&apos;에 마침표가 있습니다. 파일 확장자는 마지막 마침표 뒤의 부분뿐이므로 &apos;%2&apos;을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>확장자를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>내보낼 위치 선택</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>대상 위치에 이름이 같은 항목이 너무 많아 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>대상 위치에 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>내보내기 준비 중…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>내보내기 취소됨</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>가상 구조대로 복사했습니다: 성공 %1, 실패 %2.
원본 파일은 그대로이며 이동하거나 삭제한 것은 없습니다.
대상 위치: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>내보내지 못했습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>항목 %n개를 복사한 뒤 취소했습니다.
대상 위치: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>라이브러리를 열지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>가상 폴더에 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>태그를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>가상 폴더를 이동했습니다</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>가상 폴더 이동</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>이동할 수 없습니다: 대상은 폴더 자신이나 그 하위 폴더일 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>가상 폴더에 추가됨: 항목 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>항목 %Ln개에 태그를 추가했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>다시 색인</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>라이브러리에서 제거</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>태그 삭제</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>컬렉션 삭제</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>새 하위 폴더…</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>실제 폴더로 내보내기…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>색인 기록만 제거하며 디스크의 파일은 삭제하지 않습니다.
이 위치를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>작업에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>태그 이름 바꾸기</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>태그 이름:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>실패: 기존 태그와 이름이 겹칠 수 있습니다.</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>파일에 지정된 이 태그도 제거되며, 이 태그를 지정하는 규칙은 지정할 태그를 잃습니다.
&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>새 컬렉션</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>컬렉션 정의만 삭제하며 파일에는 영향을 주지 않습니다.
이 컬렉션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>새 가상 폴더</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>하위 폴더 이름:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>가상 폴더 이름:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>실패: 같은 수준에 같은 이름이 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>하위 폴더 &apos;%1&apos;을(를) 만들었습니다</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>가상 폴더 &apos;%1&apos;을(를) 만들었습니다</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>가상 폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>가상 폴더 삭제</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>가상 정리만 삭제하며 파일은 삭제하지 않습니다.
하위 폴더도 함께 삭제됩니다.
&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>(아직 가상 폴더가 없습니다. 왼쪽의 &apos;＋ 새 가상 폴더…&apos;를 클릭해 만드세요.)</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>새 태그</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>태그 이름:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>태그가 이미 있거나 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>라이브러리에 추가할 위치 선택</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>검사가 진행 중입니다. 먼저 중지하세요.</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>위치를 추가하지 못했습니다: %1</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · MFT 직접 읽기</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · 폴더 검사(관리자 권한으로 실행하면 MFT를 직접 읽을 수 있음)</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>검사 실패</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>콘텐츠 분석을 시작했습니다…</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>콘텐츠 분석 %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>콘텐츠 분석 실패</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>실시간 모니터링을 켰습니다</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>실시간 모니터링을 껐습니다</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>실시간 모니터링 실행 중(볼륨 %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>실시간 모니터링: 추가 %1 · 수정 %2 · 이름 바꿈 %3 · 제거 %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>USN 저널이 끊겨 위치의 색인을 다시 만드는 중: %1</translation>
    </message>
    <message>
        <source>  库</source>
        <translation>  라이브러리</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>항목 수</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>위치 추가</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>모든 색인 다시 만들기</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>규칙 관리</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>콘텐츠 분석</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>백그라운드에서 이미지 EXIF 추출, OCR 전체 텍스트 인식, AI 분류를 실행합니다(태그만 지정하며 파일은 건드리지 않음)</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>실시간 모니터링</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>NTFS USN 저널로 색인을 실시간 동기화합니다(만들기/수정/이름 바꾸기/삭제). 파일은 전혀 바꾸지 않습니다</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>보통 아이콘</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>큰 아이콘</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>아주 큰 아이콘</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>파일 목록 보기 방식 전환</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>파일 이름 또는 경로 검색…</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>중복 파일</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>가상 파일 시스템 개요</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>파일 형식 설정…</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>테마(&amp;H)</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>자동 콘텐츠 분석(&amp;A)</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>검사와 모니터링 후 EXIF / OCR / AI 분류를 자동으로 실행합니다(도구 모음 단추로 언제든지 직접 실행 가능)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>로컬 파일 스마트 정리 프로그램: 드라이브 전체 색인, 가상 정리(태그 / 동적 컬렉션 / 가상 폴더), 콘텐츠 분석(EXIF / OCR / AI 분류).</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>모든 데이터는 이 장치에만 저장되며 오프라인에서도 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>라이브러리를 사용할 수 없음</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>파일 %1 · 합계 %2 · 라이브러리 %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>정리 계획</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>최근 수정</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ 파일 형식 설정…</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ 새 태그…</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ 새 컬렉션…</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ 위치 추가…</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>동적 컬렉션: %1</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1(오프라인)</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
오프라인: 지금은 읽을 수 없으며, 모든 파일 기록은 보존됩니다</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>가상 파일 시스템</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>클릭하면 가상 파일 시스템 전체 개요를 봅니다</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ 새 가상 폴더…</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>라이브러리를 열 수 없습니다:
%1

경로: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>어두운 테마로 전환했습니다</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>밝은 테마로 전환했습니다</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>언어를 %1(으)로 바꿨습니다. 앱을 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>자동 콘텐츠 분석을 켰습니다</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>자동 콘텐츠 분석을 껐습니다</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>규칙을 적용하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>검사, 분석 또는 비교가 진행 중입니다. 끝날 때까지 기다리거나 중지한 뒤 중복 파일을 비교하세요.</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>백그라운드에서 중복 파일의 전체 내용을 비교하는 중…</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>중복 파일 비교 실패</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>아직 가상 폴더가 없습니다. 왼쪽의 “가상 파일 시스템” 아래에 하나 만들고 파일을 끌어다 놓으세요.</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>휴지통이 비어 있습니다.</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>중복 파일을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>여기에는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>“%1”와(과) 일치하는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>이 컬렉션의 조건에 맞는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>라이브러리에 아직 파일이 없습니다. “위치 추가”를 클릭해 폴더를 선택하면 색인 후 파일이 여기에 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>파일 %Ln개 색인됨(%1) · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>색인 완료: 파일 %Ln개, %1초 걸림</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>(파일 %Ln개를 읽지 못함)</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>콘텐츠 분석 완료: %1 · %2 · %3초 걸림</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>OCR로 %Ln줄 인식</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>중복 파일 비교 중 %1 / %Ln개 그룹 · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>중복 파일 비교를 중지했습니다: 이번에 그룹 %Ln개를 비교했으며 그 결과는 저장되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>중복 파일 비교 완료: %1 · %2 · %3 · %4초 걸림</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>중복 확인 %Ln개 그룹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>하드 링크 %Ln개 그룹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>이번 비교 %Ln개 그룹</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>규칙 태그 업데이트됨: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>규칙 %Ln개 적용</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>태그 %Ln개 지정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>검색 “%1”: 파일 %Ln개 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>컬렉션 “%1”: 파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>최근 수정한 파일 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>모델 파일이 없습니다(PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>정리 기준</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>파일 형식별</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>태그별</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>AI 분류별</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>수정 연도별</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>가상 폴더</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>파일 수</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>정리 계획은 가상 미리 보기와 드릴다운 검색만 제공하며, 파일을 이동하거나 이름을 바꾸거나 삭제하지 않습니다. 실제 정리는 태그와 동적 컬렉션으로 합니다.</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>아직 파일이 없습니다. 먼저 색인을 만드세요</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>아직 태그가 없습니다. 규칙이나 마우스 오른쪽 단추 메뉴에서 만들 수 있습니다</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>아직 AI 분류 결과가 없습니다. 먼저 &apos;콘텐츠 분석&apos;을 실행하세요</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1년</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>계획 그룹 총 %Ln개. 노드를 클릭하면 파일을 봅니다(최대 500개 표시)</numerusform>
        </translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>왼쪽에서 그룹을 선택하면 해당 파일이 표시됩니다.</translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>아직 파일 형식이 없습니다. “파일 형식 구성”에서 추가하세요</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>&apos;%1&apos;이(가) 더 이상 없어 이름 바꾸기를 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>&apos;%1&apos;이(가) 더 이상 없어 이름 바꾸기를 다시 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>원래 이름 &apos;%1&apos;을(를) 이미 사용 중이어서 이름 바꾸기를 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>이름 &apos;%1&apos;을(를) 이미 사용 중이어서 이름 바꾸기를 다시 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>이름을 바꾸지 못했습니다: 파일이 사용 중일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>규칙 편집</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>규칙 이름(예: 보고서)</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>이 규칙 사용</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>값이 작을수록 먼저 적용됩니다</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>새 태그…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>일치 방식:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>패턴:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>지정할 태그:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>규칙 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>패턴을 입력하세요.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>선택할 수 있는 태그가 아직 없습니다. 먼저 하나 만드세요.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>일치하는 파일을 세는 중…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>패턴을 입력하면 태그가 지정될 파일이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>사용할 수 있는 확장자가 없습니다: pdf,docx처럼 쉼표로 구분하세요.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>크기 범위에는 콜론이 정확히 하나 있어야 합니다(예: 100MB:1GB, 1GB:, :10KB).</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>콜론 양쪽 모두 올바른 크기(단위 B/KB/MB/GB/TB)가 아니므로 이 규칙은 어떤 파일과도 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>일수는 1 이상의 정수여야 합니다(예: 7 또는 30d). 이 규칙은 어떤 파일과도 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>알 수 없는 일치 방식이므로 이 규칙은 어떤 파일과도 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>일치하는 파일을 세지 못했습니다.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>지금 적용하면 태그가 지정될 파일이 없습니다.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>효과 없는 부분: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>지금 적용하면 파일 %Ln개에 태그가 지정됩니다(처음 %1개를 아래에 표시).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>지금 적용하면 파일 %Ln개에 태그가 지정됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>자동 태그 규칙</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>규칙은 우선순위가 작은 순서로 적용됩니다. 적용할 때는 규칙이 지정한 태그를 먼저 지운 뒤 다시 지정합니다. 검사가 끝난 뒤에도 자동으로 적용됩니다.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>일치 방식</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>지정할 태그</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>새 규칙…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>지금 적용</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>규칙 삭제</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>이 규칙을 삭제하시겠습니까? 파일에 지정된 태그는 지워지지 않습니다.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>규칙 적용</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>규칙 적용을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>규칙을 적용하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1. %2.</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>규칙 %Ln개를 적용했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>현재 규칙으로 지정된 태그는 모두 %Ln개입니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>라이브러리를 열지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>태그 지정</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>태그 변경을 실행 취소할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>태그 변경을 다시 실행할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>태그 지정</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>새 태그…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>새 태그</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>태그가 이미 있거나 만들지 못했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>선택한 파일 %n개의 태그를 지정합니다(선택하면 추가, 선택을 해제하면 제거).
규칙이 지정한 태그는 제거해도 다음에 규칙을 적용할 때 다시 지정됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>휴지통으로 이동한 것을 실행 취소할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>다음 항목은 복원하지 못해 아직 앱 휴지통에 있습니다:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>&apos;%1&apos;이(가) 더 이상 없어 휴지통으로 이동을 다시 실행할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>항목 %1/%Ln개를 앱 휴지통으로 이동했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>선택 항목 복원</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>영구적으로 삭제</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>원래 경로</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>삭제한 날짜</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>휴지통이 비어 있습니다. 목록에서 삭제한 파일은 먼저 여기로 옮겨지며 언제든지 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>복원할 폴더 선택</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>(되찾은 항목) %1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>항목 총 %n개. 삭제하면 앱 휴지통으로 옮겨질 뿐이며, 영구 삭제는 아래에서 확인해야 합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>항목 %n개를 복원하지 못했습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>선택한 항목 %n개를 영구적으로 삭제합니다. 이 작업은 되돌릴 수 없습니다.
계속하시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>항목 %n개를 영구적으로 삭제하지 못했습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>휴지통의 항목 %n개를 모두 영구적으로 삭제합니다. 이 작업은 되돌릴 수 없습니다.
계속하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UsnMonitor</name>
    <message>
        <source>无法监视目录 %1</source>
        <translation>폴더 %1을(를) 감시할 수 없습니다</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>볼륨 %1: USN 저널을 읽으려면 관리자 권한이 필요하므로 폴더 감시로 전환했습니다</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>볼륨 %1: USN 저널을 사용할 수 없어 폴더 감시로 전환했습니다</translation>
    </message>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>실시간 모니터링에서 라이브러리를 열지 못했습니다: %1</translation>
    </message>
</context>
</TS>
