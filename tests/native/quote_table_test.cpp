// Layout checks of the "/xq" quote table: category order, and for every
// entry the byte shape "saying" 0x03 "#rrggbb" "{source}".
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "chat/text_tables.h"

namespace {

const char* const kWords[] = {
    "war",       "love",       "drugs",       "anger",    "brain",   "computer",
    "evil",      "freedom",    "god",         "hollywood", "internet", "justice",
    "knowledge", "money",      "nature",      "optimism", "peace",   "quotes",
    "reality",   "sience",     "television",  "uncertainty", "violence",
};

const char kMaroon[] = "#800000";
const char kGreen[] = "#008000";
const char kViolet[] = "#8000FF";

// Entry 3 of "love" is violet; the first entry of every category from
// "hollywood" on is green; all others are maroon.
std::string ExpectedColour(int category, int index) {
    if (category == 1 && index == 3) return kViolet;
    if (category >= 9 && index == 0) return kGreen;
    return kMaroon;
}

bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

TEST(QuoteTable, CategoriesInCompareOrder) {
    static_assert(sizeof(kWords) / sizeof(kWords[0]) == kQuoteCategories, "");
    for (int c = 0; c < kQuoteCategories; ++c) {
        SCOPED_TRACE(kWords[c]);
        EXPECT_STREQ(QuoteTable[c].word, kWords[c]);
        EXPECT_EQ(QuoteTable[c].count, kQuotesPerCategory);
        ASSERT_NE(QuoteTable[c].entries, nullptr);
        for (int i = 0; i < kQuotesPerCategory; ++i)
            EXPECT_NE(QuoteTable[c].entries[i], nullptr) << "entry " << i;
    }
}

TEST(QuoteTable, EveryEntryIsSayingColourAndSource) {
    std::set<std::string> seen;
    int maroon = 0, green = 0, violet = 0;
    for (int c = 0; c < kQuoteCategories; ++c) {
        for (int i = 0; i < kQuotesPerCategory; ++i) {
            SCOPED_TRACE(std::string(kWords[c]) + " " + std::to_string(i));
            ASSERT_NE(QuoteTable[c].entries[i], nullptr);
            const std::string text = QuoteTable[c].entries[i];
            EXPECT_LE(text.size(), 240u);
            EXPECT_TRUE(seen.insert(text).second) << "duplicate entry";

            const size_t mark = text.find('\x03');
            ASSERT_NE(mark, std::string::npos) << "no colour code";
            EXPECT_EQ(text.find('\x03', mark + 1), std::string::npos) << "second 0x03";

            // Colour, then the braced source closing the entry.
            const std::string colour = text.substr(mark + 1, 7);
            EXPECT_EQ(colour, ExpectedColour(c, i));
            maroon += colour == kMaroon;
            green += colour == kGreen;
            violet += colour == kViolet;
            const size_t open = mark + 8;
            ASSERT_LT(open, text.size());
            EXPECT_EQ(text[open], '{');
            EXPECT_EQ(text.back(), '}');
            const std::string source = text.substr(open + 1, text.size() - open - 2);
            EXPECT_FALSE(source.empty()) << "empty source";
            for (char b : source)
                EXPECT_TRUE(IsPrintable(b) && b != '{' && b != '}')
                    << "source byte " << int(static_cast<unsigned char>(b));

            // The saying: non-empty lines of printable text joined by LF.
            const std::string saying = text.substr(0, mark);
            ASSERT_FALSE(saying.empty()) << "empty saying";
            EXPECT_NE(saying.front(), ' ');
            EXPECT_NE(saying.front(), '\n');
            EXPECT_NE(saying.back(), ' ');
            EXPECT_NE(saying.back(), '\n');
            EXPECT_EQ(saying.find("\n\n"), std::string::npos) << "empty line";
            for (size_t p = 0; p < saying.size(); ++p)
                EXPECT_TRUE(IsPrintable(saying[p]) || saying[p] == '\n')
                    << "byte " << int(static_cast<unsigned char>(saying[p])) << " at " << p;
        }
    }
    EXPECT_EQ(seen.size(), 115u);
    EXPECT_EQ(maroon, 100);
    EXPECT_EQ(green, 14);
    EXPECT_EQ(violet, 1);
}

}  // namespace
