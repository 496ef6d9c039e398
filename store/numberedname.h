#pragma once

#include <QString>

// The name a file takes when its own name is taken: "name (n).suffix", or
// "name (n)" when the name has no dot; the number goes before the last suffix
// so that the copy still opens by its type ("report.tar (2).gz"). Shared by
// the application trash and the export of virtual folders.
QString numberedFileName(const QString &fileName, int n);
