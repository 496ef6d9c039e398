/*
 * Forwards text to the Windows debugger output, ignoring a null pointer.
 */
#include "platform/debugoutput.h"

#include <windows.h>

namespace platform {

void writeDebuggerOutput(const char16_t *text)
{
    if (text)
        OutputDebugStringW(reinterpret_cast<const wchar_t *>(text));
}

} // namespace platform
