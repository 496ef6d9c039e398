<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>OcrEngine</name>
    <message>
        <source>模型文件缺失（PP-OCRv4_det/rec.onnx）</source>
        <translation>Model files missing (PP-OCRv4_det/rec.onnx)</translation>
    </message>
</context>
<context>
    <name>Classifier</name>
    <message>
        <source>分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）</source>
        <translation>Classification model missing (imagenet_cls.onnx / imagenet_labels.txt)</translation>
    </message>
</context>
<context>
    <name>MetadataWorker</name>
    <message>
        <source>打开本地库失败：%1</source>
        <translation>Failed to open the library: %1</translation>
    </message>
</context>
</TS>
