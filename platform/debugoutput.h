#pragma once

namespace platform {

// Hands one zero-terminated UTF-16 text to the debugger output of the system
// (the debug-string service on Windows). Safe from any thread; never blocks
// on a reader. On other systems the text goes to standard error, but only
// when that is a terminal, so a developer starting the program by hand sees
// the log while services, tests and redirected runs stay quiet.
void writeDebuggerOutput(const char16_t *text);

} // namespace platform
