#include "platform/journal.h"

namespace platform {

// No change journal here: every volume declines, and the monitor watches the
// locations' folders instead.
std::unique_ptr<JournalVolume> openJournalVolume(char, bool)
{
    return nullptr;
}

} // namespace platform
