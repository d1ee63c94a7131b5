#pragma once

#include "base/value/EnumItemString.h"

namespace qm {

/// The tutorial and the six themed missions. Their names are spelled into asset paths, the stored progress
/// and the analytics, so they never change.
class MissionId final : public EnumItemString {
public:
    static const MissionId TUTORIAL, FARWEST, SEQUOIA, PIRATE, AZTEC, ELDORADO, HOLD_UP;
    /// Stands for a name or a server number that matches no mission.
    static const MissionId UNDEFINED;

    static MissionId fromName(std::string_view name);
    /// The game server numbers the missions from 1 to 7; 0 is none.
    static MissionId fromServerValue(int serverValue);
    static int toServerValue(MissionId id);

    std::string name() const { return toString(); }

private:
    using EnumItemString::EnumItemString;
};

inline constexpr MissionId MissionId::TUTORIAL{"tutorial"};
inline constexpr MissionId MissionId::FARWEST{"farwest"};
inline constexpr MissionId MissionId::SEQUOIA{"timber"};
inline constexpr MissionId MissionId::PIRATE{"pirate"};
inline constexpr MissionId MissionId::AZTEC{"mexican"};
inline constexpr MissionId MissionId::ELDORADO{"driller"};
inline constexpr MissionId MissionId::HOLD_UP{"holdUp"};
inline constexpr MissionId MissionId::UNDEFINED{"undefined"};

} // namespace qm
