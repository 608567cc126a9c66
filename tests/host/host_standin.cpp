// The host stand-in: plug-in loading, host buffers, the host window and the
// message-box watch. See host_standin.h.
#include "tests/host/host_standin.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace host {

// The order is relied on twice: entry i must have ordinal i + 1, and LoadPlugin assigns the typed
// pointers by index, so "PublishInfo" at index 2 is ordinal 3 and byName[2].
const char* const kExportNames[kExportCount] = {"Initialize", "ParseCommand", "PublishInfo",
                                                "Uninitialize"};

// ---------------------------------------------------------------------------
// Calls with a measured stack. The callee may clobber eax, ecx and edx only;
// esi keeps the stack pointer from before the arguments were pushed, and the
// frame pointer puts the stack back whatever the callee left on it.
//   int32_t CallMeasuringStack(void* fn, const int32_t* args, int n, int32_t* bytesLeft)
asm(R"(
    .text
    .globl _CallMeasuringStack
_CallMeasuringStack:
    pushl %ebp
    movl  %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    movl  %esp, %esi
    movl  12(%ebp), %edi
    movl  16(%ebp), %ecx
1:  testl %ecx, %ecx
    jz    2f
    decl  %ecx
    pushl (%edi,%ecx,4)
    jmp   1b
2:  call  *8(%ebp)
    movl  %esi, %ecx
    subl  %esp, %ecx
    movl  20(%ebp), %edx
    movl  %ecx, (%edx)
    leal  -12(%ebp), %esp
    popl  %ebx
    popl  %edi
    popl  %esi
    popl  %ebp
    ret
)");

// ---------------------------------------------------------------------------
// Loading.

bool LoadPlugin(const char* path, Plugin* plugin) {
    // After a failed load the typed pointers are therefore null, which RunStep uses to notice a
    // failed reload.
    std::memset(plugin, 0, sizeof *plugin);
    char windowsPath[MAX_PATH + 2];
    // Only a path starting with "/" is rewritten: "/work/x.dll" becomes "Z:\work\x.dll". Other
    // paths keep their form, including one that was rewritten before and comes back through
    // ReloadPlugin.
    if (path[0] == '/') {
        std::snprintf(windowsPath, sizeof windowsPath, "Z:%s", path);
        for (char* c = windowsPath; *c; ++c)
            if (*c == '/') *c = '\\';
    } else {
        std::snprintf(windowsPath, sizeof windowsPath, "%s", path);
    }
    std::memcpy(plugin->path, windowsPath, sizeof plugin->path);
    plugin->module = LoadLibraryA(windowsPath);
    if (!plugin->module) {
        std::snprintf(plugin->error, sizeof plugin->error, "LoadLibraryA(\"%s\") failed, error %lu",
                      windowsPath, GetLastError());
        return false;
    }
    for (int i = 0; i < kExportCount; ++i) {
        plugin->byName[i] = reinterpret_cast<void*>(GetProcAddress(plugin->module, kExportNames[i]));
        plugin->byOrdinal[i] = reinterpret_cast<void*>(
            GetProcAddress(plugin->module, MAKEINTRESOURCEA(i + 1)));
        if (!plugin->byName[i] || plugin->byName[i] != plugin->byOrdinal[i]) {
            std::snprintf(plugin->error, sizeof plugin->error,
                          "export %s: by name %p, by ordinal %d %p", kExportNames[i],
                          plugin->byName[i], i + 1, plugin->byOrdinal[i]);
            return false;
        }
    }
    plugin->initialize = reinterpret_cast<InitializeFn>(plugin->byName[0]);
    plugin->parseCommand = reinterpret_cast<ParseCommandFn>(plugin->byName[1]);
    plugin->publishInfo = reinterpret_cast<PublishInfoFn>(plugin->byName[2]);
    plugin->uninitialize = reinterpret_cast<UninitializeFn>(plugin->byName[3]);
    return true;
}

void UnloadPlugin(Plugin* plugin) {
    if (plugin->module) FreeLibrary(plugin->module);
    // Clears the entry points too, since they point into a module that may no longer be mapped.
    std::memset(plugin, 0, sizeof *plugin);
}

bool ReloadPlugin(Plugin* plugin) {
    // UnloadPlugin zeroes the whole record, path included, so the path has to be copied out first.
    char path[sizeof plugin->path];
    std::memcpy(path, plugin->path, sizeof path);
    UnloadPlugin(plugin);
    return LoadPlugin(path, plugin);
}

// ---------------------------------------------------------------------------
// Buffers.

void FillPattern(void* buffer, size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < size; ++i) bytes[i] = PatternByte(i);
}

