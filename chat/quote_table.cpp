// The sayings of "/xq", five per category in the order the argument is
// compared. Each entry is the saying (lines joined by LF), the host's colour
// code (0x03 and "#rrggbb") and the source in braces. The texts are copied
// unchanged; the host shows the saying and its source in that colour.
#include "chat/text_tables.h"

// The colour code goes in its own literal so that no digit after 0x03 is
// read as part of the escape.
#define MAROON "#800000"
// Marks the first saying of the fourteen categories from kHollywood to kViolence; the other
// sayings there are maroon.
#define GREEN "#008000"
// Used by one entry, the Tennyson saying in kLove.
#define VIOLET "#8000FF"
// Adjacent literals join at compile time, so each argument must be a literal, and a saying may be
// several of them. The macro adds 10 bytes: 0x03, seven for "#800000" and two braces. CopyText has
// no bound and the parse fuzz gives ResultText 241 bytes, so saying and source together must stay
// within 230: 230 + 10 + 1 for the terminator is 241.
#define QUOTE(saying, colour, source) saying "\x03" colour "{" source "}"

namespace {

// The comma after each QUOTE matters: without it two entries join into one string, the array still
// compiles, and its last slot becomes a null pointer that a pick could reach. Order matters too,
// since a pick is an index. On a new thread the seed 1 becomes 2745024, the draw is 2745024 >> 16
// = 41, and PickIndex(5) gives 41 % 5 = 1, here the Sherman saying.
const char* const kWar[kQuotesPerCategory] = {
    QUOTE("No one is so foolish as to prefer war to peace:\n"
          "in peace sons bury their fathers, but in war fathers bury their sons.",
          MAROON, "Herodotus"),
    QUOTE("War is cruelty, and you cannot refine it.", MAROON, "William T. Sherman"),
    QUOTE("Cry 'Havoc!', and let slip the dogs of war.", MAROON, "William Shakespeare"),
    QUOTE("War is a mere continuation of policy by other means.", MAROON,
          "Carl von Clausewitz"),
    QUOTE("All warfare is based on deception.", MAROON, "Sun Tzu"),
};

// The colour is part of the entry, not of the category, so one violet saying can stand among
// maroon ones. PickIndex(5) reaches it with index 3, for example from a draw of 8.
const char* const kLove[kQuotesPerCategory] = {
    QUOTE("The course of true love never did run smooth.", MAROON, "William Shakespeare"),
    QUOTE("Many waters cannot quench love,\n"
          "neither can the floods drown it.",
          MAROON, "Song of Solomon 8:7"),
    QUOTE("Love conquers all things; let us too yield to love.", MAROON, "Virgil"),
    QUOTE("'Tis better to have loved and lost\n"
          "Than never to have loved at all.",
          VIOLET, "Alfred Tennyson"),
    QUOTE("How do I love thee? Let me count the ways.", MAROON, "Elizabeth Barrett Browning"),
};

// The LF at the end of a piece stands where a space would be. Without it the join would run two
// words together, as in "world,and" in the first saying.
const char* const kDrugs[kQuotesPerCategory] = {
    QUOTE("Religion is the sigh of the oppressed creature, the heart of a heartless world,\n"
          "and the soul of soulless conditions. It is the opium of the people.",
          MAROON, "Karl Marx"),
    QUOTE("All things are poison, and nothing is without poison;\n"
          "the dosage alone makes it so a thing is not a poison.",
          MAROON, "Paracelsus"),
    QUOTE("Wine is a mocker, strong drink is raging:\n"
          "and whosoever is deceived thereby is not wise.",
          MAROON, "Proverbs 20:1"),
    QUOTE("O God, that men should put an enemy in their mouths\n"
          "to steal away their brains!",
          MAROON, "William Shakespeare"),
    QUOTE("Thou hast the keys of Paradise,\n"
          "oh, just, subtle, and mighty opium!",
          MAROON, "Thomas De Quincey"),
};

// The example in QuoteListText, "/xq anger", picks from here. EqualNoCase also accepts "ANGER",
// but not "anger " with a trailing space. The Horace entry is the shortest of the table: 25 bytes
// of saying, 10 added by QUOTE and 6 of source make 41, or 42 with the terminator.
const char* const kAnger[kQuotesPerCategory] = {
    QUOTE("A soft answer turneth away wrath:\n"
          "but grievous words stir up anger.",
          MAROON, "Proverbs 15:1"),
    QUOTE("Anger is a short madness.", MAROON, "Horace"),
    QUOTE("The greatest remedy for anger is delay.", MAROON, "Seneca"),
    QUOTE("When angry, count ten, before you speak;\n"
          "if very angry, an hundred.",
          MAROON, "Thomas Jefferson"),
    QUOTE("Be ye angry, and sin not:\n"
          "let not the sun go down upon your wrath.",
          MAROON, "Ephesians 4:26"),
};

// The Dickinson saying has four lines, more than the others in the table, and so three LFs. The
// last line has none, because the colour code follows it directly. Names are written in plain
// ASCII ("Rene"), which keeps one byte per character when an entry's length is counted.
const char* const kBrain[kQuotesPerCategory] = {
    QUOTE("The Brain is wider than the Sky,\n"
          "For, put them side by side,\n"
          "The one the other will contain\n"
          "With ease, and you beside.",
          MAROON, "Emily Dickinson"),
    QUOTE("I think, therefore I am.", MAROON, "Rene Descartes"),
    QUOTE("Man is but a reed, the most feeble thing in nature;\n"
          "but he is a thinking reed.",
          MAROON, "Blaise Pascal"),
    QUOTE("The mind is its own place, and in itself\n"
          "Can make a Heaven of Hell, a Hell of Heaven.",
          MAROON, "John Milton"),
    QUOTE("There is nothing either good or bad, but thinking makes it so.", MAROON,
          "William Shakespeare"),
};

// Speech inside a saying uses single quotes, which need no escape in a literal. The Babbage
// quotation opens in the first piece and closes in the second, so the two pieces must stay
// together. Sources may repeat within a category, since a pick goes by index and not by source.
const char* const kComputer[kQuotesPerCategory] = {
    QUOTE("On two occasions I have been asked, 'Pray, Mr. Babbage,\n"
          "if you put into the machine wrong figures, will the right answers come out?'",
          MAROON, "Charles Babbage"),
    QUOTE("The Analytical Engine has no pretensions whatever to originate anything.\n"
          "It can do whatever we know how to order it to perform.",
          MAROON, "Ada Lovelace"),
    QUOTE("The Analytical Engine weaves algebraical patterns\n"
          "just as the Jacquard-loom weaves flowers and leaves.",
          MAROON, "Ada Lovelace"),
    QUOTE("It is unworthy of excellent men to lose hours like slaves in the labour of\n"
          "calculation which could be safely relegated to anyone else if machines were used.",
          MAROON, "Gottfried Wilhelm Leibniz"),
    QUOTE("As soon as an Analytical Engine exists,\n"
          "it will necessarily guide the future course of the science.",
          MAROON, "Charles Babbage"),
};

// Commas and semicolons inside the literals do not split the macro's arguments. A comma between
// two pieces of one saying would: QUOTE would then get four arguments instead of three, and the
// build would stop.
const char* const kEvil[kQuotesPerCategory] = {
    QUOTE("The evil that men do lives after them;\n"
          "The good is oft interred with their bones.",
          MAROON, "William Shakespeare"),
    QUOTE("Be not overcome of evil, but overcome evil with good.", MAROON, "Romans 12:21"),
    QUOTE("There are a thousand hacking at the branches of evil\n"
          "to one who is striking at the root.",
          MAROON, "Henry David Thoreau"),
    QUOTE("Woe unto them that call evil good, and good evil;\n"
          "that put darkness for light, and light for darkness.",
          MAROON, "Isaiah 5:20"),
    QUOTE("Sufficient unto the day is the evil thereof.", MAROON, "Matthew 6:34"),
};

// A sixth saying does not compile while kQuotesPerCategory is 5. Raising the constant to 6
// enlarges all 23 arrays at once, and each category not given a sixth saying would then end in a
// null pointer that its row still counts.
const char* const kFreedom[kQuotesPerCategory] = {
    QUOTE("Those who would give up essential Liberty, to purchase a little temporary Safety,\n"
          "deserve neither Liberty nor Safety.",
          MAROON, "Benjamin Franklin"),
    QUOTE("Man is born free; and everywhere he is in chains.", MAROON, "Jean-Jacques Rousseau"),
    QUOTE("Proclaim liberty throughout all the land\n"
          "unto all the inhabitants thereof.",
          MAROON, "Leviticus 25:10"),
    QUOTE("And ye shall know the truth, and the truth shall make you free.", MAROON,
          "John 8:32"),
    QUOTE("Stone walls do not a prison make,\n"
          "Nor iron bars a cage.",
          MAROON, "Richard Lovelace"),
};

// The brace also separates the colour from a source that starts with a digit. The fourth entry
// ends in "#800000{1 John 4:8}", so the 1 does not follow straight on the six colour digits.
const char* const kGod[kQuotesPerCategory] = {
    QUOTE("In the beginning God created the heaven and the earth.", MAROON, "Genesis 1:1"),
    QUOTE("If God did not exist, it would be necessary to invent him.", MAROON, "Voltaire"),
    QUOTE("God is dead. God remains dead. And we have killed him.", MAROON,
          "Friedrich Nietzsche"),
    QUOTE("He that loveth not knoweth not God; for God is love.", MAROON, "1 John 4:8"),
    QUOTE("God's in his heaven,\n"
          "All's right with the world!",
          MAROON, "Robert Browning"),
};

// The five entries name the same source, and each spells it out, because a pick copies one entry
// alone and nothing else carries its source. Here the first entry is green; the colour moves with
// the saying if the order is changed.
const char* const kHollywood[kQuotesPerCategory] = {
    QUOTE("All the world's a stage,\n"
          "And all the men and women merely players.",
          GREEN, "William Shakespeare"),
    QUOTE("Life's but a walking shadow, a poor player\n"
          "That struts and frets his hour upon the stage\n"
          "And then is heard no more.",
          MAROON, "William Shakespeare"),
    QUOTE("The play's the thing\n"
          "Wherein I'll catch the conscience of the king.",
          MAROON, "William Shakespeare"),
    QUOTE("Suit the action to the word, the word to the action.", MAROON,
          "William Shakespeare"),
    QUOTE("If we shadows have offended,\n"
          "Think but this, and all is mended.",
          MAROON, "William Shakespeare"),
};

// Length of the second entry as a pattern for new ones: 22 bytes of saying, 10 added by QUOTE and
// 13 for "Numbers 23:23" make 45, so CopyText writes 46 bytes with the terminator.
const char* const kInternet[kQuotesPerCategory] = {
    QUOTE("We are in great haste to construct a magnetic telegraph from Maine to Texas;\n"
          "but Maine and Texas, it may be, have nothing important to communicate.",
          GREEN, "Henry David Thoreau"),
    QUOTE("What hath God wrought!", MAROON, "Numbers 23:23"),
    QUOTE("Open your ears; for which of you will stop\n"
          "The vent of hearing when loud Rumour speaks?",
          MAROON, "William Shakespeare"),
    QUOTE("Of making many books there is no end;\n"
          "and much study is a weariness of the flesh.",
          MAROON, "Ecclesiastes 12:12"),
    QUOTE("Many shall run to and fro, and knowledge shall be increased.", MAROON,
          "Daniel 12:4"),
};

// The five picks are nearly, not exactly, equally likely. NextRandom gives 32768 values, and 32768
// = 5 * 6553 + 3, so indexes 0 to 2 each come from 6554 of them and indexes 3 and 4 from 6553.
const char* const kJustice[kQuotesPerCategory] = {
    QUOTE("Let judgment run down as waters,\n"
          "and righteousness as a mighty stream.",
          GREEN, "Amos 5:24"),
    QUOTE("Justice is the constant and perpetual will to render to every man his due.", MAROON,
          "Institutes of Justinian"),
    QUOTE("And earthly power doth then show likest God's\n"
          "When mercy seasons justice.",
          MAROON, "William Shakespeare"),
    QUOTE("Laws are like cobwebs, which may catch small flies,\n"
          "but let wasps and hornets break through.",
          MAROON, "Jonathan Swift"),
    QUOTE("Wherever law ends, tyranny begins.", MAROON, "John Locke"),
};

// The category's row in QuoteTable carries its own count. That count may be lower than the array's
// size, which leaves the last sayings unpicked, but must not be higher, or a pick would read past
// the array.
const char* const kKnowledge[kQuotesPerCategory] = {
    QUOTE("Knowledge itself is power.", GREEN, "Francis Bacon"),
    QUOTE("All men by nature desire to know.", MAROON, "Aristotle"),
    QUOTE("A little learning is a dangerous thing;\n"
          "Drink deep, or taste not the Pierian spring.",
          MAROON, "Alexander Pope"),
    QUOTE("For in much wisdom is much grief:\n"
          "and he that increaseth knowledge increaseth sorrow.",
          MAROON, "Ecclesiastes 1:18"),
    QUOTE("When you know a thing, to hold that you know it; and when you do not know\n"
          "a thing, to allow that you do not know it; this is knowledge.",
          MAROON, "Confucius"),
};

// The Dickens entry is the longest of the table: 184 bytes of saying including two LFs, 10 added
// by QUOTE and 15 of source make 209, or 210 with the terminator. That leaves 31 of the 241 bytes
// the parse fuzz allows.
const char* const kMoney[kQuotesPerCategory] = {
    QUOTE("For the love of money is the root of all evil.", GREEN, "1 Timothy 6:10"),
    QUOTE("Remember that time is money.", MAROON, "Benjamin Franklin"),
    QUOTE("Neither a borrower nor a lender be;\n"
          "For loan oft loses both itself and friend.",
          MAROON, "William Shakespeare"),
    QUOTE("Annual income twenty pounds, annual expenditure nineteen nineteen and six,\n"
          "result happiness. Annual income twenty pounds, annual expenditure\n"
          "twenty pounds ought and six, result misery.",
          MAROON, "Charles Dickens"),
    QUOTE("Endless money forms the sinews of war.", MAROON, "Cicero"),
};

// The entries are pointers to string literals, which live as long as the module and must not be
// written to or freed. CopyText gives the caller its own copy, so changing ResultText leaves the
// table as it was.
const char* const kNature[kQuotesPerCategory] = {
    QUOTE("Nature does nothing in vain.", GREEN, "Aristotle"),
    QUOTE("One touch of nature makes the whole world kin.", MAROON, "William Shakespeare"),
    QUOTE("Nature never did betray\n"
          "The heart that loved her.",
          MAROON, "William Wordsworth"),
    QUOTE("In Wildness is the preservation of the World.", MAROON, "Henry David Thoreau"),
    QUOTE("Nature, to be commanded, must be obeyed.", MAROON, "Francis Bacon"),
};

// The short first line of the Shelley saying, "O Wind,", is a line of its own only through its LF;
// how the source is wrapped has no effect on the text.
const char* const kOptimism[kQuotesPerCategory] = {
    QUOTE("All is for the best in the best of all possible worlds.", GREEN, "Voltaire"),
    QUOTE("Hope springs eternal in the human breast.", MAROON, "Alexander Pope"),
    QUOTE("O Wind,\n"
          "If Winter comes, can Spring be far behind?",
          MAROON, "Percy Bysshe Shelley"),
    QUOTE("Weeping may endure for a night, but joy cometh in the morning.", MAROON,
          "Psalm 30:5"),
    QUOTE("Was I deceived, or did a sable cloud\n"
          "Turn forth her silver lining on the night?",
          MAROON, "John Milton"),
};

// In the Isaiah saying the piece ending in "any " has no LF, so "more." continues the same line.
// The space before the closing quote keeps the two words apart and must stay.
const char* const kPeace[kQuotesPerCategory] = {
    QUOTE("Blessed are the peacemakers: for they shall be called the children of God.", GREEN,
          "Matthew 5:9"),
    QUOTE("There never was a good war or a bad peace.", MAROON, "Benjamin Franklin"),
    QUOTE("They shall beat their swords into plowshares, and their spears into pruninghooks:\n"
          "nation shall not lift up sword against nation, neither shall they learn war any "
          "more.",
          MAROON, "Isaiah 2:4"),
    QUOTE("They make a solitude and call it peace.", MAROON, "Tacitus"),
    QUOTE("Peace hath her victories\n"
          "No less renowned than war.",
          MAROON, "John Milton"),
};

// This is the category whose word is "quotes", reached by "/xq quotes", and not a collection of
// the other categories' sayings.
const char* const kQuotes[kQuotesPerCategory] = {
    QUOTE("I hate quotations. Tell me what you know.", GREEN, "Ralph Waldo Emerson"),
    QUOTE("I quote others only the better to express myself.", MAROON, "Michel de Montaigne"),
    QUOTE("Classical quotation is the parole of literary men all over the world.", MAROON,
          "Samuel Johnson"),
    QUOTE("Most people are other people. Their thoughts are some one else's opinions,\n"
          "their lives a mimicry, their passions a quotation.",
          MAROON, "Oscar Wilde"),
    QUOTE("The devil can cite Scripture for his purpose.", MAROON, "William Shakespeare"),
};

// Repeated picks follow a fixed sequence on a new thread. After 41 the next draws are 18467 and
// 6334, so three picks of five give the indexes 1, 2 and 4: here Phaedrus, Byron and Adams.
const char* const kReality[kQuotesPerCategory] = {
    QUOTE("We are such stuff\n"
          "As dreams are made on, and our little life\n"
          "Is rounded with a sleep.",
          GREEN, "William Shakespeare"),
    QUOTE("Things are not always what they seem;\n"
          "the first appearance deceives many.",
          MAROON, "Phaedrus"),
    QUOTE("'Tis strange, but true; for truth is always strange;\n"
          "Stranger than fiction.",
          MAROON, "Lord Byron"),
    QUOTE("All that we see or seem\n"
          "Is but a dream within a dream.",
          MAROON, "Edgar Allan Poe"),
    QUOTE("Facts are stubborn things.", MAROON, "John Adams"),
};

// The word for this category is spelled "sience" both in its table row and in QuoteListText. The
// argument is compared with that spelling, so the two must stay the same.
const char* const kSience[kQuotesPerCategory] = {
    QUOTE("If I have seen further it is by standing on the shoulders of Giants.", GREEN,
          "Isaac Newton"),
    QUOTE("Philosophy is written in this grand book, the universe,\n"
          "which stands continually open to our gaze. ...\n"
          "It is written in the language of mathematics.",
          MAROON, "Galileo Galilei"),
    QUOTE("The great tragedy of Science:\n"
          "the slaying of a beautiful hypothesis by an ugly fact.",
          MAROON, "Thomas Henry Huxley"),
    QUOTE("Ignorance more frequently begets confidence than does knowledge.", MAROON,
          "Charles Darwin"),
    QUOTE("When you can measure what you are speaking about, and express it in numbers,\n"
          "you know something about it.",
          MAROON, "Lord Kelvin"),
};

// A category word must be given whole. For "tele" EqualNoCase finds four equal letters, then
// compares the terminator with 'v' and returns false, so a shortened word does not select this
// category.
const char* const kTelevision[kQuotesPerCategory] = {
    QUOTE("The eye is not satisfied with seeing, nor the ear filled with hearing.", GREEN,
          "Ecclesiastes 1:8"),
    QUOTE("The people long eagerly for just two things: bread and circuses.", MAROON,
          "Juvenal"),
    QUOTE("All the unhappiness of men arises from one single fact,\n"
          "that they cannot stay quietly in their own chamber.",
          MAROON, "Blaise Pascal"),
    QUOTE("Hardly a man takes a half-hour's nap after dinner, but when he wakes\n"
          "he holds up his head and asks, 'What's the news?'",
          MAROON, "Henry David Thoreau"),
    QUOTE("The public have an insatiable curiosity to know everything,\n"
          "except what is worth knowing.",
          MAROON, "Oscar Wilde"),
};

// The dots in the Ecclesiastes saying, as in the Galileo one, are part of the string. They are
// copied and counted like other characters.
const char* const kUncertainty[kQuotesPerCategory] = {
    QUOTE("Boast not thyself of to morrow;\n"
          "for thou knowest not what a day may bring forth.",
          GREEN, "Proverbs 27:1"),
    QUOTE("In this world nothing can be said to be certain, except death and taxes.", MAROON,
          "Benjamin Franklin"),
    QUOTE("The race is not to the swift, nor the battle to the strong, ...\n"
          "but time and chance happeneth to them all.",
          MAROON, "Ecclesiastes 9:11"),
    QUOTE("The only certainty is that nothing is certain.", MAROON, "Pliny the Elder"),
    QUOTE("The best laid schemes o' mice an' men\n"
          "Gang aft agley.",
          MAROON, "Robert Burns"),
};

// The last category compared: "violence" is tested after the 22 other words. A word that fails
// here too belongs to no category, and the parse fuzz then expects no draw, no box and an
// unchanged ResultText.
const char* const kViolence[kQuotesPerCategory] = {
    QUOTE("All they that take the sword shall perish with the sword.", GREEN, "Matthew 26:52"),
    QUOTE("These violent delights have violent ends.", MAROON, "William Shakespeare"),
    QUOTE("Eye for eye, tooth for tooth, hand for hand, foot for foot.", MAROON,
          "Exodus 21:24"),
    QUOTE("Who overcomes\n"
          "By force, hath overcome but half his foe.",
          MAROON, "John Milton"),
    QUOTE("No one has long held violent sway; moderate rule endures.", MAROON, "Seneca"),
};

}  // namespace

