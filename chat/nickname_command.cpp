// "/xpltnick": asks the host to change the user's display name to a random
// nickname. Reads neither argument and writes nothing into ResultText.
#include "bridge/host_interface.h"
#include "chat/text_tables.h"

int32_t NicknameCommand(const char*, char*) {
    SetName(NicknameTable[PickIndex(kNicknames)]);
    return 1;
}
