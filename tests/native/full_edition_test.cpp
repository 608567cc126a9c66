// The full edition's dispatcher, boxes and publishing, over the stand-in.
#include <string>
#include <vector>

#include "tests/native/plugin_fixture.h"
#include "tests/support/expected_texts.h"

namespace {

using expected::kCommandList;
using expected::kVersionStart;

using FullEditionTest = PluginTest;

// What one command does: its result, the box it shows (caption, or null for
// none), whether it broadcasts, and what it leaves in ResultText.
enum class Leaves { Untouched, Empty, Text };
struct CommandCase {
    const char* command;
    const char* argument;
    int result;
    const char* caption;
    int sends;
    Leaves leaves;
};

const CommandCase kCommandCases[] = {
    {"/xparlanto", "", 1, "Parlanto v2.21 Commands", 0, Leaves::Empty},
    {"/XPARLANTO", "hello", 1, "Parlanto v2.21 Commands", 0, Leaves::Empty},
    {"/xParlanto", "war", 1, "Parlanto v2.21 Commands", 0, Leaves::Empty},
    {"/xpltversion", "", 1, "Parlanto v2.21", 0, Leaves::Empty},
    {"/XPltVersion", "love", 1, "Parlanto v2.21", 0, Leaves::Empty},
    {"/xcl", "hello", 1, nullptr, 0, Leaves::Text},
    {"/XCL", "LANG", 1, nullptr, 0, Leaves::Text},
    {"/xcl", "", 1, "CL catagory list", 0, Leaves::Empty},
    {"/xcl", "love", 1, nullptr, 0, Leaves::Untouched},
    {"/xq", "love", 1, nullptr, 0, Leaves::Text},
    {"/XQ", "sience", 1, nullptr, 0, Leaves::Text},
    {"/xQ", "", 1, "Q catagory list", 0, Leaves::Empty},
    {"/xq", "science", 1, nullptr, 0, Leaves::Untouched},
    {"/xq", "love ", 1, nullptr, 0, Leaves::Untouched},
    {"/xpltnick", "", 1, nullptr, 1, Leaves::Untouched},
    {"/XPLTNICK", "love", 1, nullptr, 1, Leaves::Untouched},
    // Not commands of the edition.
    {"/xq ", "love", 0, nullptr, 0, Leaves::Untouched},
    {" /xq", "love", 0, nullptr, 0, Leaves::Untouched},
    {"/x", "", 0, nullptr, 0, Leaves::Untouched},
    {"/xqq", "", 0, nullptr, 0, Leaves::Untouched},
    {"xq", "love", 0, nullptr, 0, Leaves::Untouched},
    {"", "", 0, nullptr, 0, Leaves::Untouched},
    {"/xplt", "", 0, nullptr, 0, Leaves::Untouched},
    {"/xparlanto\n", "", 0, nullptr, 0, Leaves::Untouched},
    {"/xparl\xc1nto", "", 0, nullptr, 0, Leaves::Untouched},  // 0xC1 is not 'a' folded
    {"/Xpltnick\xff", "", 0, nullptr, 0, Leaves::Untouched},
    {"/xcl/xq", "love", 0, nullptr, 0, Leaves::Untouched},
};

TEST_F(FullEditionTest, AnswersEachCommandTextAsItsWordSays) {
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(std::string("command \"") + c.command + "\" argument \"" + c.argument + "\"");
        StandinReset();
        ResultBuffer result;
        EXPECT_EQ(c.result, ParseCommand(c.command, c.argument, 0x12345678, result));
        ASSERT_EQ(c.caption ? 1 : 0, log().boxes);
        if (c.caption) {
            EXPECT_STREQ(c.caption, log().box[0].caption);
            EXPECT_EQ(nullptr, log().box[0].owner);
            EXPECT_EQ(kBoxOk, log().box[0].type);
        }
        EXPECT_EQ(c.sends, log().sends);
        switch (c.leaves) {
            case Leaves::Untouched: EXPECT_TRUE(result.Untouched()); break;
            case Leaves::Empty: EXPECT_TRUE(result.Holds("")); break;
            case Leaves::Text:
                EXPECT_GT(std::strlen(result), 0u);
                EXPECT_TRUE(result.Holds(result.bytes));
                break;
        }
    }
}

