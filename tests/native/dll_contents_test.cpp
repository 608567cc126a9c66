// Scans a built plug-in DLL for the texts it must hold and those it must not
// (another feature's table or boxes, the full edition's rows and boxes), and
// reports the file's size against the bytes of the texts it holds. Built once
// per deliverable: DELIVERABLE_FULL, _B, _A or _C; PARLANTO_DIST is dist/.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bridge/host_interface.h"
#include "chat/text_tables.h"
#if !defined(DELIVERABLE_FULL)
#include "editions/edition_frame.h"
#endif

namespace {

// A C string with its terminator, so that a match is the whole text.
std::string Whole(const char* text) {
    return std::string(text, std::strlen(text) + 1);
}

[[maybe_unused]] void AddCategories(std::vector<std::string>& texts, const TextCategory* table, int count) {
    for (int c = 0; c < count; ++c)
        for (int i = 0; i < table[c].count; ++i) texts.push_back(Whole(table[c].entries[i]));
}

// A few texts of each feature and of the full edition, enough to show that
// one is linked in.
const char* const kQuoteMarks[] = {"Q catagory list", "anger , brain , computer , drugs , evil"};
const char* const kChirpletMarks[] = {"CL catagory list", "Hello there.", "Cu l8er",
                                      "Duuuuuuuuuuuude...+o("};
const char* const kNicknameMarks[] = {"LIVE is just EVIL spelt backwards!",
                                      "Welcome to my contactlist. You are #149"};
const char* const kFullEditionMarks[] = {
    "/xparlanto => shows this window.", "build: 19.09.2004", "Parlanto v2.21 Commands",
    "Random Nickname", "Version...", "xparlanto"};

struct Deliverable {
    const char* file;
    std::vector<std::string> must;     // whole texts, terminator included
    std::vector<std::string> mustNot;  // fragments
};

Deliverable ThisDeliverable() {
    Deliverable d;
    [[maybe_unused]] auto marks = [](std::vector<std::string>& to, auto& list) {
        for (const char* m : list) to.push_back(m);
    };
    // The bridge, in every deliverable.
    d.must = {Whole("Kestrum.dll"), Whole(kSetNameMessage), Whole(kDisplayToastMessage)};
#if defined(DELIVERABLE_FULL)
    d.file = "Parlanto.dll";
    AddCategories(d.must, QuoteTable, kQuoteCategories);
    AddCategories(d.must, ChirpletTable, kChirpletCategories);
    for (const char* n : NicknameTable) d.must.push_back(Whole(n));
    for (const char* t : {QuoteListText, QuoteListCaption, ChirpletListText, ChirpletListCaption,
                          "Parlanto v2.21", "Random Nickname", "Version...", "Send a Chirplet",
                          "Send a Quote", "Type catagory here."})
        d.must.push_back(Whole(t));
    d.mustNot = {"Parlanto v2.21A", "Parlanto v2.21B", "Parlanto v2.21C", "Change Nickname"};
#else
    for (const char* t : {ThisEdition.helpText, ThisEdition.name.text, ThisEdition.rowLabel.text,
                          "Type catagory here.", "Version", "xpltversion"})
        d.must.push_back(Whole(t));
    marks(d.mustNot, kFullEditionMarks);
#endif
#if defined(DELIVERABLE_B)
    d.file = "ParlantoB.dll";
    AddCategories(d.must, QuoteTable, kQuoteCategories);
    d.must.push_back(Whole(QuoteListText));
    d.must.push_back(Whole(QuoteListCaption));
    marks(d.mustNot, kChirpletMarks);
    marks(d.mustNot, kNicknameMarks);
#elif defined(DELIVERABLE_A)
    d.file = "ParlantoA.dll";
    AddCategories(d.must, ChirpletTable, kChirpletCategories);
    d.must.push_back(Whole(ChirpletListText));
    d.must.push_back(Whole(ChirpletListCaption));
    marks(d.mustNot, kQuoteMarks);
    marks(d.mustNot, kNicknameMarks);
    d.mustNot.push_back("Change Nickname");
#elif defined(DELIVERABLE_C)
    d.file = "ParlantoC.dll";
    for (const char* n : NicknameTable) d.must.push_back(Whole(n));
    marks(d.mustNot, kQuoteMarks);
    marks(d.mustNot, kChirpletMarks);
    d.mustNot.push_back("Send a Chirplet");
    d.mustNot.push_back("Send a Quote");
#endif
    return d;
}

std::string ReadDll(const char* file) {
    std::string path = std::string(PARLANTO_DIST) + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << path << " is missing: build the DLLs first (cmake --build --preset windows)";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DllContents, HoldsItsTextsAndNoneOfTheOthers) {
    Deliverable d = ThisDeliverable();
    std::string dll = ReadDll(d.file);
    ASSERT_FALSE(dll.empty());
    for (const std::string& text : d.must)
        EXPECT_NE(std::string::npos, dll.find(text)) << d.file << " lacks \"" << text.c_str() << "\"";
    for (const std::string& text : d.mustNot)
        EXPECT_EQ(std::string::npos, dll.find(text)) << d.file << " holds \"" << text << "\"";
}

// A stripped image: the COFF header names no symbol table.
TEST(DllContents, IsStripped) {
    std::string dll = ReadDll(ThisDeliverable().file);
    ASSERT_GT(dll.size(), 0x40u);
    auto word = [&dll](std::size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, dll.data() + at, sizeof value);
        return value;
    };
    std::size_t pe = word(0x3C);
    ASSERT_LT(pe + 24, dll.size());
    ASSERT_EQ(0, std::memcmp(dll.data() + pe, "PE\0\0", 4));
    EXPECT_EQ(0u, word(pe + 4 + 8)) << "PointerToSymbolTable";
    EXPECT_EQ(0u, word(pe + 4 + 12)) << "NumberOfSymbols";
}

// File size against the bytes of the texts it must hold; the difference is
// the code, the runtime and the PE structure.
TEST(DllContents, SizeReport) {
    Deliverable d = ThisDeliverable();
    std::string dll = ReadDll(d.file);
    ASSERT_FALSE(dll.empty());
    std::size_t textBytes = 0;
    for (const std::string& text : d.must) textBytes += text.size();
    std::printf("size: %-14s file %6zu bytes, texts %6zu bytes, overhead %6zu bytes\n", d.file,
                dll.size(), textBytes, dll.size() - textBytes);
}

}  // namespace
