// ParlantoC: nicknames only.
#include "editions/edition_frame.h"

// Supplies the frame's values for the nickname edition; rowCommand and featureCommand name the
// same command, without and with the slash.
const Edition ThisEdition = {
    "Parlanto v2.21C",
    "Change Nickname",
    "xpltnick",
    "/xpltnick",
    NicknameCommand,
    "Parlanto v2.21C:\n"
    "This Plugin is Parlanto v2.21 without Chirplets and Quotes.\n"
    EDITION_HELP_SMALLER
    "Commands: /xpltnick - Show catagory list\n"
    EDITION_HELP_VERSIONS
    "NOTE: you can't have 2 versions of Parlanto v2.21 installed.",
};
