// End-to-end tests of the full edition, Parlanto.dll, driven through the host
// stand-in the way MessengerPlus drives it.
//
// Usage: e2e_full <Parlanto.dll> [group...]
//   groups: exports publish commands boxes nickname busy hung (default: all)
//
// Every command runs in a session on a new thread that has its own host
// window and box watch: the plug-in's random seed starts at 1 on that thread,
// the plug-in's broadcast reaches the window without waiting on another
// thread, and the watch sees the boxes that the call shows.
// Prints one line per failed check and "N passed, M failed" last; the exit
// code is 1 when a check failed.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "tests/host/deliverables.h"
#include "tests/host/host_standin.h"
#include "tests/host/test_support.h"

using deliverables::kChirpletList;
using deliverables::kHello1;
using deliverables::kHello2;
using deliverables::kNickname1;
using deliverables::kNickname7;
using deliverables::kQuoteList;
using e2e::ClearContext;
using e2e::Escaped;
using e2e::EscapedZ;
using e2e::ExpectNickname;
using e2e::ExpectQuiet;
using e2e::ExpectResultText;
using e2e::ExpectUntouched;
using e2e::RunSession;
using e2e::Session;
using e2e::SetContext;
using e2e::StepRecord;
using host::kResultSize;

namespace {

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


using expected::kCommandList;
using expected::kVersionStart;

// ---------------------------------------------------------------------------
// The plug-in under test.

host::Plugin g_plugin;

// A call of the plug-in under test, as a step of a session.
e2e::Step Call(const char* command, const char* argument, int32_t unused = 0) {
    return e2e::Call(&g_plugin, command, argument, unused);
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

    // Before any Initialize (when the group runs on its own, as under ctest)
    // and after it: always the same bytes.
    e2e::ExpectPublishing(g_plugin, expectedName, expectedTable, [] { g_plugin.initialize(0, 0, 0); });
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
        const char* fault = e2e::QuoteFault(r.text, "#800000");
        ok(fault == nullptr, "%s: \"%s\"", fault, EscapedZ(r.text, kResultSize));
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
            ExpectResultText(r, c.expected);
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
                                       e2e::HostDraws(), Call("/xcl", "hello")});
        ExpectResultText(s.record[0], kHello1);
        ExpectResultText(s.record[4], kHello2);
        SetContext("seed after a reload: ");
        const Session& t = RunSession({Call("/xcl", "hello"), e2e::Reload(&g_plugin), Call("/xcl", "hello")});
        ok(t.record[1].result == 1, "reloading failed: %s", g_plugin.error);
        ExpectResultText(t.record[0], kHello1);
        ExpectResultText(t.record[2], kHello1);
    }

    // After Uninitialize (twice) the plug-in answers as before.
    g_plugin.uninitialize();
    g_plugin.uninitialize();
    SetContext("after Uninitialize: ");
    const StepRecord& r = RunSession({Call("/xcl", "hello")}).record[0];
    ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
    ExpectResultText(r, kHello1);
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
        ExpectResultText(r, "");
        ok(r.arrivals + r.lateArrivals == 0, "%d host messages arrived", r.arrivals + r.lateArrivals);
    }
    ClearContext();
}

// ---------------------------------------------------------------------------
// Group: the nickname broadcast.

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
// Group: the broadcast while the host's window thread is busy for a moment.

void TestBusyHostThread() { e2e::ExpectNicknameBesideBusyHostThread(&g_plugin, kNickname1); }

// ---------------------------------------------------------------------------
// Group: the broadcast while another process's window stops answering.

void TestHungWindow() { e2e::ExpectNicknameBesideHungWindow(&g_plugin, kNickname1); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: e2e_full <Parlanto.dll> [exports|publish|commands|boxes|nickname|busy|hung...]\n");
        return 2;
    }
    const e2e::Group groups[] = {
        {"exports", TestExports}, {"publish", TestPublish}, {"commands", TestCommands},
        {"boxes", TestBoxes},     {"nickname", TestNickname}, {"busy", TestBusyHostThread},
        {"hung", TestHungWindow},
    };
    if (!ok(host::LoadPlugin(argv[1], &g_plugin), "%s", g_plugin.error)) {
        e2e::PrintSummary();
        return 1;
    }
    const DWORD start = GetTickCount();
    e2e::RunGroups(groups, sizeof groups / sizeof groups[0], argc, argv, 2);
    host::UnloadPlugin(&g_plugin);
    std::printf("info: %lu ms\n", GetTickCount() - start);
    e2e::PrintSummary();
    return e2e::FailedChecks() != 0;
}
