// ParlantoB: quotes only.
#include "editions/edition_frame.h"

// Supplies the frame's values for the quote edition; ParseCommand compares "/xq" and passes the
// argument and result buffer on to QuoteCommand.
const Edition ThisEdition = {
    "Parlanto v2.21B",
    "Send a Quote",
    "xq",
    "/xq",
    QuoteCommand,
    "Parlanto v2.21B:\n"
    "This Plugin is Parlanto v2.21 without Chirplets and nicknames.\n"
    EDITION_HELP_SMALLER
    "Commands: /xq - Show catagory list\n"
    "/xq <catagory> - send Quote from chosen catagory\n"
    EDITION_HELP_VERSIONS
    "NOTE: You can't install more then one diffirent version of Parlanto v2.21.",
};
