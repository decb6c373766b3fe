// Drills of the punctuation, digits, symbols and fluency units.
#include <array>
#include <cmath>

#include "drill.h"
#include "drill_util.h"

namespace tessary::drill {

using util::append;
using util::contains;

namespace {

// Builds the texts for punctuation, digits, symbols and fluency units by drawing items and joining
// them with spaces. Punctuation sets pool words around a new mark, digit drills mix weighted digit
// groups with listed words, symbol drills fill in templates, and fluency uses ready-made texts or
// plain words. template_fits and symbol_drill both read templates through parse_template, so a
// template is checked and filled by the same rules. The order of draws is part of the result:
// moving one changes the text a seed gives.
bool all_in_pool(const DrillContext& ctx, std::string_view text) {
    for (char32_t c : utf8::decode(text)) {
        if (!contains(ctx.pool, c)) {
            return false;
        }
    }
    return true;
}

// Joins the half-open range from, to; equal bounds give an empty string, and to must not exceed
// words.size().
std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    return util::join(std::vector<std::string>(words.begin() + from, words.begin() + to));
}

// One piece of a template: a literal character, a word slot or a number slot.
struct Piece {
    enum Kind { Literal, Word, Number } kind;
    // Has a meaning only when kind is Literal; the slots leave it at 0.
    char32_t literal = 0;
};

// Doubled braces stand for a single brace and are tested before the slots. "{{{w}}}" therefore
// reads as a literal {, a word slot and a literal }.
std::vector<Piece> parse_template(std::string_view tmpl) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < tmpl.size();) {
        std::string_view rest = tmpl.substr(i);
        if (rest.starts_with("{{")) {
            pieces.push_back({Piece::Literal, U'{'});
            i += 2;
        } else if (rest.starts_with("}}")) {
            pieces.push_back({Piece::Literal, U'}'});
            i += 2;
        } else if (rest.starts_with("{w}")) {
            pieces.push_back({Piece::Word});
            i += 3;
        } else if (rest.starts_with("{d}")) {
            pieces.push_back({Piece::Number});
            i += 3;
        } else {
            // Works byte by byte, so template text has to be ASCII; a longer UTF-8 character would
            // be split into several wrong literals. A lone brace stays as it is.
            pieces.push_back({Piece::Literal, static_cast<unsigned char>(tmpl[i])});
            i += 1;
        }
    }
    return pieces;
}

} // namespace

std::string punctuation_phrases(const DrillContext& ctx, Rng& rng, std::size_t n) {
    std::vector<std::string_view> pw = util::pool_words(ctx);
    // Punctuation comes after the whole alphabet; should the pool spell no
    // word, letter groups stand in for the phrases' words.
    if (pw.empty()) {
        // Six phrases of n words are normal, so 6 * n groups keep the text about as long: 24
        // groups for n = 4.
        return letter_groups(ctx, rng, 6 * n, 2.0);
    }
    // The code below uses words[0] and rng.below(n), which need at least one word.
    if (n == 0) {
        return {};
    }
    auto candidates = util::first(pw, 800);
    // Keeps only contractions whose every character is in the pool. The list is the same for all
    // six phrases, so it is built once.
    std::vector<std::string_view> contractions;
    for (std::string_view c : CONTRACTIONS) {
        if (all_in_pool(ctx, c)) {
            contractions.push_back(c);
        }
    }

    std::vector<std::string> phrases;
    for (int p = 0; p < 6; ++p) {
        // Without a new key the phrase is just its words.
        char32_t mark = ctx.new_keys.empty() ? 0 : rng.pick(ctx.new_keys);
        std::vector<std::string> words;
        for (std::size_t i = 0; i < n; ++i) {
            words.emplace_back(rng.pick(candidates));
        }
        if (!words[0].empty() &&
            contains(ctx.pool, util::to_upper(static_cast<unsigned char>(words[0][0])))) {
            // This draw happens only when the capital is in the pool, so the pool affects how many
            // numbers are taken from the Rng.
            if (rng.next_f64() < 0.6) {
                words[0] = capitalise(words[0]);
            }
        }

        // Splits the words around a mark that belongs in the middle: four words with a comma give
        // "a b, c d", with a hyphen "a b-c d".
        std::size_t half = n / 2;
        std::string phrase;
        switch (mark) {
        case U'"':
            phrase = '"' + util::join(words);
            phrase.push_back('"');
            break;
        case U',':
            phrase = joined(words, 0, half) + ", " + joined(words, half, n);
            break;
        case U'-':
            phrase = joined(words, 0, half) + "-" + joined(words, half, n);
            break;
        case U':':
            phrase = joined(words, 0, half) + ": " + joined(words, half, n);
            break;
        case U'\'':
            // A contraction replaces a random word, perhaps the capitalised first one. With none
            // available, a random word gets 's instead, so the apostrophe is still practised.
            if (!contractions.empty()) {
                std::string_view c = rng.pick(contractions);
                words[rng.below(n)] = std::string(c);
            } else {
                words[rng.below(n)] += "'s";
            }
            phrase = util::join(words);
            break;
        case 0:
            phrase = util::join(words);
            break;
        // Any other mark closes the phrase, as in "cat dog?".
        default:
            phrase = util::join(words);
            append(phrase, mark);
            break;
        }
        phrases.push_back(std::move(phrase));
    }
    return util::join(phrases);
}

