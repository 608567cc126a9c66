// Senders of the host's registered window messages. The message identifier
// is looked up anew on every send.
#include "bridge/host_interface.h"
#include "bridge/platform.h"

namespace {

intptr_t Broadcast(const char* messageName, uintptr_t wParam, intptr_t lParam) {
    unsigned message = PlatformRegisterMessage(messageName);  // 0 goes out as WM_NULL
    return PlatformSendMessage(kBroadcastWindow, message, wParam, lParam);
}

// The sender's own copy: at most the first 255 units, zeros up to the end.
template <typename Unit>
void CopyToastText(Unit (&copy)[kToastCopyUnits], const Unit* text) {
    int i = 0;
    if (text)
        for (; i < kToastCopyUnits - 1 && text[i] != 0; ++i) copy[i] = text[i];
    for (; i < kToastCopyUnits; ++i) copy[i] = 0;
}

template <typename Unit>
intptr_t SendToast(const Unit* text, int32_t valueA, int32_t valueB, uint32_t flag,
                   intptr_t lParam) {
    Unit copy[kToastCopyUnits];
    CopyToastText(copy, text);
    ToastRequest request;
    request.valueA = valueA;
    request.text = copy;
    request.valueB = valueB;
    request.flag = (flag & 0xFF) != 0 ? -1 : 0;
    return Broadcast(kDisplayToastMessage, reinterpret_cast<uintptr_t>(&request), lParam);
}

}  // namespace

intptr_t SetName(const char* name) {
    return Broadcast(kSetNameMessage, reinterpret_cast<uintptr_t>(name), 0);
}

intptr_t SetNameW(const char16_t* name) {
    return Broadcast(kSetNameMessage, reinterpret_cast<uintptr_t>(name), 1);
}

intptr_t DisplayToast(const char* text, int32_t valueA, int32_t valueB, uint32_t flag) {
    return SendToast(text, valueA, valueB, flag, 0);
}

intptr_t DisplayToastW(const char16_t* text, int32_t valueA, int32_t valueB, uint32_t flag) {
    return SendToast(text, valueA, valueB, flag, 1);
}