size_t FirstNonPattern(const void* buffer, size_t size, size_t from) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // size is an end offset counted from the buffer's start, not a length from `from`. The pattern
    // depends on the offset, so the buffer must start where the fill started. With `from` at or
    // past size, the result is size.
    for (size_t i = from; i < size; ++i)
        if (bytes[i] != PatternByte(i)) return i;
    return size;
}

// ---------------------------------------------------------------------------
// Sequence and message pumping.

unsigned NextSequence() {
    // The first number handed out is 1, which leaves 0 free to mean "not yet", as in
    // spellEndSequence.
    static LONG counter;
    return static_cast<unsigned>(InterlockedIncrement(&counter));
}

void PumpMessages() {
    MSG msg;
    // PeekMessageA also runs the window procedure for messages sent from other threads, so a
    // pending broadcast is answered even when the posted queue is empty.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool WaitPumping(HANDLE handle, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 0x20, that is 32 ms.
        const DWORD spent = GetTickCount() - start;
        // Past the deadline the handle is still looked at once, so one signalled just in time
        // counts. Returning here also keeps timeoutMs - spent below from wrapping round to a huge
        // wait.
        if (spent >= timeoutMs) return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, timeoutMs - spent, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return true;
        if (r == WAIT_OBJECT_0 + 1) PumpMessages();
        else if (r == WAIT_TIMEOUT) return false;
        else return false;
    }
}

// ---------------------------------------------------------------------------
// The host window.

namespace {

const char kHostClass[] = "ParlantoHostStandin";

// Copies a zero-terminated 8-bit (wide = false) or UTF-16 text into an ANSI
// copy, if it can be read; the copy is cut at its size.
bool CopyText(const void* source, bool wide, char* copy, size_t size, size_t* length) {
    copy[0] = '\0';
    *length = 0;
    if (!source) return false;
    if (wide) {
        const auto* text = static_cast<const wchar_t*>(source);
        if (IsBadStringPtrW(text, size)) return false;
        // The -1 makes the conversion include the terminator, so n counts it as well; the length
        // is therefore taken with strlen.
        const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, copy, static_cast<int>(size),
                                          nullptr, nullptr);
        copy[size - 1] = '\0';
        *length = n > 0 ? std::strlen(copy) : 0;
        return true;
    }
    const auto* text = static_cast<const char*>(source);
    if (IsBadStringPtrA(text, size)) return false;
    size_t n = 0;
    while (n + 1 < size && text[n]) ++n;
    std::memcpy(copy, text, n);
    copy[n] = '\0';
    *length = n;
    return true;
}

void RecordArrival(HostWindow* window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages past the 32nd are dropped and not counted, so arrivals stays a valid upper bound
    // for reading arrival[].
    if (window->arrivals >= kMaxArrivals) return;
    Arrival& a = window->arrival[window->arrivals++];
    std::memset(&a, 0, sizeof a);
    a.sequence = NextSequence();
    a.message = msg;
    a.isSetName = msg == window->setNameId;
    a.wParam = wParam;
    a.lParam = lParam;
    const bool wide = lParam == 1;
    if (a.isSetName) {
        CopyText(reinterpret_cast<const void*>(wParam), wide, a.text, sizeof a.text, &a.textLength);
    } else if (!IsBadReadPtr(reinterpret_cast<const void*>(wParam), sizeof a.toastFields)) {
        // A toast request is a block of four 32-bit fields with the text's address in the second.
        // If the block cannot be read, the arrival still counts, with zeroed fields and an empty
        // text.
        std::memcpy(a.toastFields, reinterpret_cast<const void*>(wParam), sizeof a.toastFields);
        CopyText(reinterpret_cast<const void*>(static_cast<uintptr_t>(a.toastFields[1])), wide,
                 a.text, sizeof a.text, &a.textLength);
    }
}

LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // CreateHostWindow passes the record as the creation parameter, and it is attached to the
    // window here. Messages that come before this one find a null pointer and go to
    // DefWindowProcA.
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // A registration that failed leaves an id of 0, which equals WM_NULL; msg != 0 keeps that
    // message from being recorded.
    if (window && msg != 0 && (msg == window->setNameId || msg == window->toastId)) {
        RecordArrival(window, msg, wParam, lParam);
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

bool CreateHostWindow(HostWindow* window) {
    std::memset(window, 0, sizeof *window);
    window->setNameId = RegisterWindowMessageA("MessengerPlus_SetName");
    window->toastId = RegisterWindowMessageA("MessengerPlus_DisplayToast");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kHostClass;
    // The class is registered once per process, while windows are made repeatedly and on several
    // threads, so finding it registered already is no failure.
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    // Overlapped (it has a caption) and top-level: a broadcast reaches it.
    window->hwnd = CreateWindowExA(0, kHostClass, "Parlanto host stand-in", WS_OVERLAPPEDWINDOW,
                                   0, 0, 200, 100, nullptr, nullptr, wc.hInstance, window);
    return window->hwnd != nullptr && window->setNameId != 0 && window->toastId != 0;
}

void DestroyHostWindow(HostWindow* window) {
    if (window->hwnd) DestroyWindow(window->hwnd);
    window->hwnd = nullptr;
}

// ---------------------------------------------------------------------------
// The busy host thread.

namespace {

DWORD WINAPI BusyHostThreadMain(void* parameter) {
    auto* busy = static_cast<BusyHostThread*>(parameter);
    busy->ready = CreateHostWindow(&busy->window);
    // Signalled even if the window could not be made, so StartBusyHostThread learns of the failure
    // from ready at once instead of waiting out its timeout.
    SetEvent(busy->begun);
    HANDLE handles[2] = {busy->quit, busy->start};
    while (busy->ready) {
        const DWORD r = MsgWaitForMultipleObjects(2, handles, FALSE, INFINITE, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) break;
        if (r == WAIT_OBJECT_0 + 1) {
            // Zeroed before begun is set, so once MakeHostThreadBusy has returned true, 0 means
            // that the spell is still running.
            busy->spellEndSequence = 0;
            busy->spellStart = GetTickCount();
            SetEvent(busy->begun);
            Sleep(busy->spellMs);  // handles nothing meanwhile
            // Drawn before PumpMessages below, so the messages held up by the spell get higher
            // numbers than its end.
            busy->spellEndSequence = NextSequence();
        } else if (r != WAIT_OBJECT_0 + 2) {
            break;
        }
        PumpMessages();
    }
    // Answers what was still waiting when quit was signalled, before the window goes.
    PumpMessages();
    DestroyHostWindow(&busy->window);
    return 0;
}

}  // namespace

bool StartBusyHostThread(BusyHostThread* busy) {
    std::memset(busy, 0, sizeof *busy);
    busy->start = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    busy->begun = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    busy->quit = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!busy->start || !busy->begun || !busy->quit) return false;
    busy->thread = CreateThread(nullptr, 0, BusyHostThreadMain, busy, 0, nullptr);
    // The thread writes ready before it sets begun, so ready is read only once the wait has
    // succeeded. After a failure, StopBusyHostThread still closes whatever was created.
    return busy->thread && WaitPumping(busy->begun, 10000) && busy->ready;
}

bool MakeHostThreadBusy(BusyHostThread* busy, DWORD ms) {
    // spellMs must be in place before start is set, since the thread reads it soon after waking.
    // begun is auto-reset and was used up by StartBusyHostThread, so this wait is for the new
    // spell.
    busy->spellMs = ms;
    return SetEvent(busy->start) && WaitForSingleObject(busy->begun, 10000) == WAIT_OBJECT_0;
}

void StopBusyHostThread(BusyHostThread* busy) {
    if (busy->thread) {
        SetEvent(busy->quit);
        WaitPumping(busy->thread, 30000);
        CloseHandle(busy->thread);
        busy->thread = nullptr;
    }
    for (HANDLE* h : {&busy->start, &busy->begun, &busy->quit}) {
        if (*h) CloseHandle(*h);
        *h = nullptr;
    }
}

// ---------------------------------------------------------------------------
// The box watch.

namespace {

// A hook procedure receives no user pointer, so BoxHook finds its watch here; being thread-local,
// it lets each thread have its own.
thread_local BoxWatch* t_watch;

BOOL CALLBACK CollectButton(HWND child, LPARAM param) {
    auto* seen = reinterpret_cast<BoxSeen*>(param);
    char cls[32];
    if (!GetClassNameA(child, cls, sizeof cls) || lstrcmpiA(cls, "Button") != 0) return TRUE;
    if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) return TRUE;
    if (seen->buttons < kMaxButtons)
        GetWindowTextA(child, seen->button[seen->buttons], sizeof seen->button[0]);
    ++seen->buttons;
    return TRUE;
}

void RecordBox(BoxWatch* watch, HWND box) {
    if (watch->boxes >= kMaxBoxes) return;
    BoxSeen& seen = watch->box[watch->boxes++];
    std::memset(&seen, 0, sizeof seen);
    seen.sequence = NextSequence();
    GetWindowTextA(box, seen.caption, sizeof seen.caption);
    if (!GetDlgItemTextA(box, 0xFFFF, seen.text, sizeof seen.text)) {
        if (HWND label = GetDlgItem(box, 0xFFFF))
            SendMessageA(label, WM_GETTEXT, sizeof seen.text, reinterpret_cast<LPARAM>(seen.text));
    }
    EnumChildWindows(box, CollectButton, reinterpret_cast<LPARAM>(&seen));
    seen.owner = GetWindow(box, GW_OWNER);
    if (watch->result) {
        std::memcpy(seen.resultWhileOpen, watch->result, kResultSize);
        seen.resultCaptured = true;
    }
}

LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && t_watch) {
        HWND box = reinterpret_cast<HWND>(wParam);
        char cls[16];
        if (GetClassNameA(box, cls, sizeof cls) && std::strcmp(cls, "#32770") == 0) {
            RecordBox(t_watch, box);
            // Posted rather than sent: the hook runs before the activation is complete, and the
            // box's own message loop picks up IDOK afterwards. A box past the kMaxBoxes limit is
            // closed too, only not recorded.
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(t_watch ? t_watch->hook : nullptr, code, wParam, lParam);
}

}  // namespace

bool StartBoxWatch(BoxWatch* watch) {
    // result survives the clearing, so it must hold a valid pointer or null before the call.
    const unsigned char* result = watch->result;
    std::memset(watch, 0, sizeof *watch);
    watch->result = result;
    watch->hook = SetWindowsHookExA(WH_CBT, BoxHook, nullptr, GetCurrentThreadId());
    if (!watch->hook) return false;
    t_watch = watch;
    return true;
}

void StopBoxWatch(BoxWatch* watch) {
    // A watch that never started can be passed too, provided its hook is null. Call this on the
    // watched thread, as t_watch is that thread's own.
    if (watch->hook) UnhookWindowsHookEx(watch->hook);
    watch->hook = nullptr;
    if (t_watch == watch) t_watch = nullptr;
}

// ---------------------------------------------------------------------------
// The hung window.

bool StartHungWindow(HungWindow* hung, int seconds) {
    std::memset(hung, 0, sizeof *hung);
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    char* slash = std::strrchr(exe, '\\');
    // Swaps only the file name: "Z:\t\host_demo.exe" gives "Z:\t\hung_window.exe".
    std::strcpy(slash ? slash + 1 : exe, "hung_window.exe");
    char eventName[64];
    // The process id keeps runs side by side from sharing an event. The event has to exist before
    // the process starts, because hung_window only opens it and exits with 3 if that fails.
    std::snprintf(eventName, sizeof eventName, "ParlantoHungWindowReady%lu", GetCurrentProcessId());
    hung->ready = CreateEventA(nullptr, TRUE, FALSE, eventName);
    char commandLine[MAX_PATH + 96];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" %s %d", exe, eventName, seconds);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    if (!hung->ready || !CreateProcessA(exe, commandLine, nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &si, &hung->process)) {
        std::snprintf(hung->error, sizeof hung->error, "cannot start %s, error %lu", exe,
                      GetLastError());
        return false;
    }
    if (!WaitPumping(hung->ready, 20000)) {
        std::snprintf(hung->error, sizeof hung->error, "hung_window did not get ready within 20 s");
        return false;
    }
    hung->stoppedAt = GetTickCount();
    if (!FindWindowA(nullptr, "Parlanto hung window")) {
        std::snprintf(hung->error, sizeof hung->error, "hung_window's window is not there");
        return false;
    }
    return true;
}

bool HungWindowRunning(const HungWindow* hung) {
    // Without a process handle the answer is false. The codes that hung_window returns are 0, 2, 3
    // and 4, and none of them equals STILL_ACTIVE.
    DWORD exitCode = 0;
    return hung->process.hProcess && GetExitCodeProcess(hung->process.hProcess, &exitCode) &&
           exitCode == STILL_ACTIVE;
}

void StopHungWindow(HungWindow* hung) {
    if (hung->process.hProcess) {
        // The process is asleep and would not react to a close message, so it is ended by force.
        // The memset below also wipes error, so read that text before calling this.
        TerminateProcess(hung->process.hProcess, 0);
        WaitForSingleObject(hung->process.hProcess, 5000);
        CloseHandle(hung->process.hProcess);
    }
    if (hung->process.hThread) CloseHandle(hung->process.hThread);
    if (hung->ready) CloseHandle(hung->ready);
    std::memset(hung, 0, sizeof *hung);
}

void PumpFor(DWORD ms) {
    HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    WaitPumping(never, ms);
    CloseHandle(never);
}

// ---------------------------------------------------------------------------

void PrintEscaped(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        // Unsigned, so that a byte such as 0xE9 prints as \xE9 and is not sign-extended. The
        // length is explicit, so zero bytes inside it print as \x00.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') std::fputs("\\n", stdout);
        else if (c == '\\') std::fputs("\\\\", stdout);
        else if (c >= 0x20 && c < 0x7F) std::fputc(c, stdout);
        else std::printf("\\x%02X", c);
    }
}

}  // namespace host
