// Endurance runs of any deliverable through the host stand-in: many threads,
// many reloads, and the nickname broadcast while another process's window
// hangs.
//
// Usage: endurance <Parlanto.dll|ParlantoB.dll|ParlantoA.dll|ParlantoC.dll> [group...]
//   groups: threads reload hung (default: all)
// The DLL's file name tells which deliverable's values to expect. A pick is
// one of the deliverable's feature (the full edition: "/xcl hello"). For
// ParlantoC every thread makes a window of its own and broadcasts, one thread
// at a time, which takes minutes; "hung" needs the nickname command.
//
// Prints one line per failed check, the figures measured as "info:" lines,
// and "N passed, M failed" last; the exit code is 1 when a check failed.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

#include "tests/host/deliverables.h"
#include "tests/host/host_standin.h"
#include "tests/host/test_support.h"

using deliverables::Deliverable;
using deliverables::Pick;
using e2e::ClearContext;
using e2e::EscapedZ;
using e2e::SetContext;
using host::kResultSize;

namespace {

const Deliverable* g_deliverable;
host::Plugin g_plugin;

// One pick through ParseCommand, and what it left: ResultText and, for the
// nickname, the name that reached the window.
struct Pickup {
    int32_t result;
    unsigned char text[kResultSize];
    int arrivals;
    bool setName;  // the first arrival is "MessengerPlus_SetName" with lParam 0
    char name[host::kArrivalTextSize];
};

// Picks on the calling thread; `window` (the nickname only) is the calling
// thread's host window.
void PickOnce(const host::Plugin& plugin, host::HostWindow* window, Pickup* p) {
    const Deliverable& d = *g_deliverable;
    host::FillPattern(p->text, sizeof p->text);
    if (window) window->arrivals = 0;
    p->result = plugin.parseCommand(d.command, d.argument, 0, reinterpret_cast<char*>(p->text));
    p->arrivals = window ? window->arrivals : 0;
    p->setName = p->arrivals > 0 && window->arrival[0].isSetName && window->arrival[0].lParam == 0;
    std::strcpy(p->name, p->arrivals > 0 ? window->arrival[0].text : "");
}

// What a thread's first and second pick must leave in ResultText. A quote is
// known by its layout only: the first pick of a run that has the layout fixes
// the text that all later picks of that rank must equal.
struct Expected {
    bool known[2];
    unsigned char text[2][kResultSize];
};

// Null when the thread's `nth` pick (1 or 2) is as expected, else what is wrong.
const char* PickFault(const Pickup& p, int nth, Expected* expected) {
    static char fault[1200];
    const Deliverable& d = *g_deliverable;
    if (p.result != 1) {
        std::snprintf(fault, sizeof fault, "returned %ld", static_cast<long>(p.result));
        return fault;
    }
    const char* text = nth == 1 ? d.first : d.second;
    if (d.pick == Pick::kNickname) {
        if (p.arrivals != 1 || !p.setName || std::strcmp(p.name, text) != 0) {
            std::snprintf(fault, sizeof fault, "%d messages arrived, the first \"%s\" (SetName, lParam 0: %d), expected \"%s\"",
                          p.arrivals, p.name, p.setName, text);
            return fault;
        }
        if (host::FirstNonPattern(p.text, kResultSize) != kResultSize) return "ResultText was written";
        return nullptr;
    }
    unsigned char* want = expected->text[nth - 1];
    if (!expected->known[nth - 1]) {
        if (d.pick == Pick::kQuote) {
            if (const char* quote = e2e::QuoteFault(p.text, deliverables::kWarColour)) {
                std::snprintf(fault, sizeof fault, "%s: \"%s\"", quote, EscapedZ(p.text, kResultSize));
                return fault;
            }
            std::memcpy(want, p.text, kResultSize);
        } else {
            host::FillPattern(want, kResultSize);
            std::memcpy(want, text, std::strlen(text) + 1);
        }
        expected->known[nth - 1] = true;
    }
    if (std::memcmp(p.text, want, kResultSize) != 0) {
        std::snprintf(fault, sizeof fault, "ResultText \"%s\", expected \"%s\"", EscapedZ(p.text, kResultSize),
                      EscapedZ(want, kResultSize));
        return fault;
    }
    return nullptr;
}

// Counts the faults of a run and keeps the first one.
struct Faults {
    int count;
    int first;  // thread or cycle
    char what[1200];