// Makes 14 groups of 1 to 4 digits from all digits known so far; the boost of 3.0 makes new ones
// come up more often.
std::string digit_groups(const DrillContext& ctx, Rng& rng) {
    std::vector<char32_t> digits = digits_of(ctx.pool);
    std::vector<std::string> groups;
    for (int i = 0; i < 14; ++i) {
        std::size_t length = 1 + rng.below(4);
        groups.push_back(weighted_group(ctx, rng, digits, length, 3.0));
    }
    return util::join(groups);
}

std::string number_items(const DrillContext& ctx, Rng& rng) {
    std::vector<char32_t> digits = digits_of(ctx.pool);
    auto words = util::first(ctx.words.list, 600);
    std::vector<std::string> items;
    for (int i = 0; i < 12; ++i) {
        std::size_t length = 1 + rng.below(4);
        std::string num = weighted_group(ctx, rng, digits, length, 3.0);
        // The word is drawn before the shape of the item is known, so two of the four shapes leave
        // it unused. Drawing it only where needed would shift every later draw.
        std::string w(util::pick_or_empty(rng, words));
        switch (rng.below(4)) {
        case 0:
            items.push_back(util::join({w, num}));
            break;
        case 1:
            items.push_back(util::join({num, w}));
            break;
        case 2: {
            // The second number is shorter, 1 to 3 digits, and favours new digits less.
            std::size_t second = 1 + rng.below(3);
            std::string num2 = weighted_group(ctx, rng, digits, second, 2.0);
            items.push_back(util::join({num, num2}));
            break;
        }
        default:
            items.push_back(num);
            break;
        }
    }
    return util::join(items);
}

// A template fits when every literal is in the pool and at least one is a new key. Slots are not
// checked, so a template made only of slots never fits.
bool template_fits(const DrillContext& ctx, std::string_view tmpl) {
    bool has_new = false;
    for (const Piece& piece : parse_template(tmpl)) {
        if (piece.kind != Piece::Literal) {
            continue;
        }
        if (!contains(ctx.pool, piece.literal)) {
            return false;
        }
        // The loop goes on after a new key is found, because a later literal may still be missing
        // from the pool.
        has_new = has_new || contains(ctx.new_keys, piece.literal);
    }
    return has_new;
}

std::string symbol_drill(const DrillContext& ctx, Rng& rng, std::size_t count) {
    std::vector<std::string_view> templates;
    for (std::string_view t : TEMPLATES) {
        if (template_fits(ctx, t)) {
            templates.push_back(t);
        }
    }
    // With no fitting template there is nothing for rng.pick to choose from below.
    if (templates.empty()) {
        return {};
    }
    std::vector<char32_t> digits = digits_of(ctx.pool);
    auto words = util::first(ctx.words.list, 500);

    std::vector<std::string> items;
    for (std::size_t n = 0; n < count; ++n) {
        std::vector<Piece> pieces = parse_template(rng.pick(templates));
        // Runs parallel to pieces: fills[i] holds the text for slot i and stays empty for a
        // literal.
        std::vector<std::string> fills(pieces.size());
        // All word slots are filled before any number slot, whatever their order in the template.
        // For "{d} {w}" the word is drawn first, and the last loop puts both back in place.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].kind == Piece::Word) {
                fills[i] = std::string(util::pick_or_empty(rng, words));
            }
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].kind == Piece::Number) {
                std::size_t length = 1 + rng.below(2);
                // The length is drawn even when no digit is known and "1" stands in.
                fills[i] = digits.empty() ? "1" : weighted_group(ctx, rng, digits, length, 1.0);
            }
        }
        std::string item;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].kind == Piece::Literal) {
                append(item, pieces[i].literal);
            } else {
                item += fills[i];
            }
        }
        items.push_back(std::move(item));
    }
    return util::join(items);
}

std::string fluency_text(const DrillContext& ctx, Rng& rng, std::string_view unit_id,
                         double factor) {
    // A passage is used whole, so factor has no effect on it.
    if (unit_id == "passages") {
        return std::string(rng.pick(PASSAGES));
    }
    if (unit_id == "sentences") {
        // The target counts bytes: 110 for factor 1.0 and 165 for 1.5. The last sentence may run
        // past it.
        double target = 110.0 * factor;
        std::array<bool, SENTENCES.size()> chosen{};
        std::vector<std::string> picked;
        std::size_t total = 0;
        // Once every sentence is chosen nothing can be added: stop there
        // rather than draw forever when the target is out of reach.
        while (static_cast<double>(total) < target && picked.size() < SENTENCES.size()) {
            std::size_t i = rng.below(SENTENCES.size());
            // A repeat is drawn again, so no sentence appears twice in one text; the rejected draw
            // still advances the Rng.
            if (chosen[i]) {
                continue;
            }
            chosen[i] = true;
            picked.emplace_back(SENTENCES[i]);
            // The extra 1 is for the joining space: sentences of 49 and 59 bytes count 50 + 60 =
            // 110 and meet the target.
            total += SENTENCES[i].size() + 1;
        }
        return util::join(picked);
    }
    double whole = std::floor(28.0 * factor);
    // Factor 1.5 gives 42 words. A negative or NaN result fails the test and becomes 0, since
    // converting it to size_t would be undefined.
    std::size_t count = whole > 0.0 ? static_cast<std::size_t>(whole) : 0;
    auto words = util::first(ctx.words.list, 1000);
    std::vector<std::string> items;
    for (std::size_t n = 0; n < count && !words.empty(); ++n) {
        items.emplace_back(rng.pick(words));
    }
    return util::join(items);
}

} // namespace tessary::drill
