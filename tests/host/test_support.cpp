// Checks and sessions of the end-to-end test programs. See test_support.h.
#include "tests/host/test_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace e2e {

using host::kResultSize;

// ---------------------------------------------------------------------------
// Checks.

namespace {
// SessionThread makes no checks itself: it fills records, which are checked on the calling thread
// after it has ended. The counters therefore need no locking between the two.
int g_passed;
int g_failed;
char g_context[256];
}  // namespace

void SetContext(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(g_context, sizeof g_context, format, args);
    va_end(args);
}

void ClearContext() { g_context[0] = '\0'; }

bool Check(bool condition, const char* file, int line, const char* format, ...) {
    if (condition) {
        ++g_passed;
        return true;
    }
    ++g_failed;
    const char* name = std::strrchr(file, '/');
    std::printf("%s:%d: Test failed: %s", name ? name + 1 : file, line, g_context);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    // Flushed at once, so the line is out even if the process is brought down later in the run.
    std::fflush(stdout);
    return false;
}

int FailedChecks() { return g_failed; }

void PrintSummary() {
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    std::fflush(stdout);
}

const char* Escaped(const void* data, size_t length) {
    // Up to 2048 input bytes at four characters each, as in \x00, plus the terminator make 8193.
    // The four buffers are used in turn, so up to four results can appear in one printf call; a
    // fifth call overwrites the first.
    static char buffers[4][4 * 2048 + 1];
    static int next;
    char* out = buffers[next++ % 4];
    char* p = out;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length && i < 2048; ++i) {
        const unsigned char c = bytes[i];
        if (c == '\n') p += std::sprintf(p, "\\n");
        else if (c == '\\') p += std::sprintf(p, "\\\\");
        else if (c >= 0x20 && c < 0x7F) *p++ = static_cast<char>(c);
        else p += std::sprintf(p, "\\x%02X", c);
    }
    *p = '\0';
    return out;
}

const char* EscapedZ(const void* text, size_t size) {
    return Escaped(text, strnlen(static_cast<const char*>(text), size));
}

void RunGroups(const Group* groups, int count, int argc, char** argv, int firstGroupArg) {
    for (int g = 0; g < count; ++g) {
        // With no names on the command line, argc equals firstGroupArg and every group runs.
        // Otherwise the named groups run in table order, once each, however often and in whatever
        // order they were named.
        bool selected = argc == firstGroupArg;
        for (int i = firstGroupArg; i < argc; ++i)
            selected = selected || std::strcmp(argv[i], groups[g].name) == 0;
        if (selected) groups[g].run();
    }
    for (int i = firstGroupArg; i < argc; ++i) {
        bool known = false;
        for (int g = 0; g < count; ++g) known = known || std::strcmp(argv[i], groups[g].name) == 0;
        // An unknown name is a failed check, so a misspelt group cannot end as a run without
        // failures.
        ok(known, "no test group \"%s\"", argv[i]);
    }
}

// ---------------------------------------------------------------------------
// Sessions.

