#include "platform/titlebar.h"

namespace platform {

// The window manager decides the title bar here; there is nothing to ask.
bool setDarkTitleBar(void *, bool)
{
    return false;
}

} // namespace platform
