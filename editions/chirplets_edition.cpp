// ParlantoA: chirplets only.
#include "editions/edition_frame.h"

// Supplies the values with which the shared frame publishes this edition and sends "/xcl" to
// ChirpletCommand; a DLL links exactly one ThisEdition.
const Edition ThisEdition = {
    "Parlanto v2.21A",
    "Send a Chirplet",
    "xcl",
    "/xcl",
    ChirpletCommand,
    "Parlanto v2.21A:\n"
    "This Plugin is Parlanto v2.21 without Quotes and nicknames.\n"
    EDITION_HELP_SMALLER
    "Commands: /xcl - Show catagory list\n"
    "/xcl <catagory> - send CL from chosen catagory\n"
    EDITION_HELP_VERSIONS
    "NOTE: you can't have 2 versions of Parlanto v2.21 installed.",
};
