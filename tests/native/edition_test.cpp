// A single-feature edition over the stand-in. This file is built once per
// edition; EDITION_B, EDITION_A or EDITION_C says which.
#include <algorithm>
#include <string>

#include "editions/edition_frame.h"
#include "tests/native/plugin_fixture.h"

namespace {

struct Expected {
    const char* name;
    const char* label;
    // Without the slash, as the table row holds it; feature has the slash that ParseCommand needs.
    const char* rowCommand;
    const char* feature;  // the feature command, lower case
    const char* foreign[3];
    // Length of the help text less the characters of its credit line; the line feed that ends the
    // credit is still counted.
    std::size_t helpBytesWithoutCredit;
    int helpLines;
    const char* helpHead;  // the lines above the common ones
    const char* helpNote;  // the last line
};

#if defined(EDITION_B)
const Expected kEdition = {
    "Parlanto v2.21B", "Send a Quote", "xq", "/xq", {"/xcl", "/xpltnick", "/xparlanto"}, 478, 16,
    "Parlanto v2.21B:\nThis Plugin is Parlanto v2.21 without Chirplets and nicknames.\n"
    "It's smaller then the full version but it works the same.\n\n"
    "Commands: /xq - Show catagory list\n/xq <catagory> - send Quote from chosen catagory\n",
    "NOTE: You can't install more then one diffirent version of Parlanto v2.21."};

// The feature with an argument that picks; on a fresh thread entry 1 comes.
void ExpectFirstPick() {
    // Mixed-case command and upper-case word, so this also shows that neither match depends on
    // case.
    ResultBuffer result;
    EXPECT_EQ(1, ParseCommand("/xQ", "WAR", 0, result));
    EXPECT_TRUE(result.Holds(QuoteTable[0].entries[1]));
}
const char* const kListCaption = "Q catagory list";
#elif defined(EDITION_A)
const Expected kEdition = {
    "Parlanto v2.21A", "Send a Chirplet", "xcl", "/xcl", {"/xq", "/xpltnick", "/xparlanto"}, 460, 16,
    "Parlanto v2.21A:\nThis Plugin is Parlanto v2.21 without Quotes and nicknames.\n"
    "It's smaller then the full version but it works the same.\n\n"
    "Commands: /xcl - Show catagory list\n/xcl <catagory> - send CL from chosen catagory\n",
    "NOTE: you can't have 2 versions of Parlanto v2.21 installed."};

void ExpectFirstPick() {
    ResultBuffer result;
    EXPECT_EQ(1, ParseCommand("/XCL", "LANG", 0, result));
    EXPECT_TRUE(result.Holds(ChirpletTable[5].entries[1]));
    // Ties row 5 to the word passed above: if the table is reordered, this fails and points to the
    // index.
    EXPECT_STREQ("lang", ChirpletTable[5].word);
}
const char* const kListCaption = "CL catagory list";
#elif defined(EDITION_C)
const Expected kEdition = {
    "Parlanto v2.21C", "Change Nickname", "xpltnick", "/xpltnick", {"/xcl", "/xq", "/xparlanto"}, 418, 15,
    "Parlanto v2.21C:\nThis Plugin is Parlanto v2.21 without Chirplets and Quotes.\n"
    "It's smaller then the full version but it works the same.\n\n"
    "Commands: /xpltnick - Show catagory list\n",
    "NOTE: you can't have 2 versions of Parlanto v2.21 installed."};

void ExpectFirstPick() {
    ResultBuffer result;
    EXPECT_EQ(1, ParseCommand("/xPltNick", "hello", 0, result));
    EXPECT_TRUE(result.Untouched());
    // Stops here unless there is exactly one send, so send[0] below is a logged one.
    ASSERT_EQ(1, Standin().sends);
    // Compares addresses, not text: wParam has to point at the table's own entry.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(NicknameTable[1]), Standin().send[0].wParam);
    EXPECT_EQ(0, Standin().send[0].lParam);
}
// Null also serves as the switch in the feature test, which then expects a send and an untouched
// result instead of a box.
const char* const kListCaption = nullptr;  // no category list
#endif

std::string Upper(std::string text) {
    // Only a to z move, by 32 (97 becomes 65), so the slash stays: "/xq" gives "/XQ".
    for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    return text;
}

using EditionTest = PluginTest;

TEST_F(EditionTest, PublishesItsNameAndRowsZeroAndThreeOnly) {
    HostBuffer<sizeof(PluginCommandTable)> record, expected;
    HostBuffer<kNameBufferSize> name;
    auto* want = reinterpret_cast<PluginCommandTable*>(expected.bytes);
    // The count is 5 although only rows 0 and 3 are written; the others keep the bytes the buffer
    // started with.
    want->count = 5;
    // Copies the text and its terminator only, 8 bytes for "Version", so the bytes behind it stay
    // as they were.
    auto put = [](char* cell, const char* text) { std::memcpy(cell, text, std::strlen(text) + 1); };
    put(want->labels[0], kEdition.label);
    put(want->commands[0], kEdition.rowCommand);
    put(want->hints[0], "Type catagory here.");
    put(want->labels[3], "Version");
    put(want->commands[3], "xpltversion");
    // The second round publishes over the first round's record and name, and must give the same
    // bytes.
    for (int32_t third : {0, 42}) {
        EXPECT_EQ(1, PublishInfo(name, reinterpret_cast<PluginCommandTable*>(record.bytes), third));
        // Comparing the whole record also catches a write to rows 1 or 2 or behind a terminator.
        // It relies on both buffers starting out alike.
        EXPECT_EQ(0, std::memcmp(expected.bytes, record.bytes, sizeof record.bytes));
        EXPECT_TRUE(name.Holds(kEdition.name));
    }
}

TEST_F(EditionTest, VersionCommandShowsTheHelpBoxThenClearsResultText) {
    for (const char* command : {"/xpltversion", "/XPLTVERSION", "/xPlTvErSiOn"}) {
        for (const char* argument : {"", "war", static_cast<const char*>(nullptr)}) {
            SCOPED_TRACE(command);
            StandinReset();
            ResultBuffer result;
            // Starts false, so the check below also fails if the callback never ran.
            bool untouchedWhileOpen = false;
            // The callback captures nothing and gets its state through the void pointer; these
            // locals outlive the ParseCommand call that shows the box.
            struct Seen { ResultBuffer* result; bool* untouched; } seen{&result, &untouchedWhileOpen};
            StandinOnBox([](const BoxRecord&, void* c) {
                auto* s = static_cast<Seen*>(c);
                *s->untouched = s->result->Untouched();
            }, &seen);
            EXPECT_EQ(1, ParseCommand(command, argument, 0, result));
            ASSERT_EQ(1, log().boxes);
            EXPECT_STREQ(kEdition.name, log().box[0].caption);
            EXPECT_STREQ(ThisEdition.helpText, log().box[0].text);
            EXPECT_EQ(nullptr, log().box[0].owner);
            EXPECT_EQ(kBoxOk, log().box[0].type);
            // Proves the order: ResultText is cleared after the box closes, not before it opens.
            EXPECT_TRUE(untouchedWhileOpen);
            EXPECT_TRUE(result.Holds(""));
            EXPECT_EQ(0, log().sends + log().seedLoads);
        }
    }
}

TEST_F(EditionTest, HelpTextHasItsLinesAndByteCount) {
    std::string help = ThisEdition.helpText;
    std::string common =
        "/xpltversion - show this window\n\nParlanto Versions:\nParlanto v2.21 - Full version.\n"
        "Parlanto v2.21A - Only Chirplets\nParlanto v2.21B - Only Quotes\n"
        "Parlanto v2.21C - Only nicknames\n\n";
    // Position 0 means the help begins with these lines. The substr below cuts at their length, so
    // it must not run otherwise.
    ASSERT_EQ(0u, help.find(std::string(kEdition.helpHead) + common));
    std::string tail = help.substr(std::strlen(kEdition.helpHead) + common.size());
    std::size_t lf = tail.find('\n');
    // Without a line feed, lf + 1 would wrap to 0 and the note would be compared with the whole
    // tail.
    ASSERT_NE(std::string::npos, lf);
    std::string credit = tail.substr(0, lf);
    EXPECT_FALSE(credit.empty());
    EXPECT_EQ(kEdition.helpNote, tail.substr(lf + 1));
    EXPECT_EQ(kEdition.helpBytesWithoutCredit, help.size() - credit.size());
    // The last line has no line feed, so 16 lines mean 15 of them.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(kEdition.helpLines - 1),
              std::count(help.begin(), help.end(), '\n'));
    EXPECT_EQ(std::string::npos, help.find('\r'));
    // Strictly less, which leaves a byte for the terminator.
    EXPECT_LT(help.size(), static_cast<std::size_t>(kBoxBufferSize));
}