TEST_F(FullEditionTest, CommandsThatAreNotOursDrawNothing) {
    OnFreshThread([] {
        ResultBuffer result;
        for (const CommandCase& c : kCommandCases)
            if (c.result == 0) ParseCommand(c.command, c.argument, 0, result);
        ParseCommand("/xq", "war", 0, result);
        EXPECT_EQ(1, IndexIn(Category(QuoteTable, kQuoteCategories, "war"), result));
    });
}

TEST_F(FullEditionTest, BoxTextsAreTheFixedTexts) {
    struct BoxCase {
        const char* command;
        const char* argument;
        const char* text;
        std::size_t bytes;
    };
    const BoxCase cases[] = {
        {"/xparlanto", "", kCommandList, 339},
        {"/xq", "", QuoteListText, 250},
        {"/xcl", "", ChirpletListText, 75},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.command);
        StandinReset();
        ResultBuffer result;
        ParseCommand(c.command, c.argument, 0, result);
        ASSERT_EQ(1, log().boxes);
        EXPECT_STREQ(c.text, log().box[0].text);
        EXPECT_EQ(c.bytes, std::strlen(log().box[0].text));
    }
    EXPECT_STREQ(expected::kQuoteList, QuoteListText);
    EXPECT_STREQ(expected::kChirpletList, ChirpletListText);

    StandinReset();
    ResultBuffer result;
    ParseCommand("/xpltversion", "", 0, result);
    std::string version = log().box[0].text;
    ASSERT_EQ(0u, version.find(kVersionStart));
    std::string credit = version.substr(sizeof kVersionStart - 1);
    EXPECT_FALSE(credit.empty());
    EXPECT_EQ(std::string::npos, credit.find('\n'));
    EXPECT_LT(version.size(), static_cast<std::size_t>(kBoxBufferSize));
}

// The list of every quote category word names the same words the table compares.
TEST_F(FullEditionTest, QuoteListNamesEveryCategoryWord) {
    std::string list = QuoteListText;
    for (const TextCategory& c : QuoteTable) {
        std::string word = c.word;
        bool found = list.find(" " + word + " ") != std::string::npos ||
                     list.find("\n" + word + " ") != std::string::npos ||
                     list.find(" " + word + "\n") != std::string::npos;
        EXPECT_TRUE(found) << word;
    }
}

// ResultText still holds what the host passed while the box is open; "" is
// written only after the user has closed it.
TEST_F(FullEditionTest, BoxCommandsClearResultTextOnlyAfterTheBoxCloses) {
    struct Seen {
        ResultBuffer* result;
        bool untouchedWhileOpen;
    };
    const char* boxCommands[][2] = {
        {"/xparlanto", ""}, {"/xpltversion", "x"}, {"/xq", ""}, {"/xcl", ""}};
    for (auto& command : boxCommands) {
        SCOPED_TRACE(command[0]);
        StandinReset();
        ResultBuffer result;
        Seen seen{&result, false};
        StandinOnBox([](const BoxRecord&, void* context) {
            Seen* s = static_cast<Seen*>(context);
            s->untouchedWhileOpen = s->result->Untouched();
        }, &seen);
        EXPECT_EQ(1, ParseCommand(command[0], command[1], 0, result));
        EXPECT_TRUE(seen.untouchedWhileOpen);
        EXPECT_TRUE(result.Holds(""));
    }
}

