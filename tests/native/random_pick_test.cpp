// The generator's sequence and the pick orders of the three features.
#include <set>
#include <vector>

#include "tests/native/plugin_fixture.h"

namespace {

using RandomPickTest = PluginTest;

TEST_F(RandomPickTest, FreshThreadDrawsTheFixedSequence) {
    OnFreshThread([] {
        const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
        EXPECT_EQ(41, NextRandom());
        EXPECT_EQ(2745024u, PlatformLoadSeed());
        EXPECT_EQ(18467, NextRandom());  // bit 31 of seed 3357800067 is dropped
        EXPECT_EQ(3357800067u, PlatformLoadSeed());
        for (int i = 2; i < 10; ++i) EXPECT_EQ(expected[i], NextRandom()) << i;
    });
}

TEST_F(RandomPickTest, EachThreadHasItsOwnSeed) {
    for (int i = 0; i < 5; ++i) NextRandom();  // the test thread's draws
    int32_t first[4] = {};
    std::vector<std::thread> threads;
    for (int32_t& value : first) threads.emplace_back([&value] { value = NextRandom(); });
    for (std::thread& t : threads) t.join();
    for (int32_t value : first) EXPECT_EQ(41, value);
    OnFreshThread([] {
        for (int n : {5, 10, 20}) {
            StandinReset();
            EXPECT_EQ(1, PickIndex(n)) << n;
        }
    });
}

// Picks of all features share the thread's one sequence; boxes and words
// that match no category draw nothing.
TEST_F(RandomPickTest, PicksFollowTheThreadsSequence) {
    OnFreshThread([] {
        const TextCategory& war = Category(QuoteTable, kQuoteCategories, "war");
        ResultBuffer result;
        int seen[3];
        for (int& index : seen) {
            ParseCommand("/xq", "war", 0, result);
            index = IndexIn(war, result);
            ParseCommand("/xq", "", 0, result);        // list box
            ParseCommand("/xq", "science", 0, result);  // no category
            ParseCommand("/xparlanto", "", 0, result);
        }
        EXPECT_EQ(1, seen[0]);
        EXPECT_EQ(2, seen[1]);
        EXPECT_EQ(4, seen[2]);
    });
    OnFreshThread([] {
        ResultBuffer quote, chirplet;
        ParseCommand("/xq", "WAR", 0, quote);
        ParseCommand("/xcl", "hello", 0, chirplet);
        EXPECT_EQ(1, IndexIn(Category(QuoteTable, kQuoteCategories, "war"), quote));
        EXPECT_EQ(2, IndexIn(Category(ChirpletTable, kChirpletCategories, "hello"), chirplet));
    });
    OnFreshThread([] {
        const TextCategory& insult = Category(ChirpletTable, kChirpletCategories, "insult");
        const int expected[] = {1, 7, 4};
        for (int index : expected) {
            ResultBuffer result;
            ParseCommand("/xcl", "insult", 0, result);
            EXPECT_EQ(index, IndexIn(insult, result));
            EXPECT_TRUE(result.Holds(insult.entries[index]));
        }
    });
}

TEST_F(RandomPickTest, NicknamesFollowTheSequenceAndRepeatFreely) {
    OnFreshThread([] {
        StandinReset();
        const int expected[] = {1, 7, 14, 0, 9, 4, 18, 18, 2, 4};
        for (int index : expected) {
            ResultBuffer result;
            EXPECT_EQ(1, ParseCommand("/xpltnick", "love", 0, result));
            EXPECT_TRUE(result.Untouched());
            const SendRecord& send = Standin().send[Standin().sends - 1];
            EXPECT_EQ(reinterpret_cast<uintptr_t>(NicknameTable[index]), send.wParam);
            EXPECT_EQ(0, send.lParam);
        }
        EXPECT_EQ(10, Standin().sends);
    });
}

// Every index of every category can come up, and no other.
TEST_F(RandomPickTest, EveryEntryIsReachable) {
    struct Feature {
        const char* command;
        const TextCategory* table;
        int categories;
    };
    const Feature features[] = {{"/xq", QuoteTable, kQuoteCategories},
                                {"/xcl", ChirpletTable, kChirpletCategories}};
    for (const Feature& f : features) {
        for (int c = 0; c < f.categories; ++c) {
            std::set<int> seen;
            for (int draw = 0; draw < 200; ++draw) {
                ResultBuffer result;
                ParseCommand(f.command, f.table[c].word, 0, result);
                int index = IndexIn(f.table[c], result);
                ASSERT_GE(index, 0) << f.table[c].word;
                EXPECT_TRUE(result.Holds(f.table[c].entries[index]));
                seen.insert(index);
            }
            EXPECT_EQ(static_cast<std::size_t>(f.table[c].count), seen.size()) << f.table[c].word;
        }
    }
}

}  // namespace
