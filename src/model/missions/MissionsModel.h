#pragma once

#include "base/context/Actor.h"
#include "model/missions/ItemAnimationSettingsVO.h"
#include "model/missions/MissionVO.h"

#include <memory>
#include <optional>
#include <vector>

namespace qm {

class SecureLocalStorageService;

/// The catalogue of missions, the player's progress through them, and the prizes that it has earned.
///
/// The model never saves on its own: whoever changes progress or a counter calls `save()`. A change of language
/// replaces every mission record with a new one, whose progress comes from the store.
class MissionsModel final : public Actor {
public:
    /// Only so many completions of all missions earn a prize and a star.
    static constexpr int MAX_COUNTED_COMPLETIONS = 3;

    MissionsModel(EventBus& bus, SecureLocalStorageService& storage);

    /// The tutorial, then the six themed missions.
    const std::vector<std::shared_ptr<MissionVO>>& missions() const { return _missions; }
    /// Null for `MissionId::UNDEFINED`.
    std::shared_ptr<MissionVO> getMissionById(MissionId id) const;

    /// How the selected item floats; none unless it is an item of the selected mission.
    std::optional<ItemAnimationSettingsVO> getItemAnimationForCurrentItem() const;

    /// The tutorial counts too.
    bool isAllMissionsComplete() const;
    /// Rewards a completion of all missions that has not been rewarded yet: with a star and a prize, or, once the stars
    /// are all won, by resetting the missions. It may be called at any time, and tells whether there is a change to
    /// save.
    bool countCompletion();
    /// Forgets every collected item, the tutorial's too. The counters and the selection stay.
    void resetMissions();

    /// Takes the stored counters, and adds the stored items to those collected.
    void load();
    /// What the store will not take is kept until the app ends, and `load()` reads that instead.
    void save();

    /// The mission being played, or chosen last.
    std::shared_ptr<MissionVO> selectedMission;
    /// The item to find or catch next.
    std::optional<MissionItemVO> selectedItem;

    /// Prizes won and not used yet.
    int prizesCount = 0;
    /// The counted completions of all missions: one star each.
    int allMissionsCompleteCount = 0;
    /// How many of those stars the player has seen appear.
    int allMissionsCompleteStarsVisibleCount = 0;

private:
    void buildCatalogue();

    SecureLocalStorageService& _storage;
    std::vector<std::shared_ptr<MissionVO>> _missions;
    /// Null while the store is up to date. Its older record would take a new prize away, or bring a used one back.
    std::shared_ptr<const Value> _unsavedRecord;
};

} // namespace qm
