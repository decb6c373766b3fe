// The built-in course: stages, units, steps and the keys known at each unit.
//
// C++ spelling of names that cannot be written as methods of an enum:
// Step::id, Step::name and Step::hint are the free functions step_id,
// step_name and step_hint.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessary {

enum class UnitKind : std::uint8_t { Letters, Capitals, Punctuation, Digits, Symbols, Fluency };

enum class Step : std::uint8_t { Meet, Blend, Words, Checkpoint };

// The numbering is fixed: front ends index their own tables by it.
enum class UnitState : std::uint8_t { Locked, Ready, Completed };

struct UnitIndex {
    std::size_t stage = 0;
    std::size_t unit = 0;
    friend bool operator==(const UnitIndex&, const UnitIndex&) = default;
};

struct Unit {
    std::string_view id;
    std::string_view title;
    std::string_view keys; // the unit's new characters, in teaching order
    std::string_view intro;
    UnitKind kind;
};

struct Stage {
    std::string_view id;
    std::string_view title;
    std::string_view intro;
    std::string_view badge;
    std::span<const Unit> units;
};

// Id stored in records: "meet", "blend", "words", "checkpoint".
std::string_view step_id(Step step);
// Display name: "Meet the key", "Blend", "Real words", "Checkpoint".
std::string_view step_name(Step step);
// One-line hint shown beside the step name.
std::string_view step_hint(Step step);

namespace curriculum {

extern const std::array<Stage, 7> STAGES;

// The characters known once (stage, unit) is reached: the space, then the keys
// of every unit up to and including this one, in curriculum order.
std::vector<char32_t> pool(std::size_t stage, std::size_t unit);

} // namespace curriculum
} // namespace tessary
