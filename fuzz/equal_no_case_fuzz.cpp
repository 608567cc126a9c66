// Fuzzes EqualNoCase against a fold of A-Z alone: no other byte folds,
// neither the neighbours of the letters ('@', '[', '`', '{') nor the high
// bytes of Latin-1 ('\xC9' and '\xE9' differ).
//
// Input: the first text is the bytes up to the first zero byte, the second
// the bytes after it up to the next zero byte or the end. Besides the pair
// as given, the first text is compared with two variants of itself: its
// letters' case swapped (always equal), and bit 0x20 toggled on the bytes
// the second text selects (odd bytes, cycled; all bytes when it is empty),
// which is equal exactly when every toggled byte is a letter. Each text sits
// in a heap block of its exact size, so reading past a terminator is a
// sanitizer report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chat/text_tables.h"

namespace {

unsigned char FoldAtoZ(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualFolded(const char* first, const char* second) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(first);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(second);
    while (*a && FoldAtoZ(*a) == FoldAtoZ(*b)) ++a, ++b;
    return FoldAtoZ(*a) == FoldAtoZ(*b);
}

void PrintText(const char* label, const char* text) {
    std::fprintf(stderr, "  %s:", label);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        std::fprintf(stderr, " %02x", *p);
    std::fprintf(stderr, "\n");
}

// EqualNoCase on the pair, both ways round, agrees with the fold.
void CheckPair(const char* first, const char* second) {
    const bool expected = EqualFolded(first, second);
    const bool forward = EqualNoCase(first, second);
    const bool backward = EqualNoCase(second, first);
    if (forward == expected && backward == expected) return;
    std::fprintf(stderr, "equal_no_case_fuzz: EqualNoCase gave %d (reversed %d), a fold of A-Z gives %d\n",
                 forward, backward, expected);
    PrintText("first", first);
    PrintText("second", second);
    std::abort();
}

char* CopyInput(const uint8_t* begin, const uint8_t* end) {
    std::size_t size = static_cast<std::size_t>(end - begin);
    char* text = static_cast<char*>(std::malloc(size + 1));
    if (size) std::memcpy(text, begin, size);
    text[size] = 0;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const uint8_t kNothing[1] = {0};
    if (size == 0) data = kNothing;
    const uint8_t* end = data + size;
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const uint8_t* secondBegin = zero ? zero + 1 : end;
    const uint8_t* secondEnd = static_cast<const uint8_t*>(
        std::memchr(secondBegin, 0, static_cast<std::size_t>(end - secondBegin)));
    if (!secondEnd) secondEnd = end;

    char* first = CopyInput(data, zero ? zero : end);
    char* second = CopyInput(secondBegin, secondEnd);
    const std::size_t firstSize = std::strlen(first);
    const std::size_t secondSize = std::strlen(second);

    CheckPair(first, second);

    char* swapped = CopyInput(data, data + firstSize);
    for (std::size_t i = 0; i < firstSize; ++i) {
        unsigned char c = static_cast<unsigned char>(swapped[i]);
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') swapped[i] = static_cast<char>(c ^ 0x20);
    }
    CheckPair(first, swapped);

    char* toggled = CopyInput(data, data + firstSize);
    for (std::size_t i = 0; i < firstSize; ++i)
        if (secondSize == 0 || (static_cast<unsigned char>(second[i % secondSize]) & 1))
            toggled[i] = static_cast<char>(toggled[i] ^ 0x20);
    CheckPair(first, toggled);

    // A null text reads as "".
    const bool empty = first[0] == 0;
    if (EqualNoCase(first, nullptr) != empty || EqualNoCase(nullptr, first) != empty ||
        !EqualNoCase(nullptr, nullptr)) {
        std::fprintf(stderr, "equal_no_case_fuzz: a null text does not read as \"\"\n");
        PrintText("text", first);
        std::abort();
    }

    std::free(toggled);
    std::free(swapped);
    std::free(second);
    std::free(first);
    return 0;
}
