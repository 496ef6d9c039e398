#pragma once

#include "store/database.h"

#include <QString>

#include <atomic>
#include <functional>

// Every entry below a folder that arrived with its contents (moved in from an
// unmonitored place, or renamed with its old name lost), hidden ones
// included, links neither recorded nor followed, pipes and devices passed by,
// each as the monitor records a single arrival (a file with its fingerprint
// and reference number). The folder itself is not among them. Reads the
// files: call it with no transaction open. Stops early when `stop` is set.
void forEachSubtreeEntry(const QString &folder, qint64 locationId, const QString &catalogueFile,
                         const std::atomic<bool> &stop, const std::function<void(FileEntry &&)> &sink);
