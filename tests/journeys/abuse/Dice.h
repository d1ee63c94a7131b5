#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace qm {

/// A test's own chance, apart from the app's. One seed gives one series.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// From 0 up to, but without, the limit.
    std::size_t below(std::size_t limit) { return _engine() % limit; }
    double between(double least, double most) { return std::uniform_real_distribution(least, most)(_engine); }
    bool oneIn(std::size_t times) { return below(times) == 0; }

    template <class List>
    auto& pick(List& list) {
        return list[below(std::size(list))];
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return std::data(choices)[below(choices.size())];
    }

private:
    std::mt19937_64 _engine;
};

} // namespace qm
