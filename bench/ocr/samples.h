#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The OCR benchmark's images, rendered here (no downloaded data): English
// sentences and invoice lines at 14 to 28 pixels in three fonts, Chinese and
// mixed Chinese/English lines, and "photographed" variants of some of them
// (blur, noise, low contrast, tilt of 2 to 5 degrees either way, and all of
// these at once).
enum class Script { Latin, Chinese, Mixed };

struct OcrSample {
    QString name;
    Script script = Script::Latin;
    QStringList lines;          // the reference text, one entry per line
    QString tesseractLanguages; // "eng", "chi_sim", "chi_sim+eng"
    QString base;               // the straight, clean page a variant derives from (for a tilted
                                // one: the straight image with the same effects); empty for pages
    double tilt = 0;            // degrees, counter-clockwise positive
    QImage image;
};

QList<OcrSample> renderOcrSamples();

QString scriptName(Script script);
