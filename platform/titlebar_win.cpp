#include "platform/titlebar.h"

#include <windows.h>

namespace platform {

namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers do not name it.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

using DwmSetWindowAttributeFn = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);

// dwmapi.dll is looked up at run time so that the executable needs no import
// library for it and still starts where the attribute is unknown.
DwmSetWindowAttributeFn dwmSetWindowAttribute()
{
    static const DwmSetWindowAttributeFn fn = []() -> DwmSetWindowAttributeFn {
        HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
        if (!dwm)
            return nullptr;
        return reinterpret_cast<DwmSetWindowAttributeFn>(
            reinterpret_cast<void *>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
    }();
    return fn;
}

} // namespace

bool setDarkTitleBar(void *nativeWindow, bool dark)
{
    const DwmSetWindowAttributeFn fn = dwmSetWindowAttribute();
    if (!fn || !nativeWindow)
        return false;
    const BOOL value = dark ? TRUE : FALSE;
    return SUCCEEDED(fn(static_cast<HWND>(nativeWindow), kImmersiveDarkModeAttribute, &value,
                        sizeof(value)));
}

} // namespace platform
