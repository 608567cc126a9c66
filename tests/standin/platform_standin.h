// A recording stand-in for the platform services, for native tests: it keeps
// every box, registration and send in fixed arrays (no heap) and lets a test
// act while a box is open or a message is being sent.
#pragma once

#include <cstdint>

struct BoxRecord {
    void* owner;
    char text[2048];
    char caption[256];
    unsigned type;
};

struct RegisterRecord {
    char name[64];
    unsigned id;
};

struct SendRecord {
    uintptr_t window;
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

constexpr int kStandinRecords = 64;

struct StandinLog {
    int boxes;
    BoxRecord box[kStandinRecords];
    int registrations;
    RegisterRecord registration[kStandinRecords];
    int sends;
    SendRecord send[kStandinRecords];
    int seedLoads;  // draws of the generator on the calling thread
};

// What the stand-in has seen since the last reset.
const StandinLog& Standin();

// Forgets all records and hooks, and the calling thread's seed and draws.
void StandinReset();

// Called while a box is open (with the record just made) or a message is
// being sent; null removes the hook.
void StandinOnBox(void (*hook)(const BoxRecord&, void* context), void* context);
void StandinOnSend(void (*hook)(const SendRecord&, void* context), void* context);

// Makes the next registrations yield this identifier (0 plays a failed
// registration); StandinReset goes back to one identifier per name.
void StandinForceRegisterResult(bool force, unsigned id);

// The value every box returns: 1 (IDOK) after a reset; 0 plays a box that
// could not be shown, which returns at once without running the box hook.
void StandinSetBoxResult(int result);

// The value every send returns.
void StandinSetSendResult(intptr_t result);
