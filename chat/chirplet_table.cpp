// The chirplet texts of "/xcl", per category in the order the argument is
// compared. The bytes carry the host's inline codes: 0x03 and a colour
// "#rrggbb", 0x02, LF line breaks and the markers "#1#" and "#2#". They are
// copied unchanged; the host decides how they show.
#include "chat/text_tables.h"

namespace {

const char* const kHello[] = {
    "\x03" "#005500" "Hello there." "\n" "#2#" "\x03" "#005500" "How are you today?",
    "\x03" "#005500" "Hey!" "\n" "#" "\x03" "#005500" "How are you?",
    "\x03" "#005500" "Hi" "\n" "#1#" "\x03" "#005500" "What's up?",
    "\x03" "#005500" ":-*Hiya" "\n" ":-*What's happening???",
    "\x03" "#005500" ":)(m)!!!(l)Hello(l)!!!(m):)",
};

const char* const kBye[] = {
    "\x03" "#550055" "Cu l8er",
    "\x03" "#550055" "See you later!!!",
    "\x03" "#550055" "Goodbye" "\n" "#1#" "/strek",
    "\x03" "#550055" "!!!Bye!!!" "\n" "\x03" "#550055" "!!!Bye!!!",
    "Got 2 Go;)",
};

const char* const kInsult[] = {
    "\x03" "#f50000" "You might want to know this:" "\n"
    "#2#" "\x03" "#000000" "+o(YOU STINK+o(",
    "\x03" "#f50000" "Did you hear it???" "\n"
    "#1#" "\x03" "#f50000" "You're getting verry popular..." "\n"
    "#1#" "...as a natural disaster.",
    "\x03" "#f50000" "There's a nice job application for you at the circus." "\n"
    "They need a new chimpansee!",
    "\x03" "#f50000" "eeuhm..." "\n"
    "#1#" "\x03" "#f50000" "I don't know how to say this..." "\n"
    "#2#" "\x03" "#f50000" "I'll just tell you the truth..." "\n"
    "\n"
    "YOU'RE AN UGLY BITCH",
    "\x03" "#f50000" "OH MY GOD!" "\n"
    "I can smell you over here!!!+o(" "\n"
    "Take a shower dude...",
    "\x03" "#f50000" "Go to (6)hell(6) you hairy talking banana!",
    "\x03" "#f50000" "Screw you walking drumstick on weels!!!",
    "\x03" "#f50000" "If I where you i'd run away really quik..." "\n"
    "#2#" "\x03" "#f50000" "...well what are you waiting for coward?!?",
    "\x03" "#f50000" "I know where all problems of your computer are located:" "\n"
    "Between the keyboard and your chair.",
    "\x03" "#f50000" "Duuuuuuuuuuuude...+o(" "\n"
    "Did you get an attack of instant elephantitis or something like that???" "\n"
    "Cuz you're really even uglier then normal.",
};

const char* const kYes[] = {
    "\x03" "#550055" "Yes offcourse.",
    "\x03" "#550055" "Noooooo euhm..." "\n" "#1#" "\x03" "#550055" "I ment yes:$",
    "\x03" "#550055" "Yes..." "\n" "#1#" "\x03" "#550055" "I supose...",
    "\x03" "#550055" ":d Sure :d",
    "\x03" "#550055" "\x02" "Positif!",
};

const char* const kNo[] = {
    "\x03" "#000066" "Offcourse not...",
    "\x03" "#000066" "Yes sure..." "\n" "\x03" "#000066" "#1#" "I ment no:$",
    "\x03" "#000066" "No..." "\n" "#1#" "\x03" "#000066" "I think...",
    "\x03" "#000066" ":d No way!",
    "\x03" "#000066" "\x02" "Negatif!",
};

// English, Dutch, French, German, Spanish.
const char* const kLang[] = {
    "\x03" "#2255ff" "That sucks and blows...",
    "\x03" "#2255ff" "Dat zuigt en blaast...",
    "\x03" "#2255ff" "Cela suce et souffle...",
    "\x03" "#2255ff" "Das saugt und brennt...",
    "\x03" "#2255ff" "Eso aspira y sopla...",
};

template <int N>
constexpr int CountOf(const char* const (&)[N]) {
    return N;
}

}  // namespace

const TextCategory ChirpletTable[kChirpletCategories] = {
    {"hello", kHello, CountOf(kHello)},
    {"bye", kBye, CountOf(kBye)},
    {"insult", kInsult, CountOf(kInsult)},
    {"yes", kYes, CountOf(kYes)},
    {"no", kNo, CountOf(kNo)},
    {"lang", kLang, CountOf(kLang)},
};
