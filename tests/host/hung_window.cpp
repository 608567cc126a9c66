// A process whose top-level window stops answering: it shows a window,
// handles its messages until the window is up, sets the named event, then
// stops pumping for the given time and exits.
//
// Usage: hung_window <event name> <seconds>
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
    if (!ready) return 3;
    HWND window = CreateWindowExA(0, "STATIC", "Parlanto hung window", WS_OVERLAPPEDWINDOW,
                                  0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    if (!window) return 4;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    SetEvent(ready);
    Sleep(static_cast<DWORD>(std::atoi(argv[2])) * 1000);
    return 0;
}
