// The full edition Parlanto: its published name and five command rows, and
// the dispatcher of its five commands.
#include "bridge/host_interface.h"
#include "chat/text_tables.h"

namespace {

const char kName[] = "Parlanto v2.21";
const char kCommandListCaption[] = "Parlanto v2.21 Commands";
const char kCategoryHint[] = "Type catagory here.";

const char kCommandListText[] =
    "/xparlanto => shows this window.\n"
    "/xpltversion => shows the version and build information.\n"
    "/xcl => shows all possible Chirplet catagory's.\n"
    "/xq => Shows all possible Quote catagory's.\n"
    "/xcl <catagory> => sends a Chirplet out of a certain catagory.\n"
    "/xq <catagory> => sends a Quote out of a certain catagory.\n"
    "/xpltnick => Changes your nickname.";

const char kVersionText[] =
    "Parlanto v2.21\n"
    "build: 19.09.2004\n"
    "Quotes: 115 (23 catagory's) Chirplets: 35 (6 catagory's) Nicknames: 20\n"
    "Made by the Parlanto team, with thanks to everyone who sent in texts.";

struct PublishedRow {
    SizedText label;
    SizedText command;
    SizedText hint;  // none: not written
};

const PublishedRow kRows[] = {
    {"Send a Chirplet", "xcl", kCategoryHint},
    {"Send a Quote", "xq", kCategoryHint},
    {"Random Nickname", "xpltnick", {}},
    {"Commands", "xparlanto", {}},
    {"Version...", "xpltversion", {}},
};

}  // namespace

int32_t PLUGIN_CALL PublishInfo(char* nameBuffer, PluginCommandTable* table, int32_t) {
    PublishName(nameBuffer, kName);
    if (table) table->count = 5;
    for (int row = 0; row < 5; ++row)
        PublishRow(table, row, kRows[row].label, kRows[row].command, kRows[row].hint);
    return 1;
}

int32_t PLUGIN_CALL ParseCommand(const char* command, const char* argument, int32_t,
                                 char* resultText) {
    if (EqualNoCase(command, "/xparlanto")) {
        ShowCommandBox(kCommandListText, kCommandListCaption, resultText);
        return 1;
    }
    if (EqualNoCase(command, "/xpltversion")) {
        ShowCommandBox(kVersionText, kName, resultText);
        return 1;
    }
    if (EqualNoCase(command, "/xcl")) return ChirpletCommand(argument, resultText);
    if (EqualNoCase(command, "/xq")) return QuoteCommand(argument, resultText);
    if (EqualNoCase(command, "/xpltnick")) return NicknameCommand(argument, resultText);
    return 0;
}
