// The Windows-side stand-in for the MessengerPlus host: it loads a plug-in
// DLL, calls its four entry points with host-owned buffers of the smallest
// sizes the host guarantees, receives the host's registered messages in a
// top-level window of its own, and reads and closes every message box that
// the plug-in shows on the watched thread.
//
// Plain functions and fixed-size records; nothing here allocates or throws.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace host {

// ---------------------------------------------------------------------------
// The plug-in and its entry points.

using InitializeFn = int32_t(__stdcall*)(int32_t, int32_t, int32_t);
using ParseCommandFn = int32_t(__stdcall*)(const char* command, const char* argument,
                                           int32_t unused, char* resultText);
using PublishInfoFn = int32_t(__stdcall*)(char* nameBuffer, void* table, int32_t unused);
using UninitializeFn = void(__stdcall*)();

// The exports in ordinal order (ordinal = index + 1).
constexpr int kExportCount = 4;
extern const char* const kExportNames[kExportCount];

struct Plugin {
    HMODULE module;
    InitializeFn initialize;
    ParseCommandFn parseCommand;
    PublishInfoFn publishInfo;
    UninitializeFn uninitialize;
    void* byName[kExportCount];     // GetProcAddress by name
    void* byOrdinal[kExportCount];  // GetProcAddress by ordinal 1..4
    char path[MAX_PATH + 2];        // as passed to LoadLibraryA
    char error[256];                // why LoadPlugin failed
};

// Loads the DLL (a Unix path such as "/work/x.dll" is reached through Wine's
// Z: drive) and resolves the four exports by name and by ordinal. Fails, with
// a text in error, when the load fails, an export is missing or an ordinal
// resolves to another address than its name.
bool LoadPlugin(const char* path, Plugin* plugin);
void UnloadPlugin(Plugin* plugin);
// FreeLibrary, then LoadPlugin from the same path.
bool ReloadPlugin(Plugin* plugin);

// Calls fn with n 32-bit arguments pushed right to left and reports how many
// bytes of arguments the callee left on the stack: 0 for a __stdcall callee
// that takes exactly n arguments, 4 * n for a __cdecl one.
extern "C" int32_t CallMeasuringStack(void* fn, const int32_t* args, int n,
                                      int32_t* bytesLeft);

// ---------------------------------------------------------------------------
// Host-owned buffers, of exactly the sizes the host guarantees.

constexpr size_t kNameSize = 16;
constexpr size_t kTableSize = 19204;
constexpr size_t kResultSize = 241;

constexpr size_t kLabelsOffset = 4;
constexpr size_t kCommandsOffset = 6404;
constexpr size_t kHintsOffset = 12804;
constexpr size_t kSlotSize = 128;
constexpr int kRows = 50;

// The fill byte at offset i: never 0, LF or 0x03 and never printable ASCII,
// and it varies with the offset so that a shifted copy of the fill shows.
inline unsigned char PatternByte(size_t i) {
    return static_cast<unsigned char>(0x80 | ((i * 37 + 11) & 0x7F));
}
void FillPattern(void* buffer, size_t size);
// The first offset at or after `from` that no longer holds the fill, or size.
size_t FirstNonPattern(const void* buffer, size_t size, size_t from = 0);

// ---------------------------------------------------------------------------
// Arrivals of the host's registered messages.

constexpr int kMaxArrivals = 32;
constexpr size_t kArrivalTextSize = 512;

struct Arrival {
    UINT message;
    bool isSetName;  // else "MessengerPlus_DisplayToast"
    WPARAM wParam;
    LPARAM lParam;
    // SetName: the name read through wParam while the message was handled
    // (UTF-16 names, lParam 1, converted to the ANSI code page).
    // DisplayToast: the text that the request's `text` pointed to.
    char text[kArrivalTextSize];
    size_t textLength;     // bytes before the terminator, up to the copy's size
    int32_t toastFields[4];  // DisplayToast: valueA, text address, valueB, flag
    unsigned sequence;     // NextSequence() at arrival
};

