// The chat commands' text tables and the declarations of the command
// features that read them.
#pragma once

#include <cstdint>

// One category of a text command: its word (lower case) and its texts.
struct TextCategory {
    const char* word;
    const char* const* entries;
    int count;
};

constexpr int kQuoteCategories = 23;
constexpr int kQuotesPerCategory = 5;
constexpr int kChirpletCategories = 6;
constexpr int kNicknames = 20;

// Categories in the order the argument is compared.
extern const TextCategory QuoteTable[kQuoteCategories];
extern const TextCategory ChirpletTable[kChirpletCategories];
extern const char* const NicknameTable[kNicknames];

// Category-list boxes.
extern const char QuoteListText[];
extern const char QuoteListCaption[];
extern const char ChirpletListText[];
extern const char ChirpletListCaption[];

// Command-handler signature shared by the features: (argument text,
// ResultText) -> result, always 1.
using CommandHandler = int32_t (*)(const char* argument, char* resultText);

int32_t QuoteCommand(const char* argument, char* resultText);
int32_t ChirpletCommand(const char* argument, char* resultText);
int32_t NicknameCommand(const char* argument, char* resultText);

// A text command over a category table: empty argument -> list box; a
// category word -> one pick copied into resultText; anything else -> nothing.
int32_t CategoryCommand(const TextCategory* table, int categories, const char* listText,
                        const char* listCaption, const char* argument, char* resultText);

// Whole-text comparison folding only A-Z to a-z. A null text reads as "".
bool EqualNoCase(const char* first, const char* second);

// Copies text with its terminator; a null destination is not written.
void CopyText(char* destination, const char* text);

// Shows text (at most 2047 bytes) in an owner-less OK box under caption,
// then writes "" into resultText.
void ShowCommandBox(const char* text, const char* caption, char* resultText);
constexpr int kBoxBufferSize = 2048;

// The plug-in's own generator: one seed per thread, starting at 1.
int32_t NextRandom();
// Index of one pick among count entries: one draw, reduced modulo count.
inline int PickIndex(int count) {
    return NextRandom() % count;
}
