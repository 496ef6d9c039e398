#!/usr/bin/python3
"""Writes the classifier models that do not fit, used by the analysis tests.

Each lands in data/unfit/ and holds 1,000 class scores like the tiny model
(make_tiny_classifier.py), but:

    input32.onnx   takes a 1 x 3 x 32 x 32 input        -> refused at load
    int64out.onnx  answers int64 scores                 -> refused at load
    failing.onnx   fits on paper, fails at every run    -> image left unclassified
    nan.onnx       answers NaN for every class          -> no label

Needs Debian's python3-onnx; run it from anywhere.
"""
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "data", "unfit")
CLASSES = 1000


def save(name, nodes, input_shape, output_type, output_shape, initializers):
    graph = helper.make_graph(
        nodes, name,
        [helper.make_tensor_value_info("image", TensorProto.FLOAT, input_shape)],
        [helper.make_tensor_value_info("scores", output_type, output_shape)],
        initializer=initializers)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)],
                              producer_name="norvale-tests")
    model.ir_version = 7
    onnx.checker.check_model(model)
    onnx.save(model, os.path.join(OUT, name + ".onnx"))


def means_to_scores(bias):
    weight = np.linspace(-1, 1, 3 * CLASSES).reshape(3, CLASSES).astype(np.float32)
    nodes = [
        helper.make_node("ReduceMean", ["image"], ["means"], axes=[2, 3], keepdims=0),
        helper.make_node("MatMul", ["means", "weight"], ["mixed"]),
        helper.make_node("Add", ["mixed", "bias"], ["float_scores"]),
    ]
    inits = [numpy_helper.from_array(weight, "weight"),
             numpy_helper.from_array(bias.astype(np.float32), "bias")]
    return nodes, inits


def main():
    os.makedirs(OUT, exist_ok=True)
    zero = np.zeros(CLASSES)

    nodes, inits = means_to_scores(zero)
    nodes.append(helper.make_node("Identity", ["float_scores"], ["scores"]))
    save("input32", nodes, [1, 3, 32, 32], TensorProto.FLOAT, [1, CLASSES], inits)

    nodes, inits = means_to_scores(zero)
    nodes.append(helper.make_node("Cast", ["float_scores"], ["scores"], to=TensorProto.INT64))
    save("int64out", nodes, [1, 3, 224, 224], TensorProto.INT64, [1, CLASSES], inits)

    nodes, inits = means_to_scores(np.full(CLASSES, np.nan))
    nodes.append(helper.make_node("Identity", ["float_scores"], ["scores"]))
    save("nan", nodes, [1, 3, 224, 224], TensorProto.FLOAT, [1, CLASSES], inits)

    # 150,528 input values do not split into rows of 1,000: every run fails.
    # The free height and width keep the load from finding that out.
    nodes = [helper.make_node("Reshape", ["image", "rows"], ["scores"])]
    inits = [numpy_helper.from_array(np.array([-1, CLASSES], dtype=np.int64), "rows")]
    save("failing", nodes, [1, 3, "h", "w"], TensorProto.FLOAT, ["n", "c"], inits)


if __name__ == "__main__":
    main()
