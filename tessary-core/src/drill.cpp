// Step lists, weighted choices and the dispatch of drill::generate.
#include "drill.h"

#include <array>
#include <bitset>
#include <cmath>
#include <map>

#include "drill_util.h"
#include "tutor.h"

namespace tessary::drill {

using util::contains;

DrillContext context(std::size_t stage, std::size_t unit, const Words& words,
                     std::function<double(char32_t)> weight) {
    const Unit& u = curriculum::STAGES[stage].units[unit];
    return DrillContext{u, curriculum::pool(stage, unit), utf8::decode(u.keys), words,
                        std::move(weight)};
}

std::vector<Step> steps(UnitKind kind, bool has_words) {
    switch (kind) {
    case UnitKind::Letters:
    case UnitKind::Digits:
        if (has_words) {
            return {Step::Meet, Step::Blend, Step::Words, Step::Checkpoint};
        }
        return {Step::Meet, Step::Blend, Step::Checkpoint};
    case UnitKind::Capitals:
        return {Step::Meet, Step::Blend, Step::Words, Step::Checkpoint};
    case UnitKind::Punctuation:
    case UnitKind::Symbols:
        return {Step::Blend, Step::Words, Step::Checkpoint};
    case UnitKind::Fluency:
    default:
        return {Step::Words, Step::Checkpoint};
    }
}

bool has_words(const DrillContext& ctx) {
    if (ctx.unit.kind != UnitKind::Letters) {
        return true;
    }
    return util::pool_words(ctx).size() >= 8;
}

std::vector<Step> unit_steps(const Words& words, std::size_t stage, std::size_t unit) {
    // An index outside the course names no unit; it must not read past the table.
    if (stage >= curriculum::STAGES.size() || unit >= curriculum::STAGES[stage].units.size()) {
        return {};
    }
    DrillContext ctx = context(stage, unit, words, flat_weight);
    return steps(ctx.unit.kind, has_words(ctx));
}

std::size_t weighted_index(Rng& rng, const std::vector<double>& weights) {
    // No caller passes an empty list; answer 0 without a draw rather than fail.
    if (weights.empty()) {
        return 0;
    }
    double total = 0.0;
    for (double w : weights) {
        total += w;
    }
    double r = rng.next_f64() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) {
            return i;
        }
        r -= weights[i];
    }
    return weights.size() - 1;
}

std::string weighted_group(const DrillContext& ctx, Rng& rng, const std::vector<char32_t>& keys,
                           std::size_t length, double boost) {
    std::string text;
    if (keys.empty()) {
        return text;
    }
    // The weights cannot change within a call, so they are computed once.
    // A weight that is not a positive finite number (key_weight never gives
    // one) counts as 0: that key is never drawn.
    std::vector<double> weights;
    weights.reserve(keys.size());
    for (char32_t k : keys) {
        double w = ctx.weight(k) * (contains(ctx.new_keys, k) ? boost : 1.0);
        weights.push_back(w > 0.0 && std::isfinite(w) ? w : 0.0);
    }
    // The no-three-in-a-row redraw only makes sense when a different key can
    // come up. Candidates that are all the same key (or whose other keys
    // cannot be drawn) are a single candidate in effect: without this the
    // redraw would never end. Lists of distinct keys with positive weights,
    // which every caller passes, behave exactly as the plain rule says.
    std::size_t drawable = 0;
    while (drawable < keys.size() && !(weights[drawable] > 0.0)) {
        ++drawable;
    }
    bool can_vary = false;
    for (std::size_t i = drawable + 1; i < keys.size(); ++i) {
        if (weights[i] > 0.0 && keys[i] != keys[drawable]) {
            can_vary = true;
            break;
        }
    }
    char32_t last = 0;
    char32_t before_last = 0;
    for (std::size_t n = 0; n < length;) {
        char32_t c = keys[weighted_index(rng, weights)];
        if (can_vary && n >= 2 && c == last && c == before_last) {
            continue;
        }
        util::append(text, c);
        before_last = last;
        last = c;
        ++n;
    }
    return text;
}

