// Drill steps, weighted choices and the generators of every drill text.
// Every text is items joined by single spaces; the order of draws from the
// Rng is fixed, so the same seed gives the same texts.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "curriculum.h"
#include "rng.h"
#include "words.h"

namespace tessary {

// Everything a generator may look at; built on the stack for one call.
struct DrillContext {
    const Unit& unit;
    std::vector<char32_t> pool;     // curriculum::pool of the unit
    std::vector<char32_t> new_keys; // the unit's keys
    const Words& words;
    std::function<double(char32_t)> weight;
};

namespace drill {

extern const std::array<char32_t, 9> HOME_KEYS;
extern const std::array<std::string_view, 46> CONTRACTIONS;
extern const std::array<std::string_view, 32> TEMPLATES;
extern const std::array<std::string_view, 20> SENTENCES;
extern const std::array<std::string_view, 5> PASSAGES;

// The context of the course's unit at (stage, unit), as the tutor drills it.
DrillContext context(std::size_t stage, std::size_t unit, const Words& words,
                     std::function<double(char32_t)> weight);

std::vector<Step> steps(UnitKind kind, bool has_words);
bool has_words(const DrillContext& ctx);
// The step list of a unit, with flat weights (Tutor::unit_steps wraps this).
std::vector<Step> unit_steps(const Words& words, std::size_t stage, std::size_t unit);

std::size_t weighted_index(Rng& rng, const std::vector<double>& weights);
std::string weighted_group(const DrillContext& ctx, Rng& rng, const std::vector<char32_t>& keys,
                           std::size_t length, double boost);

std::string generate(Step step, const DrillContext& ctx, Rng& rng);

// Letters and capitals units.
std::string meet_patterns(const DrillContext& ctx, Rng& rng);
std::string capital_meet(const DrillContext& ctx, Rng& rng);
std::string letter_groups(const DrillContext& ctx, Rng& rng, std::size_t count, double boost);
std::string real_words(const DrillContext& ctx, Rng& rng, std::size_t count);
std::string capital_words(const DrillContext& ctx, Rng& rng, std::size_t count, double p);
std::string shuffle_merge(Rng& rng, std::string_view a, std::string_view b);

char32_t partner_key(const DrillContext& ctx, char32_t key);
std::vector<char32_t> letters_of(const std::vector<char32_t>& chars);
std::vector<char32_t> digits_of(const std::vector<char32_t>& chars);
std::vector<char32_t> group_keys(const DrillContext& ctx);
std::string capitalise(std::string_view word);

// Punctuation, digits, symbols and fluency units.
std::string punctuation_phrases(const DrillContext& ctx, Rng& rng, std::size_t n);
std::string digit_groups(const DrillContext& ctx, Rng& rng);
std::string number_items(const DrillContext& ctx, Rng& rng);
std::string symbol_drill(const DrillContext& ctx, Rng& rng, std::size_t count);
std::string fluency_text(const DrillContext& ctx, Rng& rng, std::string_view unit_id,
                         double factor);
bool template_fits(const DrillContext& ctx, std::string_view tmpl);

} // namespace drill
} // namespace tessary
