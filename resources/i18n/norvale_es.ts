<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型不可用：输入和输出都应为张量</source>
        <translation>El modelo de clasificación no se puede usar: su entrada y su salida deben ser tensores</translation>
    </message>
    <message>
        <source>分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4</source>
        <translation>El modelo de clasificación no se puede usar: se necesita una entrada float de 1 × 3 × 224 × 224 y una salida con una puntuación float por clase (1 × 1000); el modelo recibe %1 %2 y devuelve %3 %4</translation>
    </message>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>Falta el modelo de clasificación (imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
</context>
<context>
    <name>CollectionDialog</name>
    <message>
        <source>编辑集合</source>
        <translation>Editar colección</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>集合名称，如：大体积旧图片</source>
        <translation>Nombre de la colección, p. ej. Imágenes grandes y antiguas</translation>
    </message>
    <message>
        <source>tag:图片 bigger:1MB</source>
        <translation>tag:fotos bigger:1MB</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>查询：</source>
        <translation>Consulta:</translation>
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
        <translation>Sintaxis de consulta (separada por espacios; deben cumplirse todas las condiciones):
  tag:fotos         tiene la etiqueta indicada
  ext:pdf           extensión del archivo
  name:*.docx       comodines en el nombre
  path:Descargas    la ruta contiene el texto
  bigger:100MB  smaller:1GB     filtrar por tamaño
  newer:7d  older:30d               filtrar por fecha de modificación
  cualquier otro texto se busca en el texto completo
Ejemplo: tag:fotos bigger:1MB older:30d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入查询。</source>
        <translation>Escriba una consulta.</translation>
    </message>
    <message>
        <source>请填写集合名称。</source>
        <translation>Escriba un nombre para la colección.</translation>
    </message>
    <message>
        <source>请填写查询。</source>
        <translation>Escriba una consulta.</translation>
    </message>
    <message numerus="yes">
        <source>当前匹配 %Ln 个文件。</source>
        <translation>
            <numerusform>Coincide %Ln archivo.</numerusform>
            <numerusform>Coinciden %Ln archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>文件</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>总大小</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>类型分布（按占用空间）</source>
        <translation>Distribución por tipo (según el espacio ocupado)</translation>
    </message>
    <message>
        <source>AI 分类 TOP</source>
        <translation>Principales categorías de IA</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Archivos duplicados</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Análisis de contenido</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>Clasificación por IA</translation>
    </message>
    <message>
        <source>索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。</source>
        <translation>Todavía no hay imágenes (jpg/png/bmp/webp/tif/gif, etc.) en el índice; no hay nada que analizar.</translation>
    </message>
    <message>
        <source>标签与整理</source>
        <translation>Etiquetas y organización</translation>
    </message>
    <message>
        <source>占用最大的文件 TOP 10</source>
        <translation>Los 10 archivos más grandes</translation>
    </message>
    <message>
        <source>暂无文件，请先添加位置并建立索引。</source>
        <translation>Todavía no hay archivos. Agregue primero una ubicación y cree el índice.</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(sin extensión)</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。</source>
        <translation>Todavía no hay resultados de la clasificación por IA. Tras un análisis de contenido, las imágenes se agruparán en categorías según los objetos reconocidos.</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>未发现</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。</source>
        <translation>No se encontraron archivos con la misma huella. Consulte los detalles en «Ver → Archivos duplicados».</translation>
    </message>
    <message>
        <source>按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Las posibles copias duplicadas (según su huella) ocupan %1 en total. Quitar los duplicados libera ese espacio (no se elimina ningún archivo automáticamente).</translation>
    </message>
    <message>
        <source>标签 %1 · 规则 %2 · 动态集合 %3</source>
        <translation>Etiquetas %1 · Reglas %2 · Colecciones dinámicas %3</translation>
    </message>
    <message>
        <source>暂无文件。</source>
        <translation>Todavía no hay archivos.</translation>
    </message>
    <message>
        <source>%1（.%2）</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>比对全部内容后未发现重复的文件。</source>
        <translation>No se encontraron archivos duplicados tras comparar los contenidos completos.</translation>
    </message>
    <message>
        <source>经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。</source>
        <translation>Las copias duplicadas confirmadas al comparar los contenidos completos ocupan %1 en total. Quitar los duplicados libera ese espacio (no se elimina ningún archivo automáticamente).</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组</source>
        <translation>
            <numerusform>%Ln grupo</numerusform>
            <numerusform>%Ln grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。</source>
        <translation>
            <numerusform>%Ln grupo más (unos %1 según la huella) es nuevo o cambió desde la comparación y aún no se ha comparado.</numerusform>
            <numerusform>%Ln grupos más (unos %1 según la huella) son nuevos o cambiaron desde la comparación y aún no se han comparado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组是同一文件的硬链接，删除不释放空间，未计入。</source>
        <translation>
            <numerusform>%Ln grupo consta de vínculos físicos a un mismo archivo. Eliminarlo no libera espacio, por lo que no se cuenta.</numerusform>
            <numerusform>%Ln grupos constan de vínculos físicos a un mismo archivo. Eliminarlos no libera espacio, por lo que no se cuentan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个 · %1</source>
        <translation>
            <numerusform>%Ln archivo · %1</numerusform>
            <numerusform>%Ln archivos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %Ln 个文件已打标签</source>
        <translation>
            <numerusform>%1 / %Ln archivo etiquetado</numerusform>
            <numerusform>%1 / %Ln archivos etiquetados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>无法打开数据库</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>初始化表结构失败：</source>
        <translation>Error al crear el esquema: </translation>
    </message>
    <message>
        <source>SQL 执行失败</source>
        <translation>Error al ejecutar SQL</translation>
    </message>
    <message>
        <source>准备语句失败</source>
        <translation>Error al preparar la instrucción</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>程序与代码</source>
        <translation>Programas y código</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Hojas de cálculo</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>可执行</source>
        <translation>Ejecutables</translation>
    </message>
    <message>
        <source>库文件</source>
        <translation>Bibliotecas de código</translation>
    </message>
    <message>
        <source>音视频</source>
        <translation>Audio y vídeo</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Accesos directos</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>自动归类：%1</source>
        <translation>Etiqueta automática: %1</translation>
    </message>
    <message>
        <source>无法移入回收站：%1</source>
        <translation>No se puede mover a la papelera: %1</translation>
    </message>
    <message>
        <source>程序的数据文件夹及其中的文件不能移入回收站：%1</source>
        <translation>La carpeta de datos de la aplicación y sus archivos no se pueden mover a la papelera: %1</translation>
    </message>
    <message>
        <source>回收站条目已损坏：%1</source>
        <translation>Entrada de la papelera dañada: %1</translation>
    </message>
    <message>
        <source>无法恢复 %1：原位置未知，请选择恢复到的文件夹</source>
        <translation>No se puede restaurar %1: se desconoce su ubicación original; elija una carpeta donde restaurarlo</translation>
    </message>
    <message>
        <source>无法恢复 %1：回收站中已没有这个项目</source>
        <translation>No se puede restaurar %1: el elemento ya no está en la papelera</translation>
    </message>
    <message>
        <source>无法恢复 %1：该位置已有同名项目</source>
        <translation>No se puede restaurar %1: ya hay un elemento con ese nombre en ese lugar</translation>
    </message>
    <message>
        <source>无法恢复 %1：无法创建文件夹</source>
        <translation>No se puede restaurar %1: no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>无法恢复 %1：</source>
        <translation>No se puede restaurar %1: </translation>
    </message>
    <message>
        <source>无法恢复 %1</source>
        <translation>No se puede restaurar %1</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：回收站文件夹不可写</source>
        <translation>No se puede eliminar definitivamente %1: la carpeta de la papelera es de solo lectura</translation>
    </message>
    <message>
        <source>未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）</source>
        <translation>No se pudo eliminar %1 por completo: quedan %2 elementos en la papelera que aún se pueden restaurar (%3)</translation>
    </message>
    <message>
        <source>无法彻底删除 %1：</source>
        <translation>No se puede eliminar definitivamente %1: </translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No hay suficiente espacio en disco</translation>
    </message>
    <message>
        <source>无法写入磁盘</source>
        <translation>No se puede escribir en el disco</translation>
    </message>
    <message>
        <source>复制结果与原文件不一致</source>
        <translation>La copia no coincide con el original</translation>
    </message>
    <message>
        <source>无法跨磁盘移动目录联接</source>
        <translation>Una unión de directorio no se puede mover a otra unidad</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>项目不存在：%1</source>
        <translation>El elemento no existe: %1</translation>
    </message>
    <message>
        <source>无法复制特殊文件：%1</source>
        <translation>No se puede copiar el archivo especial: %1</translation>
    </message>
    <message>
        <source>无法删除：%1</source>
        <translation>No se puede eliminar: %1</translation>
    </message>
</context>
<context>
    <name>DetailPane</name>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>文件不存在（索引可能过期）</source>
        <translation>El archivo no existe (puede que el índice esté desactualizado)</translation>
    </message>
    <message>
        <source>AI 标签</source>
        <translation>Etiquetas de IA</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>选择一个文件以查看详情</source>
        <translation>Seleccione un archivo para ver sus detalles</translation>
    </message>
</context>
<context>
    <name>DuplicateVerifier</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>No se pudo abrir la biblioteca: %1</translation>
    </message>
    <message>
        <source>无法记录重复文件的比对结果：%1</source>
        <translation>No se pudieron guardar los resultados de la comparación de duplicados: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>保留最新的（勾选其余）</source>
        <translation>Conservar el más reciente (marcar el resto)</translation>
    </message>
    <message>
        <source>保留最旧的（勾选其余）</source>
        <translation>Conservar el más antiguo (marcar el resto)</translation>
    </message>
    <message>
        <source>保留路径最浅的</source>
        <translation>Conservar la ruta menos profunda</translation>
    </message>
    <message>
        <source>保留路径最深的</source>
        <translation>Conservar la ruta más profunda</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Marcar automáticamente</translation>
    </message>
    <message>
        <source>按左侧保留策略自动勾选各组要删除的副本</source>
        <translation>Marca en cada grupo las copias que se eliminarán según el criterio de conservación de la izquierda</translation>
    </message>
    <message>
        <source>勾选各组重复</source>
        <translation>Marcar los duplicados de cada grupo</translation>
    </message>
    <message>
        <source>每组保留第一个，勾选其余副本</source>
        <translation>Conserva el primero de cada grupo y marca las demás copias</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>清除勾选</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>删除勾选项（移入回收站）</source>
        <translation>Eliminar los marcados (a la papelera)</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>无法勾选</source>
        <translation>No se puede marcar</translation>
    </message>
    <message>
        <source>每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。</source>
        <translation>Cada grupo debe conservar al menos un archivo. Para eliminar un grupo entero, confírmelo grupo por grupo.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先勾选要删除的重复副本。</source>
        <translation>Marque primero las copias duplicadas que desea eliminar.</translation>
    </message>
    <message>
        <source>删除确认</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>正在移入回收站…</source>
        <translation>Moviendo a la papelera…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>成功 %1 个，失败 %2 个：
%3</source>
        <translation>Correctos: %1, con errores: %2:
%3</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>部分失败</source>
        <translation>Error parcial</translation>
    </message>
    <message>
        <source>验证内容</source>
        <translation>Verificar contenido</translation>
    </message>
    <message>
        <source>在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止</source>
        <translation>Compara en segundo plano el contenido completo de cada grupo para confirmar las copias reales y reconocer los vínculos físicos; se puede detener en cualquier momento</translation>
    </message>
    <message>
        <source>正在比对内容…</source>
        <translation>Comparando contenidos…</translation>
    </message>
    <message>
        <source>  · 已比对全部内容，确认相同</source>
        <translation>  · contenido completo comparado, idéntico</translation>
    </message>
    <message>
        <source>  · 同一文件的硬链接，删除不释放空间</source>
        <translation>  · vínculos físicos a un mismo archivo, eliminarlos no libera espacio</translation>
    </message>
    <message>
        <source>  · 尚未比对全部内容</source>
        <translation>  · contenido completo aún sin comparar</translation>
    </message>
    <message>
        <source>%1（硬链接）</source>
        <translation>%1 (vínculo físico)</translation>
    </message>
    <message>
        <source>与本组第 %1 个文件是同一文件</source>
        <translation>El mismo archivo que el archivo %1 de este grupo</translation>
    </message>
    <message>
        <source>   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组</source>
        <translation>   |   confirmados %1 · sin comparar %2 · vínculos físicos %3</translation>
    </message>
    <message numerus="yes">
        <source>分组 #%1  （%Ln 个文件，可回收 %2）</source>
        <translation>
            <numerusform>Grupo n.º %1  (%Ln archivo, %2 recuperables)</numerusform>
            <numerusform>Grupo n.º %1  (%Ln archivos, %2 recuperables)</numerusform>
        </translation>
    </message>
    <message>
        <source>已加载 %1（向下滚动加载更多），可回收 %2   |   %3</source>
        <translation>Cargados: %1 (desplácese para ver más), %2 recuperables   |   %3</translation>
    </message>
    <message>
        <source>共 %1，可回收 %2   |   %3</source>
        <translation>%1, %2 recuperables   |   %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组重复文件</source>
        <translation>
            <numerusform>%Ln grupo de duplicados</numerusform>
            <numerusform>%Ln grupos de duplicados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已勾选 %Ln 个（%1）</source>
        <translation>
            <numerusform>%Ln marcado (%1)</numerusform>
            <numerusform>%Ln marcados (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将把 %Ln 个重复副本移入应用回收站，可随时恢复。
预计释放空间：%1

是否继续？</source>
        <translation>
            <numerusform>Se moverá %Ln copia duplicada a la papelera de la aplicación, desde donde se puede restaurar en cualquier momento.
Espacio que se liberará: %1

¿Desea continuar?</numerusform>
            <numerusform>Se moverán %Ln copias duplicadas a la papelera de la aplicación, desde donde se pueden restaurar en cualquier momento.
Espacio que se liberará: %1

¿Desea continuar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。</source>
        <translation>
            <numerusform>Cancelado: %Ln archivo movido a la papelera; los demás elementos marcados no se tocaron.</numerusform>
            <numerusform>Cancelado: %Ln archivos movidos a la papelera; los demás elementos marcados no se tocaron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入回收站 %Ln 个文件。</source>
        <translation>
            <numerusform>%Ln archivo movido a la papelera.</numerusform>
            <numerusform>%Ln archivos movidos a la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：
%1</source>
        <translation>
            <numerusform>El archivo siguiente (%Ln) tiene un contenido distinto de la copia conservada y no es una copia exacta; no se movió a la papelera y sigue marcado:
%1</numerusform>
            <numerusform>Los %Ln archivos siguientes tienen un contenido distinto de la copia conservada y no son copias exactas; no se movieron a la papelera y siguen marcados:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>删除（移入回收站）</source>
        <translation>Eliminar (a la papelera)</translation>
    </message>
    <message>
        <source>属性…</source>
        <translation>Propiedades…</translation>
    </message>
    <message>
        <source>打标签…</source>
        <translation>Etiquetar…</translation>
    </message>
    <message>
        <source>无法打开：%1</source>
        <translation>No se puede abrir: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>名称不能包含路径分隔符。</source>
        <translation>El nombre no puede contener separadores de ruta.</translation>
    </message>
    <message>
        <source>目标名称已存在。</source>
        <translation>El nombre de destino ya existe.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>No se pudo cambiar el nombre: puede que el archivo esté en uso.</translation>
    </message>
    <message>
        <source>已重命名</source>
        <translation>Nombre cambiado</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>该条目已不在文件库中：%1</source>
        <translation>Este elemento ya no está en la biblioteca: %1</translation>
    </message>
    <message>
        <source>设置标签</source>
        <translation>Asignar etiquetas</translation>
    </message>
    <message>
        <source>标签未能保存：%1</source>
        <translation>No se pudieron guardar las etiquetas: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 条路径</source>
        <translation>
            <numerusform>%n ruta copiada</numerusform>
            <numerusform>%n rutas copiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。
确定继续？</source>
        <translation>
            <numerusform>Se moverá %n elemento seleccionado a la papelera de la aplicación (en «Ver → Papelera» podrá restaurarlo o eliminarlo definitivamente).
¿Desea continuar?</numerusform>
            <numerusform>Los %n elementos seleccionados se moverán a la papelera de la aplicación (en «Ver → Papelera» podrá restaurarlos o eliminarlos definitivamente).
¿Desea continuar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln elemento movido a la papelera de la aplicación</numerusform>
            <numerusform>%1/%Ln elementos movidos a la papelera de la aplicación</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>名称不能包含以下字符：&lt; &gt; : &quot; | ? * 及控制字符。</source>
        <translation>El nombre no puede contener ninguno de los caracteres &lt; &gt; : &quot; | ? * ni caracteres de control.</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾。</source>
        <translation>El nombre no puede terminar en punto ni en espacio.</translation>
    </message>
    <message>
        <source>“%1”是系统保留的设备名称，不能用作文件名。</source>
        <translation>«%1» es un nombre de dispositivo reservado por el sistema y no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>“%1”已不在应用回收站中。</source>
        <translation>«%1» ya no está en la papelera de la aplicación.</translation>
    </message>
    <message>
        <source>“%1”处已有同名项目，恢复不会覆盖它。</source>
        <translation>Ya existe un elemento en «%1»; la restauración no lo sobrescribe.</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>文件属性</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>尚未进行内容分析（工具栏 → 内容分析）。</source>
        <translation>Todavía no se ha hecho el análisis de contenido (barra de herramientas → Análisis de contenido).</translation>
    </message>
    <message>
        <source>无 EXIF 数据</source>
        <translation>Sin datos EXIF</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>AI 分类</source>
        <translation>Clasificación por IA</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>OCR 文本</source>
        <translation>Texto OCR</translation>
    </message>
    <message>
        <source>尚未分析</source>
        <translation>Sin analizar</translation>
    </message>
    <message>
        <source>（无识别文本）</source>
        <translation>(no se reconoció texto)</translation>
    </message>
</context>
<context>
    <name>FileTableModel</name>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
    </message>
</context>
<context>
    <name>FileTypeDialog</name>
    <message>
        <source>文件类型配置</source>
        <translation>Configuración de tipos de archivo</translation>
    </message>
    <message>
        <source>类型分类（勾选父级 = 含子分类）</source>
        <translation>Categorías de tipos (marcar una categoría incluye sus subcategorías)</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>新建子分类</source>
        <translation>Nueva subcategoría</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>输入扩展名（如 jpg）后回车</source>
        <translation>Escriba una extensión (p. ej. jpg) y pulse Intro</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1（未归类文件）</source>
        <translation>%1 (archivos sin categoría)</translation>
    </message>
    <message>
        <source>「%1」为兜底分类：未归入任何类型的文件自动计入</source>
        <translation>«%1» es la categoría de reserva: los archivos que no coinciden con ningún tipo se cuentan aquí automáticamente</translation>
    </message>
    <message>
        <source>%1 的扩展名</source>
        <translation>Extensiones de %1</translation>
    </message>
    <message>
        <source>创建失败：名称可能与同级重复。</source>
        <translation>No se pudo crear: puede que el nombre ya exista en el mismo nivel.</translation>
    </message>
    <message>
        <source>分类名称：</source>
        <translation>Nombre de la categoría:</translation>
    </message>
    <message>
        <source>请先选择一个分类。</source>
        <translation>Seleccione primero una categoría.</translation>
    </message>
    <message>
        <source>子分类名称：</source>
        <translation>Nombre de la subcategoría:</translation>
    </message>
    <message>
        <source>新名称：</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>重命名失败：名称可能与同级重复。</source>
        <translation>No se pudo cambiar el nombre: puede que ya exista en el mismo nivel.</translation>
    </message>
    <message>
        <source>删除类型</source>
        <translation>Eliminar tipo</translation>
    </message>
    <message>
        <source>删除该分类？其子分类将提升到上一级。</source>
        <translation>¿Eliminar esta categoría? Sus subcategorías subirán un nivel.</translation>
    </message>
    <message>
        <source>删除失败。</source>
        <translation>No se pudo eliminar.</translation>
    </message>
    <message>
        <source>“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。</source>
        <translation>«%1» contiene un punto. La extensión de un archivo es solo la parte que sigue al último punto: escriba «%2».</translation>
    </message>
    <message>
        <source>保存扩展名失败。</source>
        <translation>No se pudieron guardar las extensiones.</translation>
    </message>
</context>
<context>
    <name>FolderExportRunner</name>
    <message>
        <source>选择导出到的位置</source>
        <translation>Elegir el destino de la exportación</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>目标位置重名过多，无法创建。</source>
        <translation>Demasiados conflictos de nombres en el destino; no se puede crear.</translation>
    </message>
    <message>
        <source>无法在目标位置创建文件夹：%1</source>
        <translation>No se puede crear la carpeta en el destino: %1</translation>
    </message>
    <message>
        <source>准备导出…</source>
        <translation>Preparando la exportación…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>导出已取消</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>已按虚拟结构复制：%1 成功，%2 失败。
原文件保持不动，未做任何移动或删除。
目标位置：%3</source>
        <translation>Copia según la estructura virtual: %1 correctos, %2 con errores.
Los archivos originales no se tocaron; no se movió ni se eliminó nada.
Destino: %3</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Error en la exportación: %1</translation>
    </message>
    <message numerus="yes">
        <source>已复制 %n 个条目后取消。
目标位置：%1</source>
        <translation>
            <numerusform>Cancelada después de copiar %n elemento.
Destino: %1</numerusform>
            <numerusform>Cancelada después de copiar %n elementos.
Destino: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>No se pudo abrir la biblioteca: %1</translation>
    </message>
</context>
<context>
    <name>NavDropHandler</name>
    <message>
        <source>加入虚拟文件夹失败</source>
        <translation>No se pudo agregar a la carpeta virtual</translation>
    </message>
    <message>
        <source>添加标签失败</source>
        <translation>No se pudo agregar la etiqueta</translation>
    </message>
    <message>
        <source>已移动虚拟文件夹</source>
        <translation>Carpeta virtual movida</translation>
    </message>
    <message>
        <source>移动虚拟文件夹</source>
        <translation>Mover carpeta virtual</translation>
    </message>
    <message>
        <source>无法移动：目标不能是自身或自身的子文件夹。</source>
        <translation>No se puede mover: el destino no puede ser la propia carpeta ni una de sus subcarpetas.</translation>
    </message>
    <message numerus="yes">
        <source>已加入虚拟文件夹：%Ln 个条目</source>
        <translation>
            <numerusform>Agregado a la carpeta virtual: %Ln elemento</numerusform>
            <numerusform>Agregados a la carpeta virtual: %Ln elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加标签：%Ln 个条目</source>
        <translation>
            <numerusform>Etiqueta agregada a %Ln elemento</numerusform>
            <numerusform>Etiqueta agregada a %Ln elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavOrganizer</name>
    <message>
        <source>重新索引</source>
        <translation>Volver a indexar</translation>
    </message>
    <message>
        <source>从库中移除</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>删除标签</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>删除集合</source>
        <translation>Eliminar colección</translation>
    </message>
    <message>
        <source>新建子文件夹…</source>
        <translation>Nueva subcarpeta…</translation>
    </message>
    <message>
        <source>导出到实际文件夹…</source>
        <translation>Exportar a una carpeta real…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>仅移除索引记录，不会删除磁盘上的任何文件。
确定移除该位置？</source>
        <translation>Solo se quitan los registros del índice; no se elimina ningún archivo del disco.
¿Quitar esta ubicación?</translation>
    </message>
    <message>
        <source>操作失败：%1</source>
        <translation>La operación falló: %1</translation>
    </message>
    <message>
        <source>重命名标签</source>
        <translation>Cambiar nombre de la etiqueta</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Nombre de la etiqueta:</translation>
    </message>
    <message>
        <source>失败：名称可能与现有标签重复。</source>
        <translation>Error: puede que ya exista una etiqueta con ese nombre.</translation>
    </message>
    <message>
        <source>将同时移除文件上的该标签；以它为目标的规则会失去目标标签。
确定删除“%1”？</source>
        <translation>La etiqueta también se quitará de los archivos, y las reglas que la tienen como destino se quedarán sin etiqueta de destino.
¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>新建集合</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>创建失败：%1</source>
        <translation>No se pudo crear: %1</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>仅删除集合定义，不会影响文件。
确定删除该集合？</source>
        <translation>Solo se elimina la definición de la colección; los archivos no se tocan.
¿Eliminar esta colección?</translation>
    </message>
    <message>
        <source>新建虚拟文件夹</source>
        <translation>Nueva carpeta virtual</translation>
    </message>
    <message>
        <source>子文件夹名称：</source>
        <translation>Nombre de la subcarpeta:</translation>
    </message>
    <message>
        <source>虚拟文件夹名称：</source>
        <translation>Nombre de la carpeta virtual:</translation>
    </message>
    <message>
        <source>失败：可能与同级名称重复。</source>
        <translation>Error: puede que el nombre ya exista en el mismo nivel.</translation>
    </message>
    <message>
        <source>已创建子文件夹「%1」</source>
        <translation>Subcarpeta «%1» creada</translation>
    </message>
    <message>
        <source>已创建虚拟文件夹「%1」</source>
        <translation>Carpeta virtual «%1» creada</translation>
    </message>
    <message>
        <source>重命名虚拟文件夹</source>
        <translation>Cambiar nombre de la carpeta virtual</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>删除虚拟文件夹</source>
        <translation>Eliminar carpeta virtual</translation>
    </message>
    <message>
        <source>仅删除虚拟组织关系，不会删除任何文件。
子文件夹将一并删除。
确定删除“%1”？</source>
        <translation>Solo se elimina la organización virtual; no se elimina ningún archivo.
También se eliminarán las subcarpetas.
¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）</source>
        <translation>(Todavía no hay carpetas virtuales. Haga clic en «＋ Nueva carpeta virtual…» a la izquierda para crear una.)</translation>
    </message>
</context>
<context>
    <name>NewTagPrompt</name>
    <message>
        <source>新建标签</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>标签名称：</source>
        <translation>Nombre de la etiqueta:</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>La etiqueta ya existe o no se pudo crear.</translation>
    </message>
</context>
<context>
    <name>Norvale</name>
    <message>
        <source>选择要加入库的位置</source>
        <translation>Elegir la ubicación que se agregará a la biblioteca</translation>
    </message>
    <message>
        <source>当前正在扫描，请先停止。</source>
        <translation>Hay una indexación en curso. Deténgala primero.</translation>
    </message>
    <message>
        <source>添加位置失败：%1</source>
        <translation>No se pudo agregar la ubicación: %1</translation>
    </message>
    <message>
        <source> · MFT 直读</source>
        <translation> · lectura directa de la MFT</translation>
    </message>
    <message>
        <source> · 递归扫描（以管理员运行可启用 MFT 直读）</source>
        <translation> · recorrido de carpetas (ejecute como administrador para leer directamente la MFT)</translation>
    </message>
    <message>
        <source>扫描失败</source>
        <translation>Error en la indexación</translation>
    </message>
    <message>
        <source>内容分析已开始…</source>
        <translation>Análisis de contenido iniciado…</translation>
    </message>
    <message>
        <source>内容分析 %1 / %2 · %3</source>
        <translation>Análisis de contenido %1 / %2 · %3</translation>
    </message>
    <message>
        <source>内容分析失败</source>
        <translation>Error en el análisis de contenido</translation>
    </message>
    <message>
        <source>实时监控已开启</source>
        <translation>Supervisión en tiempo real activada</translation>
    </message>
    <message>
        <source>实时监控已关闭</source>
        <translation>Supervisión en tiempo real desactivada</translation>
    </message>
    <message>
        <source>实时监控运行中（卷 %1）</source>
        <translation>Supervisión en tiempo real en curso (volúmenes %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4</source>
        <translation>Supervisión en tiempo real: nuevos %1 · modificados %2 · renombrados %3 · quitados %4</translation>
    </message>
    <message>
        <source>USN 日志断链，正在重建位置索引：%1</source>
        <translation>Diario USN interrumpido; se está reconstruyendo el índice de la ubicación: %1</translation>
    </message>
    <message>
        <source>  库</source>
        <translation>  Biblioteca</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>条目数</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>添加位置</source>
        <translation>Agregar ubicación</translation>
    </message>
    <message>
        <source>重建全部索引</source>
        <translation>Reconstruir todos los índices</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>管理规则</source>
        <translation>Administrar reglas</translation>
    </message>
    <message>
        <source>内容分析</source>
        <translation>Análisis de contenido</translation>
    </message>
    <message>
        <source>后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）</source>
        <translation>Extrae en segundo plano los datos EXIF de las imágenes, reconoce su texto con OCR y las clasifica con IA (solo etiqueta; no se modifica ningún archivo)</translation>
    </message>
    <message>
        <source>实时监控</source>
        <translation>Supervisión en tiempo real</translation>
    </message>
    <message>
        <source>通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件</source>
        <translation>Sincroniza el índice en tiempo real mediante el diario USN de NTFS (crear/modificar/cambiar nombre/eliminar) sin modificar ningún archivo</translation>
    </message>
    <message>
        <source>详情视图</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>中等图标</source>
        <translation>Iconos medianos</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>超大图标</source>
        <translation>Iconos muy grandes</translation>
    </message>
    <message>
        <source>切换文件列表显示方式</source>
        <translation>Cambiar la vista de la lista de archivos</translation>
    </message>
    <message>
        <source>搜索文件名或路径…</source>
        <translation>Buscar nombres de archivo o rutas…</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>仪表盘</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>重复文件</source>
        <translation>Archivos duplicados</translation>
    </message>
    <message>
        <source>虚拟文件系统总览</source>
        <translation>Vista general del sistema de archivos virtual</translation>
    </message>
    <message>
        <source>回收站</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>文件类型配置…</source>
        <translation>Configuración de tipos de archivo…</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>主题(&amp;H)</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>浅色风格</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色风格</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>自动内容分析(&amp;A)</source>
        <translation>Análisis de contenido &amp;automático</translation>
    </message>
    <message>
        <source>扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）</source>
        <translation>Ejecuta EXIF / OCR / clasificación por IA automáticamente tras la indexación y la supervisión (el botón de la barra de herramientas sigue funcionando en cualquier momento)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Norvale</source>
        <translation>Norvale</translation>
    </message>
    <message>
        <source>关于 %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。</source>
        <translation>Organización inteligente de archivos locales: indexación de discos completos, organización virtual (etiquetas / colecciones dinámicas / carpetas virtuales), análisis de contenido (EXIF / OCR / clasificación por IA).</translation>
    </message>
    <message>
        <source>所有数据仅保存在本机，离线可用。</source>
        <translation>Todos los datos se quedan en este equipo; funciona sin conexión.</translation>
    </message>
    <message>
        <source>本地库不可用</source>
        <translation>Biblioteca no disponible</translation>
    </message>
    <message>
        <source>文件 %1 · 总计 %2 · 库 %3</source>
        <translation>Archivos %1 · Total %2 · Biblioteca %3</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>整理方案</source>
        <translation>Plan de organización</translation>
    </message>
    <message>
        <source>最近修改</source>
        <translation>Modificados recientemente</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>＋ 配置文件类型…</source>
        <translation>＋ Configurar tipos de archivo…</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>＋ 新建标签…</source>
        <translation>＋ Nueva etiqueta…</translation>
    </message>
    <message>
        <source>集合</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>＋ 新建集合…</source>
        <translation>＋ Nueva colección…</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>＋ 添加位置…</source>
        <translation>＋ Agregar ubicación…</translation>
    </message>
    <message>
        <source>动态集合：%1</source>
        <translation>Colección dinámica: %1</translation>
    </message>
    <message>
        <source>%1（离线）</source>
        <translation>%1 (sin conexión)</translation>
    </message>
    <message>
        <source>%1
离线：当前无法读取，已保留它的全部文件记录</source>
        <translation>%1
Sin conexión: ahora no se puede leer; se conservan todos sus registros de archivos</translation>
    </message>
    <message>
        <source>虚拟文件系统</source>
        <translation>Sistema de archivos virtual</translation>
    </message>
    <message>
        <source>点击查看整个虚拟文件系统总览</source>
        <translation>Haga clic para ver todo el sistema de archivos virtual</translation>
    </message>
    <message>
        <source>＋ 新建虚拟文件夹…</source>
        <translation>＋ Nueva carpeta virtual…</translation>
    </message>
    <message>
        <source>无法打开本地库：
%1

路径：%2</source>
        <translation>No se puede abrir la biblioteca:
%1

Ruta: %2</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>已切换深色主题</source>
        <translation>Tema oscuro activado</translation>
    </message>
    <message>
        <source>已切换浅色主题</source>
        <translation>Tema claro activado</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>语言已切换为 %1，重启应用后生效。</source>
        <translation>Idioma cambiado a %1. Reinicie la aplicación para aplicar el cambio.</translation>
    </message>
    <message>
        <source>已开启自动内容分析</source>
        <translation>Análisis de contenido automático activado</translation>
    </message>
    <message>
        <source>已关闭自动内容分析</source>
        <translation>Análisis de contenido automático desactivado</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>No se pudieron aplicar las reglas: %1</translation>
    </message>
    <message>
        <source>正在扫描、分析或比对，请等它结束或停止后再比对重复文件。</source>
        <translation>Hay una indexación, un análisis o una comparación en curso; espere a que termine o deténgalo antes de comparar duplicados.</translation>
    </message>
    <message>
        <source>正在后台比对重复文件的全部内容…</source>
        <translation>Comparando en segundo plano el contenido completo de los archivos duplicados…</translation>
    </message>
    <message>
        <source>重复文件比对失败</source>
        <translation>Error en la comparación de duplicados</translation>
    </message>
    <message>
        <source>还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。</source>
        <translation>Aún no hay carpetas virtuales. Cree una en «Sistema de archivos virtual» a la izquierda y arrastre archivos a ella.</translation>
    </message>
    <message>
        <source>回收站是空的。</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>没有发现重复文件。</source>
        <translation>No se encontraron archivos duplicados.</translation>
    </message>
    <message>
        <source>这里没有文件。</source>
        <translation>Aquí no hay archivos.</translation>
    </message>
    <message>
        <source>没有与“%1”匹配的文件。</source>
        <translation>Ningún archivo coincide con «%1».</translation>
    </message>
    <message>
        <source>没有文件符合这个集合的条件。</source>
        <translation>Ningún archivo cumple las condiciones de esta colección.</translation>
    </message>
    <message>
        <source>库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。</source>
        <translation>La biblioteca aún no tiene archivos. Haga clic en «Añadir ubicación» y elija una carpeta; cuando esté indexada, sus archivos aparecerán aquí.</translation>
    </message>
    <message numerus="yes">
        <source>已索引 %Ln 个文件（%1）· %2</source>
        <translation>
            <numerusform>%Ln archivo indexado (%1) · %2</numerusform>
            <numerusform>%Ln archivos indexados (%1) · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>索引完成：%Ln 个文件，用时 %1 秒</source>
        <translation>
            <numerusform>Indexación completada: %Ln archivo en %1 segundos</numerusform>
            <numerusform>Indexación completada: %Ln archivos en %1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（%Ln 个文件读取失败）</source>
        <translation>
            <numerusform>(%Ln archivo no se pudo leer)</numerusform>
            <numerusform>(%Ln archivos no se pudieron leer)</numerusform>
        </translation>
    </message>
    <message>
        <source>内容分析完成：%1 · %2 · 用时 %3 秒</source>
        <translation>Análisis de contenido completado: %1 · %2 · %3 segundos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln 个文件</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OCR 识别 %Ln 行</source>
        <translation>
            <numerusform>%Ln línea reconocida por OCR</numerusform>
            <numerusform>%Ln líneas reconocidas por OCR</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>比对重复文件 %1 / %Ln 组 · %2</source>
        <translation>
            <numerusform>Comparando duplicados: grupo %1 / %Ln · %2</numerusform>
            <numerusform>Comparando duplicados: grupo %1 / %Ln · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。</source>
        <translation>
            <numerusform>Comparación de duplicados detenida: %Ln grupo comparado en esta ejecución; su resultado se guardó.</numerusform>
            <numerusform>Comparación de duplicados detenida: %Ln grupos comparados en esta ejecución; sus resultados se guardaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒</source>
        <translation>Comparación de duplicados completada: %1 · %2 · %3 · %4 segundos</translation>
    </message>
    <message numerus="yes">
        <source>确认 %Ln 组重复</source>
        <translation>
            <numerusform>%Ln grupo confirmado</numerusform>
            <numerusform>%Ln grupos confirmados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln 组为硬链接</source>
        <translation>
            <numerusform>%Ln grupo de vínculos físicos</numerusform>
            <numerusform>%Ln grupos de vínculos físicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次比对 %Ln 组</source>
        <translation>
            <numerusform>%Ln grupo comparado en esta ejecución</numerusform>
            <numerusform>%Ln grupos comparados en esta ejecución</numerusform>
        </translation>
    </message>
    <message>
        <source>规则标签已更新：%1，%2</source>
        <translation>Etiquetas de reglas actualizadas: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln regla aplicada</numerusform>
            <numerusform>%Ln reglas aplicadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>赋值 %Ln 个标签</source>
        <translation>
            <numerusform>%Ln etiqueta asignada</numerusform>
            <numerusform>%Ln etiquetas asignadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>搜索“%1”：找到 %Ln 个文件</source>
        <translation>
            <numerusform>Búsqueda «%1»: %Ln archivo encontrado</numerusform>
            <numerusform>Búsqueda «%1»: %Ln archivos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>集合“%1”：%Ln 个文件</source>
        <translation>
            <numerusform>Colección «%1»: %Ln archivo</numerusform>
            <numerusform>Colección «%1»: %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近修改的 %Ln 个文件</source>
        <translation>
            <numerusform>%Ln archivo modificado recientemente</numerusform>
            <numerusform>%Ln archivos modificados recientemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>Faltan los archivos del modelo (PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <source>方案维度</source>
        <translation>Criterio del plan</translation>
    </message>
    <message>
        <source>按类型归档</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>按标签归档</source>
        <translation>Por etiqueta</translation>
    </message>
    <message>
        <source>按 AI 分类归档</source>
        <translation>Por categoría de IA</translation>
    </message>
    <message>
        <source>按修改年份归档</source>
        <translation>Por año de modificación</translation>
    </message>
    <message>
        <source>虚拟目录</source>
        <translation>Carpeta virtual</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。</source>
        <translation>El plan de organización es solo una vista previa virtual para explorar los archivos; no mueve, no cambia el nombre ni elimina ningún archivo. La organización real se hace con etiquetas y colecciones dinámicas.</translation>
    </message>
    <message>
        <source>暂无文件，请先建立索引</source>
        <translation>Todavía no hay archivos. Cree primero el índice.</translation>
    </message>
    <message>
        <source>暂无标签，可在规则或右键菜单中创建</source>
        <translation>Todavía no hay etiquetas. Créelas en las reglas o en el menú contextual</translation>
    </message>
    <message>
        <source>尚无 AI 分类结果，先运行“内容分析”</source>
        <translation>Todavía no hay resultados de la clasificación por IA. Ejecute primero un análisis de contenido</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）</source>
        <translation>
            <numerusform>%Ln grupo en el plan. Haga clic en un nodo para ver sus archivos (500 como máximo)</numerusform>
            <numerusform>%Ln grupos en el plan. Haga clic en un nodo para ver sus archivos (500 como máximo)</numerusform>
        </translation>
    </message>
    <message>
        <source>选择左侧的分组，查看其中的文件。</source>
        <translation>Seleccione un grupo a la izquierda para ver sus archivos.</translation>
    </message>
    <message>
        <source>暂无文件类型，可在“文件类型配置”中添加</source>
        <translation>Aún no hay tipos de archivo. Añádalos en la configuración de tipos de archivo</translation>
    </message>
</context>
<context>
    <name>RenameCommand</name>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法撤销重命名。</source>
        <translation>«%1» ya no existe; no se puede deshacer el cambio de nombre.</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做重命名。</source>
        <translation>«%1» ya no existe; no se puede rehacer el cambio de nombre.</translation>
    </message>
    <message>
        <source>原名称“%1”已被占用，无法撤销重命名。</source>
        <translation>El nombre anterior «%1» ya está en uso; no se puede deshacer el cambio de nombre.</translation>
    </message>
    <message>
        <source>名称“%1”已被占用，无法重做重命名。</source>
        <translation>El nombre «%1» ya está en uso; no se puede rehacer el cambio de nombre.</translation>
    </message>
    <message>
        <source>重命名失败：文件可能被占用。</source>
        <translation>No se pudo cambiar el nombre: puede que el archivo esté en uso.</translation>
    </message>
</context>
<context>
    <name>RuleEditDialog</name>
    <message>
        <source>编辑规则</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>新建规则</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>规则名称，如：报告类文档</source>
        <translation>Nombre de la regla, p. ej. Informes</translation>
    </message>
    <message>
        <source>启用该规则</source>
        <translation>Activar esta regla</translation>
    </message>
    <message>
        <source>数值越小越先应用</source>
        <translation>Los valores más bajos se aplican primero</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Nueva etiqueta…</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>优先级：</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>匹配方式：</source>
        <translation>Tipo de coincidencia:</translation>
    </message>
    <message>
        <source>匹配模式：</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>目标标签：</source>
        <translation>Etiqueta de destino:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请填写规则名称。</source>
        <translation>Escriba un nombre para la regla.</translation>
    </message>
    <message>
        <source>请填写匹配模式。</source>
        <translation>Escriba un patrón.</translation>
    </message>
    <message>
        <source>还没有可选的标签，请先新建一个。</source>
        <translation>Todavía no hay etiquetas. Cree una primero.</translation>
    </message>
    <message>
        <source>正在统计匹配的文件…</source>
        <translation>Contando los archivos que coinciden…</translation>
    </message>
    <message>
        <source>填写匹配模式后，这里会显示将被标记的文件。</source>
        <translation>Escriba un patrón para ver los archivos que recibirían la etiqueta.</translation>
    </message>
    <message>
        <source>没有可用的扩展名：请用逗号分隔，如 pdf,docx。</source>
        <translation>No hay ninguna extensión válida: sepárelas con comas, p. ej. pdf,docx.</translation>
    </message>
    <message>
        <source>大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。</source>
        <translation>Un intervalo de tamaños necesita exactamente dos puntos, p. ej. 100MB:1GB, 1GB: o :10KB.</translation>
    </message>
    <message>
        <source>冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。</source>
        <translation>Ningún lado de los dos puntos es un tamaño válido (unidades B/KB/MB/GB/TB); esta regla no coincide con ningún archivo.</translation>
    </message>
    <message>
        <source>天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。</source>
        <translation>El número de días debe ser un entero mayor o igual que 1, p. ej. 7 o 30d; esta regla no coincide con ningún archivo.</translation>
    </message>
    <message>
        <source>未知的匹配方式，该规则不会匹配任何文件。</source>
        <translation>Tipo de coincidencia desconocido; esta regla no coincide con ningún archivo.</translation>
    </message>
    <message>
        <source>无法统计匹配的文件。</source>
        <translation>No se pudieron contar los archivos que coinciden.</translation>
    </message>
    <message>
        <source>现在应用不会标记任何文件。</source>
        <translation>Si se aplicara ahora, no etiquetaría ningún archivo.</translation>
    </message>
    <message>
        <source>不起作用的部分：%1</source>
        <translation>Partes sin efecto: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件（下面列出前 %1 个）。</source>
        <translation>
            <numerusform>Si se aplicara ahora, etiquetaría %Ln archivo (abajo se muestran los %1 primeros).</numerusform>
            <numerusform>Si se aplicara ahora, etiquetaría %Ln archivos (abajo se muestran los %1 primeros).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>现在应用将标记 %Ln 个文件。</source>
        <translation>
            <numerusform>Si se aplicara ahora, etiquetaría %Ln archivo.</numerusform>
            <numerusform>Si se aplicara ahora, etiquetaría %Ln archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>自动打标签规则</source>
        <translation>Reglas de etiquetado automático</translation>
    </message>
    <message>
        <source>按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。</source>
        <translation>Las reglas se aplican por orden de prioridad ascendente. Al aplicarlas, primero se quitan las etiquetas puestas por reglas y luego se vuelven a poner. También se aplican tras cada indexación.</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>匹配方式</source>
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>目标标签</source>
        <translation>Etiqueta de destino</translation>
    </message>
    <message>
        <source>优先级</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>新建规则…</source>
        <translation>Nueva regla…</translation>
    </message>
    <message>
        <source>编辑…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>立即应用</source>
        <translation>Aplicar ahora</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>确定删除该规则？文件上的标签不会被删除。</source>
        <translation>¿Eliminar esta regla? Las etiquetas que ya tienen los archivos no se quitarán.</translation>
    </message>
    <message>
        <source>应用规则</source>
        <translation>Aplicar reglas</translation>
    </message>
    <message>
        <source>规则运行未能开始。</source>
        <translation>No se pudo iniciar la aplicación de las reglas.</translation>
    </message>
    <message>
        <source>规则应用失败：%1</source>
        <translation>No se pudieron aplicar las reglas: %1</translation>
    </message>
    <message>
        <source>%1，%2。</source>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>已应用 %Ln 条规则</source>
        <translation>
            <numerusform>%Ln regla aplicada</numerusform>
            <numerusform>%Ln reglas aplicadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>当前规则标签共 %Ln 处</source>
        <translation>
            <numerusform>ahora hay %Ln etiqueta puesta por reglas en total</numerusform>
            <numerusform>ahora hay %Ln etiquetas puestas por reglas en total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>No se pudo abrir la biblioteca: %1</translation>
    </message>
</context>
<context>
    <name>TagCommand</name>
    <message>
        <source>设置标签</source>
        <translation>Asignar etiquetas</translation>
    </message>
    <message>
        <source>无法撤销标签更改：%1</source>
        <translation>No se puede deshacer el cambio de etiquetas: %1</translation>
    </message>
    <message>
        <source>无法重做标签更改：%1</source>
        <translation>No se puede rehacer el cambio de etiquetas: %1</translation>
    </message>
</context>
<context>
    <name>TagSelectDialog</name>
    <message>
        <source>设置标签</source>
        <translation>Asignar etiquetas</translation>
    </message>
    <message>
        <source>新建标签…</source>
        <translation>Nueva etiqueta…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>标签已存在或创建失败。</source>
        <translation>La etiqueta ya existe o no se pudo crear.</translation>
    </message>
    <message numerus="yes">
        <source>为选中的 %n 个文件设置标签（勾选添加，取消移除）。
规则自动打的标签被移除后，会在下次应用规则时恢复。</source>
        <translation>
            <numerusform>Asignar etiquetas a %n archivo seleccionado (marque para agregar, desmarque para quitar).
Las etiquetas puestas por reglas volverán la próxima vez que se apliquen las reglas.</numerusform>
            <numerusform>Asignar etiquetas a los %n archivos seleccionados (marque para agregar, desmarque para quitar).
Las etiquetas puestas por reglas volverán la próxima vez que se apliquen las reglas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>移入回收站</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>无法撤销移入回收站：%1</source>
        <translation>No se puede deshacer el traslado a la papelera: %1</translation>
    </message>
    <message>
        <source>以下条目未能从应用回收站恢复，仍在回收站中：
%1</source>
        <translation>Estos elementos no se pudieron restaurar y siguen en la papelera de la aplicación:
%1</translation>
    </message>
    <message>
        <source>“%1”已不存在，无法重做移入回收站。</source>
        <translation>«%1» ya no existe; no se puede rehacer el traslado a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>已移入应用回收站 %1/%Ln 个条目</source>
        <translation>
            <numerusform>%1/%Ln elemento movido a la papelera de la aplicación</numerusform>
            <numerusform>%1/%Ln elementos movidos a la papelera de la aplicación</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashView</name>
    <message>
        <source>恢复选中</source>
        <translation>Restaurar selección</translation>
    </message>
    <message>
        <source>彻底删除</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>清空回收站</source>
        <translation>Vaciar papelera</translation>
    </message>
    <message>
        <source>原路径</source>
        <translation>Ruta original</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>删除时间</source>
        <translation>Fecha de eliminación</translation>
    </message>
    <message>
        <source>回收站为空。列表中删除的文件会先移到这里，可随时恢复。</source>
        <translation>La papelera está vacía. Los archivos eliminados en las listas llegan primero aquí y se pueden restaurar en cualquier momento.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>选择恢复到的文件夹</source>
        <translation>Elegir la carpeta donde restaurar</translation>
    </message>
    <message>
        <source>（找回的项目）%1</source>
        <translation>(recuperado) %1</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。</source>
        <translation>
            <numerusform>%n elemento en total. Eliminar solo lo mueve a la papelera de la aplicación; la eliminación definitiva se confirma abajo.</numerusform>
            <numerusform>%n elementos en total. Eliminar solo los mueve a la papelera de la aplicación; la eliminación definitiva se confirma abajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目恢复失败：</source>
        <translation>
            <numerusform>No se pudo restaurar %n elemento:</numerusform>
            <numerusform>No se pudieron restaurar %n elementos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除所选 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>Se eliminará definitivamente %n elemento seleccionado. Esta acción no se puede deshacer.
¿Desea continuar?</numerusform>
            <numerusform>Los %n elementos seleccionados se eliminarán definitivamente. Esta acción no se puede deshacer.
¿Desea continuar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个条目未能彻底删除：</source>
        <translation>
            <numerusform>No se pudo eliminar definitivamente %n elemento:</numerusform>
            <numerusform>No se pudieron eliminar definitivamente %n elementos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将永久删除回收站中的全部 %n 个条目，此操作不可恢复。
确定继续？</source>
        <translation>
            <numerusform>Se eliminará definitivamente %n elemento de la papelera. Esta acción no se puede deshacer.
¿Desea continuar?</numerusform>
            <numerusform>Los %n elementos de la papelera se eliminarán definitivamente. Esta acción no se puede deshacer.
¿Desea continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UsnMonitor</name>
    <message>
        <source>无法监视目录 %1</source>
        <translation>No se puede supervisar la carpeta %1</translation>
    </message>
    <message>
        <source>卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视</source>
        <translation>Volumen %1: se necesitan permisos de administrador para leer el diario USN; se supervisarán las carpetas en su lugar</translation>
    </message>
    <message>
        <source>卷 %1: 的 USN 日志不可用，已自动回退为目录监视</source>
        <translation>Volumen %1: el diario USN no está disponible; se supervisarán las carpetas en su lugar</translation>
    </message>
    <message>
        <source>实时监控打开本地库失败：%1</source>
        <translation>La supervisión en tiempo real no pudo abrir la biblioteca: %1</translation>
    </message>
</context>
</TS>
