#pragma once

#include <QString>

// The colour a tag created from its name alone takes: one of eight, chosen by
// how many tags exist already, so that tags made one after another differ.
QString newTagColor(qsizetype existingTagCount);