    void Note(int at, const char* fault) {
        if (!fault) return;
        if (count++ == 0) {
            first = at;
            std::snprintf(what, sizeof what, "%s", fault);
        }
    }
};

// ---------------------------------------------------------------------------
// Group: threads. Each new thread's first pick takes index 1, and threads
// that have ended leave nothing behind.

constexpr int kThreads = 10000;
constexpr int kWarmUpThreads = 304;
// Threads alive at once. A nickname broadcast reaches every thread's window,
// so those threads run one at a time.
constexpr int kBatch = 8;
constexpr long long kGrowthBound = 256 * 1024;

struct ThreadSlot {
    Pickup pick;
    bool windowReady;
    host::HostWindow window;
};

DWORD WINAPI PickThread(void* parameter) {
    auto& slot = *static_cast<ThreadSlot*>(parameter);
    host::HostWindow* window = nullptr;
    if (g_deliverable->pick == Pick::kNickname) {
        slot.windowReady = host::CreateHostWindow(&slot.window);
        window = &slot.window;
    }
    PickOnce(g_plugin, window, &slot.pick);
    if (window) host::DestroyHostWindow(window);
    return 0;
}

long long PagefileUsage() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long long>(counters.PagefileUsage);
}

// Runs `count` threads, kBatch at a time, each joined and its handle closed.
void RunPickThreads(int count, int firstNumber, Expected* expected, Faults* faults) {
    static ThreadSlot slots[kBatch];
    const int batch = g_deliverable->pick == Pick::kNickname ? 1 : kBatch;
    for (int done = 0; done < count;) {
        HANDLE threads[kBatch];
        int n = 0;
        for (; n < batch && done + n < count; ++n) {
            std::memset(&slots[n], 0, sizeof slots[n]);
            threads[n] = CreateThread(nullptr, 0, PickThread, &slots[n], 0, nullptr);
            if (!threads[n]) {
                ok(false, "CreateThread failed for thread %d, error %lu", firstNumber + done + n, GetLastError());
                break;
            }
        }
        if (n > 0 && WaitForMultipleObjects(n, threads, TRUE, 60000) != WAIT_OBJECT_0) {
            ok(false, "threads %d to %d did not end within 60 s; giving up", firstNumber + done,
               firstNumber + done + n - 1);
            e2e::PrintSummary();
            TerminateProcess(GetCurrentProcess(), 1);
        }
        for (int i = 0; i < n; ++i) {
            CloseHandle(threads[i]);
            if (g_deliverable->pick == Pick::kNickname && !slots[i].windowReady)
                faults->Note(firstNumber + done + i, "the thread's host window could not be made");
            else
                faults->Note(firstNumber + done + i, PickFault(slots[i].pick, 1, expected));
        }
        if (n < batch && done + n < count) return;  // CreateThread failed
        done += n;
    }
}

void TestThreads() {
    const DWORD start = GetTickCount();
    Expected expected = {};
    Faults faults = {};
    RunPickThreads(kWarmUpThreads, 0, &expected, &faults);
    const long long before = PagefileUsage();
    RunPickThreads(kThreads, kWarmUpThreads, &expected, &faults);
    const long long after = PagefileUsage();
    const int total = kWarmUpThreads + kThreads;
    ok(faults.count == 0, "%d of %d fresh threads picked otherwise; thread %d: %s", faults.count, total,
       faults.first, faults.what);
    ok(before > 0 && after > 0, "K32GetProcessMemoryInfo failed, error %lu", GetLastError());
    std::printf("info: memory growth over %d threads: %lld bytes (PagefileUsage %lld -> %lld)\n", kThreads,
                after - before, before, after);
    ok(after - before <= kGrowthBound, "PagefileUsage grew by %lld bytes over %d threads, more than %lld",
       after - before, kThreads, kGrowthBound);
    std::printf("info: %d threads in %lu ms\n", total, GetTickCount() - start);
}

// ---------------------------------------------------------------------------
// Group: reload. Every load starts the calling thread's seed over, and an
// unload gives back what the load took.

constexpr int kCycles = 1200;

// How many TLS slots the process can still allocate.
int FreeTlsSlots() {
    static DWORD slots[8192];
    int n = 0;
    while (n < 8192) {
        const DWORD slot = TlsAlloc();
        if (slot == TLS_OUT_OF_INDEXES) break;
        slots[n++] = slot;
    }
    for (int i = 0; i < n; ++i) TlsFree(slots[i]);
    return n;
}

