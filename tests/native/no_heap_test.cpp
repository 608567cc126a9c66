// No command and no publishing call touches the heap.
#include "tests/native/plugin_fixture.h"
#include "tests/support/alloc_counter.h"

namespace {

TEST(NoHeapTest, CommandsAndPublishingAllocateNothing) {
    StandinReset();
    static HostBuffer<sizeof(PluginCommandTable)> record;
    static HostBuffer<kNameBufferSize> name;
    static ResultBuffer result;
    const char* calls[][2] = {{"/xparlanto", ""}, {"/xpltversion", ""}, {"/xq", ""},
                              {"/xq", "love"},    {"/xq", "nothing"},  {"/xcl", ""},
                              {"/xcl", "insult"}, {"/xpltnick", ""},   {"/other", "x"}};
    ParseCommand("/xq", "war", 0, result);  // the thread's first draw, outside the count
    long before = AllocationCount();
    for (auto& call : calls) ParseCommand(call[0], call[1], 0, result);
    PublishInfo(name, reinterpret_cast<PluginCommandTable*>(record.bytes), 0);
    DisplayToast("toast", 0, 0, 0);
    long after = AllocationCount();
    EXPECT_EQ(before, after);
    EXPECT_EQ(4, Standin().boxes);
    EXPECT_EQ(2, Standin().sends);
}

}  // namespace