#undef QUOTE
#undef VIOLET
#undef GREEN
#undef MAROON

// Joins each word to its array and count, and is what CategoryCommand gets from QuoteCommand. The
// words differ from one another, so the order of the rows does not change which one matches. The
// size is fixed at 23: a missing row would leave a zeroed one at the end, with a null word that
// EqualNoCase reads as "" and a count of 0, which PickIndex cannot divide by. The extern
// declaration in the header gives this const array external linkage; without it other files could
// not link to it.
const TextCategory QuoteTable[kQuoteCategories] = {
    {"war", kWar, kQuotesPerCategory},
    {"love", kLove, kQuotesPerCategory},
    {"drugs", kDrugs, kQuotesPerCategory},
    {"anger", kAnger, kQuotesPerCategory},
    {"brain", kBrain, kQuotesPerCategory},
    {"computer", kComputer, kQuotesPerCategory},
    {"evil", kEvil, kQuotesPerCategory},
    {"freedom", kFreedom, kQuotesPerCategory},
    {"god", kGod, kQuotesPerCategory},
    {"hollywood", kHollywood, kQuotesPerCategory},
    {"internet", kInternet, kQuotesPerCategory},
    {"justice", kJustice, kQuotesPerCategory},
    {"knowledge", kKnowledge, kQuotesPerCategory},
    {"money", kMoney, kQuotesPerCategory},
    {"nature", kNature, kQuotesPerCategory},
    {"optimism", kOptimism, kQuotesPerCategory},
    {"peace", kPeace, kQuotesPerCategory},
    {"quotes", kQuotes, kQuotesPerCategory},
    {"reality", kReality, kQuotesPerCategory},
    {"sience", kSience, kQuotesPerCategory},
    {"television", kTelevision, kQuotesPerCategory},
    {"uncertainty", kUncertainty, kQuotesPerCategory},
    {"violence", kViolence, kQuotesPerCategory},
};
