/*
 * Repeats a random test with a new phone and new dice each time, and stops before the next round
 * once anything has failed.
 */
#include "journeys/abuse/Rounds.h"

#include "support/TestPhone.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace qm {

void playRounds(int rounds, const std::function<void(TestPhone&, Dice&)>& play) {
    if (const char* wanted = std::getenv("QUILLMONT_ROUNDS")) {
        rounds = std::stoi(wanted);
    }
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        TestPhone phone;
        // The first round keeps the phone's own seed, so a printed seed can serve as the first one
        // of a later run.
        phone.seed += round;
        fmt::print(stderr, "Seed {}\n", phone.seed);
        // With the name in it, two tests do not throw the same numbers.
        Dice dice(phone.seed + std::hash<std::string>()(test));
        play(phone, dice);
        // Killed before the check, so that exceptions during the shutdown count as well.
        phone.kill();
        EXPECT_THAT(phone.log.escapes, testing::IsEmpty());
    }
}

} // namespace qm
