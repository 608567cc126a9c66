// Fuzzes one edition's ParseCommand over the recording stand-in. This file
// is built once per edition; EDITION_FULL, EDITION_B, EDITION_A or
// EDITION_C says which.
//
// Input: the command text is the bytes up to the first zero byte, the
// argument text the bytes after it up to the next zero byte or the end; an
// input without a zero byte has a null argument. Each text is copied into a
// heap block of exactly its size and ResultText is a heap block of exactly
// 241 bytes, so any read or write past them is a sanitizer report.
//
// Every input runs three times, each from the same seed (a hash of the
// input, so that the picks reach every entry): as given, with A-Z and a-z
// swapped, and with every byte 0x80-0xFF moved to its Latin-1 case partner
// (0x20 toggled). Only A-Z fold and no command or category word has a high
// byte, so the three runs must come out the same.
//
// Each run is checked twice. First against what holds for any command:
// the result is 0 or 1; after 0 ResultText is byte for byte unchanged and
// nothing was shown or sent; after 1 ResultText is unchanged, or "" with the
// rest unchanged, or exactly one entry of the edition's tables with its
// terminator and the rest unchanged; there is at most one draw. Then
// against what this edition does with this command.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bridge/host_interface.h"
#include "bridge/platform.h"
#include "chat/text_tables.h"
#include "tests/standin/platform_standin.h"

