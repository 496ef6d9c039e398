#!/usr/bin/python3
"""Writes the tiny stand-in classifier used by the analysis tests.

data/imagenet_cls.onnx takes the usual 1 x 3 x 224 x 224 normalised input,
averages each colour plane (ReduceMean) and maps the three means to 1,000
class scores (MatMul with a fixed 3 x 1000 weight, then Add a bias). The
weights are solved so that four plain colours give known probabilities:

    red    class 10 0.80                          -> one label
    green  classes 20, 21, 22 at 0.40, 0.30, 0.20 -> three labels
    blue   classes 30, 31 at 0.10, 0.09           -> one label (a weak winner)
    black  classes 40, 41, 42 at 0.50, 0.30, 0.05 -> two labels

Every other class shares what is left evenly. data/imagenet_labels.txt names
the 1,000 classes. Needs Debian's python3-onnx; run it from anywhere.
"""
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")

CLASSES = 1000
MEAN = np.array([0.485, 0.456, 0.406])
STD = np.array([0.229, 0.224, 0.225])

COLOURS = {
    "red": ((255, 0, 0), {10: 0.80}),
    "green": ((0, 255, 0), {20: 0.40, 21: 0.30, 22: 0.20}),
    "blue": ((0, 0, 255), {30: 0.10, 31: 0.09}),
    "black": ((0, 0, 0), {40: 0.50, 41: 0.30, 42: 0.05}),
}

LABELS = {
    10: "scarlet, crimson",
    20: "green lizard",
    21: "lime",
    22: "grass snake",
    30: "blue sky",
    31: "sea",
    40: "night, darkness",
    41: "coal",
    42: "ink",
}


def wanted_scores(probabilities):
    """Scores whose softmax gives these probabilities, the rest shared."""
    rest = (1.0 - sum(probabilities.values())) / (CLASSES - len(probabilities))
    scores = np.zeros(CLASSES)
    for k, p in probabilities.items():
        scores[k] = np.log(p / rest)
    return scores


def main():
    rows, targets = [], []
    for rgb, probabilities in COLOURS.values():
        means = (np.array(rgb) / 255.0 - MEAN) / STD
        rows.append(np.append(means, 1.0))
        targets.append(wanted_scores(probabilities))
    solution = np.linalg.solve(np.array(rows), np.array(targets))  # 4 x 1000
    weight = solution[:3].astype(np.float32)
    bias = solution[3].astype(np.float32)

    graph = helper.make_graph(
        [
            helper.make_node("ReduceMean", ["image"], ["means"], axes=[2, 3], keepdims=0),
            helper.make_node("MatMul", ["means", "weight"], ["mixed"]),
            helper.make_node("Add", ["mixed", "bias"], ["scores"]),
        ],
        "tiny_classifier",
        [helper.make_tensor_value_info("image", TensorProto.FLOAT, [1, 3, 224, 224])],
        [helper.make_tensor_value_info("scores", TensorProto.FLOAT, [1, CLASSES])],
        initializer=[
            numpy_helper.from_array(weight, "weight"),
            numpy_helper.from_array(bias, "bias"),
        ],
    )
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)],
                              producer_name="norvale-tests")
    model.ir_version = 7
    onnx.checker.check_model(model)
    os.makedirs(DATA, exist_ok=True)
    onnx.save(model, os.path.join(DATA, "imagenet_cls.onnx"))

    with open(os.path.join(DATA, "imagenet_labels.txt"), "w", encoding="utf-8") as out:
        for k in range(CLASSES):
            out.write(LABELS.get(k, "tiny class %03d" % k) + "\n")


if __name__ == "__main__":
    main()
