// The plug-in's own generator behind every pick. Each thread has its own
// seed, 1 before its first draw; nothing ever reseeds it.
#include "bridge/platform.h"
#include "chat/text_tables.h"

int32_t NextRandom() {
    uint32_t seed = PlatformLoadSeed() * 214013u + 2531011u;
    PlatformStoreSeed(seed);
    return static_cast<int32_t>((seed >> 16) & 0x7FFF);
}