namespace {

enum Kind { kBox, kQuotes, kChirplets, kNickname };

struct OwnCommand {
    const char* word;  // lower case
    Kind kind;
};

struct EditionTables {
    const TextCategory* quotes;  // null: the edition has no quotes
    const char* quoteListCaption;
    const TextCategory* chirplets;
    const char* chirpletListCaption;
    const char* const* nicknames;
};

#if defined(EDITION_FULL)
const OwnCommand kOwn[] = {{"/xparlanto", kBox},
                           {"/xpltversion", kBox},
                           {"/xcl", kChirplets},
                           {"/xq", kQuotes},
                           {"/xpltnick", kNickname}};
const EditionTables kTables = {QuoteTable, QuoteListCaption, ChirpletTable, ChirpletListCaption,
                               NicknameTable};
#elif defined(EDITION_B)
const OwnCommand kOwn[] = {{"/xpltversion", kBox}, {"/xq", kQuotes}};
const EditionTables kTables = {QuoteTable, QuoteListCaption, nullptr, nullptr, nullptr};
#elif defined(EDITION_A)
const OwnCommand kOwn[] = {{"/xpltversion", kBox}, {"/xcl", kChirplets}};
const EditionTables kTables = {nullptr, nullptr, ChirpletTable, ChirpletListCaption, nullptr};
#elif defined(EDITION_C)
const OwnCommand kOwn[] = {{"/xpltversion", kBox}, {"/xpltnick", kNickname}};
const EditionTables kTables = {nullptr, nullptr, nullptr, nullptr, NicknameTable};
#else
#error "EDITION_FULL, EDITION_B, EDITION_A or EDITION_C must be defined"
#endif

constexpr unsigned char kPattern = 0xA5;

// ---------------------------------------------------------------------------
// Failure report: what failed, and the texts of the run.

const char* runCommand = nullptr;
const char* runArgument = nullptr;

void PrintText(const char* label, const char* text) {
    std::fprintf(stderr, "  %s:", label);
    if (!text) {
        std::fprintf(stderr, " (null)\n");
        return;
    }
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        std::fprintf(stderr, " %02x", *p);
    std::fprintf(stderr, "  \"%s\"\n", text);
}

[[noreturn]] void Fail(const char* what, int line) {
    std::fprintf(stderr, "parse_command_fuzz: check failed at line %d: %s\n", line, what);
    PrintText("command", runCommand);
    PrintText("argument", runArgument);
    std::abort();
}

#define CHECK(condition) ((condition) ? (void)0 : Fail(#condition, __LINE__))

// ---------------------------------------------------------------------------
// One call and what it left behind.

struct Outcome {
    int32_t result;
    unsigned char text[kResultTextSize];  // ResultText after the call
    int boxes;
    int sends;
    int draws;
    char caption[256];     // of the box shown, if one was
    uintptr_t sentName;    // wParam of the send, if one was made
    bool sentSetName;      // the send went to every window as "MessengerPlus_SetName"
};

Outcome Run(const char* command, const char* argument, uint32_t seed) {
    runCommand = command;
    runArgument = argument;
    PlatformStoreSeed(seed);
    const StandinLog& log = Standin();
    const int boxes = log.boxes, sends = log.sends, draws = log.seedLoads;
    const int registrations = log.registrations;

    char* result = static_cast<char*>(std::malloc(kResultTextSize));
    std::memset(result, kPattern, kResultTextSize);
    Outcome o{};
    o.result = ParseCommand(command, argument, 0, result);
    std::memcpy(o.text, result, kResultTextSize);
    std::free(result);

    const StandinLog& after = Standin();
    o.boxes = after.boxes - boxes;
    o.sends = after.sends - sends;
    o.draws = after.seedLoads - draws;
    if (o.boxes > 0) {
        const BoxRecord& box = after.box[(after.boxes - 1) % kStandinRecords];
        std::memcpy(o.caption, box.caption, sizeof o.caption);
    }
    if (o.sends > 0) {
        const SendRecord& send = after.send[(after.sends - 1) % kStandinRecords];
        const RegisterRecord& registered =
            after.registration[(after.registrations - 1) % kStandinRecords];
        o.sentName = send.wParam;
        o.sentSetName = after.registrations == registrations + 1 &&
                        std::strcmp(registered.name, kSetNameMessage) == 0 &&
                        send.message == registered.id && send.window == kBroadcastWindow &&
                        send.lParam == 0;
    }
    return o;
}

bool UnchangedFrom(const Outcome& o, std::size_t offset) {
    for (std::size_t i = offset; i < sizeof o.text; ++i)
        if (o.text[i] != kPattern) return false;
    return true;
}

// ResultText holds text and its terminator, and the pattern behind them.
bool Holds(const Outcome& o, const char* text) {
    std::size_t size = std::strlen(text) + 1;
    return size <= sizeof o.text && std::memcmp(o.text, text, size) == 0 && UnchangedFrom(o, size);
}

bool HoldsEntryOf(const Outcome& o, const TextCategory& category) {
    for (int i = 0; i < category.count; ++i)
        if (Holds(o, category.entries[i])) return true;
    return false;
}

bool HoldsEntryOf(const Outcome& o, const TextCategory* table, int categories) {
    if (!table) return false;
    for (int i = 0; i < categories; ++i)
        if (HoldsEntryOf(o, table[i])) return true;
    return false;
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
    return a.result == b.result && std::memcmp(a.text, b.text, sizeof a.text) == 0 &&
           a.boxes == b.boxes && a.sends == b.sends && a.draws == b.draws &&
           std::strcmp(a.caption, b.caption) == 0 && a.sentName == b.sentName &&
           a.sentSetName == b.sentSetName;
}

// ---------------------------------------------------------------------------
// The checks.

unsigned char FoldAtoZ(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualFolded(const char* first, const char* second) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(first ? first : "");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(second ? second : "");
    while (*a && FoldAtoZ(*a) == FoldAtoZ(*b)) ++a, ++b;
    return FoldAtoZ(*a) == FoldAtoZ(*b);
}

// What holds for every command of every edition.
void CheckAnyCommand(const Outcome& o) {
    CHECK(o.result == 0 || o.result == 1);
    CHECK(o.draws >= 0 && o.draws <= 1);
    if (o.result == 0) {
        CHECK(UnchangedFrom(o, 0));
        CHECK(o.boxes == 0 && o.sends == 0);
        return;
    }
    CHECK(UnchangedFrom(o, 0) || Holds(o, "") ||
          HoldsEntryOf(o, kTables.quotes, kQuoteCategories) ||
          HoldsEntryOf(o, kTables.chirplets, kChirpletCategories));
}

void CheckCategoryCommand(const Outcome& o, const char* argument, const TextCategory* table,
                          int categories, const char* listCaption) {
    CHECK(o.sends == 0);
    if (EqualFolded(argument, "")) {
        CHECK(o.boxes == 1 && o.draws == 0);
        CHECK(std::strcmp(o.caption, listCaption) == 0);
        CHECK(Holds(o, ""));
        return;
    }
    CHECK(o.boxes == 0);
    for (int i = 0; i < categories; ++i) {
        if (EqualFolded(argument, table[i].word)) {
            CHECK(o.draws == 1);
            CHECK(HoldsEntryOf(o, table[i]));
            return;
        }
    }
    CHECK(o.draws == 0);
    CHECK(UnchangedFrom(o, 0));
}

// What this edition does with this command and argument.
void CheckThisEdition(const Outcome& o, const char* command, const char* argument) {
    const OwnCommand* own = nullptr;
    for (const OwnCommand& candidate : kOwn) {
        if (EqualFolded(command, candidate.word)) {
            own = &candidate;
            break;
        }
    }
    if (!own) {
        CHECK(o.result == 0);
        CHECK(o.draws == 0);
        return;
    }
    CHECK(o.result == 1);
    switch (own->kind) {
    case kBox:
        CHECK(o.boxes == 1 && o.sends == 0 && o.draws == 0);
        CHECK(Holds(o, ""));
        break;
    case kQuotes:
        CheckCategoryCommand(o, argument, kTables.quotes, kQuoteCategories,
                             kTables.quoteListCaption);
        break;
    case kChirplets:
        CheckCategoryCommand(o, argument, kTables.chirplets, kChirpletCategories,
                             kTables.chirpletListCaption);
        break;
    case kNickname: {
        CHECK(o.sends == 1 && o.boxes == 0 && o.draws == 1);
        CHECK(o.sentSetName);
        bool known = false;
        for (int i = 0; i < kNicknames; ++i)
            known = known || o.sentName == reinterpret_cast<uintptr_t>(kTables.nicknames[i]);
        CHECK(known);
        CHECK(UnchangedFrom(o, 0));
        break;
    }
    }
}

Outcome CheckedRun(const char* command, const char* argument, uint32_t seed) {
    Outcome o = Run(command, argument, seed);
    CheckAnyCommand(o);
    CheckThisEdition(o, command, argument);
    return o;
}

// ---------------------------------------------------------------------------
// Input texts and their variants.

unsigned char AsGiven(unsigned char c) {
    return c;
}
unsigned char SwapLetterCase(unsigned char c) {
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? static_cast<unsigned char>(c ^ 0x20) : c;
}
unsigned char ToggleHighByte(unsigned char c) {
    return c >= 0x80 ? static_cast<unsigned char>(c ^ 0x20) : c;
}

// A heap block of exactly the text and its terminator, each byte mapped.
char* CopyInput(const uint8_t* begin, const uint8_t* end, unsigned char (*map)(unsigned char)) {
    std::size_t size = static_cast<std::size_t>(end - begin);
    char* text = static_cast<char*>(std::malloc(size + 1));
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(map(begin[i]));
    text[size] = 0;
    return text;
}

struct Texts {
    uint32_t seed;
    const uint8_t* command;
    const uint8_t* commandEnd;
    const uint8_t* argument;  // null: no argument
    const uint8_t* argumentEnd;
};

Outcome RunVariant(const Texts& texts, unsigned char (*map)(unsigned char)) {
    char* command = CopyInput(texts.command, texts.commandEnd, map);
    char* argument = texts.argument ? CopyInput(texts.argument, texts.argumentEnd, map) : nullptr;
    Outcome o = CheckedRun(command, argument, texts.seed);
    std::free(argument);
    std::free(command);
    return o;
}

bool Changes(const Texts& texts, unsigned char (*map)(unsigned char)) {
    for (const uint8_t* p = texts.command; p < texts.commandEnd; ++p)
        if (map(*p) != *p) return true;
    for (const uint8_t* p = texts.argument; p && p < texts.argumentEnd; ++p)
        if (map(*p) != *p) return true;
    return false;
}

// The stand-in counts in plain ints; start it over long before they end.
void KeepStandinSmall() {
    const StandinLog& log = Standin();
    constexpr int kLimit = 1 << 24;
    if (log.boxes > kLimit || log.sends > kLimit || log.registrations > kLimit ||
        log.seedLoads > kLimit)
        StandinReset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StandinReset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const uint8_t kNothing[1] = {0};
    if (size == 0) data = kNothing;
    KeepStandinSmall();

    const uint8_t* end = data + size;
    Texts texts{};
    texts.seed = 2166136261u;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i) texts.seed = (texts.seed ^ data[i]) * 16777619u;
    texts.command = data;
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    texts.commandEnd = zero ? zero : end;
    if (zero) {
        texts.argument = zero + 1;
        const uint8_t* next = static_cast<const uint8_t*>(
            std::memchr(texts.argument, 0, static_cast<std::size_t>(end - texts.argument)));
        texts.argumentEnd = next ? next : end;
    }

    const Outcome given = RunVariant(texts, AsGiven);
    using Map = unsigned char (*)(unsigned char);
    for (Map map : {Map(SwapLetterCase), Map(ToggleHighByte)}) {
        if (Changes(texts, map)) {
            const Outcome variant = RunVariant(texts, map);
            CHECK(SameOutcome(given, variant));
        }
    }
    return 0;
}
