// "/xcl": a random chirplet of a chirplet category. "lang" is accepted
// although the list box does not name it.
#include "chat/text_tables.h"

const char ChirpletListCaption[] = "CL catagory list";
const char ChirpletListText[] =
    "Possible catagory's:\n"
    "\n"
    "hello , bye , insult , yes , no\n"
    "\n"
    "Example:\"/xcl hello\"";

int32_t ChirpletCommand(const char* argument, char* resultText) {
    return CategoryCommand(ChirpletTable, kChirpletCategories, ChirpletListText,
                           ChirpletListCaption, argument, resultText);
}
