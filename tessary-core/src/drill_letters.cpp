// Drills of the letters and capitals units, and the list helpers they share.
#include <algorithm>

#include "drill.h"
#include "drill_util.h"
#include "keyboard.h"

namespace tessary::drill {

using util::append;
using util::contains;

namespace {

// Builds the texts for letters and capitals units as short items joined by spaces. Random key
// groups come from weighted_group, so key weights and the boost for new keys steer what appears.
// Word drills draw on the words the pool can spell and turn to letter_groups when there are none.
// Finished texts are cut back into items by split_into when they have to be mixed or extended.
// Every draw comes from the one Rng in a fixed order, so adding, dropping or moving a draw changes
// the text a seed gives.
enum class Hand { Left, Right, Unknown };

// The thumb counts as the right hand; a key off the keyboard has no hand.
Hand hand_of(char32_t c) {
    auto place = keyboard::lookup(c);
    if (!place) {
        return Hand::Unknown;
    }
    // This is the same number that indexes HOME_KEYS in home_key: 0 to 3 are left, 4 and up are
    // right.
    return place->first <= 3 ? Hand::Left : Hand::Right;
}

// Gives nothing for a key off the keyboard or a number beyond HOME_KEYS, so each caller supplies
// its own fallback.
std::optional<char32_t> home_key(char32_t c) {
    auto place = keyboard::lookup(c);
    if (!place || place->first >= HOME_KEYS.size()) {
        return std::nullopt;
    }
    return HOME_KEYS[place->first];
}

std::string three(char32_t a, char32_t b, char32_t c) {
    std::string item;
    append(item, a);
    append(item, b);
    append(item, c);
    return item;
}

// Splits at every space into the pieces between them; empty pieces are dropped.
void split_into(std::vector<std::string>& pieces, std::string_view text) {
    std::size_t start = 0;
    // The bound includes text.size() so that the last piece is handled; find then returns npos,
    // which min clamps to the size. For "ab  c" the pieces are "ab", an empty one that is dropped,
    // and "c"; start then becomes 6 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
}

} // namespace

std::vector<char32_t> letters_of(const std::vector<char32_t>& chars) {
    std::vector<char32_t> out;
    std::copy_if(chars.begin(), chars.end(), std::back_inserter(out), util::is_lower);
    return out;
}

std::vector<char32_t> digits_of(const std::vector<char32_t>& chars) {
    std::vector<char32_t> out;
    std::copy_if(chars.begin(), chars.end(), std::back_inserter(out), util::is_digit);
    return out;
}

// Keys that letter_groups may draw: lower-case letters and four marks from the pool, plus any new
// key of the unit, whatever its sort. The space is skipped first because it separates items.
std::vector<char32_t> group_keys(const DrillContext& ctx) {
    std::vector<char32_t> out;
    for (char32_t c : ctx.pool) {
        if (c == U' ') {
            continue;
        }
        if (util::is_lower(c) || c == U';' || c == U',' || c == U'.' || c == U'/' ||
            contains(ctx.new_keys, c)) {
            out.push_back(c);
        }
    }
    return out;
}

// Changes only a first byte that is a lower-case letter: "cat" becomes "Cat", while an empty word
// or one starting with another character comes back as it is.
std::string capitalise(std::string_view word) {
    std::string out(word);
    if (!out.empty() && util::is_lower(static_cast<unsigned char>(out[0]))) {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

// Finds the key to alternate with, trying choices from best to last resort. A digit pairs with a
// home key at once and never reaches the later rules.
char32_t partner_key(const DrillContext& ctx, char32_t key) {
    if (util::is_digit(key)) {
        return home_key(key).value_or(U'f');
    }
    // The mirror key counts only if the pool holds it, so the learner is not given a key that has
    // not been taught yet.
    if (auto m = keyboard::mirror(key); m && *m != key && contains(ctx.pool, *m)) {
        return *m;
    }
    for (char32_t k : ctx.new_keys) {
        if (k != key) {
            return k;
        }
    }
    Hand hand = hand_of(key);
    // Walking the pool backwards prefers the most recently taught key of another hand. Unknown
    // differs from both Left and Right, so a key off the keyboard can match too.
    for (auto it = ctx.pool.rbegin(); it != ctx.pool.rend(); ++it) {
        if (*it != U' ' && *it != key && hand_of(*it) != hand) {
            return *it;
        }
    }
    return home_key(key).value_or(U' ');
}

// Each new key gives eight fixed triples with its partner, then six random groups follow. For f
// with partner j: fff jjj fff jjj fjf jfj ffj jjf. Two new keys make 16 + 6 = 22 items.
std::string meet_patterns(const DrillContext& ctx, Rng& rng) {
    std::vector<std::string> items;
    for (char32_t k : ctx.new_keys) {
        char32_t p = partner_key(ctx, k);
        items.push_back(three(k, k, k));
        items.push_back(three(p, p, p));
        items.push_back(three(k, k, k));
        items.push_back(three(p, p, p));
        items.push_back(three(k, p, k));
        items.push_back(three(p, k, p));
        items.push_back(three(k, k, p));
        items.push_back(three(p, p, k));
    }
    std::vector<char32_t> candidates;
    if (ctx.unit.kind == UnitKind::Digits) {
        candidates = digits_of(ctx.pool);
        // digits_of drops letters, so the partners are added back here. Digits that share a
        // partner add it more than once, and weighted_index counts each entry, which raises that
        // key's share.
        for (char32_t k : ctx.new_keys) {
            candidates.push_back(partner_key(ctx, k));
        }
    } else {
        candidates = letters_of(ctx.pool);
    }
    for (int i = 0; i < 6; ++i) {
        std::size_t length = 2 + rng.below(3);
        items.push_back(weighted_group(ctx, rng, candidates, length, 3.0));
    }
    return util::join(items);
}

std::string capital_meet(const DrillContext& ctx, Rng& rng) {
    std::vector<char32_t> keys = ctx.new_keys;
    rng.shuffle(keys);
    std::vector<std::string> items;
    // At most eight of the shuffled keys get a triple such as "Aaa"; a unit with more shows a
    // different selection from seed to seed.
    for (std::size_t i = 0; i < std::min<std::size_t>(keys.size(), 8); ++i) {
        char32_t lower = util::to_lower(keys[i]);
        items.push_back(three(keys[i], lower, lower));
    }
    // With p at 1.0 the chance is 1.0 for a word whose capital is new and 0.25 for one whose
    // capital is only in the pool.
    split_into(items, capital_words(ctx, rng, 6, 1.0));
    return util::join(items);
}

std::string letter_groups(const DrillContext& ctx, Rng& rng, std::size_t count, double boost) {
    std::vector<char32_t> keys = group_keys(ctx);
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < count; ++i) {
        // Groups are 2 to 5 keys long.
        std::size_t length = 2 + rng.below(4);
        groups.push_back(weighted_group(ctx, rng, keys, length, boost));
    }
    return util::join(groups);
}

std::string real_words(const DrillContext& ctx, Rng& rng, std::size_t count) {
    return util::real_words_of(ctx, rng, count, util::pool_words_with_focus(ctx));
}

// Takes the word lists as an argument so that a caller which has already built them, such as
// letters_blend, need not search the pool again.
std::string util::real_words_of(const DrillContext& ctx, Rng& rng, std::size_t count,
                                const PoolWords& words) {
    const std::vector<std::string_view>& pw = words.all;
    const std::vector<std::string_view>& focus = words.focus;
    // This must come before any choice: weighted_index answers 0 for an empty list, and pw_list[0]
    // would then read past the end.
    if (pw.empty()) {
        return letter_groups(ctx, rng, count, 2.0);
    }
    std::vector<char32_t> marks;
    for (char32_t k : ctx.new_keys) {
        if (!util::is_digit(k) && !util::is_lower(k) && !util::is_upper(k)) {
            marks.push_back(k);
        }
    }
    auto focus_list = util::first(focus, 300);
    auto pw_list = util::first(pw, 300);
    // A word weighs the mean weight of its letters. The two candidate lists are
    // the same for every choice, so their weights are worked out once; the
    // sums keep the letters' order.
    auto weigh = [&](std::span<const std::string_view> list) {
        std::vector<double> weights;
        weights.reserve(list.size());
        for (std::string_view word : list) {
            double sum = 0.0;
            for (char ch : word) {
                sum += ctx.weight(static_cast<unsigned char>(ch));
            }
            // Dividing by the length keeps long words from winning by size alone: letter weights
            // 1, 2 and 3 give 6 / 3 = 2.
            weights.push_back(word.empty() ? 0.0 : sum / static_cast<double>(word.size()));
        }
        return weights;
    };
    std::vector<double> focus_weights = weigh(focus_list);
    std::vector<double> pw_weights = weigh(pw_list);

    std::vector<std::string> items;
    for (std::size_t n = 0; n < count; ++n) {
        // Without focus words the test stops before next_f64, so that draw is not made at all.
        bool from_focus = !focus.empty() && rng.next_f64() < 0.65;
        if (from_focus) {
            items.emplace_back(focus_list[weighted_index(rng, focus_weights)]);
        } else {
            items.emplace_back(pw_list[weighted_index(rng, pw_weights)]);
        }
    }
    // Marks go on in a second pass, after all words are drawn. About 35 in 100 items are chosen;
    // "tea" may become "tea," or, for a slash, "tea/or" or "and/tea". Any other mark uses up its
    // draw but leaves the word unchanged.
    if (!marks.empty()) {
        for (std::string& item : items) {
            if (rng.next_f64() >= 0.35) {
                continue;
            }
            char32_t m = marks[rng.below(marks.size())];
            if (m == U',' || m == U'.' || m == U';') {
                append(item, m);
            } else if (m == U'/') {
                item = rng.next_f64() < 0.5 ? item + "/or" : "and/" + item;
            }
        }
    }
    return util::join(items);
}

std::string capital_words(const DrillContext& ctx, Rng& rng, std::size_t count, double p) {
    std::vector<std::string_view> pw = util::pool_words(ctx);
    // Capitals units come after the whole alphabet; should the pool spell no
    // word, letter groups stand in, as for real words.
    if (pw.empty()) {
        return letter_groups(ctx, rng, count, 2.0);
    }
    auto candidates = util::first(pw, 800);
    std::vector<std::string> items;
    for (std::size_t n = 0; n < count; ++n) {
        std::string_view w = rng.pick(candidates);
        char32_t capital = w.empty() ? 0 : util::to_upper(static_cast<unsigned char>(w[0]));
        // With p = 0.7 a new capital gets 0.7, one already in the pool 0.175, and any other 0, so
        // an untaught capital is never asked for.
        double chance = 0.0;
        if (contains(ctx.new_keys, capital)) {
            chance = p;
        } else if (contains(ctx.pool, capital)) {
            chance = p * 0.25;
        }
        // Drawn even when the chance is 0, so the number of draws does not depend on which
        // capitals are known.
        double f = rng.next_f64();
        items.push_back(f < chance ? capitalise(w) : std::string(w));
    }
    return util::join(items);
}

// Mixes the items of both texts at random while keeping each item whole; an empty text adds
// nothing.
std::string shuffle_merge(Rng& rng, std::string_view a, std::string_view b) {
    std::vector<std::string> pieces;
    split_into(pieces, a);
    split_into(pieces, b);
    rng.shuffle(pieces);
    return util::join(pieces);
}

} // namespace tessary::drill