void TestReload() {
    const Deliverable& d = *g_deliverable;
    const DWORD start = GetTickCount();
    char path[sizeof g_plugin.path];
    std::memcpy(path, g_plugin.path, sizeof path);
    host::UnloadPlugin(&g_plugin);
    if (!ok(GetModuleHandleA(path) == nullptr, "the DLL is still loaded before the first cycle")) return;

    static host::HostWindow window;
    host::HostWindow* calling = nullptr;
    if (d.pick == Pick::kNickname) {
        if (!ok(host::CreateHostWindow(&window), "cannot make a host window")) return;
        calling = &window;
    }
    const int slotsBefore = FreeTlsSlots();
    Expected expected = {};
    Faults faults = {};
    int loaded = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        if (!host::LoadPlugin(path, &g_plugin)) {
            ok(false, "cycle %d: %s", cycle, g_plugin.error);
            break;
        }
        ++loaded;
        if (cycle == 0)
            ok(GetModuleHandleA(path) == g_plugin.module, "GetModuleHandleA(\"%s\") does not find the loaded DLL",
               path);
        // Two picks: the first takes index 1, and the seed does advance.
        static Pickup pick;
        for (int nth = 1; nth <= 2; ++nth) {
            PickOnce(g_plugin, calling, &pick);
            faults.Note(cycle, PickFault(pick, nth, &expected));
        }
        host::UnloadPlugin(&g_plugin);
        if (GetModuleHandleA(path) != nullptr) {
            ok(false, "cycle %d: the DLL is still loaded after FreeLibrary", cycle);
            break;
        }
        // A slot lost on every cycle would end the process (or the picks)
        // once the slots run out: stop at the first sign of it.
        if ((cycle + 1) % 100 == 0) {
            const int slots = FreeTlsSlots();
            if (!ok(slots >= slotsBefore, "after %d cycles %d TLS slots are free, %d before", cycle + 1, slots,
                    slotsBefore))
                break;
        }
    }
    const int slotsAfter = FreeTlsSlots();
    if (calling) host::DestroyHostWindow(calling);

    ok(loaded == kCycles, "%d of %d load cycles ran", loaded, kCycles);
    ok(faults.count == 0, "%d of %d picks (2 a cycle) went otherwise; the first in cycle %d: %s", faults.count,
       2 * loaded, faults.first, faults.what);
    if (d.pick == Pick::kQuote)
        ok(std::memcmp(expected.text[0], expected.text[1], kResultSize) != 0,
           "a cycle's second pick repeats its first: \"%s\"", EscapedZ(expected.text[1], kResultSize));
    std::printf("info: free TLS slots before %d cycles: %d, after: %d\n", loaded, slotsBefore, slotsAfter);
    ok(slotsAfter >= slotsBefore, "%d load cycles used up %d TLS slots for good", loaded, slotsBefore - slotsAfter);
    std::printf("info: %d load cycles in %lu ms\n", loaded, GetTickCount() - start);

    host::LoadPlugin(path, &g_plugin);
}

// ---------------------------------------------------------------------------
// Group: the nickname broadcast while another process's window stops
// answering: it returns within bounded time, and the host's window has the
// name before ParseCommand returns.

void TestHungWindow() {
    if (!ok(g_deliverable->pick == Pick::kNickname || !g_deliverable->edition, "%s has no nickname command",
            g_deliverable->file))
        return;
    e2e::ExpectNicknameBesideHungWindow(&g_plugin, deliverables::kNickname1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: endurance <Parlanto.dll|ParlantoB.dll|ParlantoA.dll|ParlantoC.dll> "
                    "[threads|reload|hung...]\n");
        return 2;
    }
    setvbuf(stdout, nullptr, _IONBF, 0);  // what was found, even if the process dies
    g_deliverable = deliverables::Find(argv[1]);
    if (!ok(g_deliverable != nullptr, "\"%s\" is not the file of a deliverable", argv[1]) ||
        !ok(host::LoadPlugin(argv[1], &g_plugin), "%s", g_plugin.error)) {
        e2e::PrintSummary();
        return 1;
    }
    const e2e::Group groups[] = {{"threads", TestThreads}, {"reload", TestReload}, {"hung", TestHungWindow}};
    const DWORD start = GetTickCount();
    e2e::RunGroups(groups, sizeof groups / sizeof groups[0], argc, argv, 2);
    host::UnloadPlugin(&g_plugin);
    std::printf("info: %lu ms\n", GetTickCount() - start);
    e2e::PrintSummary();
    return e2e::FailedChecks() != 0;
}
