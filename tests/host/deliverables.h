// What each deliverable is known to publish, show and pick, for the programs
// that run against any of them. A program finds its row by the DLL's file
// name, so that what the DLL publishes is checked, not trusted.
#pragma once

#include <cstddef>
#include <cstring>

#include "tests/support/expected_texts.h"

namespace deliverables {

// The picks of a thread's first two draws (index 1 and 2 for N 5; index 1
// and 7 for N 20).
constexpr char kHello1[] = "\x03#005500Hey!\n#\x03#005500How are you?";
constexpr char kHello2[] = "\x03#005500Hi\n#1#\x03#005500What's up?";
static_assert(sizeof kHello1 - 1 == 34 && sizeof kHello2 - 1 == 32, "hello entries");
constexpr char kNickname1[] =
    "I am me... and you are you... but... a face like yours belongs in the zoo!!";
constexpr char kNickname7[] =
    "It's better to let someone think you're an idiot than to open you're mouth and prove it.";
static_assert(sizeof kNickname1 - 1 == 75 && sizeof kNickname7 - 1 == 88, "nickname entries");
// Every "war" entry has this colour.
constexpr char kWarColour[] = "#800000";

using expected::kChirpletList;
using expected::kQuoteList;


// The help-and-version box of a single-feature edition: its fixed lines up to
// the credit line, the credit line (the implementer's wording, one line), and
// the NOTE line.
#define PARLANTO_HELP_VERSIONS         \
    "/xpltversion - show this window\n" \
    "\n"                                \
    "Parlanto Versions:\n"              \
    "Parlanto v2.21 - Full version.\n"  \
    "Parlanto v2.21A - Only Chirplets\n" \
    "Parlanto v2.21B - Only Quotes\n"   \
    "Parlanto v2.21C - Only nicknames\n" \
    "\n"

constexpr char kHelpB[] =
    "Parlanto v2.21B:\n"
    "This Plugin is Parlanto v2.21 without Chirplets and nicknames.\n"
    "It's smaller then the full version but it works the same.\n"
    "\n"
    "Commands: /xq - Show catagory list\n"
    "/xq <catagory> - send Quote from chosen catagory\n" PARLANTO_HELP_VERSIONS;
constexpr char kNoteB[] = "NOTE: You can't install more then one diffirent version of Parlanto v2.21.";
static_assert(sizeof kHelpB - 1 + 1 + sizeof kNoteB - 1 == 478, "ParlantoB help text");

constexpr char kHelpA[] =
    "Parlanto v2.21A:\n"
    "This Plugin is Parlanto v2.21 without Quotes and nicknames.\n"
    "It's smaller then the full version but it works the same.\n"
    "\n"
    "Commands: /xcl - Show catagory list\n"
    "/xcl <catagory> - send CL from chosen catagory\n" PARLANTO_HELP_VERSIONS;
constexpr char kNoteAC[] = "NOTE: you can't have 2 versions of Parlanto v2.21 installed.";
static_assert(sizeof kHelpA - 1 + 1 + sizeof kNoteAC - 1 == 460, "ParlantoA help text");

constexpr char kHelpC[] =
    "Parlanto v2.21C:\n"
    "This Plugin is Parlanto v2.21 without Chirplets and Quotes.\n"
    "It's smaller then the full version but it works the same.\n"
    "\n"
    "Commands: /xpltnick - Show catagory list\n" PARLANTO_HELP_VERSIONS;
static_assert(sizeof kHelpC - 1 + 1 + sizeof kNoteAC - 1 == 418, "ParlantoC help text");

#undef PARLANTO_HELP_VERSIONS

enum class Pick {
    kQuote,     // "/xq war": a "war" entry, known by its layout only
    kText,      // ResultText gets `first`, then `second`
    kNickname,  // the host window gets `first`, then `second`
};

struct Deliverable {
    const char* file;  // file name without ".dll"
    const char* name;  // published name; the help box caption
    bool edition;      // a single-feature edition (the rest of the row is set)
    // A pick of the deliverable's one feature (the full edition: chirplets).
    const char* command;       // e.g. "/xq"
    const char* commandUpper;  // the same in capitals
    const char* argument;      // a category word (the nickname reads none)
    const char* argumentUpper;  // the same in capitals
    Pick pick;
    const char* first;   // index 1; null for kQuote
    const char* second;  // the thread's second pick; null for kQuote
    // Editions only.
    const char* label;        // row 0
    const char* rowCommand;   // row 0, without the slash
    const char* listCaption;  // the category list for an empty argument; null: none
    const char* listText;
    const char* help;  // the help box text up to the credit line
    const char* note;  // its last line, after the credit line
    size_t helpWithoutCredit;
};

inline const Deliverable kDeliverables[] = {
    {"Parlanto", "Parlanto v2.21", false, "/xcl", "/XCL", "hello", "HELLO", Pick::kText, kHello1,
     kHello2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"ParlantoB", "Parlanto v2.21B", true, "/xq", "/XQ", "war", "WAR", Pick::kQuote, nullptr, nullptr,
     "Send a Quote", "xq", "Q catagory list", kQuoteList, kHelpB, kNoteB, 478},
    {"ParlantoA", "Parlanto v2.21A", true, "/xcl", "/XCL", "hello", "HELLO", Pick::kText, kHello1,
     kHello2, "Send a Chirplet", "xcl", "CL catagory list", kChirpletList, kHelpA, kNoteAC, 460},
    {"ParlantoC", "Parlanto v2.21C", true, "/xpltnick", "/XPLTNICK", "hello", "HELLO", Pick::kNickname,
     kNickname1, kNickname7, "Change Nickname", "xpltnick", nullptr, nullptr, kHelpC, kNoteAC, 418},
};

// The row of the DLL at this path ("...\ParlantoB.dll" or ".../ParlantoB.dll",
// any case), or null.
inline const Deliverable* Find(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    const char* dot = std::strrchr(base, '.');
    const size_t length = dot ? static_cast<size_t>(dot - base) : std::strlen(base);
    for (const Deliverable& d : kDeliverables) {
        if (std::strlen(d.file) != length) continue;
        size_t i = 0;
        while (i < length && (base[i] | 0x20) == (d.file[i] | 0x20)) ++i;
        if (i == length) return &d;
    }
    return nullptr;
}

}  // namespace deliverables
