// The common body of the two text commands, quotes and chirplets.
#include "chat/text_tables.h"

int32_t CategoryCommand(const TextCategory* table, int categories, const char* listText,
                        const char* listCaption, const char* argument, char* resultText) {
    if (EqualNoCase(argument, "")) {
        ShowCommandBox(listText, listCaption, resultText);
        return 1;
    }
    for (int i = 0; i < categories; ++i) {
        if (EqualNoCase(argument, table[i].word)) {
            CopyText(resultText, table[i].entries[PickIndex(table[i].count)]);
            return 1;
        }
    }
    return 1;  // no category word: nothing to send
}
