/*
 * Turns a 32-bit image into planar float network input: a norm supplies each channel's scale and
 * offset, and fillPlanes stores value * scale - offset in consecutive R, G and B planes.
 */
#include "analysis/tensorinput.h"

#include <algorithm>

ChannelNorm imageNetNorm()
{
    constexpr float mean[3] = {0.485f, 0.456f, 0.406f};
    constexpr float stdDev[3] = {0.229f, 0.224f, 0.225f};
    ChannelNorm norm;
    for (int c = 0; c < 3; ++c) {
        // Folds (value / 255 - mean) / stdDev into one multiplication and one subtraction; red 255
        // gives about 2.25.
        norm.scale[c] = 1.0f / (255.0f * stdDev[c]);
        norm.offset[c] = mean[c] / stdDev[c];
    }
    return norm;
}

ChannelNorm symmetricNorm()
{
    // Maps 0 to -1 and 255 to 1.
    return {{2.0f / 255.0f, 2.0f / 255.0f, 2.0f / 255.0f}, {1.0f, 1.0f, 1.0f}};
}

void fillPlanes(const QImage &rgb, int dx, int dy, int planeWidth, int planeHeight,
                const ChannelNorm &norm, std::vector<float> &tensor)
{
    const size_t plane = size_t(planeWidth) * size_t(planeHeight);
    tensor.resize(3 * plane);
    // Black normalises to -offset; resize keeps a reused tensor's old values, so the padding must
    // be written.
    for (int c = 0; c < 3; ++c)
        std::fill_n(tensor.begin() + c * plane, plane, -norm.offset[c]);

    // Clips the image placed at (dx, dy) to the plane; with dx = -10, plane column 0 reads image
    // column 10.
    const int x0 = std::max(0, dx);
    const int x1 = std::min(planeWidth, rgb.width() + dx);
    const int y0 = std::max(0, dy);
    const int y1 = std::min(planeHeight, rgb.height() + dy);
    for (int y = y0; y < y1; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y - dy));
        float *r = tensor.data() + size_t(y) * size_t(planeWidth);
        float *g = r + plane;
        float *b = g + plane;
        for (int x = x0; x < x1; ++x) {
            const QRgb pixel = line[x - dx];
            r[x] = float(qRed(pixel)) * norm.scale[0] - norm.offset[0];
            g[x] = float(qGreen(pixel)) * norm.scale[1] - norm.offset[1];
            b[x] = float(qBlue(pixel)) * norm.scale[2] - norm.offset[2];
        }
    }
}
