// The one random generator of drill texts: xorshift64* over a 64-bit state.
// The number of steps each operation takes is part of its contract.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessary {

struct Rng {
    std::uint64_t state = 1; // never zero once seeded

    // Seeded from the wall clock.
    static Rng from_clock();
    // The same from a given wall-clock reading (the seam for tests).
    static Rng from_time(std::chrono::system_clock::time_point now);

    std::uint64_t next_u64();         // one step
    double next_f64();                // one step; in [0, 1)
    std::size_t below(std::size_t n); // one step; in [0, max(n, 1))

    // One element, at below(size). The list must not be empty.
    template <class List> auto& pick(List& list) { return list[below(list.size())]; }

    // Fisher-Yates from the end: size - 1 steps, none for fewer than two elements.
    template <class T> void shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            std::size_t j = below(i);
            std::swap(list[i - 1], list[j]);
        }
    }
};

} // namespace tessary
