// The host interface of the plug-in: the records the host MessengerPlus owns
// and passes in, the four exported entry points, and the senders of the
// host's registered window messages.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define PLUGIN_CALL __stdcall
#else
#define PLUGIN_CALL
#endif

constexpr int kCommandRows = 50;
constexpr int kCommandCell = 128;

// Filled by PublishInfo: row i of labels, commands and hints describes one
// command. Bytes the plug-in does not write keep what the host put there.
struct PluginCommandTable {
    int32_t count;
    char labels[kCommandRows][kCommandCell];    // menu texts
    char commands[kCommandRows][kCommandCell];  // command words without the slash
    char hints[kCommandRows][kCommandCell];     // parameter hints
};
static_assert(sizeof(PluginCommandTable) == 19204, "host record size");
static_assert(offsetof(PluginCommandTable, labels) == 4, "labels offset");
static_assert(offsetof(PluginCommandTable, commands) == 6404, "commands offset");
static_assert(offsetof(PluginCommandTable, hints) == 12804, "hints offset");

// Smallest buffers the host hands over.
constexpr int kNameBufferSize = 16;
constexpr int kResultTextSize = 241;

// The record whose address travels in wParam of "MessengerPlus_DisplayToast".
struct ToastRequest {
    int32_t valueA;
    const void* text;  // the sender's own copy of the text
    int32_t valueB;
    int32_t flag;      // 0 or -1
};
#if INTPTR_MAX == INT32_MAX
static_assert(sizeof(ToastRequest) == 16, "host record size");
#endif

// Exported entry points (ordinals 1 to 4). PublishInfo and ParseCommand are
// defined once per deliverable by its edition.
extern "C" {
int32_t PLUGIN_CALL Initialize(int32_t, int32_t, int32_t);
int32_t PLUGIN_CALL ParseCommand(const char* command, const char* argument, int32_t unused,
                                 char* resultText);
int32_t PLUGIN_CALL PublishInfo(char* nameBuffer, PluginCommandTable* table, int32_t unused);
void PLUGIN_CALL Uninitialize();
}

// A constant text with its size, terminator included, known when compiled.
// The empty SizedText{} stands for no text.
struct SizedText {
    const char* text = nullptr;
    int size = 0;
    constexpr SizedText() = default;
    template <int N>
    constexpr SizedText(const char (&literal)[N]) : text(literal), size(N) {}
};

// Host records: each copy writes a whole text with its terminator and nothing
// behind it. A null buffer or record is not written.
void PublishName(char* nameBuffer, SizedText name);
// No hint (SizedText{}) leaves the row's hint as the host put it.
void PublishRow(PluginCommandTable* table, int row, SizedText label, SizedText command,
                SizedText hint);

// Host-message senders: each registers its message anew and broadcasts it to
// every top-level window; the result is the send's.
intptr_t SetName(const char* name);
intptr_t SetNameW(const char16_t* name);
intptr_t DisplayToast(const char* text, int32_t valueA, int32_t valueB, uint32_t flag);
intptr_t DisplayToastW(const char16_t* text, int32_t valueA, int32_t valueB, uint32_t flag);

constexpr char kSetNameMessage[] = "MessengerPlus_SetName";
constexpr char kDisplayToastMessage[] = "MessengerPlus_DisplayToast";
constexpr int kToastCopyUnits = 256;
