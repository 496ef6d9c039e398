#pragma once

#include <filesystem>

namespace platform {

enum class RenameResult {
    Done,
    // `from` and `to` lie on different volumes: nothing was done, the caller
    // has to copy.
    OtherVolume,
    // Anything else, an existing `to` included: nothing was done.
    Failed,
};

// Renames `from` to `to` within one volume: never replaces an existing `to`,
// never falls back to copying, and renames a symbolic link or junction as
// the link itself.
RenameResult renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to) noexcept;

// Forces what was written to an existing file onto the disk, so that a
// failure to store it shows now rather than after the source is gone.
bool syncFile(const std::filesystem::path &path) noexcept;

} // namespace platform