TEST_F(EditionTest, OtherCommandsAreNotTheEditions) {
    std::string feature = kEdition.feature;
    // Near misses of the version command: a trailing space, no slash, prefixes, empty and null.
    // They are plain pointers because a std::string cannot be built from null.
    const char* own[] = {"/xpltversion ", "xpltversion", "", "/xplt", "/x", nullptr};
    for (const char* argument : {"", "war", "hello"}) {
        // The other features' commands, then near misses of this one: for "/xq" these are "/xq ",
        // "xq" and "/xqx".
        std::string notOurs[] = {kEdition.foreign[0], kEdition.foreign[1], kEdition.foreign[2],
                                 feature + " ", feature.substr(1), feature + "x"};
        for (const std::string& command : notOurs) {
            ResultBuffer result;
            EXPECT_EQ(0, ParseCommand(command.c_str(), argument, 0, result)) << command;
            EXPECT_TRUE(result.Untouched()) << command;
        }
        for (const char* command : own) {
            ResultBuffer result;
            EXPECT_EQ(0, ParseCommand(command, argument, 0, result));
            EXPECT_TRUE(result.Untouched());
        }
    }
    // Checked once for all 36 calls (3 arguments by 12 commands), as the log is not reset in
    // between.
    EXPECT_EQ(0, log().boxes + log().sends + log().seedLoads);
}

