// The frame the three single-feature editions share: an edition is the
// values below; publishing and dispatching are one body for all of them.
#pragma once

#include "bridge/host_interface.h"
#include "chat/text_tables.h"

struct Edition {
    SizedText name;              // published name, also the help box caption
    SizedText rowLabel;          // row 0
    SizedText rowCommand;        // row 0, without the slash
    const char* featureCommand;  // tested after "/xpltversion"
    CommandHandler feature;
    const char* helpText;        // the help-and-version box
};

// The edition this DLL is, fixed by the sources it is built from.
extern const Edition ThisEdition;

// Lines the help-and-version texts have in common.
#define EDITION_HELP_SMALLER "It's smaller then the full version but it works the same.\n\n"
#define EDITION_HELP_VERSIONS                                        \
    "/xpltversion - show this window\n"                              \
    "\n"                                                             \
    "Parlanto Versions:\n"                                           \
    "Parlanto v2.21 - Full version.\n"                               \
    "Parlanto v2.21A - Only Chirplets\n"                             \
    "Parlanto v2.21B - Only Quotes\n"                                \
    "Parlanto v2.21C - Only nicknames\n"                             \
    "\n"                                                             \
    EDITION_HELP_CREDIT "\n"
#define EDITION_HELP_CREDIT "Made by the Parlanto team, with thanks to everyone who sent in texts."
