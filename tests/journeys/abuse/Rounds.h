#pragma once

#include "journeys/abuse/Dice.h"

#include <functional>

namespace qm {

class TestPhone;

/// Plays rounds of a random test, each on a new phone and from a seed of its own, until one fails. A round also fails
/// when an exception has escaped inside the app.
///
/// QUILLMONT_SEED is the first seed, and QUILLMONT_ROUNDS replaces the number of rounds. Each round prints its seed
/// before it begins, so one that crashes can be played again alone:
///
///     QUILLMONT_SEED=1207 QUILLMONT_ROUNDS=1 build/debug/journeys_tests --gtest_filter='*Abuse*PrizeHeld'
void playRounds(int rounds, const std::function<void(TestPhone&, Dice&)>& play);

} // namespace qm
