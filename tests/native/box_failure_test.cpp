// A box that cannot be shown: MessageBoxA returns 0 at once. Every box
// command of every edition still returns 1 and leaves exactly "" in
// ResultText. This file is built into the test of each edition; the name the
// edition publishes picks its rows of the table.
#include <string>

#include "tests/native/plugin_fixture.h"

namespace {

struct BoxCommand {
    const char* edition;  // the published name
    const char* command;
    const char* argument;
};

const BoxCommand kBoxCommands[] = {
    {"Parlanto v2.21", "/xparlanto", ""},
    {"Parlanto v2.21", "/xpltversion", ""},
    {"Parlanto v2.21", "/xq", ""},
    {"Parlanto v2.21", "/xcl", ""},
    {"Parlanto v2.21B", "/xpltversion", ""},
    {"Parlanto v2.21B", "/xq", ""},
    {"Parlanto v2.21A", "/xpltversion", ""},
    {"Parlanto v2.21A", "/xcl", ""},
    {"Parlanto v2.21C", "/xpltversion", ""},
};

using BoxFailureTest = PluginTest;

TEST_F(BoxFailureTest, ABoxThatCannotBeShownStillClearsResultText) {
    HostBuffer<kNameBufferSize> name;
    HostBuffer<sizeof(PluginCommandTable)> table;
    ASSERT_EQ(1, PublishInfo(name, reinterpret_cast<PluginCommandTable*>(table.bytes), 0));
    const std::string edition = name.bytes;
    int rows = 0;
    for (const BoxCommand& c : kBoxCommands) {
        if (edition != c.edition) continue;
        ++rows;
        SCOPED_TRACE(edition + ": \"" + c.command + "\" \"" + c.argument + "\"");
        StandinReset();
        StandinSetBoxResult(0);
        ResultBuffer result;
        EXPECT_EQ(1, ParseCommand(c.command, c.argument, 0, result));
        EXPECT_EQ(1, log().boxes);
        EXPECT_TRUE(result.Holds(""));
        EXPECT_EQ(0, log().sends + log().seedLoads);
    }
    EXPECT_GT(rows, 0) << "no box commands listed for \"" << edition << "\"";
}

}  // namespace