TEST_F(EditionTest, FeatureCommandRunsTheFeatureInAnyCase) {
    for (const std::string& command : {std::string(kEdition.feature), Upper(kEdition.feature)}) {
        StandinReset();
        ResultBuffer result;
        EXPECT_EQ(1, ParseCommand(command.c_str(), "", 0, result)) << command;
        if (kListCaption) {
            ASSERT_EQ(1, log().boxes);
            EXPECT_STREQ(kListCaption, log().box[0].caption);
            EXPECT_TRUE(result.Holds(""));
        } else {
            EXPECT_EQ(0, log().boxes);
            EXPECT_EQ(1, log().sends);
            EXPECT_TRUE(result.Untouched());
        }
        ResultBuffer other;
        // An unknown word still counts as handled, so the result is 1, but editions with a
        // category list leave ResultText alone.
        EXPECT_EQ(1, ParseCommand(command.c_str(), "no such word", 0, other));
        if (kListCaption) {
            EXPECT_TRUE(other.Untouched());
        }
    }
}

TEST_F(EditionTest, FirstPickOnAFreshThreadTakesIndexOne) {
    // Index 1 belongs to the first draw on a thread; earlier draws on the test's own thread could
    // lead to another entry.
    OnFreshThread([] {
        StandinReset();
        ExpectFirstPick();
    });
}

}  // namespace
