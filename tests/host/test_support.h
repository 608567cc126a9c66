// What the end-to-end test programs of the full edition, the single-feature
// editions and the endurance runs share: ok()-style checks, escaped bytes for
// failure lines, sessions of calls on a fresh thread, and the checks of one
// call.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "tests/host/host_standin.h"

namespace e2e {

// ---------------------------------------------------------------------------
// Checks, after Wine's conformance tests: one line per failed check, and
// "N passed, M failed" last.

void SetContext(const char* format, ...);
void ClearContext();
bool Check(bool condition, const char* file, int line, const char* format, ...);
#define ok(condition, ...) ::e2e::Check((condition), __FILE__, __LINE__, __VA_ARGS__)

int FailedChecks();
void PrintSummary();

// Bytes as C-like text for failure lines; four results can be in use at once.
const char* Escaped(const void* data, size_t length);
const char* EscapedZ(const void* text, size_t size);

// Runs the groups named on the command line (all of them when none is), and
// fails on a name that is no group.
struct Group {
    const char* name;
    void (*run)();
};
void RunGroups(const Group* groups, int count, int argc, char** argv, int firstGroupArg);

// ---------------------------------------------------------------------------
// Sessions: steps run in order on one new thread that has a host window and
// a box watch of its own. On such a thread the plug-in's seed starts at 1,
// its broadcasts reach the window without waiting on another thread, and the
// watch sees and closes the boxes that a call shows.

struct Step {
    enum Kind { kCall, kReload, kHostDraws } kind;
    host::Plugin* plugin;
    const char* command;
    const char* argument;
    int32_t unused;
};

inline Step Call(host::Plugin* plugin, const char* command, const char* argument,
                 int32_t unused = 0) {
    return {Step::kCall, plugin, command, argument, unused};
}
// FreeLibrary and LoadLibrary of the plug-in, on the session's thread.
inline Step Reload(host::Plugin* plugin) { return {Step::kReload, plugin, nullptr, nullptr, 0}; }
// Three draws of the host's own rand() on the session's thread; the record's
// result is their sum.
inline Step HostDraws() { return {Step::kHostDraws, nullptr, nullptr, nullptr, 0}; }

constexpr int kMaxSteps = 20;

struct StepRecord {
    int32_t result;                         // kReload: 1 when the load succeeded
    unsigned char text[host::kResultSize];  // ResultText after the call
    int firstBox, boxes;                    // boxes shown during the call
    int firstArrival, arrivals;             // messages that arrived before the call returned
    int lateArrivals;                       // ... and once the thread pumped afterwards
    uintptr_t imageStart, imageEnd;         // the plug-in's image at the call
    unsigned startSequence, endSequence;    // NextSequence() just before and after the call
    DWORD startTick;                        // GetTickCount() as the call began
    DWORD ms;
};

struct Session {
    int steps;
    Step step[kMaxSteps];
    StepRecord record[kMaxSteps];
    bool ready;
    host::HostWindow window;
    host::BoxWatch watch;
};

// Runs the steps on a new thread and waits for it, handling this thread's
// messages meanwhile. A session that does not end within 60 s (a box that
// nobody closed, a broadcast that never returns) ends the whole run. The
// result stays valid until the next session.
const Session& RunSession(const Step* steps, int count);
inline const Session& RunSession(std::initializer_list<Step> steps) {
    return RunSession(steps.begin(), static_cast<int>(steps.size()));
}

// ---------------------------------------------------------------------------
// The command table after PublishInfo holds exactly the expected bytes; a
// failure line names the first offset that differs, the array, row and byte
// it lies in, and what that slot holds.
void ExpectTable(const unsigned char* table, const unsigned char* expected);

// PublishInfo with several third arguments, into a filled record, into the
// record it has just published and into a filled one again: 1 every time,
// and always the expected name buffer and record. afterFirst, if given, runs
// after the first call.
void ExpectPublishing(const host::Plugin& plugin, const unsigned char* expectedName,
                      const unsigned char* expectedTable, void (*afterFirst)() = nullptr);

// ---------------------------------------------------------------------------
// Checks of one call.

// ResultText as the host filled it.
void ExpectUntouched(const StepRecord& r);
// ResultText holds the text and its terminator; every byte behind is the host's.
void ExpectResultText(const StepRecord& r, const char* expected);
// No box, and no host message arrived.
void ExpectQuiet(const StepRecord& r);

// A quote entry: saying, byte 0x03, the colour, "{", attribution, "}", and
// the host's bytes behind the terminator. Returns what is wrong, or null.
const char* QuoteFault(const unsigned char* text, const char* colour);

// The call's one arrival: "MessengerPlus_SetName", lParam 0, wParam the
// address of the expected text inside the DLL's image, handled before the
// call returned; result 1, no box, ResultText untouched.
void ExpectNickname(const Session& s, const StepRecord& r, const char* expected);

// "/xpltnick" on a fresh thread while a top-level window of another process
// (hung_window, from this program's directory) stops answering: first just after it stopped, then once it has not pumped
// for over 5 s and counts as hung. Each call returns within 15 s and passes
// ExpectNickname with `expected`.
void ExpectNicknameBesideHungWindow(host::Plugin* plugin, const char* expected);

// "/xpltnick" on a fresh thread just as the host window of another thread of
// this process stops handling messages for about 1 s: the call passes
// ExpectNickname with `expected`, and the name reaches that window too, once
// its thread handles messages again and before ParseCommand returns.
void ExpectNicknameBesideBusyHostThread(host::Plugin* plugin, const char* expected);

}  // namespace e2e
