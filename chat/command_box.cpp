// The box step of the box commands: show a fixed text, then clear ResultText.
#include "bridge/platform.h"
#include "chat/text_tables.h"

void ShowCommandBox(const char* text, const char* caption, char* resultText) {
    char box[kBoxBufferSize];
    CopyText(box, text);
    PlatformMessageBox(nullptr, box, caption, kBoxOk);  // returns once the user closed it
    CopyText(resultText, "");
}
