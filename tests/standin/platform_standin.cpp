#include "tests/standin/platform_standin.h"

#include <cstring>

#include "bridge/platform.h"

namespace {

StandinLog log;
void (*boxHook)(const BoxRecord&, void*) = nullptr;
void* boxContext = nullptr;
void (*sendHook)(const SendRecord&, void*) = nullptr;
void* sendContext = nullptr;
bool forceRegister = false;
unsigned forcedId = 0;
int boxResult = 1;
intptr_t sendResult = 1;

thread_local int seedLoads = 0;
thread_local bool seeded = false;
thread_local uint32_t seed = 0;

char registeredNames[kStandinRecords][64];
int registeredCount = 0;

void CopyCut(char* to, const char* from, std::size_t size) {
    std::strncpy(to, from ? from : "", size - 1);
    to[size - 1] = 0;
}

}  // namespace

const StandinLog& Standin() {
    log.seedLoads = seedLoads;
    return log;
}

void StandinReset() {
    std::memset(&log, 0, sizeof log);
    boxHook = nullptr;
    sendHook = nullptr;
    forceRegister = false;
    boxResult = 1;
    sendResult = 1;
    seedLoads = 0;
    seeded = false;
    registeredCount = 0;
}

void StandinOnBox(void (*hook)(const BoxRecord&, void*), void* context) {
    boxHook = hook;
    boxContext = context;
}

void StandinOnSend(void (*hook)(const SendRecord&, void*), void* context) {
    sendHook = hook;
    sendContext = context;
}

void StandinForceRegisterResult(bool force, unsigned id) {
    forceRegister = force;
    forcedId = id;
}

void StandinSetBoxResult(int result) {
    boxResult = result;
}

void StandinSetSendResult(intptr_t result) {
    sendResult = result;
}

int PlatformMessageBox(void* owner, const char* text, const char* caption, unsigned type) {
    BoxRecord& r = log.box[log.boxes % kStandinRecords];
    r.owner = owner;
    CopyCut(r.text, text, sizeof r.text);
    CopyCut(r.caption, caption, sizeof r.caption);
    r.type = type;
    ++log.boxes;
    if (boxResult == 0) return 0;  // nothing was shown
    if (boxHook) boxHook(r, boxContext);
    return boxResult;
}

unsigned PlatformRegisterMessage(const char* name) {
    unsigned id = forcedId;
    if (!forceRegister) {
        int i = 0;
        while (i < registeredCount && std::strcmp(registeredNames[i], name) != 0) ++i;
        if (i == registeredCount && registeredCount < kStandinRecords)
            CopyCut(registeredNames[registeredCount++], name, 64);
        id = 0xC000u + static_cast<unsigned>(i);
    }
    RegisterRecord& r = log.registration[log.registrations % kStandinRecords];
    CopyCut(r.name, name, sizeof r.name);
    r.id = id;
    ++log.registrations;
    return id;
}

intptr_t PlatformSendMessage(uintptr_t window, unsigned message, uintptr_t wParam,
                             intptr_t lParam) {
    SendRecord& r = log.send[log.sends % kStandinRecords];
    r = SendRecord{window, message, wParam, lParam};
    ++log.sends;
    if (sendHook) sendHook(r, sendContext);
    return sendResult;
}

uint32_t PlatformLoadSeed() {
    ++seedLoads;
    return seeded ? seed : 1u;
}

void PlatformStoreSeed(uint32_t value) {
    seed = value;
    seeded = true;
}