namespace {

void RunStep(Session& s, const Step& step, StepRecord& r) {
    std::memset(&r, 0, sizeof r);
    if (step.kind == Step::kReload) {
        r.result = host::ReloadPlugin(step.plugin);
        return;
    }
    if (step.kind == Step::kHostDraws) {
        // This step leaves the plug-in alone: it takes three values from this program's std::rand,
        // and result holds their sum.
        for (int i = 0; i < 3; ++i) r.result += std::rand();
        return;
    }
    if (!step.plugin->parseCommand) {  // a reload before has failed
        r.result = -1;
        return;
    }
    // A module handle is the address where the DLL is mapped, so its PE headers can be read in
    // place. imageStart and imageEnd form a half-open range, taken anew for each call since a
    // reload may map the DLL elsewhere.
    const auto* base = reinterpret_cast<const unsigned char*>(step.plugin->module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    r.imageStart = reinterpret_cast<uintptr_t>(base);
    r.imageEnd = r.imageStart + nt->OptionalHeader.SizeOfImage;
    unsigned char buffer[kResultSize];
    host::FillPattern(buffer, sizeof buffer);
    s.watch.result = buffer;
    // Boxes and arrivals accumulate over the session's steps, and these start indexes let a record
    // pick out its own. With 2 messages recorded before the call and 3 after it, firstArrival is 2
    // and arrivals is 1.
    r.firstBox = s.watch.boxes;
    r.firstArrival = s.window.arrivals;
    r.startSequence = host::NextSequence();
    r.startTick = GetTickCount();
    r.result = step.plugin->parseCommand(step.command, step.argument, step.unused,
                                         reinterpret_cast<char*>(buffer));
    r.ms = GetTickCount() - r.startTick;
    r.endSequence = host::NextSequence();
    r.boxes = s.watch.boxes - r.firstBox;
    r.arrivals = s.window.arrivals - r.firstArrival;
    s.watch.result = nullptr;
    // Copied before pumping, so that text and the counts above describe the moment the call
    // returned. What the pump still delivers is counted apart, as lateArrivals.
    std::memcpy(r.text, buffer, sizeof buffer);
    host::PumpMessages();
    r.lateArrivals = s.window.arrivals - r.firstArrival - r.arrivals;
}

DWORD WINAPI SessionThread(void* parameter) {
    Session& s = *static_cast<Session*>(parameter);
    s.watch.result = nullptr;
    // The window, the hook and the plug-in calls share this thread, because the hook sees only
    // boxes of the thread it was set on.
    s.ready = host::CreateHostWindow(&s.window) && host::StartBoxWatch(&s.watch);
    if (s.ready)
        for (int i = 0; i < s.steps; ++i) RunStep(s, s.step[i], s.record[i]);
    host::StopBoxWatch(&s.watch);
    host::DestroyHostWindow(&s.window);
    return 0;
}

}  // namespace

const Session& RunSession(const Step* steps, int count) {
    // One record is reused for all sessions: the returned reference shows the latest one, so
    // finish with it before calling again.
    static Session s;
    std::memset(&s, 0, sizeof s);
    for (int i = 0; i < count && s.steps < kMaxSteps; ++i) s.step[s.steps++] = steps[i];
    HANDLE thread = CreateThread(nullptr, 0, SessionThread, &s, 0, nullptr);
    if (!ok(thread != nullptr, "CreateThread failed, error %lu", GetLastError())) return s;
    if (!host::WaitPumping(thread, 60000)) {
        ok(false, "the session did not end within 60 s; giving up");
        PrintSummary();
        // A thread that is stuck still uses s, so the run cannot simply go on; the process ends
        // with exit code 1 after the summary.
        TerminateProcess(GetCurrentProcess(), 1);
    }
    CloseHandle(thread);
    ok(s.ready, "the session's host window or box watch could not be set up");
    return s;
}

// ---------------------------------------------------------------------------
// The command table.

namespace {

// Where an offset of the command table lies, for failure lines.
const char* TableField(size_t offset) {
    static char text[64];
    if (offset < host::kLabelsOffset) return "count";
    const char* array = offset < host::kCommandsOffset ? "labels"
                        : offset < host::kHintsOffset  ? "commands"
                                                       : "hints";
    const size_t start = offset < host::kCommandsOffset ? host::kLabelsOffset
                         : offset < host::kHintsOffset  ? host::kCommandsOffset
                                                        : host::kHintsOffset;
    // Offset 6540 is 136 past the start of the commands array, so it reads as "commands[1] byte
    // 8".
    std::snprintf(text, sizeof text, "%s[%u] byte %u", array,
                  static_cast<unsigned>((offset - start) / host::kSlotSize),
                  static_cast<unsigned>((offset - start) % host::kSlotSize));
    return text;
}

}  // namespace

void ExpectTable(const unsigned char* table, const unsigned char* expected) {
    constexpr size_t size = host::kTableSize;
    size_t at = 0;
    while (at < size && table[at] == expected[at]) ++at;
    // Each array is 50 * 128 = 6400 bytes long, so the slots of all three lie at multiples of 128
    // from offset 4: a difference at 6410 gives 6410 - 6406 % 128 = 6404. Equal records and a
    // difference in the count give 0.
    const size_t slot =
        at >= size || at < host::kLabelsOffset ? 0 : at - (at - host::kLabelsOffset) % host::kSlotSize;
    ok(at == size, "record differs at offset %u (%s): 0x%02X, expected 0x%02X; slot holds \"%s\"",
       static_cast<unsigned>(at), TableField(at), at < size ? table[at] : 0, at < size ? expected[at] : 0,
       EscapedZ(table + slot, host::kSlotSize));
}

void ExpectPublishing(const host::Plugin& plugin, const unsigned char* expectedName,
                      const unsigned char* expectedTable, void (*afterFirst)()) {
    static unsigned char table[host::kTableSize];
    unsigned char name[host::kNameSize];
    const struct {
        int32_t unused;
        // The second call writes over the record that the first one published and must produce the
        // same bytes; the other two start from the fill. The third argument differs each time and
        // must not matter.
        bool refill;
    } calls[] = {{0, true}, {-1, false}, {0x7FFFFFFF, true}};
    for (const auto& c : calls) {
        SetContext("PublishInfo(%ld, %s record): ", static_cast<long>(c.unused), c.refill ? "filled" : "published");
        if (c.refill) {
            host::FillPattern(table, sizeof table);
            host::FillPattern(name, sizeof name);
        }
        ok(plugin.publishInfo(reinterpret_cast<char*>(name), table, c.unused) == 1, "did not return 1");
        // The whole buffer is compared, so expectedName must hold the fill behind the name's
        // terminator.
        ok(std::memcmp(name, expectedName, sizeof name) == 0, "name buffer \"%s\", expected \"%s\" and the fill",
           Escaped(name, sizeof name), EscapedZ(expectedName, sizeof name));
        ExpectTable(table, expectedTable);
        if (&c == &calls[0] && afterFirst) afterFirst();
    }
    ClearContext();
}

// ---------------------------------------------------------------------------
// Checks of one call.

void ExpectUntouched(const StepRecord& r) {
    const size_t at = host::FirstNonPattern(r.text, kResultSize);
    ok(at == kResultSize, "ResultText was written, from offset %u: \"%s\"", static_cast<unsigned>(at),
       at < kResultSize ? EscapedZ(r.text + at, kResultSize - at) : "");
}

void ExpectResultText(const StepRecord& r, const char* expected) {
    const size_t length = std::strlen(expected);
    // length + 1 takes in the terminator; the check after it wants the fill intact from the next
    // byte on.
    ok(std::memcmp(r.text, expected, length + 1) == 0, "ResultText is \"%s\", expected \"%s\"",
       EscapedZ(r.text, kResultSize), Escaped(expected, length));
    const size_t at = host::FirstNonPattern(r.text, kResultSize, length + 1);
    ok(at == kResultSize, "ResultText byte %u behind the text was written", static_cast<unsigned>(at));
}

void ExpectQuiet(const StepRecord& r) {
    ok(r.boxes == 0, "%d boxes were shown", r.boxes);
    ok(r.arrivals + r.lateArrivals == 0, "%d host messages arrived", r.arrivals + r.lateArrivals);
}

// Returns null when the text is well formed, otherwise a description of the first fault found. The
// order matters: later steps index the text on the strength of earlier ones. The description may
// sit in a static buffer, which another call can overwrite.
const char* QuoteFault(const unsigned char* text, const char* colour) {
    static char fault[160];
    const size_t length = strnlen(reinterpret_cast<const char*>(text), kResultSize);
    if (length > 240) return "no terminator within 241 bytes";
    const auto* code = static_cast<const unsigned char*>(std::memchr(text, 0x03, length));
    if (!code) return "no byte 0x03";
    if (std::memchr(code + 1, 0x03, length - (code + 1 - text))) return "more than one byte 0x03";
    const size_t saying = static_cast<size_t>(code - text);
    if (saying == 0 || text[0] == ' ' || text[0] == '\n') return "the saying is empty or starts blank";
    if (text[saying - 1] == ' ' || text[saying - 1] == '\n') return "the saying ends blank";
    for (size_t i = 0; i < saying; ++i)
        if ((text[i] < 0x20 && text[i] != '\n') || text[i] == 0x7F) return "a control byte in the saying";
    std::snprintf(fault, sizeof fault, "%s{", colour);
    if (std::strncmp(reinterpret_cast<const char*>(code + 1), fault, std::strlen(fault)) != 0) {
        std::snprintf(fault, sizeof fault, "0x03 is not followed by \"%s{\"", colour);
        return fault;
    }
    // Take "Hi", 0x03, "4{Bo}" with colour "4": length is 8 and code is at 2, so author is at 5
    // and end at 8. end - author is 3, enough for the required minimum of one byte plus the
    // closing brace.
    const unsigned char* author = code + 1 + std::strlen(colour) + 1;
    const unsigned char* end = text + length;
    if (end - author < 2 || end[-1] != '}') return "no attribution closed by \"}\" at the end";
    for (const unsigned char* p = author; p < end - 1; ++p)
        if (*p < 0x20 || *p == '{' || *p == '}') return "a brace or control byte in the attribution";
    if (host::FirstNonPattern(text, kResultSize, length + 1) != kResultSize)
        return "a byte behind the terminator was written";
    return nullptr;
}

void ExpectNickname(const Session& s, const StepRecord& r, const char* expected) {
    ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
    ExpectUntouched(r);
    ok(r.boxes == 0, "%d boxes were shown", r.boxes);
    ok(r.lateArrivals == 0, "%d messages arrived after the call had returned", r.lateArrivals);
    // Without exactly one arrival there is no definite message to look at, so the checks of its
    // contents are skipped.
    if (!ok(r.arrivals == 1, "%d messages arrived during the call, expected 1", r.arrivals)) return;
    const host::Arrival& a = s.window.arrival[r.firstArrival];
    ok(a.isSetName, "message 0x%X is not MessengerPlus_SetName", a.message);
    // With lParam 0, RecordArrival has read the name as 8-bit text; 1 would have meant UTF-16.
    ok(a.lParam == 0, "lParam %ld", static_cast<long>(a.lParam));
    ok(std::strcmp(a.text, expected) == 0, "name \"%s\", expected \"%s\"", a.text, expected);
    // The name must lie in the DLL's mapped image, so one built on the stack or the heap fails
    // here.
    ok(a.wParam >= r.imageStart && a.wParam < r.imageEnd, "wParam %p lies outside the DLL's image",
       reinterpret_cast<void*>(a.wParam));
}

void ExpectNicknameBesideHungWindow(host::Plugin* plugin, const char* expected) {
    static host::HungWindow hung;
    // The 40 seconds have to outlast both phases, since the window must still be there during the
    // call made after 6 s.
    if (ok(host::StartHungWindow(&hung, 40), "%s", hung.error)) {
        const struct {
            const char* name;
            DWORD sinceStop;
        } phases[] = {{"not answering for 0 s", 0}, {"hung for 6 s", 6000}};
        for (const auto& phase : phases) {
            // Time used up by the first phase counts: if 5 s have passed since the window stopped,
            // only 1 s more is pumped.
            const DWORD spent = GetTickCount() - hung.stoppedAt;
            if (spent < phase.sinceStop) host::PumpFor(phase.sinceStop - spent);
            SetContext("\"/xpltnick\", a window %s: ", phase.name);
            ok(host::HungWindowRunning(&hung), "hung_window has already ended");
            const Session& s = RunSession({Call(plugin, "/xpltnick", "")});
            const StepRecord& r = s.record[0];
            ok(r.ms < 15000, "the call took %lu ms", r.ms);
            ExpectNickname(s, r, expected);
            std::printf("info: nickname broadcast with a window %s took %lu ms\n", phase.name, r.ms);
        }
        ClearContext();
    }
    host::StopHungWindow(&hung);
}

void ExpectNicknameBesideBusyHostThread(host::Plugin* plugin, const char* expected) {
    constexpr DWORD kSpellMs = 1000;
    static host::BusyHostThread busy;
    SetContext("\"/xpltnick\", the host thread busy for %lu ms: ", kSpellMs);
    if (!ok(host::StartBusyHostThread(&busy), "cannot start a host window on a thread of its own") ||
        !ok(host::MakeHostThreadBusy(&busy, kSpellMs), "the host thread did not begin its spell")) {
        host::StopBusyHostThread(&busy);
        ClearContext();
        return;
    }
    const Session& s = RunSession({Call(plugin, "/xpltnick", "")});
    const StepRecord& r = s.record[0];
    host::StopBusyHostThread(&busy);  // its arrivals are read once it has ended
    ExpectNickname(s, r, expected);
    ok(r.ms < 15000, "the call took %lu ms", r.ms);
    const unsigned spellEnd = busy.spellEndSequence;
    // Holds only if the call began while the spell was still on. Had it begun later, the thread
    // would have been free to answer at once and the checks below would show nothing.
    ok(spellEnd != 0 && r.startSequence < spellEnd,
       "the call began %lu ms into the spell, after it had ended", r.startTick - busy.spellStart);
    const host::HostWindow& w = busy.window;
    if (ok(w.arrivals == 1, "the busy thread's window got %d messages, expected 1", w.arrivals)) {
        const host::Arrival& a = w.arrival[0];
        ok(a.isSetName && a.lParam == 0 && std::strcmp(a.text, expected) == 0,
           "the busy thread's window got \"%s\" (SetName: %d, lParam %ld), expected \"%s\"", a.text,
           a.isSetName, static_cast<long>(a.lParam), expected);
        // The sequence numbers must run spell end, arrival, return, for example 5, 6, 8. Together
        // the two checks show that the call did not return until the busy thread had handled the
        // name.
        ok(a.sequence > spellEnd, "the busy thread's window handled the name during its spell");
        ok(a.sequence < r.endSequence, "the name reached the busy thread's window only after the call returned");
    }
    std::printf("info: nickname broadcast with the host thread busy for %lu ms: the call began %lu ms "
                "into the spell and took %lu ms\n", kSpellMs, r.startTick - busy.spellStart, r.ms);
    ClearContext();
}

}  // namespace e2e
