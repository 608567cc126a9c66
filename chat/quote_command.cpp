// "/xq": a random saying of a quote category.
#include "chat/text_tables.h"

// Binds the quote table, its size and its list-box texts to the shared CategoryCommand, which does
// the matching and picking for "/xq".
const char QuoteListCaption[] = "Q catagory list";
// These 23 words are typed by hand, so a word changed in QuoteTable must be changed here too.
const char QuoteListText[] =
    "Possible catagory's:\n"
    "\n"
    "anger , brain , computer , drugs , evil\n"
    "freedom , god , hollywood , internet , justice\n"
    "knowledge , love , money , nature , optimism\n"
    "peace , quotes , reality , sience , television\n"
    "uncertainty , violence , war\n"
    "\n"
    "Example:\"/xq anger\"";

int32_t QuoteCommand(const char* argument, char* resultText) {
    return CategoryCommand(QuoteTable, kQuoteCategories, QuoteListText, QuoteListCaption,
                           argument, resultText);
}
