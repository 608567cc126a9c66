// Text comparison and copying shared by every command.
#include "chat/text_tables.h"

#include <cstring>

namespace {

unsigned char FoldAsciiLetter(unsigned char c) {
    // Plain range test, so the locale has no effect: 'Q' (0x51) becomes 'q' (0x71).
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualNoCase(const char* first, const char* second) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(first ? first : "");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(second ? second : "");
    for (;; ++a, ++b) {
        // Also ends unequal lengths, since 0 folds to itself and matches no other byte.
        if (*a != *b && FoldAsciiLetter(*a) != FoldAsciiLetter(*b)) return false;
        if (*a == 0) return true;
    }
}

void CopyText(char* destination, const char* text) {
    if (!destination) return;
    // Unbounded: destination must hold strlen(text) + 1 bytes and not overlap text.
    std::memcpy(destination, text, std::strlen(text) + 1);
}
