#pragma once

namespace platform {

// Asks the desktop window manager to draw the native title bar of the
// top-level window `nativeWindow` (an HWND on Windows) dark or light.
// Returns false where the system has no such attribute; the window then keeps
// whatever title bar the system gives it. Off Windows this does nothing.
bool setDarkTitleBar(void *nativeWindow, bool dark);

} // namespace platform
