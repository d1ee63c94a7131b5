/*
 * Translates between a mission id, its name and its number on the game server. All three
 * conversions go through one fixed table: the name is searched for, the number is used as an
 * index, and the way back is the position at which the id is found. Changing the order of the
 * table therefore changes the numbers in both directions, while the lookup by name stays the same.
 */
#include "model/missions/MissionId.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

/// A mission's place here is its number on the game server.
constexpr std::array BY_SERVER_VALUE{MissionId::UNDEFINED, MissionId::PIRATE,  MissionId::FARWEST, MissionId::ELDORADO,
                                     MissionId::HOLD_UP,   MissionId::SEQUOIA, MissionId::AZTEC,   MissionId::TUTORIAL};

} // namespace

// Compares the text with the value each id carries, not with the name of its C++ constant:
// "timber" gives SEQUOIA, "mexican" gives AZTEC and "driller" gives ELDORADO, while "sequoia"
// gives UNDEFINED.
MissionId MissionId::fromName(std::string_view name) {
    for (const MissionId id : BY_SERVER_VALUE) {
        if (id._value == name) {
            return id;
        }
    }
    // Callers get a usable id even for an empty or unknown text, so they have to compare the
    // result with UNDEFINED to notice a miss.
    return UNDEFINED;
}

MissionId MissionId::fromServerValue(int serverValue) {
    // Both bounds are checked before the table is indexed, and std::ssize is signed, so a negative
    // number is compared as such. With eight entries the valid range is 0 to 7: 3 gives ELDORADO,
    // 7 gives TUTORIAL, and -1 or 8 gives UNDEFINED.
    return serverValue >= 0 && serverValue < std::ssize(BY_SERVER_VALUE) ? BY_SERVER_VALUE[serverValue] : UNDEFINED;
}

// The inverse of fromServerValue for every constant the class declares, since each of them has a
// place in the table: HOLD_UP gives 4 and UNDEFINED gives 0. A new mission needs an entry there
// before it can be sent.
int MissionId::toServerValue(MissionId id) {
    // The distance from the start of the table is the number itself; the cast narrows the iterator
    // difference to the int of the interface.
    return static_cast<int>(std::find(BY_SERVER_VALUE.begin(), BY_SERVER_VALUE.end(), id) - BY_SERVER_VALUE.begin());
}

} // namespace qm
