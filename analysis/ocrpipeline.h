#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QStringList>

#include <vector>

// The model-independent steps of text recognition: building the network
// inputs, turning the detection map into ordered text boxes and decoding the
// recognition scores. OcrEngine runs the networks between them.
namespace ocr {

// Height of every recognition input.
constexpr int kRecognitionHeight = 48;

// Detection works on the image scaled down to at most 960 pixels on its
// longer side, padded to multiples of 32.
struct DetectionSize {
    double factor = 1.0;
    int scaledWidth = 0;
    int scaledHeight = 0;
    int paddedWidth = 0;
    int paddedHeight = 0;
};

DetectionSize detectionSize(int width, int height);

// Fills `tensor` with the 1 x 3 x H x W detection input (planes R, G, B) of a
// 32-bit RGB image; the padding holds normalised black.
void fillDetectionInput(const QImage &rgb, const DetectionSize &size, std::vector<float> &tensor);

// A text region: a rectangle `size` wide (along its line) and high, turned
// by `angle` degrees (-45 to 45, clockwise on the screen) about `center`.
// An upright box (angle 0) lies on whole pixels: `rect` gives it.
struct TextBox {
    QPointF center;
    QSizeF size;
    double angle = 0;

    static TextBox upright(const QRect &rect);
    bool isUpright() const { return angle == 0; }
    QRect rect() const;
};

// Text regions of a row-major probability map, in map coordinates, in the
// order of their first pixel, each grown by its area-to-perimeter margin.
// A region lying askew gets its minimum-area rectangle, so that a tilted line
// is read along its slope; one within half a degree of level gets its
// bounding box, clipped to the map.
QList<TextBox> extractTextBoxes(const float *map, int width, int height);

// A map box in the coordinates of the original image; an upright one is
// clipped to the image, a turned one keeps its size (its crop repeats the
// image's edge pixels where it reaches outside).
TextBox mapBoxToImage(const TextBox &box, double factor, const QSize &imageSize);

// Lines top to bottom, boxes on one line left to right, both measured along
// the boxes' own slope.
void sortReadingOrder(QList<TextBox> &boxes);

// The box's pixels, turned level: a copy of its rectangle for an upright box,
// else a bilinear resampling along its slope. Null when the box is smaller
// than minSide pixels either way.
QImage cropTextBox(const QImage &rgb, const TextBox &box, int minSide);

// Width of the 48-pixel-high recognition input for a box, 16 to 2,400.
int recognitionWidth(int boxWidth, int boxHeight);

// Fills `tensor` with the 1 x 3 x 48 x width recognition input of a crop.
void fillRecognitionInput(const QImage &crop, int width, std::vector<float> &tensor);

// Greedy CTC decoding of `steps` x `classes` scores (class 0 the blank, the
// class past the dictionary the space). Words keep the space between them
// also where the blank outscored the space class in the gap (see the .cpp).
// Returns the trimmed line, or an empty text when nothing was read or the
// characters' mean score is below 0.5.
QString decodeLine(const float *scores, qint64 steps, qint64 classes, const QStringList &dictionary);

} // namespace ocr
