// The nicknames of "/xpltnick". Plain printable text; the "#149" of entry 4
// and the ":D" of entry 3 are ordinary characters. SetName receives the
// address of an entry, so the texts are never copied.
#include "chat/text_tables.h"

const char* const NicknameTable[kNicknames] = {
    "Life is like a rollercoaster, before you know..it's over..",
    "I am me... and you are you... but... a face like yours belongs in the zoo!!",
    "All i need is love, all i get is homework.",
    "I look into the darkness and what do i see?...Nothing :D",
    "Welcome to my contactlist. You are #149",
    "Being beautiful is hard, but someones gotta do it.",
    "Hi. I'm probably home. I'm just avoiding someone I don't like, leave me a message. "
    "If I don answer, its you.",
    "It's better to let someone think you're an idiot than to open you're mouth and "
    "prove it.",
    "Everything has been figured out, except how to live.",
    "Be nice to people on your way up because you meet them on your way down.",
    "Can you imagine a world without men? No crime and lots of happy, fat women.",
    "The price of living is dying... Everybody pays.",
    "May your life be like toiletpaper, long and useful.",
    "Don't take life too seriously. You will never get out of it alive.",
    "....I'm gonna live forever, or die trying....",
    "Save santa a trip .. be naughty with me!!",
    "Some people are only alive because its illegal to shoot them!",
    "If I like it, I buy it...If I don't like it, I buy it..Hey I might like it tomorrow.",
    "LIVE is just EVIL spelt backwards!",
    "If I were a dog, and you were a flower, I would walk by you and give you a shower!",
};
