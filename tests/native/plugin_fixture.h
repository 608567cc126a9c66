// Helpers the native plug-in tests share: host buffers filled with a
// pattern, a fresh thread (seed 1) to run picks on, and the stand-in's log.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "bridge/host_interface.h"
#include "bridge/platform.h"
#include "chat/text_tables.h"
#include "tests/standin/platform_standin.h"

constexpr unsigned char kPattern = 0xA5;

// A host buffer of the given size, every byte the pattern.
template <int Size>
struct HostBuffer {
    char bytes[Size];
    HostBuffer() { std::memset(bytes, kPattern, Size); }
    operator char*() { return bytes; }
    bool Untouched() const { return UntouchedFrom(0); }
    bool UntouchedFrom(int offset) const {
        for (int i = offset; i < Size; ++i)
            if (static_cast<unsigned char>(bytes[i]) != kPattern) return false;
        return true;
    }
    // The buffer holds text and its terminator, and the pattern behind them.
    bool Holds(const char* text) const {
        int n = static_cast<int>(std::strlen(text));
        return std::memcmp(bytes, text, n + 1) == 0 && UntouchedFrom(n + 1);
    }
};
using ResultBuffer = HostBuffer<kResultTextSize>;

// Runs body on a thread of its own, which has not drawn before.
template <typename Body>
void OnFreshThread(Body body) {
    std::thread(body).join();
}

// Every test starts with an empty stand-in log and a calling-thread seed of 1.
class PluginTest : public ::testing::Test {
protected:
    void SetUp() override { StandinReset(); }
    void TearDown() override { StandinReset(); }
    const StandinLog& log() const { return Standin(); }
};

// The index of text within a category, or -1.
inline int IndexIn(const TextCategory& category, const char* text) {
    for (int i = 0; i < category.count; ++i)
        if (std::strcmp(category.entries[i], text) == 0) return i;
    return -1;
}

inline const TextCategory& Category(const TextCategory* table, int count, const char* word) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(table[i].word, word) == 0) return table[i];
    ADD_FAILURE() << "no category " << word;
    return table[0];
}