// A visible top-level window of the calling thread that receives
// "MessengerPlus_SetName" and "MessengerPlus_DisplayToast" (registered anew
// when the window is made) and records each arrival. The record must stay
// where it is while the window exists.
struct HostWindow {
    HWND hwnd;
    UINT setNameId;
    UINT toastId;
    int arrivals;
    Arrival arrival[kMaxArrivals];
};

bool CreateHostWindow(HostWindow* window);
void DestroyHostWindow(HostWindow* window);

// A host window on a thread of its own in this process, which can be made
// busy: the thread then stops handling messages for a while, as a host
// thread at work on something else does.
struct BusyHostThread {
    HostWindow window;  // read it once StopBusyHostThread has returned
    HANDLE thread;
    HANDLE start;  // auto-reset: begin a spell of spellMs
    HANDLE begun;  // auto-reset: the window is up, or a spell has begun
    HANDLE quit;
    DWORD spellMs;
    bool ready;
    volatile DWORD spellStart;          // GetTickCount() as the last spell began
    volatile unsigned spellEndSequence;  // NextSequence() as it ended; 0 meanwhile
};

// Starts the thread and waits for its window (at most 10 s).
bool StartBusyHostThread(BusyHostThread* busy);
// Makes the thread stop handling messages for ms; returns once it has stopped.
bool MakeHostThreadBusy(BusyHostThread* busy, DWORD ms);
// Ends the thread once it has handled what was sent to it meanwhile, handling
// the calling thread's messages while it waits.
void StopBusyHostThread(BusyHostThread* busy);

// Handles what has been posted or sent to the calling thread.
void PumpMessages();
// Waits for the handle while handling the calling thread's messages, so
// broadcasts from other threads are not held up. False on timeout.
bool WaitPumping(HANDLE handle, DWORD timeoutMs);

// One counter for the whole process, to order arrivals, boxes and returns.
unsigned NextSequence();

// ---------------------------------------------------------------------------
// Message boxes, watched with a WH_CBT hook of the calling thread.

constexpr int kMaxBoxes = 8;
constexpr int kMaxButtons = 4;

struct BoxSeen {
    char caption[256];
    char text[2048];
    int buttons;  // visible "Button" children
    char button[kMaxButtons][64];
    HWND owner;   // GetWindow(box, GW_OWNER)
    bool resultCaptured;
    unsigned char resultWhileOpen[kResultSize];  // the watched buffer meanwhile
    unsigned sequence;
};

// Records every "#32770" dialog that the calling thread activates, copies the
// watched result buffer (if any) while the box is open, then closes the box
// with IDOK. One watch per thread at a time.
struct BoxWatch {
    HHOOK hook;
    const unsigned char* result;  // may change between calls; may be null
    int boxes;
    BoxSeen box[kMaxBoxes];
};

bool StartBoxWatch(BoxWatch* watch);
void StopBoxWatch(BoxWatch* watch);

// ---------------------------------------------------------------------------
// A top-level window of another process that stops answering: hung_window.exe
// from the calling program's directory. Its window, "Parlanto hung window",
// is up and no longer pumped once StartHungWindow has returned true; the
// process ends on its own after the given time, or at StopHungWindow.
struct HungWindow {
    PROCESS_INFORMATION process;
    HANDLE ready;
    DWORD stoppedAt;  // GetTickCount() when it was seen to stop pumping
    char error[256];  // why StartHungWindow failed
};

// Starts the process and waits for its window, handling the calling
// thread's messages meanwhile (at most 20 s).
bool StartHungWindow(HungWindow* hung, int seconds);
bool HungWindowRunning(const HungWindow* hung);
void StopHungWindow(HungWindow* hung);

// Handles the calling thread's messages for the given time.
void PumpFor(DWORD ms);

// ---------------------------------------------------------------------------
// Printing: bytes outside printable ASCII as \xNN, LF as \n.
void PrintEscaped(const char* text, size_t length);

}  // namespace host