namespace {

std::string letters_blend(const DrillContext& ctx, Rng& rng) {
    util::PoolWords pw = util::pool_words_with_focus(ctx);
    bool has_mark = std::any_of(ctx.new_keys.begin(), ctx.new_keys.end(), [](char32_t k) {
        return !util::is_lower(k) && !util::is_upper(k) && !util::is_digit(k);
    });
    if (pw.focus.size() >= 20 || (has_mark && pw.all.size() >= 20)) {
        // Two statements: the words draw first, then the groups.
        std::string words = util::real_words_of(ctx, rng, 7, pw);
        std::string groups = letter_groups(ctx, rng, 7, 3.0);
        return shuffle_merge(rng, words, groups);
    }
    return letter_groups(ctx, rng, 14, 3.0);
}

std::string letters_checkpoint(const DrillContext& ctx, Rng& rng) {
    util::PoolWords pw = util::pool_words_with_focus(ctx);
    if (pw.all.size() >= 8) {
        bool many = pw.all.size() >= 60;
        std::string words = util::real_words_of(ctx, rng, many ? 16 : 10, pw);
        std::string groups = letter_groups(ctx, rng, many ? 2 : 8, 2.0);
        return shuffle_merge(rng, words, groups);
    }
    return letter_groups(ctx, rng, 18, 2.0);
}

std::string dispatch(Step step, const DrillContext& ctx, Rng& rng) {
    UnitKind kind = ctx.unit.kind;
    switch (step) {
    case Step::Meet:
        switch (kind) {
        case UnitKind::Letters:
        case UnitKind::Digits:
            return meet_patterns(ctx, rng);
        case UnitKind::Capitals:
            return capital_meet(ctx, rng);
        default:
            return letter_groups(ctx, rng, 14, 2.0);
        }
    case Step::Blend:
        switch (kind) {
        case UnitKind::Letters:
            return letters_blend(ctx, rng);
        case UnitKind::Capitals:
            return capital_words(ctx, rng, 12, 0.7);
        case UnitKind::Punctuation:
            return punctuation_phrases(ctx, rng, 2);
        case UnitKind::Digits:
            return digit_groups(ctx, rng);
        case UnitKind::Symbols:
            return symbol_drill(ctx, rng, 8);
        default:
            return letter_groups(ctx, rng, 14, 2.0);
        }
    case Step::Words:
    case Step::Checkpoint:
    default: {
        bool words = step == Step::Words;
        switch (kind) {
        case UnitKind::Letters:
            return words ? real_words(ctx, rng, 14) : letters_checkpoint(ctx, rng);
        case UnitKind::Capitals:
            return capital_words(ctx, rng, 16, 0.5);
        case UnitKind::Punctuation:
            return punctuation_phrases(ctx, rng, 4);
        case UnitKind::Digits:
            return number_items(ctx, rng);
        case UnitKind::Symbols:
            return symbol_drill(ctx, rng, 12);
        default:
            return fluency_text(ctx, rng, ctx.unit.id, words ? 1.0 : 1.5);
        }
    }
    }
}

} // namespace

std::string generate(Step step, const DrillContext& ctx, Rng& rng) {
    // A key's weight cannot change while one text is generated, and key_weight
    // works out a median for every call; one text asks for hundreds of weights,
    // so each character's weight is remembered for the length of this call.
    std::array<double, 128> ascii{};
    std::bitset<128> known;
    std::map<char32_t, double> other;
    auto remembered = [&](char32_t c) {
        if (c < 128) {
            if (!known[c]) {
                ascii[c] = ctx.weight(c);
                known[c] = true;
            }
            return ascii[c];
        }
        auto it = other.find(c);
        if (it == other.end()) {
            it = other.emplace(c, ctx.weight(c)).first;
        }
        return it->second;
    };
    DrillContext cached{ctx.unit, ctx.pool, ctx.new_keys, ctx.words, remembered};
    return dispatch(step, cached, rng);
}

} // namespace tessary::drill
