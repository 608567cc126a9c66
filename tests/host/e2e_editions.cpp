// End-to-end tests of the single-feature editions, ParlantoB.dll (quotes),
// ParlantoA.dll (chirplets) and ParlantoC.dll (nicknames), driven through the
// host stand-in the way MessengerPlus drives them.
//
// Usage: e2e_editions <ParlantoB.dll|ParlantoA.dll|ParlantoC.dll> [group...]
//   groups: publish boxes commands together busy (default: all; busy is
//   skipped but for ParlantoC.dll, the one with the nickname command)
// The DLL's file name tells which edition's values to expect; the group
// "together" also loads the full edition, Parlanto.dll, from the same
// directory.
//
// Prints one line per failed check and "N passed, M failed" last; the exit
// code is 1 when a check failed.
#include <cstdio>
#include <cstring>

#include "tests/host/deliverables.h"
#include "tests/host/host_standin.h"
#include "tests/host/test_support.h"

using deliverables::Deliverable;
using deliverables::Pick;
using e2e::Call;
using e2e::ClearContext;
using e2e::Escaped;
using e2e::EscapedZ;
using e2e::RunSession;
using e2e::Session;
using e2e::SetContext;
using e2e::StepRecord;
using host::kResultSize;

namespace {

const Deliverable* g_edition;
host::Plugin g_plugin;

// ---------------------------------------------------------------------------
// Checks of a pick of the edition's feature.

// The thread's `nth` pick (1 or 2) of the feature. A quote is known by its
// layout only; `same`, if given, holds the ResultText it must equal.
void ExpectPick(const Deliverable& d, const Session& s, const StepRecord& r, int nth,
                const unsigned char* same = nullptr) {
    const char* expected = nth == 1 ? d.first : d.second;
    switch (d.pick) {
    case Pick::kQuote: {
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        const char* fault = e2e::QuoteFault(r.text, deliverables::kWarColour);
        ok(fault == nullptr, "%s: \"%s\"", fault, EscapedZ(r.text, kResultSize));
        if (same)
            ok(std::memcmp(r.text, same, kResultSize) == 0, "\"%s\", expected \"%s\"",
               EscapedZ(r.text, kResultSize), EscapedZ(same, kResultSize));
        e2e::ExpectQuiet(r);
        break;
    }
    case Pick::kText:
        ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
        e2e::ExpectResultText(r, expected);
        e2e::ExpectQuiet(r);
        break;
    case Pick::kNickname:
        e2e::ExpectNickname(s, r, expected);
        break;
    }
}

// The one box of a call: caption, text, a lone OK button, no owner, and
// ResultText untouched while it is open and "" once it has been closed.
// Returns the box, or null when the call showed none or several.
const host::BoxSeen* ExpectBox(const Session& s, const StepRecord& r, const char* caption) {
    ok(r.result == 1, "returned %ld", static_cast<long>(r.result));
    ok(r.arrivals + r.lateArrivals == 0, "%d host messages arrived", r.arrivals + r.lateArrivals);
    if (!ok(r.boxes == 1, "%d boxes shown, expected 1", r.boxes)) return nullptr;
    const host::BoxSeen& box = s.watch.box[r.firstBox];
    ok(std::strcmp(box.caption, caption) == 0, "caption \"%s\", expected \"%s\"", box.caption, caption);
    ok(box.buttons == 1 && std::strcmp(box.button[0], "OK") == 0, "%d buttons, the first \"%s\"",
       box.buttons, box.button[0]);
    ok(box.owner == nullptr, "owner window %p", static_cast<void*>(box.owner));
    ok(box.resultCaptured && host::FirstNonPattern(box.resultWhileOpen, kResultSize) == kResultSize,
       "ResultText was written before the box was closed: \"%s\"",
       EscapedZ(box.resultWhileOpen, kResultSize));
    e2e::ExpectResultText(r, "");
    return &box;
}

// ---------------------------------------------------------------------------
// Group: PublishInfo.

void TestPublish() {
    const Deliverable& d = *g_edition;
    // The record as the host must find it: the fill everywhere except count,
    // row 0 (label, command, hint) and row 3 (label, command).
    static unsigned char expectedTable[host::kTableSize];
    host::FillPattern(expectedTable, sizeof expectedTable);
    const int32_t five = 5;
    std::memcpy(expectedTable, &five, sizeof five);
    const struct {
        size_t offset;
        const char* text;
    } cells[] = {
        {host::kLabelsOffset, d.label},
        {host::kCommandsOffset, d.rowCommand},
        {host::kHintsOffset, "Type catagory here."},
        {host::kLabelsOffset + 3 * host::kSlotSize, "Version"},
        {host::kCommandsOffset + 3 * host::kSlotSize, "xpltversion"},
    };
    for (const auto& cell : cells) std::memcpy(expectedTable + cell.offset, cell.text, std::strlen(cell.text) + 1);
    unsigned char expectedName[host::kNameSize];
    host::FillPattern(expectedName, sizeof expectedName);
    std::memcpy(expectedName, d.name, std::strlen(d.name) + 1);

    e2e::ExpectPublishing(g_plugin, expectedName, expectedTable);
}

// ---------------------------------------------------------------------------
// Group: the boxes.

void TestBoxes() {
    const Deliverable& d = *g_edition;
    // The help-and-version box, whatever the case of the command and the
    // argument.
    const struct {
        const char* command;
        const char* argument;
        int32_t unused;
    } versions[] = {{"/xpltversion", "", 0}, {"/XPLTVERSION", "hello", -1}, {"/xPlTvErSiOn", "war", 7}};
    for (const auto& c : versions) {
        SetContext("\"%s\" \"%s\": ", c.command, c.argument);
        const Session& s = RunSession({Call(&g_plugin, c.command, c.argument, c.unused)});
        const host::BoxSeen* box = ExpectBox(s, s.record[0], d.name);
        if (!box) continue;
        // The fixed lines, the credit line (one line of its own), the NOTE line.
        const size_t length = std::strlen(box->text);
        const size_t head = std::strlen(d.help);
        const size_t note = std::strlen(d.note);
        const bool framed = length > head + 1 + note && std::strncmp(box->text, d.help, head) == 0 &&
                            box->text[length - note - 1] == '\n' &&
                            std::strcmp(box->text + length - note, d.note) == 0;
        if (!ok(framed, "text \"%s\" (%u bytes), expected \"%s<credit line>\\n%s\"",
                Escaped(box->text, length), static_cast<unsigned>(length), Escaped(d.help, head), d.note))
            continue;
        const char* credit = box->text + head;
        const size_t creditLength = length - head - 1 - note;
        ok(std::memchr(credit, '\n', creditLength) == nullptr && std::memchr(credit, '\r', creditLength) == nullptr,
           "the credit line \"%s\" is more than one line", Escaped(credit, creditLength));
        ok(length - creditLength == d.helpWithoutCredit, "%u bytes without the credit line, expected %u",
           static_cast<unsigned>(length - creditLength), static_cast<unsigned>(d.helpWithoutCredit));
    }

    // The feature with no argument: its category list; the nickname
    // feature broadcasts instead.
    for (const char* command : {d.command, d.commandUpper}) {
        SetContext("\"%s\" \"\": ", command);
        const Session& s = RunSession({Call(&g_plugin, command, "")});
        if (!d.listCaption) {
            ExpectPick(d, s, s.record[0], 1);
            continue;
        }
        const host::BoxSeen* box = ExpectBox(s, s.record[0], d.listCaption);
        if (box)
            ok(std::strcmp(box->text, d.listText) == 0, "text \"%s\", expected \"%s\"",
               EscapedZ(box->text, sizeof box->text), Escaped(d.listText, std::strlen(d.listText)));
    }
    ClearContext();
}

// ---------------------------------------------------------------------------
// Group: the feature command, the commands of others, the seed.

void TestCommands() {
    const Deliverable& d = *g_edition;
    // The first pick of a fresh thread takes index 1, in either case; for
    // quotes, every fresh thread picks the very same text.
    unsigned char first[kResultSize];
    const struct {
        const char* command;
        const char* argument;
        int32_t unused;
    } picks[] = {{d.command, d.argument, 0}, {d.commandUpper, d.argumentUpper, -1}};
    for (const auto& c : picks) {
        SetContext("\"%s\" \"%s\" on a fresh thread: ", c.command, c.argument);
        const Session& s = RunSession({Call(&g_plugin, c.command, c.argument, c.unused)});
        ExpectPick(d, s, s.record[0], 1, &c == &picks[0] ? nullptr : first);
        if (&c == &picks[0]) std::memcpy(first, s.record[0].text, sizeof first);
    }

    // The other editions' commands, "/xparlanto" and near misses are not
    // this edition's: 0, nothing written, shown or sent, and no draw, so the
    // pick after them still takes index 1.
    char spaced[32], bare[32];
    std::snprintf(spaced, sizeof spaced, "%s ", d.command);
    std::snprintf(bare, sizeof bare, "%s", d.command + 1);
    const char* const foreign[][2] = {
        {"/xq", "war"},     {"/xcl", "hello"},     {"/xpltnick", ""},  {"/xparlanto", ""},
        {"/XPARLANTO", ""}, {"/xpltversion ", ""}, {"xpltversion", ""}, {"", ""},
        {spaced, d.argument}, {bare, d.argument},
    };
    e2e::Step list[e2e::kMaxSteps];
    int n = 0;
    for (const auto& c : foreign)
        if (lstrcmpiA(c[0], d.command) != 0) list[n++] = Call(&g_plugin, c[0], c[1]);
    list[n++] = Call(&g_plugin, d.command, d.argument);
    const Session& s = RunSession(list, n);
    for (int i = 0; i + 1 < n; ++i) {
        SetContext("foreign \"%s\" \"%s\": ", list[i].command, list[i].argument);
        const StepRecord& r = s.record[i];
        ok(r.result == 0, "returned %ld", static_cast<long>(r.result));
        e2e::ExpectUntouched(r);
        e2e::ExpectQuiet(r);
    }
    SetContext("\"%s\" \"%s\" after %d foreign commands: ", d.command, d.argument, n - 1);
    ExpectPick(d, s, s.record[n - 1], 1, first);
    ClearContext();
}

// ---------------------------------------------------------------------------
// Group: the edition and the full edition in one process.

void TestTogether() {
    const Deliverable& d = *g_edition;
    char fullPath[MAX_PATH + 2];
    std::snprintf(fullPath, sizeof fullPath, "%s", g_plugin.path);
    char* slash = std::strrchr(fullPath, '\\');
    std::strcpy(slash ? slash + 1 : fullPath, "Parlanto.dll");
    static host::Plugin full;
    if (!ok(host::LoadPlugin(fullPath, &full), "the full edition: %s", full.error)) return;

    // Each DLL keeps its own seed: draws in one never advance the other, and
    // a reload of the edition starts its seed over and leaves the full
    // edition's as it was.
    SetContext("%s and Parlanto on one thread: ", d.file);
    const Session& s = RunSession({
        Call(&g_plugin, d.command, d.argument),  // edition: 1st pick
        Call(&full, d.command, d.argument),      // full:    1st
        Call(&g_plugin, d.command, d.argument),  // edition: 2nd
        e2e::Reload(&g_plugin),
        Call(&g_plugin, d.command, d.argument),  // edition: 1st again
        Call(&full, d.command, d.argument),      // full:    2nd
    });
    const struct {
        int step;
        const char* what;
        int nth;
        int same;  // quotes: the step whose text it must equal, or -1
    } expected[] = {
        {0, "the edition's first pick", 1, -1}, {1, "the full edition's first pick", 1, 0},
        {2, "the edition's second pick", 2, -1}, {4, "the edition's first pick after a reload", 1, 0},
        {5, "the full edition's second pick", 2, 2},
    };
    ok(s.record[3].result == 1, "reloading %s failed: %s", d.file, g_plugin.error);
    for (const auto& e : expected) {
        SetContext("%s and Parlanto on one thread, %s: ", d.file, e.what);
        ExpectPick(d, s, s.record[e.step], e.nth, e.same >= 0 ? s.record[e.same].text : nullptr);
    }
    if (d.pick == Pick::kQuote)
        ok(std::memcmp(s.record[0].text, s.record[2].text, kResultSize) != 0,
           "the edition's second pick repeats its first: \"%s\"", EscapedZ(s.record[2].text, kResultSize));
    ClearContext();
    host::UnloadPlugin(&full);
}

// ---------------------------------------------------------------------------
// Group: the nickname broadcast while the host's window thread is busy for a
// moment.

void TestBusyHostThread() {
    if (g_edition->pick != Pick::kNickname) {
        std::printf("info: busy skipped: %s has no nickname command\n", g_edition->file);
        return;
    }
    e2e::ExpectNicknameBesideBusyHostThread(&g_plugin, g_edition->first);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: e2e_editions <ParlantoB.dll|ParlantoA.dll|ParlantoC.dll> "
                    "[publish|boxes|commands|together|busy...]\n");
        return 2;
    }
    g_edition = deliverables::Find(argv[1]);
    if (!ok(g_edition && g_edition->edition, "\"%s\" is not the file of a single-feature edition", argv[1]) ||
        !ok(host::LoadPlugin(argv[1], &g_plugin), "%s", g_plugin.error)) {
        e2e::PrintSummary();
        return 1;
    }
    const e2e::Group groups[] = {
        {"publish", TestPublish},   {"boxes", TestBoxes},       {"commands", TestCommands},
        {"together", TestTogether}, {"busy", TestBusyHostThread},
    };
    const DWORD start = GetTickCount();
    e2e::RunGroups(groups, sizeof groups / sizeof groups[0], argc, argv, 2);
    host::UnloadPlugin(&g_plugin);
    std::printf("info: %lu ms\n", GetTickCount() - start);
    e2e::PrintSummary();
    return e2e::FailedChecks() != 0;
}
