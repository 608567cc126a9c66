// The fixed texts of the full edition's boxes as the tests expect them,
// written out independently of the plug-in's own tables. Shared by the
// native tests and the end-to-end tests under Wine.
#pragma once

namespace expected {

constexpr char kCommandList[] =
    "/xparlanto => shows this window.\n"
    "/xpltversion => shows the version and build information.\n"
    "/xcl => shows all possible Chirplet catagory's.\n"
    "/xq => Shows all possible Quote catagory's.\n"
    "/xcl <catagory> => sends a Chirplet out of a certain catagory.\n"
    "/xq <catagory> => sends a Quote out of a certain catagory.\n"
    "/xpltnick => Changes your nickname.";
static_assert(sizeof kCommandList - 1 == 339, "command list");

// The version box up to its credit line.
constexpr char kVersionStart[] =
    "Parlanto v2.21\n"
    "build: 19.09.2004\n"
    "Quotes: 115 (23 catagory's) Chirplets: 35 (6 catagory's) Nicknames: 20\n";

constexpr char kQuoteList[] =
    "Possible catagory's:\n"
    "\n"
    "anger , brain , computer , drugs , evil\n"
    "freedom , god , hollywood , internet , justice\n"
    "knowledge , love , money , nature , optimism\n"
    "peace , quotes , reality , sience , television\n"
    "uncertainty , violence , war\n"
    "\n"
    "Example:\"/xq anger\"";
static_assert(sizeof kQuoteList - 1 == 250, "quote list");

constexpr char kChirpletList[] =
    "Possible catagory's:\n"
    "\n"
    "hello , bye , insult , yes , no\n"
    "\n"
    "Example:\"/xcl hello\"";
static_assert(sizeof kChirpletList - 1 == 75, "chirplet list");

}  // namespace expected
