// The embedded texts the drill generators draw from.
#include "drill.h"

namespace tessary::drill {

// The type fixes the count: one entry too many fails to compile, while one too few compiles and
// leaves a trailing U'\0'. Space counts as a key here, at index 4 between f and j. Entries are
// char32_t, so they compare directly with the keys util::contains searches.
const std::array<char32_t, 9> HOME_KEYS = {U'a', U's', U'd', U'f', U' ', U'j', U'k', U'l', U';'};

const std::array<std::string_view, 46> CONTRACTIONS = {
    "don't",   "can't",   "won't",  "it's",    "I'm",      "you're",   "we're",     "they're",
    "isn't",   "wasn't",  "didn't", "I'll",    "we'll",    "she's",    "he's",      "that's",
    "there's", "let's",   "I've",   "you've",  "we've",    "they've",  "I'd",       "you'd",
    "he'd",    "she'd",   "we'd",   "they'd",  "you'll",   "he'll",    "she'll",    "they'll",
    "doesn't", "haven't", "hasn't", "hadn't",  "couldn't", "wouldn't", "shouldn't", "aren't",
    "weren't", "what's",  "who's",  "where's", "here's",   "o'clock",
};

// "{w}" is a word slot, "{d}" a number slot, "{{" and "}}" literal braces.
const std::array<std::string_view, 32> TEMPLATES = {
    "({w})",     "{w}({w})",      "{w}()",     "[{d}]",       "{w}[{d}]",  "[{w}, {w}]",
    "{{{w}}}",   "{w} {{ {w} }}", "{w} = {d}", "{w} == {w}",  "{d} + {d}", "{w} += {d}",
    "{d} * {d}", "{w} && {w}",    "{w} & {w}", "{w}@{w}.com", "#{d}",      "#{w}",
    "${d}",      "${w}",          "{d}%",      "{w}^{d}",     "{w}_{w}",   "_{w}",
    "<{w}>",     "{w} < {d}",     "{d} > {w}", "{w}\\{w}",    "{w} | {w}", "`{w}`",
    "~{w}",      "~/{w}",
};

// The first seven sentences are pangrams, each using every letter from a to z, so an edit that
// drops a word can lose that coverage. Digits appear only in the last two. The text is plain
// ASCII, so bytes and characters agree: "Call me Ishmael." is 16 of both.
const std::array<std::string_view, 20> SENTENCES = {
    "The quick brown fox jumps over the lazy dog.",
    "Pack my box with five dozen liquor jugs.",
    "How vexingly quick daft zebras jump!",
    "Sphinx of black quartz, judge my vow.",
    "The five boxing wizards jump quickly.",
    "Jackdaws love my big sphinx of quartz.",
    "We promptly judged antique ivory buckles for the next prize.",
    "\"Come here,\" she said, \"and look at this.\"",
    "It was the best of times, it was the worst of times.",
    "Call me Ishmael.",
    "All happy families are alike; each unhappy family is unhappy in its own way.",
    "Practice does not make perfect; perfect practice makes perfect.",
    "Whatever you are, be a good one.",
    "Marley was dead: to begin with.",
    "Wait, what did you say? I couldn't hear you over the rain.",
    "It's not the years in your life that count, it's the life in your years.",
    "Type steadily, not hastily: rhythm beats speed every time.",
    "Keep your eyes on the screen, not on your hands.",
    "There are 24 hours in a day and 7 days in a week.",
    "The meeting moved from 9:30 to 11:15, so bring a snack.",
};

// Adjacent literals join into one passage, and only a comma ends it. Each broken line therefore
// keeps its space inside the quotes: without it, "talked " and "about" would run together as
// "talkedabout". A lost comma between passages still compiles, merging two of them and leaving the
// fifth entry an empty view.
const std::array<std::string_view, 5> PASSAGES = {
    "It is a truth universally acknowledged that a house with a new tenant will be talked "
    "about long before anyone has met him. The neighbours count his horses, guess at his "
    "income and decide, over tea, which of their girls he ought to wed. He, for his part, "
    "knows nothing of these plans, and spends his first week asking why so many callers come "
    "with such bright and happy faces.",
    "The Nellie, a cruising yawl, waited on the grey river for the turn of the tide. Her sails "
    "hung loose, the wind had dropped, and the five of us sat on the deck and watched the "
    "lights of the town come out one by one, saying nothing for a long while.",
    "Whether I shall turn out to be the hero of my own story, or whether that part will fall "
    "to someone else, is a question I cannot answer today. I can only set down what happened, "
    "as well as I remember it, and leave the judging to those who read on.",
    "Alice was beginning to get very tired of waiting on the bench beside the gatehouse, with "
    "nothing to study but a book of sums. The sun was pleasant, the bees were drowsy, and she "
    "had nearly made up her mind to wander indoors when a silver rabbit in a waistcoat hurried "
    "past her, peering at its watch.",
    "Touch typing is the practice of typing without looking at the keys. Each finger rests "
    "upon the home row and learns its own keys from memory. Aim for accuracy first, then "
    "rhythm, and the speed will follow on its own.",
};

} // namespace tessary::drill
