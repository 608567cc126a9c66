// The platform services on Windows: user32 for boxes and messages, one TLS
// slot of the plug-in's own for the per-thread random seed.
#include <windows.h>

#include "bridge/platform.h"

namespace {

// A broadcast waits for every window whose thread still handles messages, as
// SendMessageA does, and skips one that counts as hung at once. Wine ignores
// SMTO_NOTIMEOUTIFNOTHUNG: there each window is waited for 2 s at most.
constexpr UINT kSendFlags = SMTO_ABORTIFHUNG | SMTO_NOTIMEOUTIFNOTHUNG;
constexpr UINT kSendTimeoutMs = 2000;

// The seed lives in the slot's value itself, kept as seed ^ 1 so that a
// thread's empty slot (0) reads as seed 1. The runtime's start-up allocates
// the slot and its clean-up frees it: no heap, nothing left behind on unload.
DWORD seedSlot = TLS_OUT_OF_INDEXES;

__attribute__((constructor)) void AllocateSeedSlot() {
    seedSlot = TlsAlloc();
}

__attribute__((destructor)) void FreeSeedSlot() {
    if (seedSlot != TLS_OUT_OF_INDEXES) TlsFree(seedSlot);
    seedSlot = TLS_OUT_OF_INDEXES;
}

}  // namespace

int PlatformMessageBox(void* owner, const char* text, const char* caption, unsigned type) {
    return MessageBoxA(static_cast<HWND>(owner), text, caption, type);
}

unsigned PlatformRegisterMessage(const char* name) {
    return RegisterWindowMessageA(name);
}

intptr_t PlatformSendMessage(uintptr_t window, unsigned message, uintptr_t wParam,
                             intptr_t lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(reinterpret_cast<HWND>(window), message, wParam, lParam,
                             kSendFlags, kSendTimeoutMs, &result))
        return 0;
    return static_cast<intptr_t>(result);
}

// TlsGetValue clears the thread's last error; the host's stays as it was.
uint32_t PlatformLoadSeed() {
    DWORD lastError = GetLastError();
    uint32_t kept = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(TlsGetValue(seedSlot)));
    SetLastError(lastError);
    return kept ^ 1u;
}

void PlatformStoreSeed(uint32_t seed) {
    DWORD lastError = GetLastError();
    TlsSetValue(seedSlot, reinterpret_cast<void*>(static_cast<uintptr_t>(seed ^ 1u)));
    SetLastError(lastError);
}
