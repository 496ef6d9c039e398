/*
 * Converts UTF-16 text to UTF-8 and writes it to standard error when that is a terminal.
 */
#include "platform/debugoutput.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// Writes one code point as one to four bytes. U+00E9 takes the second branch: 0xE9 >> 6 is 3,
// giving C3, and the low six bits 0x29 give A9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void writeDebuggerOutput(const char16_t *text)
{
    // Determined once, at the first call; redirecting standard error later has no effect on it.
    static const bool toTerminal = isatty(STDERR_FILENO) == 1;
    if (!text || !toTerminal)
        return;
    std::string utf8;
    for (const char16_t *p = text; *p; ++p) {
        char32_t c = *p;
        // Reading p[1] stays inside the text: after the last character it is the terminating zero,
        // which fails the range test.
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD; // unpaired surrogate
        }
        appendUtf8(utf8, c);
    }
    // One call for the whole text, so messages from several threads do not mix within it.
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

} // namespace platform
