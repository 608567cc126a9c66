// Byte-level checks of the chirplet and nickname tables.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "chat/text_tables.h"

namespace {

const TextCategory& Category(const char* word) {
    for (const TextCategory& category : ChirpletTable)
        if (std::strcmp(category.word, word) == 0) return category;
    ADD_FAILURE() << "no category " << word;
    return ChirpletTable[0];
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

struct CategoryRow {
    const char* word;
    int count;
    const char* colour;
};
const CategoryRow kCategories[] = {
    {"hello", 5, "#005500"}, {"bye", 5, "#550055"}, {"insult", 10, "#f50000"},
    {"yes", 5, "#550055"},   {"no", 5, "#000066"},  {"lang", 5, "#2255ff"},
};

TEST(ChirpletTable, CategoriesInCompareOrder) {
    static_assert(sizeof(kCategories) / sizeof(kCategories[0]) == kChirpletCategories, "");
    int total = 0;
    for (int c = 0; c < kChirpletCategories; ++c) {
        SCOPED_TRACE(kCategories[c].word);
        EXPECT_STREQ(ChirpletTable[c].word, kCategories[c].word);
        EXPECT_EQ(ChirpletTable[c].count, kCategories[c].count);
        ASSERT_NE(ChirpletTable[c].entries, nullptr);
        total += ChirpletTable[c].count;
    }
    EXPECT_EQ(total, 35);
}

// Every entry, in table order, with its length without the terminator.
struct LengthRow {
    const char* word;
    int index;
    size_t bytes;
};
const LengthRow kLengths[] = {
    {"hello", 0, 50},   {"hello", 1, 34},   {"hello", 2, 32},   {"hello", 3, 38},
    {"hello", 4, 35},   {"bye", 0, 15},     {"bye", 1, 24},     {"bye", 2, 25},
    {"bye", 3, 35},     {"bye", 4, 10},     {"insult", 0, 63},  {"insult", 1, 98},
    {"insult", 2, 89},  {"insult", 3, 124}, {"insult", 4, 72},  {"insult", 5, 50},
    {"insult", 6, 47},  {"insult", 7, 104}, {"insult", 8, 100}, {"insult", 9, 144},
    {"yes", 0, 22},     {"yes", 1, 47},     {"yes", 2, 37},     {"yes", 3, 18},
    {"yes", 4, 17},     {"no", 0, 24},      {"no", 1, 42},      {"no", 2, 35},
    {"no", 3, 18},      {"no", 4, 17},      {"lang", 0, 31},    {"lang", 1, 30},
    {"lang", 2, 31},    {"lang", 3, 31},    {"lang", 4, 29},
};

TEST(ChirpletTable, EveryEntryLength) {
    // The rows walk the table entry by entry, so each entry is checked once.
    size_t row = 0;
    for (const TextCategory& category : ChirpletTable) {
        for (int i = 0; i < category.count; ++i, ++row) {
            ASSERT_LT(row, sizeof(kLengths) / sizeof(kLengths[0]));
            const LengthRow& expected = kLengths[row];
            SCOPED_TRACE(std::string(expected.word) + " " + std::to_string(expected.index));
            ASSERT_STREQ(category.word, expected.word);
            ASSERT_EQ(i, expected.index);
            EXPECT_EQ(std::strlen(category.entries[i]), expected.bytes);
        }
    }
    EXPECT_EQ(row, sizeof(kLengths) / sizeof(kLengths[0]));
}

struct ExactRow {
    const char* word;
    int index;
    const char* text;
};
const ExactRow kExact[] = {
    // A line opening with a lone "#" before the colour code.
    {"hello", 1, "\x03" "#005500" "Hey!\n#" "\x03" "#005500" "How are you?"},
    // The only entry without a leading colour.
    {"bye", 4, "Got 2 Go;)"},
    // The second line takes black instead of the category colour.
    {"insult", 0,
     "\x03" "#f50000" "You might want to know this:\n#2#" "\x03" "#000000" "+o(YOU STINK+o("},
    // Two LF in a row: one empty line.
    {"insult", 3,
     "\x03" "#f50000" "eeuhm...\n#1#" "\x03" "#f50000" "I don't know how to say this...\n#2#"
     "\x03" "#f50000" "I'll just tell you the truth...\n\nYOU'RE AN UGLY BITCH"},
    // The longest entry.
    {"insult", 9,
     "\x03" "#f50000" "Duuuuuuuuuuuude...+o(\nDid you get an attack of instant elephantitis or "
     "something like that???\nCuz you're really even uglier then normal."},
    // 0x02 right after the colour code.
    {"yes", 4, "\x03" "#550055" "\x02" "Positif!"},
    // Colour code before the marker on the second line.
    {"no", 1, "\x03" "#000066" "Yes sure...\n" "\x03" "#000066" "#1#I ment no:$"},
};

TEST(ChirpletTable, TrickyEntriesExactBytes) {
    for (const ExactRow& row : kExact) {
        SCOPED_TRACE(std::string(row.word) + " " + std::to_string(row.index));
        const TextCategory& category = Category(row.word);
        ASSERT_LT(row.index, category.count);
        EXPECT_EQ(std::string(category.entries[row.index]), std::string(row.text));
    }
    EXPECT_EQ(std::strlen(Category("insult").entries[9]), 144u);
}

TEST(ChirpletTable, BytesAndColourCodes) {
    for (int c = 0; c < kChirpletCategories; ++c) {
        const TextCategory& category = ChirpletTable[c];
        for (int i = 0; i < category.count; ++i) {
            SCOPED_TRACE(std::string(category.word) + " " + std::to_string(i));
            const std::string text = category.entries[i];
            for (size_t p = 0; p < text.size(); ++p) {
                const char b = text[p];
                if (b == '\x03') {
                    ASSERT_LE(p + 8, text.size()) << "colour code cut off at " << p;
                    EXPECT_EQ(text[p + 1], '#') << "at " << p;
                    for (size_t h = p + 2; h < p + 8; ++h)
                        EXPECT_TRUE(IsHexDigit(text[h])) << "at " << h;
                } else {
                    EXPECT_TRUE(IsPrintable(b) || b == '\x02' || b == '\n')
                        << "byte " << int(static_cast<unsigned char>(b)) << " at " << p;
                }
            }
            // Every entry but bye 4 opens with its category's colour.
            if (std::strcmp(category.word, "bye") == 0 && i == 4) continue;
            EXPECT_EQ(text.substr(0, 8), std::string("\x03") + kCategories[c].colour);
        }
    }
}

TEST(NicknameTable, LengthsAndBytes) {
    const size_t kBytes[kNicknames] = {58, 75, 42, 56, 39, 50, 108, 88, 52, 72,
                                       75, 47, 51, 66, 45, 41, 61,  84, 34, 82};
    size_t total = 0;
    for (int i = 0; i < kNicknames; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(NicknameTable[i], nullptr);
        const std::string text = NicknameTable[i];
        EXPECT_EQ(text.size(), kBytes[i]);
        for (size_t p = 0; p < text.size(); ++p)
            EXPECT_TRUE(IsPrintable(text[p])) << "at " << p;
        total += text.size();
    }
    EXPECT_EQ(total, 1226u);
    EXPECT_STREQ(NicknameTable[4], "Welcome to my contactlist. You are #149");
}

}  // namespace
