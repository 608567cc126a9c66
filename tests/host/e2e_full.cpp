// End-to-end tests of the full edition, Parlanto.dll, driven through the host
// stand-in the way MessengerPlus drives it.
//
// Usage: e2e_full <Parlanto.dll> [group...]
//   groups: exports publish commands boxes nickname hung (default: all)
//
// Every command runs in a session on a new thread that has its own host
// window and box watch: the plug-in's random seed starts at 1 on that thread,
// the plug-in's broadcast reaches the window without waiting on another
// thread, and the watch sees the boxes that the call shows.
// Prints one line per failed check and "N passed, M failed" last; the exit
// code is 1 when a check failed.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "tests/host/host_standin.h"

using host::kResultSize;

namespace {

// ---------------------------------------------------------------------------
// Checks, after Wine's conformance tests.

int g_passed;
int g_failed;
char g_context[256];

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
    std::fflush(stdout);
    return false;
}

#define ok(condition, ...) Check((condition), __FILE__, __LINE__, __VA_ARGS__)

void PrintSummary() {
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    std::fflush(stdout);
}

// Bytes as C-like text for failure lines; four results can be in use at once.
const char* Escaped(const void* data, size_t length) {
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

// ---------------------------------------------------------------------------
// What the full edition is known to write and show.

constexpr char kName[] = "Parlanto v2.21";

struct Row {
    const char* label;
    const char* command;
    const char* hint;  // null: not written
};
const Row kRows[] = {
    {"Send a Chirplet", "xcl", "Type catagory here."},
    {"Send a Quote", "xq", "Type catagory here."},
    {"Random Nickname", "xpltnick", nullptr},
    {"Commands", "xparlanto", nullptr},
    {"Version...", "xpltversion", nullptr},
};

constexpr char kCommandList[] =
    "/xparlanto => shows this window.\n"
    "/xpltversion => shows the version and build information.\n"
    "/xcl => shows all possible Chirplet catagory's.\n"
    "/xq => Shows all possible Quote catagory's.\n"
    "/xcl <catagory> => sends a Chirplet out of a certain catagory.\n"
    "/xq <catagory> => sends a Quote out of a certain catagory.\n"
    "/xpltnick => Changes your nickname.";
static_assert(sizeof kCommandList - 1 == 339, "command list");

constexpr char kVersionStart[] =
    "Parlanto v2.21\n"
    "build: 19.09.2004\n"
    "Quotes: 115 (23 catagory's) Chirplets: 35 (6 catagory's) Nicknames: 20\n";

constexpr char kQuoteList[] =
    "Possible catagory's:\n"
    "\n"
    "anger , brain , computer , drugs , evil\n"
    "freedom , god , hollywood , internet , justice\n"
    "knowledge , love , money , nature , optimism\n"
    "peace , quotes , reality , sience , television\n"
    "uncertainty , violence , war\n"
    "\n"
    "Example:\"/xq anger\"";
static_assert(sizeof kQuoteList - 1 == 250, "quote list");

constexpr char kChirpletList[] =
    "Possible catagory's:\n"
    "\n"
    "hello , bye , insult , yes , no\n"
    "\n"
    "Example:\"/xcl hello\"";
static_assert(sizeof kChirpletList - 1 == 75, "chirplet list");

// The picks with index 1 and 2 (the first two draws of a thread).
constexpr char kHello1[] = "\x03#005500Hey!\n#\x03#005500How are you?";
constexpr char kHello2[] = "\x03#005500Hi\n#1#\x03#005500What's up?";
static_assert(sizeof kHello1 - 1 == 34 && sizeof kHello2 - 1 == 32, "hello entries");
constexpr char kNickname1[] =
    "I am me... and you are you... but... a face like yours belongs in the zoo!!";
constexpr char kNickname7[] =
    "It's better to let someone think you're an idiot than to open you're mouth and prove it.";

// ---------------------------------------------------------------------------
// The plug-in under test.

const char* g_path;
host::Plugin g_plugin;

// ---------------------------------------------------------------------------
// Sessions: steps run in order on one new thread.

struct Step {
    enum Kind { kCall, kReload, kHostDraws } kind;
    const char* command;
    const char* argument;
    int32_t unused;
};

Step Call(const char* command, const char* argument, int32_t unused = 0) {
    return {Step::kCall, command, argument, unused};
}
constexpr Step kReload = {Step::kReload, nullptr, nullptr, 0};
// The host draws from the C runtime's own generator on the session thread.
constexpr Step kHostDraws = {Step::kHostDraws, nullptr, nullptr, 0};

constexpr int kMaxSteps = 6;

struct StepRecord {
    int32_t result;
    unsigned char text[kResultSize];  // ResultText after the call
    int firstBox, boxes;              // boxes shown during the call
    int firstArrival, arrivals;       // messages that arrived before the call returned
    int lateArrivals;                 // ... and once the thread pumped afterwards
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

void RunStep(Session& s, const Step& step, StepRecord& r) {
    std::memset(&r, 0, sizeof r);
    if (step.kind == Step::kReload) {
        host::UnloadPlugin(&g_plugin);
        r.result = host::LoadPlugin(g_path, &g_plugin);
        return;
    }
    if (step.kind == Step::kHostDraws) {
        for (int i = 0; i < 3; ++i) r.result += std::rand();
        return;
    }
    if (!g_plugin.parseCommand) {  // a reload before has failed
        r.result = -1;
        return;
    }
    unsigned char buffer[kResultSize];
    host::FillPattern(buffer, sizeof buffer);
    s.watch.result = buffer;
    r.firstBox = s.watch.boxes;
    r.firstArrival = s.window.arrivals;
    const DWORD start = GetTickCount();
    r.result = g_plugin.parseCommand(step.command, step.argument, step.unused,
                                     reinterpret_cast<char*>(buffer));
    r.ms = GetTickCount() - start;
    r.boxes = s.watch.boxes - r.firstBox;
    r.arrivals = s.window.arrivals - r.firstArrival;
    s.watch.result = nullptr;
    std::memcpy(r.text, buffer, sizeof buffer);
    host::PumpMessages();
    r.lateArrivals = s.window.arrivals - r.firstArrival - r.arrivals;
}

DWORD WINAPI SessionThread(void* parameter) {
    Session& s = *static_cast<Session*>(parameter);
    s.watch.result = nullptr;
    s.ready = host::CreateHostWindow(&s.window) && host::StartBoxWatch(&s.watch);
    if (s.ready)
        for (int i = 0; i < s.steps; ++i) RunStep(s, s.step[i], s.record[i]);
    host::StopBoxWatch(&s.watch);
    host::DestroyHostWindow(&s.window);
    return 0;
}

// Runs the steps on a new thread and waits for it, handling this thread's
// messages meanwhile. A session that does not end (a box that nobody closed,
// a broadcast that never returns) ends the whole test run.
Session& RunSession(std::initializer_list<Step> steps) {
    static Session s;
    std::memset(&s, 0, sizeof s);
    for (const Step& step : steps) s.step[s.steps++] = step;
    HANDLE thread = CreateThread(nullptr, 0, SessionThread, &s, 0, nullptr);
    if (!ok(thread != nullptr, "CreateThread failed, error %lu", GetLastError())) return s;
    if (!host::WaitPumping(thread, 60000)) {
        ok(false, "the session did not end within 60 s; giving up");
        PrintSummary();
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    CloseHandle(thread);
    ok(s.ready, "the session's host window or box watch could not be set up");
    return s;
}

// ---------------------------------------------------------------------------
// Checks of one call.

void ExpectUntouched(const StepRecord& r) {
    const size_t at = host::FirstNonPattern(r.text, kResultSize);
    ok(at == kResultSize, "ResultText was written, from offset %u: \"%s\"", static_cast<unsigned>(at),
       at < kResultSize ? EscapedZ(r.text + at, kResultSize - at) : "");
}

// ResultText holds the text and its terminator; every byte behind is the host's.
void ExpectResultText(const StepRecord& r, const char* expected, size_t length) {
    ok(std::memcmp(r.text, expected, length + 1) == 0, "ResultText is \"%s\", expected \"%s\"",
       EscapedZ(r.text, kResultSize), Escaped(expected, length));
    const size_t at = host::FirstNonPattern(r.text, kResultSize, length + 1);
    ok(at == kResultSize, "ResultText byte %u behind the text was written",
       static_cast<unsigned>(at));
}

void ExpectQuiet(const StepRecord& r) {
    ok(r.boxes == 0, "%d boxes were shown", r.boxes);
    ok(r.arrivals + r.lateArrivals == 0, "%d host messages arrived", r.arrivals + r.lateArrivals);
}

// A quote entry: saying, byte 0x03, the colour, "{", attribution, "}". Returns
// what is wrong with it, or null.
const char* QuoteFault(const unsigned char* text, const char* colour) {
    static char fault[160];
    const size_t length = strnlen(reinterpret_cast<const char*>(text), kResultSize);
    if (length > 240) return "no terminator within 241 bytes";
    const unsigned char* code = static_cast<const unsigned char*>(std::memchr(text, 0x03, length));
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
    const unsigned char* author = code + 1 + std::strlen(colour) + 1;
    const unsigned char* end = text + length;
    if (end - author < 2 || end[-1] != '}') return "no attribution closed by \"}\" at the end";
    for (const unsigned char* p = author; p < end - 1; ++p)
        if (*p < 0x20 || *p == '{' || *p == '}') return "a brace or control byte in the attribution";
    return nullptr;
}

// ---------------------------------------------------------------------------
// Group: exports, image, calling convention, Initialize.

void TestExports() {
    for (int i = 0; i < host::kExportCount; ++i) {
        SetContext("%s: ", host::kExportNames[i]);
        ok(g_plugin.byName[i] != nullptr, "not exported by name");
        ok(g_plugin.byName[i] == g_plugin.byOrdinal[i], "ordinal %d resolves to %p, the name to %p",
           i + 1, g_plugin.byOrdinal[i], g_plugin.byName[i]);
    }
    ClearContext();

    const auto* base = reinterpret_cast<const unsigned char*>(g_plugin.module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    if (!ok(dos->e_magic == IMAGE_DOS_SIGNATURE && nt->Signature == IMAGE_NT_SIGNATURE,
            "no PE image at the module handle"))
        return;
    ok(nt->FileHeader.Machine == IMAGE_FILE_MACHINE_I386, "machine 0x%X", nt->FileHeader.Machine);
    ok((nt->FileHeader.Characteristics & IMAGE_FILE_DLL) != 0, "the image is not a DLL");
    const IMAGE_DATA_DIRECTORY* dirs = nt->OptionalHeader.DataDirectory;
    ok(dirs[IMAGE_DIRECTORY_ENTRY_RESOURCE].Size == 0, "the DLL carries resources (%lu bytes)",
       dirs[IMAGE_DIRECTORY_ENTRY_RESOURCE].Size);

    // Export directory: module name, exactly the four names at their
    // ordinals, no ordinal-only or forwarded export.
    const IMAGE_DATA_DIRECTORY& ed = dirs[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (ok(ed.VirtualAddress != 0 && ed.Size != 0, "no export directory")) {
        const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + ed.VirtualAddress);
        const char* moduleName = reinterpret_cast<const char*>(base + exports->Name);
        ok(std::strcmp(moduleName, "Kestrum.dll") == 0, "export directory Name \"%s\"", moduleName);
        const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
        const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
        const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
        int used = 0;
        for (DWORD i = 0; i < exports->NumberOfFunctions; ++i) used += functions[i] != 0;
        ok(used == host::kExportCount, "%d exported functions", used);
        ok(exports->NumberOfNames == host::kExportCount, "%lu exported names", exports->NumberOfNames);
        for (DWORD j = 0; j < exports->NumberOfNames; ++j) {
            const char* name = reinterpret_cast<const char*>(base + names[j]);
            SetContext("exported name \"%s\": ", name);
            int k = 0;
            while (k < host::kExportCount && std::strcmp(name, host::kExportNames[k]) != 0) ++k;
            if (!ok(k < host::kExportCount, "not one of the four entry points")) continue;
            const DWORD rva = functions[ordinals[j]];
            ok(exports->Base + ordinals[j] == static_cast<DWORD>(k + 1), "ordinal %lu, expected %d",
               exports->Base + ordinals[j], k + 1);
            ok(rva < ed.VirtualAddress || rva >= ed.VirtualAddress + ed.Size, "forwarded");
            ok(base + rva == g_plugin.byName[k], "address differs from GetProcAddress");
        }
        ClearContext();
    }

    // Imports: the system's own DLLs only, none of them loaded late.
    const IMAGE_DATA_DIRECTORY& id = dirs[IMAGE_DIRECTORY_ENTRY_IMPORT];
    static const char* const kAllowed[] = {"KERNEL32.dll", "USER32.dll", "msvcrt.dll"};
    for (const auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + id.VirtualAddress);
         id.VirtualAddress && d->Name; ++d) {
        const char* name = reinterpret_cast<const char*>(base + d->Name);
        bool allowed = false;
        for (const char* a : kAllowed) allowed = allowed || lstrcmpiA(name, a) == 0;
        ok(allowed, "imports from %s", name);
    }
    ok(dirs[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size == 0, "the DLL has delay-loaded imports");

    // Each entry point removes exactly its own arguments (the host crashes
    // otherwise) and answers as documented.
    unsigned char name[host::kNameSize];
    static unsigned char table[host::kTableSize];
    unsigned char result[kResultSize];
    host::FillPattern(result, sizeof result);
    const auto p = [](const void* pointer) { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(pointer)); };
    const struct {
        int exportIndex;
        int argc;
        int32_t args[4];
        int32_t expected;  // checked unless Uninitialize
    } calls[] = {
        {0, 3, {7, -8, 9}, 1},
        {1, 4, {p("/foo"), p(""), 0, p(result)}, 0},
        {2, 3, {p(name), p(table), 0}, 1},
        {3, 0, {}, 0},
    };
    for (const auto& c : calls) {
        SetContext("%s through a measured call: ", host::kExportNames[c.exportIndex]);
        int32_t left = -1;
        const int32_t answer = host::CallMeasuringStack(g_plugin.byName[c.exportIndex], c.args, c.argc, &left);
        ok(left == 0, "left %ld bytes of arguments on the stack (4 per argument: not __stdcall)",
           static_cast<long>(left));
        if (c.exportIndex != 3) ok(answer == c.expected, "returned %ld", static_cast<long>(answer));
    }
    ClearContext();

    const int32_t triples[][3] = {{0, 0, 0}, {1, 2, 3}, {-1, INT32_MIN, INT32_MAX}, {0x12345678, 0, -2}};
    for (int round = 0; round < 2; ++round)
        for (const auto& t : triples)
            ok(g_plugin.initialize(t[0], t[1], t[2]) == 1, "Initialize(%ld, %ld, %ld) did not return 1",
               static_cast<long>(t[0]), static_cast<long>(t[1]), static_cast<long>(t[2]));
}

// ---------------------------------------------------------------------------
// Group: PublishInfo.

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
    std::snprintf(text, sizeof text, "%s[%u] byte %u", array,
                  static_cast<unsigned>((offset - start) / host::kSlotSize),
                  static_cast<unsigned>((offset - start) % host::kSlotSize));
    return text;
}

void TestPublish() {
    // The record as the host must find it: the fill everywhere except count
    // and the texts (with terminators) of the five rows.
    static unsigned char expectedTable[host::kTableSize];
    host::FillPattern(expectedTable, sizeof expectedTable);
    const int32_t five = 5;
    std::memcpy(expectedTable, &five, sizeof five);
    for (int row = 0; row < 5; ++row) {
        const auto put = [&](size_t arrayOffset, const char* text) {
            if (text) std::memcpy(expectedTable + arrayOffset + host::kSlotSize * row, text, std::strlen(text) + 1);
        };
        put(host::kLabelsOffset, kRows[row].label);
        put(host::kCommandsOffset, kRows[row].command);
        put(host::kHintsOffset, kRows[row].hint);
    }
    unsigned char expectedName[host::kNameSize];
    host::FillPattern(expectedName, sizeof expectedName);
    std::memcpy(expectedName, kName, sizeof kName);

    // Before any Initialize (when the group runs on its own, as under ctest),
    // with several third arguments, and twice into the same record: always
    // the same bytes.
    static unsigned char table[host::kTableSize];
    unsigned char name[host::kNameSize];
    const struct {
        int32_t unused;
        bool refill;
    } calls[] = {{0, true}, {-1, true}, {0x7FFFFFFF, false}};
    for (const auto& c : calls) {
        SetContext("PublishInfo(%ld, %s record): ", static_cast<long>(c.unused), c.refill ? "filled" : "published");
        if (c.refill) {
            host::FillPattern(table, sizeof table);
            host::FillPattern(name, sizeof name);
        }
        ok(g_plugin.publishInfo(reinterpret_cast<char*>(name), table, c.unused) == 1, "did not return 1");
        ok(std::memcmp(name, expectedName, sizeof name) == 0, "name buffer \"%s\", expected \"%s\" and the fill",
           Escaped(name, sizeof name), kName);
        size_t at = 0;
        while (at < sizeof table && table[at] == expectedTable[at]) ++at;
        const size_t slot = at >= sizeof table || at < host::kLabelsOffset
                                ? 0
                                : at - (at - host::kLabelsOffset) % host::kSlotSize;
        ok(at == sizeof table, "record differs at offset %u (%s): 0x%02X, expected 0x%02X; slot holds \"%s\"",
           static_cast<unsigned>(at), TableField(at), at < sizeof table ? table[at] : 0,
           at < sizeof table ? expectedTable[at] : 0, EscapedZ(table + slot, host::kSlotSize));
        if (&c == &calls[0]) g_plugin.initialize(0, 0, 0);
    }
    ClearContext();
}

// ---------------------------------------------------------------------------
// Group: the text commands, foreign commands, case, the seed.

void TestCommands() {
    // A quote pick on a fresh thread: index 1 of "love", one of the
    // "#800000" entries; a second fresh thread picks the very same text.
    unsigned char love[kResultSize];
    {
        SetContext("\"/xq\" \"love\": ");
        const StepRecord& r = RunSession({Call("/xq", "love")}).record[0];
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        const char* fault = QuoteFault(r.text, "#800000");
        ok(fault == nullptr, "%s: \"%s\"", fault, EscapedZ(r.text, kResultSize));
        const size_t length = strnlen(reinterpret_cast<const char*>(r.text), kResultSize);
        const size_t at = host::FirstNonPattern(r.text, kResultSize, length + 1);
        ok(at == kResultSize, "byte %u behind the quote was written", static_cast<unsigned>(at));
        ExpectQuiet(r);
        std::memcpy(love, r.text, sizeof love);
    }

    // Picks whose result is known, each on a fresh thread; command and
    // category words match without regard to case.
    const struct {
        const char* command;
        const char* argument;
        int32_t unused;
        const char* expected;  // null: the same bytes as "/xq love" above
    } picks[] = {
        {"/xcl", "hello", 0, kHello1},
        {"/XCL", "HELLO", -1, kHello1},
        {"/xCl", "hElLo", 42, kHello1},
        {"/xq", "love", 0, nullptr},
        {"/XQ", "LOVE", 7, nullptr},
        {"/xQ", "Love", 0, nullptr},
    };
    for (const auto& c : picks) {
        SetContext("\"%s\" \"%s\" on a fresh thread: ", c.command, c.argument);
        const StepRecord& r = RunSession({Call(c.command, c.argument, c.unused)}).record[0];
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        if (c.expected) {
            ExpectResultText(r, c.expected, std::strlen(c.expected));
        } else {
            ok(std::memcmp(r.text, love, kResultSize) == 0, "\"%s\" differs from the first \"/xq love\"",
               EscapedZ(r.text, kResultSize));
        }
        ExpectQuiet(r);
    }

    // Words that are not the command's categories: 1, nothing written, no box.
    const char* const noCategory[][2] = {
        {"/xq", "love "}, {"/xq", " love"}, {"/xq", "science"}, {"/xq", "lov"},
        {"/xcl", "love"}, {"/xcl", "hello "}, {"/xcl", " "},
    };
    for (const auto& c : noCategory) {
        SetContext("\"%s\" \"%s\": ", c[0], c[1]);
        const StepRecord& r = RunSession({Call(c[0], c[1])}).record[0];
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        ExpectUntouched(r);
        ExpectQuiet(r);
    }

    // Commands of another plug-in: 0, nothing written, nothing shown or sent.
    const struct {
        const char* command;
        int32_t unused;
    } foreign[] = {
        {"/foo", 0}, {"/xq ", 0}, {" /xq", 1}, {"", 0}, {"xq", 0}, {"/xqq", 0}, {"/x", 0},
        {"/xpltnick ", -1}, {"/xparlant", 0}, {"/xpltversio", 0}, {"/xcl\xE9", 0}, {"/xpltn\xCD" "ck", 0},
    };
    for (const auto& c : foreign) {
        SetContext("foreign \"%s\": ", Escaped(c.command, std::strlen(c.command)));
        const StepRecord& r = RunSession({Call(c.command, "love", c.unused)}).record[0];
        ok(r.result == 0, "returned %ld", static_cast<long>(r.result));
        ExpectUntouched(r);
        ExpectQuiet(r);
    }

    // One seed per thread, kept by the plug-in alone: a box, a word that is no
    // category and the host's own rand() draw nothing from it; a reload of
    // the DLL starts it again at 1.
    {
        SetContext("seed: ");
        const Session& s = RunSession({Call("/xcl", "hello"), Call("/xq", "nothing"), Call("/xcl", ""),
                                       kHostDraws, Call("/xcl", "hello")});
        ExpectResultText(s.record[0], kHello1, sizeof kHello1 - 1);
        ExpectResultText(s.record[4], kHello2, sizeof kHello2 - 1);
        SetContext("seed after a reload: ");
        const Session& t = RunSession({Call("/xcl", "hello"), kReload, Call("/xcl", "hello")});
        ok(t.record[1].result == 1, "reloading failed: %s", g_plugin.error);
        ExpectResultText(t.record[0], kHello1, sizeof kHello1 - 1);
        ExpectResultText(t.record[2], kHello1, sizeof kHello1 - 1);
    }

    // After Uninitialize (twice) the plug-in answers as before.
    g_plugin.uninitialize();
    g_plugin.uninitialize();
    SetContext("after Uninitialize: ");
    const StepRecord& r = RunSession({Call("/xcl", "hello")}).record[0];
    ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
    ExpectResultText(r, kHello1, sizeof kHello1 - 1);
    ClearContext();
    g_plugin.initialize(0, 0, 0);
}

// ---------------------------------------------------------------------------
// Group: the message boxes.

void TestBoxes() {
    const struct {
        const char* command;
        const char* argument;
        int32_t unused;
        const char* caption;
        const char* text;  // null: the version text
    } boxes[] = {
        {"/xparlanto", "", 0, "Parlanto v2.21 Commands", kCommandList},
        {"/XPARLANTO", "hello", -1, "Parlanto v2.21 Commands", kCommandList},
        {"/xParlanto", "love", 3, "Parlanto v2.21 Commands", kCommandList},
        {"/xpltversion", "", 0, "Parlanto v2.21", nullptr},
        {"/XPLTVERSION", "x", 0, "Parlanto v2.21", nullptr},
        {"/xq", "", 0, "Q catagory list", kQuoteList},
        {"/XQ", "", 0, "Q catagory list", kQuoteList},
        {"/xcl", "", 0, "CL catagory list", kChirpletList},
    };
    for (const auto& c : boxes) {
        SetContext("\"%s\" \"%s\": ", c.command, c.argument);
        const Session& s = RunSession({Call(c.command, c.argument, c.unused)});
        const StepRecord& r = s.record[0];
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        if (!ok(r.boxes == 1, "%d boxes shown, expected 1", r.boxes)) continue;
        const host::BoxSeen& box = s.watch.box[r.firstBox];
        ok(std::strcmp(box.caption, c.caption) == 0, "caption \"%s\"", box.caption);
        if (c.text) {
            ok(std::strcmp(box.text, c.text) == 0, "text \"%s\" (%u bytes), expected \"%s\" (%u bytes)",
               EscapedZ(box.text, sizeof box.text), static_cast<unsigned>(std::strlen(box.text)),
               Escaped(c.text, std::strlen(c.text)), static_cast<unsigned>(std::strlen(c.text)));
        } else {
            const size_t start = sizeof kVersionStart - 1;
            ok(std::strncmp(box.text, kVersionStart, start) == 0, "text \"%s\"",
               EscapedZ(box.text, sizeof box.text));
            const char* credit = box.text + (std::strlen(box.text) >= start ? start : 0);
            ok(credit[0] != '\0' && std::strchr(credit, '\n') == nullptr,
               "the text has no fourth line, or more lines: \"%s\"", Escaped(credit, std::strlen(credit)));
        }
        ok(box.buttons == 1 && std::strcmp(box.button[0], "OK") == 0, "%d buttons, the first \"%s\"",
           box.buttons, box.button[0]);
        ok(box.owner == nullptr, "owner window %p", static_cast<void*>(box.owner));
        ok(box.resultCaptured && host::FirstNonPattern(box.resultWhileOpen, kResultSize) == kResultSize,
           "ResultText was written before the box was closed: \"%s\"", EscapedZ(box.resultWhileOpen, kResultSize));
        ExpectResultText(r, "", 0);
        ok(r.arrivals + r.lateArrivals == 0, "%d host messages arrived", r.arrivals + r.lateArrivals);
    }
    ClearContext();
}

// ---------------------------------------------------------------------------
// Group: the nickname broadcast.

// The call's one arrival: "MessengerPlus_SetName", lParam 0, wParam the
// address of the expected text inside the DLL, handled before the call returned.
void ExpectNickname(const Session& s, const StepRecord& r, const char* expected) {
    ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
    ExpectUntouched(r);
    ok(r.boxes == 0, "%d boxes were shown", r.boxes);
    ok(r.lateArrivals == 0, "%d messages arrived after the call had returned", r.lateArrivals);
    if (!ok(r.arrivals == 1, "%d messages arrived during the call, expected 1", r.arrivals)) return;
    const host::Arrival& a = s.window.arrival[r.firstArrival];
    ok(a.isSetName, "message 0x%X is not MessengerPlus_SetName", a.message);
    ok(a.lParam == 0, "lParam %ld", static_cast<long>(a.lParam));
    ok(std::strcmp(a.text, expected) == 0, "name \"%s\", expected \"%s\"", a.text, expected);
    const auto* base = reinterpret_cast<const unsigned char*>(g_plugin.module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* name = reinterpret_cast<const unsigned char*>(a.wParam);
    ok(name >= base && name < base + nt->OptionalHeader.SizeOfImage,
       "wParam %p lies outside the DLL's image", static_cast<const void*>(name));
}

void TestNickname() {
    // The message goes to every top-level window: also to one of this
    // thread, which handles it while it waits for the session.
    static host::HostWindow other;
    if (!ok(host::CreateHostWindow(&other), "cannot make a host window on the main thread")) return;
    int seen = 0;
    const auto expectOther = [&](std::initializer_list<const char*> names) {
        ok(other.arrivals - seen == static_cast<int>(names.size()),
           "a window of another thread got %d messages, expected %u", other.arrivals - seen,
           static_cast<unsigned>(names.size()));
        for (const char* name : names) {
            if (seen >= other.arrivals) break;
            const host::Arrival& a = other.arrival[seen++];
            ok(a.isSetName && std::strcmp(a.text, name) == 0,
               "a window of another thread got \"%s\" (SetName: %d), expected \"%s\"", a.text, a.isSetName, name);
        }
        seen = other.arrivals;
    };

    {
        SetContext("\"/xpltnick\" twice on a fresh thread: ");
        const Session& s = RunSession({Call("/xpltnick", ""), Call("/xpltnick", "love", -1)});
        ExpectNickname(s, s.record[0], kNickname1);
        ExpectNickname(s, s.record[1], kNickname7);
        expectOther({kNickname1, kNickname7});
        std::printf("info: nickname broadcasts took %lu and %lu ms\n", s.record[0].ms, s.record[1].ms);
    }
    for (const char* command : {"/xPlTnIcK", "/XPLTNICK"}) {
        SetContext("\"%s\": ", command);
        const Session& s = RunSession({Call(command, "whatever")});
        ExpectNickname(s, s.record[0], kNickname1);
        expectOther({kNickname1});
    }
    ClearContext();
    host::DestroyHostWindow(&other);
}

// ---------------------------------------------------------------------------
// Group: the broadcast while another process's window stops answering.

void TestHungWindow() {
    static host::HungWindow hung;
    if (ok(host::StartHungWindow(&hung, 40), "%s", hung.error)) {
        // First while the window has stopped answering only just now, then
        // once it has not pumped for over 5 s and counts as hung.
        const struct {
            const char* name;
            DWORD sinceStop;
        } phases[] = {{"not answering for 0 s", 0}, {"hung for 6 s", 6000}};
        for (const auto& phase : phases) {
            const DWORD spent = GetTickCount() - hung.stoppedAt;
            if (spent < phase.sinceStop) host::PumpFor(phase.sinceStop - spent);
            SetContext("\"/xpltnick\", a window %s: ", phase.name);
            ok(host::HungWindowRunning(&hung), "hung_window has already ended");
            const Session& s = RunSession({Call("/xpltnick", "")});
            const StepRecord& r = s.record[0];
            ok(r.ms < 15000, "the call took %lu ms", r.ms);
            ExpectNickname(s, r, kNickname1);
            std::printf("info: nickname broadcast with a window %s took %lu ms\n", phase.name, r.ms);
        }
        ClearContext();
    }
    host::StopHungWindow(&hung);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: e2e_full <Parlanto.dll> [exports|publish|commands|boxes|nickname|hung...]\n");
        return 2;
    }
    const struct {
        const char* name;
        void (*run)();
    } groups[] = {
        {"exports", TestExports}, {"publish", TestPublish}, {"commands", TestCommands},
        {"boxes", TestBoxes},     {"nickname", TestNickname}, {"hung", TestHungWindow},
    };
    g_path = argv[1];
    if (!ok(host::LoadPlugin(g_path, &g_plugin), "%s", g_plugin.error)) {
        PrintSummary();
        return 1;
    }
    const DWORD start = GetTickCount();
    for (const auto& group : groups) {
        bool selected = argc == 2;
        for (int i = 2; i < argc; ++i) selected = selected || std::strcmp(argv[i], group.name) == 0;
        if (selected) group.run();
    }
    for (int i = 2; i < argc; ++i) {
        bool known = false;
        for (const auto& group : groups) known = known || std::strcmp(argv[i], group.name) == 0;
        ok(known, "no test group \"%s\"", argv[i]);
    }
    host::UnloadPlugin(&g_plugin);
    std::printf("info: %lu ms\n", GetTickCount() - start);
    PrintSummary();
    return g_failed != 0;
}
