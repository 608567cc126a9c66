// Writing into the host's records.
#include <cstring>

#include "bridge/host_interface.h"

namespace {

void CopySized(char* destination, SizedText text) {
    if (destination && text.text) std::memcpy(destination, text.text, text.size);
}

}  // namespace

void PublishName(char* nameBuffer, SizedText name) {
    CopySized(nameBuffer, name);
}

void PublishRow(PluginCommandTable* table, int row, SizedText label, SizedText command,
                SizedText hint) {
    if (!table) return;
    CopySized(table->labels[row], label);
    CopySized(table->commands[row], command);
    CopySized(table->hints[row], hint);
}
