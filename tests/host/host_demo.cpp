// host_demo <dll>: plays the host once through a plug-in DLL and prints what
// it publishes and how it answers a few commands.
#include <cstdio>
#include <cstring>

#include "tests/host/host_standin.h"

namespace {

// A slot's text, or a note that the plug-in left the slot as the host filled it.
void PrintSlot(const unsigned char* table, size_t offset) {
    // The fill is never 0, so a slot holding an empty string counts as written and prints as "".
    // Only the first byte is compared: at offset 4 the fill is 0x80 | (159 & 0x7F) = 0x9F.
    if (table[offset] == host::PatternByte(offset)) {
        std::fputs("(not written)", stdout);
        return;
    }
    const char* text = reinterpret_cast<const char*>(table + offset);
    std::putchar('"');
    // strnlen stops at the slot's end, so a text without a terminator does not run into the next
    // slot.
    host::PrintEscaped(text, strnlen(text, host::kSlotSize));
    std::putchar('"');
}

void RunCommand(const host::Plugin& plugin, host::HostWindow* window, host::BoxWatch* watch,
                const char* command, const char* argument) {
    unsigned char result[host::kResultSize];
    host::FillPattern(result, sizeof result);
    watch->result = result;
    // Both counters run on from command to command, so their values before the call mark where
    // this command's boxes and messages begin.
    const int boxesBefore = watch->boxes;
    const int arrivalsBefore = window->arrivals;

    const int32_t answer =
        plugin.parseCommand(command, argument, 0, reinterpret_cast<char*>(result));
    // Handles messages posted to this thread, so that they are recorded and printed under this
    // command and not the next.
    host::PumpMessages();

    std::printf("\n%s \"%s\"\n  result: %ld\n  ResultText: ", command, argument,
                static_cast<long>(answer));
    if (host::FirstNonPattern(result, sizeof result) == sizeof result) {
        std::fputs("(untouched)\n", stdout);
    } else {
        const size_t length = strnlen(reinterpret_cast<char*>(result), sizeof result);
        std::printf("\"");
        host::PrintEscaped(reinterpret_cast<char*>(result), length);
        std::printf("\" (%u bytes)\n", static_cast<unsigned>(length));
    }
    for (int i = boxesBefore; i < watch->boxes; ++i) {
        const host::BoxSeen& box = watch->box[i];
        std::printf("  box: caption \"%s\", owner %p, buttons", box.caption,
                    static_cast<void*>(box.owner));
        // buttons counts each visible button, but captions are kept only for the first
        // kMaxButtons, so both limits apply.
        for (int b = 0; b < box.buttons && b < host::kMaxButtons; ++b)
            std::printf(" [%s]", box.button[b]);
        std::printf("\n    text: \"");
        host::PrintEscaped(box.text, std::strlen(box.text));
        std::printf("\"\n");
    }
    for (int i = arrivalsBefore; i < window->arrivals; ++i) {
        const host::Arrival& a = window->arrival[i];
        std::printf("  message: %s, wParam %p, lParam %ld, text \"",
                    a.isSetName ? "MessengerPlus_SetName" : "MessengerPlus_DisplayToast",
                    reinterpret_cast<void*>(a.wParam), static_cast<long>(a.lParam));
        host::PrintEscaped(a.text, a.textLength);
        std::printf("\"\n");
    }
    if (watch->boxes == boxesBefore && window->arrivals == arrivalsBefore)
        std::printf("  no box, no message\n");
    // result is about to go out of scope; a box shown later would otherwise make the hook copy
    // from a dead stack buffer.
    watch->result = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: host_demo <plug-in dll>\n");
        return 2;
    }
    static host::HostWindow window;
    static host::BoxWatch watch;
    // The window and the hook belong to the thread that creates them, so they are set up on the
    // thread that will call the plug-in, and before its first call.
    if (!host::CreateHostWindow(&window) || !host::StartBoxWatch(&watch)) {
        std::printf("cannot set up the host window or the box watch\n");
        return 1;
    }

    host::Plugin plugin;
    if (!host::LoadPlugin(argv[1], &plugin)) {
        std::printf("%s\n", plugin.error);
        return 1;
    }
    std::printf("loaded %s at %p\n", argv[1], static_cast<void*>(plugin.module));
    std::printf("Initialize(0, 0, 0): %ld\n", static_cast<long>(plugin.initialize(0, 0, 0)));

    unsigned char name[host::kNameSize];
    static unsigned char table[host::kTableSize];
    // Filling first lets the listing below tell the bytes that the plug-in wrote from those it
    // left alone.
    host::FillPattern(name, sizeof name);
    host::FillPattern(table, sizeof table);
    const int32_t published = plugin.publishInfo(reinterpret_cast<char*>(name), table, 0);
    int32_t count;
    std::memcpy(&count, table, sizeof count);
    std::printf("PublishInfo: %ld\n  name: \"", static_cast<long>(published));
    host::PrintEscaped(reinterpret_cast<char*>(name), strnlen(reinterpret_cast<char*>(name), sizeof name));
    std::printf("\"\n  count: %ld\n", static_cast<long>(count));
    for (int row = 0; row < host::kRows; ++row) {
        const size_t label = host::kLabelsOffset + host::kSlotSize * row;
        const size_t command = host::kCommandsOffset + host::kSlotSize * row;
        const size_t hint = host::kHintsOffset + host::kSlotSize * row;
        // FirstNonPattern takes an end offset and returns it when nothing differs. Row 1's label
        // spans 132 to 260, so a result of 260 means untouched. A row is skipped only if all three
        // slots are untouched, and all 50 rows are looked at whatever count says.
        if (host::FirstNonPattern(table, label + host::kSlotSize, label) == label + host::kSlotSize &&
            host::FirstNonPattern(table, command + host::kSlotSize, command) == command + host::kSlotSize &&
            host::FirstNonPattern(table, hint + host::kSlotSize, hint) == hint + host::kSlotSize)
            continue;
        std::printf("  row %d: label ", row);
        PrintSlot(table, label);
        std::printf(", command ");
        PrintSlot(table, command);
        std::printf(", hint ");
        PrintSlot(table, hint);
        std::printf("\n");
    }

    const char* const commands[][2] = {
        {"/xq", "love"}, {"/xcl", "hello"}, {"/xpltnick", ""}, {"/xparlanto", ""}};
    for (const auto& c : commands) RunCommand(plugin, &window, &watch, c[0], c[1]);

    // The plug-in is told to finish while its code is still mapped; UnloadPlugin then frees the
    // DLL and clears the pointers.
    plugin.uninitialize();
    std::printf("\nUninitialize done\n");
    UnloadPlugin(&plugin);
    StopBoxWatch(&watch);
    DestroyHostWindow(&window);
    return 0;
}
