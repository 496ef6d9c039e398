# Spanish texts of the interface (see fill.py). Terms as Spanish file managers
# use them: Papelera, etiqueta, carpeta, Propiedades, ubicación, biblioteca.
T = {
    # Classifier
    "分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）":
        "Falta el modelo de clasificación (imagenet_cls.onnx / imagenet_labels.txt)",
    "分类模型不可用：输入和输出都应为张量":
        "El modelo de clasificación no se puede usar: su entrada y su salida deben ser tensores",
    "分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），模型的输入为 %1 %2，输出为 %3 %4":
        "El modelo de clasificación no se puede usar: se necesita una entrada float de 1 × 3 × 224 × 224 y una "
        "salida con una puntuación float por clase (1 × 1000); el modelo recibe %1 %2 y devuelve %3 %4",

    # CollectionDialog
    "编辑集合": "Editar colección",
    "新建集合": "Nueva colección",
    "集合名称，如：大体积旧图片": "Nombre de la colección, p. ej. Imágenes grandes y antiguas",
    "tag:图片 bigger:1MB": "tag:fotos bigger:1MB",
    "名称：": "Nombre:",
    "查询：": "Consulta:",
    "查询语法（空格分隔，条件之间为 AND）：\n  tag:图片          拥有指定标签\n  ext:pdf           扩展名\n  name:*.docx       文件名通配符\n  path:下载         路径包含子串\n  bigger:100MB  smaller:1GB     按大小过滤\n  newer:7d  older:30d               按修改时间过滤\n  其他文本按全文搜索匹配\n示例：tag:图片 bigger:1MB older:30d":
        "Sintaxis de consulta (separada por espacios; deben cumplirse todas las condiciones):\n"
        "  tag:fotos         tiene la etiqueta indicada\n"
        "  ext:pdf           extensión del archivo\n"
        "  name:*.docx       comodines en el nombre\n"
        "  path:Descargas    la ruta contiene el texto\n"
        "  bigger:100MB  smaller:1GB     filtrar por tamaño\n"
        "  newer:7d  older:30d               filtrar por fecha de modificación\n"
        "  cualquier otro texto se busca en el texto completo\n"
        "Ejemplo: tag:fotos bigger:1MB older:30d",
    "确定": "Aceptar",
    "取消": "Cancelar",
    "请输入查询。": "Escriba una consulta.",
    "请填写集合名称。": "Escriba un nombre para la colección.",
    "请填写查询。": "Escriba una consulta.",

    # DashboardView
    "文件": "Archivo",
    ("DashboardView", "文件"): "Archivos",
    "总大小": "Tamaño total",
    "目录": "Carpetas",
    "位置": "Ubicaciones",
    "类型分布（按占用空间）": "Distribución por tipo (según el espacio ocupado)",
    "AI 分类 TOP": "Principales categorías de IA",
    "重复文件": "Archivos duplicados",
    "内容分析": "Análisis de contenido",
    "AI 分类": "Clasificación por IA",
    "索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。":
        "Todavía no hay imágenes (jpg/png/bmp/webp/tif/gif, etc.) en el índice; no hay nada que analizar.",
    "标签与整理": "Etiquetas y organización",
    "占用最大的文件 TOP 10": "Los 10 archivos más grandes",
    "暂无文件，请先添加位置并建立索引。":
        "Todavía no hay archivos. Agregue primero una ubicación y cree el índice.",
    "（无扩展名）": "(sin extensión)",
    "尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。":
        "Todavía no hay resultados de la clasificación por IA. Tras un análisis de contenido, las imágenes se "
        "agruparán en categorías según los objetos reconocidos.",
    "%1 次": "%1 veces",
    "未发现": "Ninguno",
    "未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。":
        "No se encontraron archivos con la misma huella. Consulte los detalles en «Ver → Archivos duplicados».",
    "按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Las posibles copias duplicadas (según su huella) ocupan %1 en total. Quitar los duplicados libera ese "
        "espacio (no se elimina ningún archivo automáticamente).",
    "标签 %1 · 规则 %2 · 动态集合 %3": "Etiquetas %1 · Reglas %2 · Colecciones dinámicas %3",
    "暂无文件。": "Todavía no hay archivos.",
    "%1（.%2）": "%1 (.%2)",

    # Database
    "无法移入回收站：%1": "No se puede mover a la papelera: %1",
    "无法打开数据库": "No se puede abrir la base de datos",
    "SQL 执行失败": "Error al ejecutar SQL",
    "初始化表结构失败：": "Error al crear el esquema: ",
    "准备语句失败": "Error al preparar la instrucción",
    "自动归类：%1": "Etiqueta automática: %1",
    "文档": "Documentos",
    "表格": "Hojas de cálculo",
    "演示": "Presentaciones",
    "图表": "Diagramas",
    "代码": "Código",
    "脚本": "Scripts",
    "可执行": "Ejecutables",
    "库文件": "Bibliotecas de código",
    "图片": "Imágenes",
    ("DetailPane", "图片"): "Imagen",
    "音视频": "Audio y vídeo",
    "视频": "Vídeos",
    "音频": "Audio",
    "压缩包": "Archivos comprimidos",
    "数据库": "Bases de datos",
    "邮件": "Correo electrónico",
    "Windows": "Windows",
    "快捷方式": "Accesos directos",
    "字体": "Fuentes",
    "程序与代码": "Programas y código",
    "其他": "Otros",

    # DetailPane
    "名称": "Nombre",
    "类型": "Tipo",
    "文件夹": "Carpeta",
    "大小": "Tamaño",
    "修改时间": "Modificado",
    "路径": "Ruta",
    "标签": "Etiquetas",
    "文件不存在（索引可能过期）": "El archivo no existe (puede que el índice esté desactualizado)",
    "AI 标签": "Etiquetas de IA",

    # DuplicatesView
    "保留最新的（勾选其余）": "Conservar el más reciente (marcar el resto)",
    "保留最旧的（勾选其余）": "Conservar el más antiguo (marcar el resto)",
    "保留路径最浅的": "Conservar la ruta menos profunda",
    "保留路径最深的": "Conservar la ruta más profunda",
    "自动选择": "Marcar automáticamente",
    "按左侧保留策略自动勾选各组要删除的副本":
        "Marca en cada grupo las copias que se eliminarán según el criterio de conservación de la izquierda",
    "勾选各组重复": "Marcar los duplicados de cada grupo",
    "每组保留第一个，勾选其余副本": "Conserva el primero de cada grupo y marca las demás copias",
    "反选": "Invertir selección",
    "清除勾选": "Desmarcar todo",
    "删除勾选项（移入回收站）": "Eliminar los marcados (a la papelera)",
    "文件名": "Nombre de archivo",
    "无法勾选": "No se puede marcar",
    "每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。":
        "Cada grupo debe conservar al menos un archivo. Para eliminar un grupo entero, confírmelo grupo por "
        "grupo.",
    "提示": "Aviso",
    "请先勾选要删除的重复副本。": "Marque primero las copias duplicadas que desea eliminar.",
    "删除确认": "Confirmar eliminación",
    "正在移入回收站…": "Moviendo a la papelera…",
    "成功 %1 个，失败 %2 个：\n%3": "Correctos: %1, con errores: %2:\n%3",
    "完成": "Listo",
    "部分失败": "Error parcial",
    "已取消": "Cancelado",

    # FileActions
    "打开": "Abrir",
    "打开所在文件夹": "Abrir la carpeta contenedora",
    "复制路径": "Copiar ruta",
    "重命名…": "Cambiar nombre…",
    "删除（移入回收站）": "Eliminar (a la papelera)",
    "属性…": "Propiedades…",
    "打标签…": "Etiquetar…",
    "无法打开：%1": "No se puede abrir: %1",
    "重命名": "Cambiar nombre",
    "新名称：": "Nombre nuevo:",
    "名称不能包含路径分隔符。": "El nombre no puede contener separadores de ruta.",
    "目标名称已存在。": "El nombre de destino ya existe.",
    "重命名失败：文件可能被占用。": "No se pudo cambiar el nombre: puede que el archivo esté en uso.",
    "已重命名": "Nombre cambiado",
    "删除": "Eliminar",
    "该条目已不在文件库中：%1": "Este elemento ya no está en la biblioteca: %1",
    "设置标签": "Asignar etiquetas",
    "标签未能保存：%1": "No se pudieron guardar las etiquetas: %1",
    "撤销": "Deshacer",
    "重做": "Rehacer",
    "已撤销：%1": "Deshecho: %1",
    "已重做：%1": "Rehecho: %1",
    "撤销%1(&U)": "&Deshacer %1",
    "撤销(&U)": "&Deshacer",
    "重做%1(&R)": "&Rehacer %1",
    "重做(&R)": "&Rehacer",

    # FileOperations
    "名称不能包含以下字符：< > : \" | ? * 及控制字符。":
        "El nombre no puede contener ninguno de los caracteres < > : \" | ? * ni caracteres de control.",
    "名称不能以点或空格结尾。": "El nombre no puede terminar en punto ni en espacio.",
    "“%1”是系统保留的设备名称，不能用作文件名。":
        "«%1» es un nombre de dispositivo reservado por el sistema y no se puede usar como nombre de archivo.",
    "“%1”已不在应用回收站中。": "«%1» ya no está en la papelera de la aplicación.",
    "“%1”处已有同名项目，恢复不会覆盖它。": "Ya existe un elemento en «%1»; la restauración no lo sobrescribe.",

    # FilePropertiesDialog
    "文件属性": "Propiedades del archivo",
    "尚未进行内容分析（工具栏 → 内容分析）。":
        "Todavía no se ha hecho el análisis de contenido (barra de herramientas → Análisis de contenido).",
    "无 EXIF 数据": "Sin datos EXIF",
    "设备": "Dispositivo",
    "拍摄时间": "Fecha de captura",
    "尺寸": "Dimensiones",
    "方向": "Orientación",
    "无": "Ninguna",
    "、": ", ",
    "OCR 文本": "Texto OCR",
    "尚未分析": "Sin analizar",
    "（无识别文本）": "(no se reconoció texto)",

    # FileTypeDialog
    "文件类型配置": "Configuración de tipos de archivo",
    "类型分类（勾选父级 = 含子分类）": "Categorías de tipos (marcar una categoría incluye sus subcategorías)",
    "新建分类": "Nueva categoría",
    "新建子分类": "Nueva subcategoría",
    "扩展名": "Extensión",
    "输入扩展名（如 jpg）后回车": "Escriba una extensión (p. ej. jpg) y pulse Intro",
    "添加": "Agregar",
    "删除所选": "Eliminar selección",
    "关闭": "Cerrar",
    "%1（未归类文件）": "%1 (archivos sin categoría)",
    "「%1」为兜底分类：未归入任何类型的文件自动计入":
        "«%1» es la categoría de reserva: los archivos que no coinciden con ningún tipo se cuentan aquí "
        "automáticamente",
    "%1 的扩展名": "Extensiones de %1",
    "创建失败：名称可能与同级重复。": "No se pudo crear: puede que el nombre ya exista en el mismo nivel.",
    "分类名称：": "Nombre de la categoría:",
    "请先选择一个分类。": "Seleccione primero una categoría.",
    "子分类名称：": "Nombre de la subcategoría:",
    "重命名失败：名称可能与同级重复。":
        "No se pudo cambiar el nombre: puede que ya exista en el mismo nivel.",
    "删除类型": "Eliminar tipo",
    "删除该分类？其子分类将提升到上一级。": "¿Eliminar esta categoría? Sus subcategorías subirán un nivel.",
    "删除失败。": "No se pudo eliminar.",
    "“%1”含有点。文件的扩展名只是最后一个点之后的部分，请输入“%2”。":
        "«%1» contiene un punto. La extensión de un archivo es solo la parte que sigue al último punto: "
        "escriba «%2».",
    "保存扩展名失败。": "No se pudieron guardar las extensiones.",

    # FolderExportRunner
    "选择导出到的位置": "Elegir el destino de la exportación",
    "导出": "Exportar",
    "目标位置重名过多，无法创建。": "Demasiados conflictos de nombres en el destino; no se puede crear.",
    "无法在目标位置创建文件夹：%1": "No se puede crear la carpeta en el destino: %1",
    "准备导出…": "Preparando la exportación…",
    "导出已取消": "Exportación cancelada",
    "导出完成": "Exportación completada",
    "已按虚拟结构复制：%1 成功，%2 失败。\n原文件保持不动，未做任何移动或删除。\n目标位置：%3":
        "Copia según la estructura virtual: %1 correctos, %2 con errores.\nLos archivos originales no se "
        "tocaron; no se movió ni se eliminó nada.\nDestino: %3",
    "导出失败：%1": "Error en la exportación: %1",

    # MetadataWorker, Scanner
    "打开本地库失败：%1": "No se pudo abrir la biblioteca: %1",

    # NewTagPrompt
    "新建标签": "Nueva etiqueta",
    "标签名称：": "Nombre de la etiqueta:",
    "标签已存在或创建失败。": "La etiqueta ya existe o no se pudo crear.",

    # Norvale
    "选择要加入库的位置": "Elegir la ubicación que se agregará a la biblioteca",
    "当前正在扫描，请先停止。": "Hay una indexación en curso. Deténgala primero.",
    "添加位置失败：%1": "No se pudo agregar la ubicación: %1",
    " · MFT 直读": " · lectura directa de la MFT",
    " · 递归扫描（以管理员运行可启用 MFT 直读）":
        " · recorrido de carpetas (ejecute como administrador para leer directamente la MFT)",
    "扫描失败": "Error en la indexación",
    "内容分析已开始…": "Análisis de contenido iniciado…",
    "内容分析 %1 / %2 · %3": "Análisis de contenido %1 / %2 · %3",
    "内容分析失败": "Error en el análisis de contenido",
    "实时监控已开启": "Supervisión en tiempo real activada",
    "实时监控已关闭": "Supervisión en tiempo real desactivada",
    "实时监控运行中（卷 %1）": "Supervisión en tiempo real en curso (volúmenes %1)",
    "实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4":
        "Supervisión en tiempo real: nuevos %1 · modificados %2 · renombrados %3 · quitados %4",
    "USN 日志断链，正在重建位置索引：%1": "Diario USN interrumpido; se está reconstruyendo el índice de la ubicación: %1",
    "  库": "  Biblioteca",
    "条目数": "Elementos",
    "添加位置": "Agregar ubicación",
    "重建全部索引": "Reconstruir todos los índices",
    "停止": "Detener",
    "管理规则": "Administrar reglas",
    "后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）":
        "Extrae en segundo plano los datos EXIF de las imágenes, reconoce su texto con OCR y las clasifica con "
        "IA (solo etiqueta; no se modifica ningún archivo)",
    "实时监控": "Supervisión en tiempo real",
    "通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件":
        "Sincroniza el índice en tiempo real mediante el diario USN de NTFS (crear/modificar/cambiar nombre/"
        "eliminar) sin modificar ningún archivo",
    "详情视图": "Detalles",
    "中等图标": "Iconos medianos",
    "大图标": "Iconos grandes",
    "超大图标": "Iconos muy grandes",
    "切换文件列表显示方式": "Cambiar la vista de la lista de archivos",
    "搜索文件名或路径…": "Buscar nombres de archivo o rutas…",
    "文件(&F)": "&Archivo",
    "退出(&X)": "&Salir",
    "视图(&V)": "&Ver",
    "仪表盘": "Panel",
    "最近文件": "Archivos recientes",
    "所有文件": "Todos los archivos",
    "虚拟文件系统总览": "Vista general del sistema de archivos virtual",
    "回收站": "Papelera",
    "工具(&T)": "&Herramientas",
    "文件类型配置…": "Configuración de tipos de archivo…",
    "设置(&S)": "&Configuración",
    "主题(&H)": "&Tema",
    "浅色风格": "Claro",
    "深色风格": "Oscuro",
    "语言(&L)": "&Idioma",
    "自动内容分析(&A)": "Análisis de contenido &automático",
    "扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）":
        "Ejecuta EXIF / OCR / clasificación por IA automáticamente tras la indexación y la supervisión (el "
        "botón de la barra de herramientas sigue funcionando en cualquier momento)",
    "帮助(&H)": "A&yuda",
    "关于 %1(&A)": "&Acerca de %1",
    "Norvale": "Norvale",
    "关于 %1": "Acerca de %1",
    "本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。":
        "Organización inteligente de archivos locales: indexación de discos completos, organización virtual "
        "(etiquetas / colecciones dinámicas / carpetas virtuales), análisis de contenido (EXIF / OCR / "
        "clasificación por IA).",
    "所有数据仅保存在本机，离线可用。": "Todos los datos se quedan en este equipo; funciona sin conexión.",
    "本地库不可用": "Biblioteca no disponible",
    "文件 %1 · 总计 %2 · 库 %3": "Archivos %1 · Total %2 · Biblioteca %3",
    "视图": "Vistas",
    "整理方案": "Plan de organización",
    "最近修改": "Modificados recientemente",
    "全部文件": "Todos los archivos",
    "文件类型": "Tipos de archivo",
    "＋ 配置文件类型…": "＋ Configurar tipos de archivo…",
    "＋ 新建标签…": "＋ Nueva etiqueta…",
    "集合": "Colecciones",
    "＋ 新建集合…": "＋ Nueva colección…",
    "＋ 添加位置…": "＋ Agregar ubicación…",
    "动态集合：%1": "Colección dinámica: %1",
    "虚拟文件系统": "Sistema de archivos virtual",
    "点击查看整个虚拟文件系统总览": "Haga clic para ver todo el sistema de archivos virtual",
    "＋ 新建虚拟文件夹…": "＋ Nueva carpeta virtual…",
    "无法打开本地库：\n%1\n\n路径：%2": "No se puede abrir la biblioteca:\n%1\n\nRuta: %2",
    "主题": "Tema",
    "保存失败：%1": "No se pudo guardar: %1",
    "已切换深色主题": "Tema oscuro activado",
    "已切换浅色主题": "Tema claro activado",
    "语言": "Idioma",
    "语言已切换为 %1，重启应用后生效。": "Idioma cambiado a %1. Reinicie la aplicación para aplicar el cambio.",
    "已开启自动内容分析": "Análisis de contenido automático activado",
    "已关闭自动内容分析": "Análisis de contenido automático desactivado",
    "编辑(&E)": "&Edición",
    "%1（离线）": "%1 (sin conexión)",
    "%1\n离线：当前无法读取，已保留它的全部文件记录":
        "%1\nSin conexión: ahora no se puede leer; se conservan todos sus registros de archivos",

    # OcrEngine
    "模型文件缺失（PP-OCRv4_det/rec.onnx）": "Faltan los archivos del modelo (PP-OCRv4_det/rec.onnx)",

    # PlanView
    "方案维度": "Criterio del plan",
    "按类型归档": "Por tipo",
    "按标签归档": "Por etiqueta",
    "按 AI 分类归档": "Por categoría de IA",
    "按修改年份归档": "Por año de modificación",
    "虚拟目录": "Carpeta virtual",
    "文件数": "Archivos",
    "整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。":
        "El plan de organización es solo una vista previa virtual para explorar los archivos; no mueve, no "
        "cambia el nombre ni elimina ningún archivo. La organización real se hace con etiquetas y colecciones "
        "dinámicas.",
    "暂无文件，请先建立索引": "Todavía no hay archivos. Cree primero el índice.",
    "暂无标签，可在规则或右键菜单中创建": "Todavía no hay etiquetas. Créelas en las reglas o en el menú contextual",
    "尚无 AI 分类结果，先运行“内容分析”":
        "Todavía no hay resultados de la clasificación por IA. Ejecute primero un análisis de contenido",
    "%1 年": "%1",

    # RenameCommand
    "“%1”已不存在，无法撤销重命名。": "«%1» ya no existe; no se puede deshacer el cambio de nombre.",
    "“%1”已不存在，无法重做重命名。": "«%1» ya no existe; no se puede rehacer el cambio de nombre.",
    "原名称“%1”已被占用，无法撤销重命名。":
        "El nombre anterior «%1» ya está en uso; no se puede deshacer el cambio de nombre.",
    "名称“%1”已被占用，无法重做重命名。": "El nombre «%1» ya está en uso; no se puede rehacer el cambio de nombre.",

    # RuleEditDialog
    "编辑规则": "Editar regla",
    "新建规则": "Nueva regla",
    "规则名称，如：报告类文档": "Nombre de la regla, p. ej. Informes",
    "启用该规则": "Activar esta regla",
    "数值越小越先应用": "Los valores más bajos se aplican primero",
    "新建标签…": "Nueva etiqueta…",
    "优先级：": "Prioridad:",
    "匹配方式：": "Tipo de coincidencia:",
    "匹配模式：": "Patrón:",
    "目标标签：": "Etiqueta de destino:",
    "请填写规则名称。": "Escriba un nombre para la regla.",
    "请填写匹配模式。": "Escriba un patrón.",
    "还没有可选的标签，请先新建一个。": "Todavía no hay etiquetas. Cree una primero.",
    "正在统计匹配的文件…": "Contando los archivos que coinciden…",
    "填写匹配模式后，这里会显示将被标记的文件。":
        "Escriba un patrón para ver los archivos que recibirían la etiqueta.",
    "没有可用的扩展名：请用逗号分隔，如 pdf,docx。":
        "No hay ninguna extensión válida: sepárelas con comas, p. ej. pdf,docx.",
    "大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。":
        "Un intervalo de tamaños necesita exactamente dos puntos, p. ej. 100MB:1GB, 1GB: o :10KB.",
    "冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。":
        "Ningún lado de los dos puntos es un tamaño válido (unidades B/KB/MB/GB/TB); esta regla no coincide "
        "con ningún archivo.",
    "天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。":
        "El número de días debe ser un entero mayor o igual que 1, p. ej. 7 o 30d; esta regla no coincide con "
        "ningún archivo.",
    "未知的匹配方式，该规则不会匹配任何文件。":
        "Tipo de coincidencia desconocido; esta regla no coincide con ningún archivo.",
    "无法统计匹配的文件。": "No se pudieron contar los archivos que coinciden.",
    "现在应用不会标记任何文件。": "Si se aplicara ahora, no etiquetaría ningún archivo.",
    "不起作用的部分：%1": "Partes sin efecto: %1",

    # RulesDialog
    "自动打标签规则": "Reglas de etiquetado automático",
    "按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。":
        "Las reglas se aplican por orden de prioridad ascendente. Al aplicarlas, primero se quitan las "
        "etiquetas puestas por reglas y luego se vuelven a poner. También se aplican tras cada indexación.",
    "启用": "Activa",
    "匹配方式": "Coincidencia",
    "模式": "Patrón",
    "目标标签": "Etiqueta de destino",
    "优先级": "Prioridad",
    "新建规则…": "Nueva regla…",
    "编辑…": "Editar…",
    "立即应用": "Aplicar ahora",
    "是": "Sí",
    "否": "No",
    "删除规则": "Eliminar regla",
    "确定删除该规则？文件上的标签不会被删除。":
        "¿Eliminar esta regla? Las etiquetas que ya tienen los archivos no se quitarán.",
    "应用规则": "Aplicar reglas",

    # TagCommand
    "无法撤销标签更改：%1": "No se puede deshacer el cambio de etiquetas: %1",
    "无法重做标签更改：%1": "No se puede rehacer el cambio de etiquetas: %1",

    # TagSelectDialog

    # TrashCommand
    "移入回收站": "Mover a la papelera",
    "无法撤销移入回收站：%1": "No se puede deshacer el traslado a la papelera: %1",
    "以下条目未能从应用回收站恢复，仍在回收站中：\n%1":
        "Estos elementos no se pudieron restaurar y siguen en la papelera de la aplicación:\n%1",
    "“%1”已不存在，无法重做移入回收站。": "«%1» ya no existe; no se puede rehacer el traslado a la papelera.",

    # TrashView
    "恢复选中": "Restaurar selección",
    "彻底删除": "Eliminar definitivamente",
    "清空回收站": "Vaciar papelera",
    "原路径": "Ruta original",
    "删除时间": "Fecha de eliminación",
    "回收站为空。列表中删除的文件会先移到这里，可随时恢复。":
        "La papelera está vacía. Los archivos eliminados en las listas llegan primero aquí y se pueden "
        "restaurar en cualquier momento.",
    "恢复": "Restaurar",

    # UsnMonitor
    "实时监控打开本地库失败：%1": "La supervisión en tiempo real no pudo abrir la biblioteca: %1",
    "卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视":
        "Volumen %1: se necesitan permisos de administrador para leer el diario USN; se supervisarán las "
        "carpetas en su lugar",
    "卷 %1: 的 USN 日志不可用，已自动回退为目录监视":
        "Volumen %1: el diario USN no está disponible; se supervisarán las carpetas en su lugar",
    "无法监视目录 %1": "No se puede supervisar la carpeta %1",

    # Database: the trash
    "程序的数据文件夹及其中的文件不能移入回收站：%1":
        "La carpeta de datos de la aplicación y sus archivos no se pueden mover a la papelera: %1",
    "回收站条目已损坏：%1": "Entrada de la papelera dañada: %1",
    "无法恢复 %1：原位置未知，请选择恢复到的文件夹":
        "No se puede restaurar %1: se desconoce su ubicación original; elija una carpeta donde restaurarlo",
    "无法恢复 %1：回收站中已没有这个项目": "No se puede restaurar %1: el elemento ya no está en la papelera",
    "无法恢复 %1：该位置已有同名项目": "No se puede restaurar %1: ya hay un elemento con ese nombre en ese lugar",
    "无法恢复 %1：无法创建文件夹": "No se puede restaurar %1: no se puede crear su carpeta",
    "无法恢复 %1：": "No se puede restaurar %1: ",
    "无法恢复 %1": "No se puede restaurar %1",
    "无法彻底删除 %1：回收站文件夹不可写":
        "No se puede eliminar definitivamente %1: la carpeta de la papelera es de solo lectura",
    "未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）":
        "No se pudo eliminar %1 por completo: quedan %2 elementos en la papelera que aún se pueden restaurar (%3)",
    "无法彻底删除 %1：": "No se puede eliminar definitivamente %1: ",
    "磁盘空间不足": "No hay suficiente espacio en disco",
    "无法写入磁盘": "No se puede escribir en el disco",
    "复制结果与原文件不一致": "La copia no coincide con el original",
    "无法跨磁盘移动目录联接": "Una unión de directorio no se puede mover a otra unidad",
    "无法创建文件夹：%1": "No se puede crear la carpeta: %1",
    "项目不存在：%1": "El elemento no existe: %1",
    "无法复制特殊文件：%1": "No se puede copiar el archivo especial: %1",
    "无法删除：%1": "No se puede eliminar: %1",

    # NavDropHandler
    "加入虚拟文件夹失败": "No se pudo agregar a la carpeta virtual",
    "添加标签失败": "No se pudo agregar la etiqueta",
    "已移动虚拟文件夹": "Carpeta virtual movida",
    "移动虚拟文件夹": "Mover carpeta virtual",
    "无法移动：目标不能是自身或自身的子文件夹。":
        "No se puede mover: el destino no puede ser la propia carpeta ni una de sus subcarpetas.",

    # NavOrganizer
    "重新索引": "Volver a indexar",
    "从库中移除": "Quitar de la biblioteca",
    "删除标签": "Eliminar etiqueta",
    "删除集合": "Eliminar colección",
    "新建子文件夹…": "Nueva subcarpeta…",
    "导出到实际文件夹…": "Exportar a una carpeta real…",
    "仅移除索引记录，不会删除磁盘上的任何文件。\n确定移除该位置？":
        "Solo se quitan los registros del índice; no se elimina ningún archivo del disco.\n¿Quitar esta ubicación?",
    "操作失败：%1": "La operación falló: %1",
    "重命名标签": "Cambiar nombre de la etiqueta",
    "失败：名称可能与现有标签重复。": "Error: puede que ya exista una etiqueta con ese nombre.",
    "将同时移除文件上的该标签；以它为目标的规则会失去目标标签。\n确定删除“%1”？":
        "La etiqueta también se quitará de los archivos, y las reglas que la tienen como destino se quedarán sin "
        "etiqueta de destino.\n¿Eliminar «%1»?",
    "创建失败：%1": "No se pudo crear: %1",
    "仅删除集合定义，不会影响文件。\n确定删除该集合？":
        "Solo se elimina la definición de la colección; los archivos no se tocan.\n¿Eliminar esta colección?",
    "新建虚拟文件夹": "Nueva carpeta virtual",
    "子文件夹名称：": "Nombre de la subcarpeta:",
    "虚拟文件夹名称：": "Nombre de la carpeta virtual:",
    "失败：可能与同级名称重复。": "Error: puede que el nombre ya exista en el mismo nivel.",
    "已创建子文件夹「%1」": "Subcarpeta «%1» creada",
    "已创建虚拟文件夹「%1」": "Carpeta virtual «%1» creada",
    "重命名虚拟文件夹": "Cambiar nombre de la carpeta virtual",
    "删除虚拟文件夹": "Eliminar carpeta virtual",
    "仅删除虚拟组织关系，不会删除任何文件。\n子文件夹将一并删除。\n确定删除“%1”？":
        "Solo se elimina la organización virtual; no se elimina ningún archivo.\n"
        "También se eliminarán las subcarpetas.\n¿Eliminar «%1»?",
    "（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）":
        "(Todavía no hay carpetas virtuales. Haga clic en «＋ Nueva carpeta virtual…» a la izquierda para crear una.)",
    "规则应用失败：%1": "No se pudieron aplicar las reglas: %1",

    # TrashView
    "选择恢复到的文件夹": "Elegir la carpeta donde restaurar",
    "（找回的项目）%1": "(recuperado) %1",

    # Texts with plural forms: one per form of the language.
    "当前匹配 %Ln 个文件。":
        ("Coincide %Ln archivo.", "Coinciden %Ln archivos."),
    "现在应用将标记 %Ln 个文件（下面列出前 %1 个）。":
        ("Si se aplicara ahora, etiquetaría %Ln archivo (abajo se muestran los %1 primeros).", "Si se aplicara ahora, etiquetaría %Ln archivos (abajo se muestran los %1 primeros)."),
    "现在应用将标记 %Ln 个文件。":
        ("Si se aplicara ahora, etiquetaría %Ln archivo.", "Si se aplicara ahora, etiquetaría %Ln archivos."),
    "共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。":
        ("%n elemento en total. Eliminar solo lo mueve a la papelera de la aplicación; la eliminación definitiva se confirma abajo.", "%n elementos en total. Eliminar solo los mueve a la papelera de la aplicación; la eliminación definitiva se confirma abajo."),
    "%n 个条目恢复失败：":
        ("No se pudo restaurar %n elemento:", "No se pudieron restaurar %n elementos:"),
    "将永久删除所选 %n 个条目，此操作不可恢复。\n确定继续？":
        ("Se eliminará definitivamente %n elemento seleccionado. Esta acción no se puede deshacer.\n¿Desea continuar?", "Los %n elementos seleccionados se eliminarán definitivamente. Esta acción no se puede deshacer.\n¿Desea continuar?"),
    "%n 个条目未能彻底删除：":
        ("No se pudo eliminar definitivamente %n elemento:", "No se pudieron eliminar definitivamente %n elementos:"),
    "将永久删除回收站中的全部 %n 个条目，此操作不可恢复。\n确定继续？":
        ("Se eliminará definitivamente %n elemento de la papelera. Esta acción no se puede deshacer.\n¿Desea continuar?", "Los %n elementos de la papelera se eliminarán definitivamente. Esta acción no se puede deshacer.\n¿Desea continuar?"),
    "为选中的 %n 个文件设置标签（勾选添加，取消移除）。\n规则自动打的标签被移除后，会在下次应用规则时恢复。":
        ("Asignar etiquetas a %n archivo seleccionado (marque para agregar, desmarque para quitar).\nLas etiquetas puestas por reglas volverán la próxima vez que se apliquen las reglas.", "Asignar etiquetas a los %n archivos seleccionados (marque para agregar, desmarque para quitar).\nLas etiquetas puestas por reglas volverán la próxima vez que se apliquen las reglas."),
    "已复制 %n 条路径":
        ("%n ruta copiada", "%n rutas copiadas"),
    "将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。\n确定继续？":
        ("Se moverá %n elemento seleccionado a la papelera de la aplicación (en «Ver → Papelera» podrá restaurarlo o eliminarlo definitivamente).\n¿Desea continuar?", "Los %n elementos seleccionados se moverán a la papelera de la aplicación (en «Ver → Papelera» podrá restaurarlos o eliminarlos definitivamente).\n¿Desea continuar?"),
    "已复制 %n 个条目后取消。\n目标位置：%1":
        ("Cancelada después de copiar %n elemento.\nDestino: %1", "Cancelada después de copiar %n elementos.\nDestino: %1"),
    "共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）":
        ("%Ln grupo en el plan. Haga clic en un nodo para ver sus archivos (500 como máximo)", "%Ln grupos en el plan. Haga clic en un nodo para ver sus archivos (500 como máximo)"),
    "规则运行未能开始。": "No se pudo iniciar la aplicación de las reglas.",

    # Verified duplicates
    "比对全部内容后未发现重复的文件。": "No se encontraron archivos duplicados tras comparar los contenidos completos.",
    "经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。":
        "Las copias duplicadas confirmadas al comparar los contenidos completos ocupan %1 en total. Quitar los "
        "duplicados libera ese espacio (no se elimina ningún archivo automáticamente).",
    "无法记录重复文件的比对结果：%1": "No se pudieron guardar los resultados de la comparación de duplicados: %1",
    "验证内容": "Verificar contenido",
    "在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止":
        "Compara en segundo plano el contenido completo de cada grupo para confirmar las copias reales y reconocer "
        "los vínculos físicos; se puede detener en cualquier momento",
    "正在比对内容…": "Comparando contenidos…",
    "  · 已比对全部内容，确认相同": "  · contenido completo comparado, idéntico",
    "  · 同一文件的硬链接，删除不释放空间": "  · vínculos físicos a un mismo archivo, eliminarlos no libera espacio",
    "  · 尚未比对全部内容": "  · contenido completo aún sin comparar",
    "%1（硬链接）": "%1 (vínculo físico)",
    "与本组第 %1 个文件是同一文件": "El mismo archivo que el archivo %1 de este grupo",
    "   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组": "   |   confirmados %1 · sin comparar %2 · vínculos físicos %3",
    "正在扫描、分析或比对，请等它结束或停止后再比对重复文件。":
        "Hay una indexación, un análisis o una comparación en curso; espere a que termine o deténgalo antes de "
        "comparar duplicados.",
    "正在后台比对重复文件的全部内容…": "Comparando en segundo plano el contenido completo de los archivos duplicados…",
    "重复文件比对失败": "Error en la comparación de duplicados",
    '还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。': 'Aún no hay carpetas virtuales. Cree una en «Sistema de archivos virtual» a la izquierda y arrastre archivos a ella.',
    '回收站是空的。': 'La papelera está vacía.',
    '没有发现重复文件。': 'No se encontraron archivos duplicados.',
    '这里没有文件。': 'Aquí no hay archivos.',
    '没有与“%1”匹配的文件。': 'Ningún archivo coincide con «%1».',
    '没有文件符合这个集合的条件。': 'Ningún archivo cumple las condiciones de esta colección.',
    '库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。': 'La biblioteca aún no tiene archivos. Haga clic en «Añadir ubicación» y elija una carpeta; cuando esté indexada, sus archivos aparecerán aquí.',
    '选择一个文件以查看详情': 'Seleccione un archivo para ver sus detalles',
    '暂无文件类型，可在“文件类型配置”中添加': 'Aún no hay tipos de archivo. Añádalos en la configuración de tipos de archivo',
    '选择左侧的分组，查看其中的文件。': 'Seleccione un grupo a la izquierda para ver sus archivos.',

    # Counts with plural forms in the status bar, dashboard, duplicates and rules.
    '搜索“%1”：找到 %Ln 个文件':
        ('Búsqueda «%1»: %Ln archivo encontrado', 'Búsqueda «%1»: %Ln archivos encontrados'),
    '集合“%1”：%Ln 个文件':
        ('Colección «%1»: %Ln archivo', 'Colección «%1»: %Ln archivos'),
    '最近修改的 %Ln 个文件':
        ('%Ln archivo modificado recientemente', '%Ln archivos modificados recientemente'),
    '%Ln 个文件':
        ('%Ln archivo', '%Ln archivos'),
    '已移入应用回收站 %1/%Ln 个条目':
        ('%1/%Ln elemento movido a la papelera de la aplicación', '%1/%Ln elementos movidos a la papelera de la aplicación'),
    '已加入虚拟文件夹：%Ln 个条目':
        ('Agregado a la carpeta virtual: %Ln elemento', 'Agregados a la carpeta virtual: %Ln elementos'),
    '已添加标签：%Ln 个条目':
        ('Etiqueta agregada a %Ln elemento', 'Etiqueta agregada a %Ln elementos'),
    '已索引 %Ln 个文件（%1）· %2':
        ('%Ln archivo indexado (%1) · %2', '%Ln archivos indexados (%1) · %2'),
    '索引完成：%Ln 个文件，用时 %1 秒':
        ('Indexación completada: %Ln archivo en %1 segundos', 'Indexación completada: %Ln archivos en %1 segundos'),
    '（%Ln 个文件读取失败）':
        ('(%Ln archivo no se pudo leer)', '(%Ln archivos no se pudieron leer)'),
    '内容分析完成：%1 · %2 · 用时 %3 秒':
        'Análisis de contenido completado: %1 · %2 · %3 segundos',
    'OCR 识别 %Ln 行':
        ('%Ln línea reconocida por OCR', '%Ln líneas reconocidas por OCR'),
    '比对重复文件 %1 / %Ln 组 · %2':
        ('Comparando duplicados: grupo %1 / %Ln · %2', 'Comparando duplicados: grupo %1 / %Ln · %2'),
    '重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。':
        ('Comparación de duplicados detenida: %Ln grupo comparado en esta ejecución; su resultado se guardó.', 'Comparación de duplicados detenida: %Ln grupos comparados en esta ejecución; sus resultados se guardaron.'),
    '重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒':
        'Comparación de duplicados completada: %1 · %2 · %3 · %4 segundos',
    '确认 %Ln 组重复':
        ('%Ln grupo confirmado', '%Ln grupos confirmados'),
    '%Ln 组为硬链接':
        ('%Ln grupo de vínculos físicos', '%Ln grupos de vínculos físicos'),
    '本次比对 %Ln 组':
        ('%Ln grupo comparado en esta ejecución', '%Ln grupos comparados en esta ejecución'),
    '规则标签已更新：%1，%2':
        'Etiquetas de reglas actualizadas: %1, %2',
    '应用 %Ln 条规则':
        ('%Ln regla aplicada', '%Ln reglas aplicadas'),
    '赋值 %Ln 个标签':
        ('%Ln etiqueta asignada', '%Ln etiquetas asignadas'),
    '%Ln 组':
        ('%Ln grupo', '%Ln grupos'),
    '另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。':
        ('%Ln grupo más (unos %1 según la huella) es nuevo o cambió desde la comparación y aún no se ha comparado.', '%Ln grupos más (unos %1 según la huella) son nuevos o cambiaron desde la comparación y aún no se han comparado.'),
    '%Ln 组是同一文件的硬链接，删除不释放空间，未计入。':
        ('%Ln grupo consta de vínculos físicos a un mismo archivo. Eliminarlo no libera espacio, por lo que no se cuenta.', '%Ln grupos constan de vínculos físicos a un mismo archivo. Eliminarlos no libera espacio, por lo que no se cuentan.'),
    '%Ln 个 · %1':
        ('%Ln archivo · %1', '%Ln archivos · %1'),
    '%1 / %Ln 个文件已打标签':
        ('%1 / %Ln archivo etiquetado', '%1 / %Ln archivos etiquetados'),
    '%1，%2。':
        '%1; %2.',
    '已应用 %Ln 条规则':
        ('%Ln regla aplicada', '%Ln reglas aplicadas'),
    '当前规则标签共 %Ln 处':
        ('ahora hay %Ln etiqueta puesta por reglas en total', 'ahora hay %Ln etiquetas puestas por reglas en total'),
    '分组 #%1  （%Ln 个文件，可回收 %2）':
        ('Grupo n.º %1  (%Ln archivo, %2 recuperables)', 'Grupo n.º %1  (%Ln archivos, %2 recuperables)'),
    '已加载 %1（向下滚动加载更多），可回收 %2   |   %3':
        'Cargados: %1 (desplácese para ver más), %2 recuperables   |   %3',
    '共 %1，可回收 %2   |   %3':
        '%1, %2 recuperables   |   %3',
    '%Ln 组重复文件':
        ('%Ln grupo de duplicados', '%Ln grupos de duplicados'),
    '已勾选 %Ln 个（%1）':
        ('%Ln marcado (%1)', '%Ln marcados (%1)'),
    '将把 %Ln 个重复副本移入应用回收站，可随时恢复。\n预计释放空间：%1\n\n是否继续？':
        ('Se moverá %Ln copia duplicada a la papelera de la aplicación, desde donde se puede restaurar en cualquier momento.\nEspacio que se liberará: %1\n\n¿Desea continuar?', 'Se moverán %Ln copias duplicadas a la papelera de la aplicación, desde donde se pueden restaurar en cualquier momento.\nEspacio que se liberará: %1\n\n¿Desea continuar?'),
    '已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。':
        ('Cancelado: %Ln archivo movido a la papelera; los demás elementos marcados no se tocaron.', 'Cancelado: %Ln archivos movidos a la papelera; los demás elementos marcados no se tocaron.'),
    '已移入回收站 %Ln 个文件。':
        ('%Ln archivo movido a la papelera.', '%Ln archivos movidos a la papelera.'),
    '以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：\n%1':
        ('El archivo siguiente (%Ln) tiene un contenido distinto de la copia conservada y no es una copia exacta; no se movió a la papelera y sigue marcado:\n%1', 'Los %Ln archivos siguientes tienen un contenido distinto de la copia conservada y no son copias exactas; no se movieron a la papelera y siguen marcados:\n%1'),
}
