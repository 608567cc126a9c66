// Publishing and dispatching of a single-feature edition: "/xpltversion"
// shows the edition's help-and-version box, its one feature command goes to
// the feature, and every other command is not the edition's.
#include "editions/edition_frame.h"

int32_t PLUGIN_CALL PublishInfo(char* nameBuffer, PluginCommandTable* table, int32_t) {
    PublishName(nameBuffer, ThisEdition.name);
    if (table) table->count = 5;
    PublishRow(table, 0, ThisEdition.rowLabel, ThisEdition.rowCommand, "Type catagory here.");
    PublishRow(table, 3, "Version", "xpltversion", {});
    return 1;
}

int32_t PLUGIN_CALL ParseCommand(const char* command, const char* argument, int32_t,
                                 char* resultText) {
    if (EqualNoCase(command, "/xpltversion")) {
        ShowCommandBox(ThisEdition.helpText, ThisEdition.name.text, resultText);
        return 1;
    }
    if (EqualNoCase(command, ThisEdition.featureCommand))
        return ThisEdition.feature(argument, resultText);
    return 0;
}
