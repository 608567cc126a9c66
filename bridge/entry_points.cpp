// Entry points every deliverable shares. The plug-in keeps no state between
// the host's calls, so Initialize and Uninitialize have nothing to do.
#include "bridge/host_interface.h"

extern "C" int32_t PLUGIN_CALL Initialize(int32_t, int32_t, int32_t) {
    return 1;
}

extern "C" void PLUGIN_CALL Uninitialize() {}

#if defined(_WIN32)
#include <windows.h>

// Reached through the runtime's DLL start-up. Thread notifications stay on.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
#endif