// The host's record differs afterwards only in count and the twelve written
// slots, each holding its text and terminator.
TEST_F(FullEditionTest, PublishInfoWritesOnlyItsCells) {
    HostBuffer<sizeof(PluginCommandTable)> record;
    HostBuffer<kNameBufferSize> name;
    HostBuffer<sizeof(PluginCommandTable)> expected;
    auto* want = reinterpret_cast<PluginCommandTable*>(expected.bytes);
    want->count = 5;
    const char* rows[5][3] = {{"Send a Chirplet", "xcl", "Type catagory here."},
                              {"Send a Quote", "xq", "Type catagory here."},
                              {"Random Nickname", "xpltnick", nullptr},
                              {"Commands", "xparlanto", nullptr},
                              {"Version...", "xpltversion", nullptr}};
    for (int row = 0; row < 5; ++row) {
        std::memcpy(want->labels[row], rows[row][0], std::strlen(rows[row][0]) + 1);
        std::memcpy(want->commands[row], rows[row][1], std::strlen(rows[row][1]) + 1);
        if (rows[row][2]) std::memcpy(want->hints[row], rows[row][2], std::strlen(rows[row][2]) + 1);
    }
    auto* table = reinterpret_cast<PluginCommandTable*>(record.bytes);
    for (int32_t third : {0, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(1, PublishInfo(name, table, third));
        EXPECT_EQ(0, std::memcmp(expected.bytes, record.bytes, sizeof record.bytes));
        EXPECT_TRUE(name.Holds("Parlanto v2.21"));
    }
    EXPECT_EQ(0, log().boxes + log().sends + log().seedLoads);
}

TEST_F(FullEditionTest, EntryPointsNeedNoOrderAndKeepNoState) {
    ResultBuffer before;
    ParseCommand("/xq", "nothing", 0, before);
    Uninitialize();
    Uninitialize();
    for (int32_t v : {0, 1, -1})
        EXPECT_EQ(1, Initialize(v, v, v));
    ResultBuffer after;
    EXPECT_EQ(1, ParseCommand("/xpltversion", "", 0, after));
    EXPECT_TRUE(after.Holds(""));
    Uninitialize();
    EXPECT_EQ(0, ParseCommand("/nope", "", 0, after));
}

// Null texts and buffers: a null command is not ours, a null argument reads
// as "", a null buffer or record is not written.
TEST_F(FullEditionTest, NullPointersAreReadSafely) {
    ResultBuffer result;
    EXPECT_EQ(0, ParseCommand(nullptr, "love", 0, result));
    EXPECT_EQ(0, ParseCommand(nullptr, nullptr, 0, nullptr));
    EXPECT_TRUE(result.Untouched());
    EXPECT_EQ(0, log().boxes);

    EXPECT_EQ(1, ParseCommand("/xq", nullptr, 0, result));
    EXPECT_EQ(1, log().boxes);
    EXPECT_STREQ("Q catagory list", log().box[0].caption);
    EXPECT_TRUE(result.Holds(""));

    for (const char* command : {"/xparlanto", "/xpltversion", "/xcl", "/xq", "/xpltnick"})
        EXPECT_EQ(1, ParseCommand(command, nullptr, 0, nullptr)) << command;
    EXPECT_EQ(1, ParseCommand("/xq", "war", 0, nullptr));
    EXPECT_EQ(1, ParseCommand("/xcl", "bye", 0, nullptr));

    HostBuffer<kNameBufferSize> name;
    EXPECT_EQ(1, PublishInfo(nullptr, nullptr, 0));
    EXPECT_EQ(1, PublishInfo(name, nullptr, 0));
    EXPECT_TRUE(name.Holds("Parlanto v2.21"));
}

// Long texts, bytes 0x80 to 0xFF and control bytes get the ordinary answer;
// the sanitizers would catch a read past a terminator.
TEST_F(FullEditionTest, OddBytesGetTheOrdinaryAnswer) {
    std::string longText(100000, 'a');
    std::string highBytes;
    for (int b = 1; b < 256; ++b) highBytes += static_cast<char>(b);
    for (const std::string& text : {longText, highBytes, std::string("war\x01"), std::string("\x03war")}) {
        ResultBuffer result;
        EXPECT_EQ(0, ParseCommand(text.c_str(), "love", 0, result));
        EXPECT_EQ(1, ParseCommand("/xq", text.c_str(), 0, result));
        EXPECT_EQ(1, ParseCommand("/xcl", text.c_str(), 0, result));
        EXPECT_TRUE(result.Untouched());
    }
    EXPECT_EQ(0, log().boxes);
}

TEST(EqualNoCaseTest, FoldsOnlyAsciiLetters) {
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            const char x[] = {static_cast<char>(a), 0};
            const char y[] = {static_cast<char>(b), 0};
            auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            ASSERT_EQ(lower(a) == lower(b), EqualNoCase(x, y)) << a << " " << b;
        }
    }
}

TEST(EqualNoCaseTest, ComparesWholeTexts) {
    struct Case {
        const char* first;
        const char* second;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true},          {"love", "LOVE", true},    {"lOvE", "Love", true},
        {"love", "love ", false}, {"love", "lov", false},    {"", "a", false},
        {"a", "", false},         {"[", "{", false},         {"@", "`", false},
        {"\xc4", "\xe4", false},  {"/xq", "/XQ", true},      {nullptr, "", true},
        {"", nullptr, true},      {nullptr, "a", false},     {nullptr, nullptr, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.equal, EqualNoCase(c.first, c.second))
            << (c.first ? c.first : "(null)") << " / " << (c.second ? c.second : "(null)");
}

}  // namespace
