#pragma once

#include <QImage>

#include <vector>

// Per-channel normalisation of 8-bit values: value * scale[c] - offset[c]
// for the planes R, G, B.
struct ChannelNorm {
    float scale[3];
    float offset[3];
};

// (value / 255 - mean) / std with the ImageNet mean and std.
ChannelNorm imageNetNorm();

// (value / 255 - 0.5) * 2.
ChannelNorm symmetricNorm();

// Fills `tensor` with a 1 x 3 x planeHeight x planeWidth input (planes R, G,
// B) in which pixel (x, y) of the 32-bit RGB image lands at (x + dx, y + dy).
// Parts of the image outside the planes are dropped; the rest of the planes
// holds normalised black.
void fillPlanes(const QImage &rgb, int dx, int dy, int planeWidth, int planeHeight,
                const ChannelNorm &norm, std::vector<float> &tensor);
