// Writing into the host's records.
#include "bridge/host_interface.h"
#include "chat/text_tables.h"

void PublishName(char* nameBuffer, const char* name) {
    CopyText(nameBuffer, name);
}

void PublishRow(PluginCommandTable* table, int row, const char* label, const char* command,
                const char* hint) {
    if (!table) return;
    CopyText(table->labels[row], label);
    CopyText(table->commands[row], command);
    if (hint) CopyText(table->hints[row], hint);
}
