// The few services of the platform that the plug-in uses. The Windows build
// maps them onto user32 and kernel32 (platform_win32.cpp); the native build
// links a recording stand-in instead.
#pragma once

#include <cstdint>

constexpr uintptr_t kBroadcastWindow = 0xFFFF;  // HWND_BROADCAST
constexpr unsigned kBoxOk = 0;                  // MB_OK: one OK button, no icon

// MessageBoxA: returns once the user has closed the box.
int PlatformMessageBox(void* owner, const char* text, const char* caption, unsigned type);

// RegisterWindowMessageA.
unsigned PlatformRegisterMessage(const char* name);

// A send to a window (kBroadcastWindow for every top-level window) that
// returns once the receivers have handled it; it gives up only on a receiver
// that is hung. Returns the send's result.
intptr_t PlatformSendMessage(uintptr_t window, unsigned message, uintptr_t wParam, intptr_t lParam);

// The calling thread's random seed: 1 on a thread that has stored none.
uint32_t PlatformLoadSeed();
void PlatformStoreSeed(uint32_t seed);
