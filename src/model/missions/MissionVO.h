#pragma once

#include "base/value/ValueObject.h"
#include "model/missions/MissionItemVO.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qm {

class RunnerGameVO;

/// One mission: its story, its items, and which of them the player has caught.
/// It saves nothing itself; whoever changes it saves the `MissionsModel`.
class MissionVO final : public ValueObject {
public:
    MissionVO();

    /// The items in the order of play.
    const std::vector<MissionItemVO>& items() const { return _items; }
    int itemsTotal() const { return static_cast<int>(_items.size()); }
    /// Ignores an item that the mission already has.
    void addItem(MissionItemVO item);
    std::optional<MissionItemVO> getItemById(MissionItemId itemId) const;

    int itemsCollected() const { return static_cast<int>(_collectedItems.size()); }
    bool isItemCollected(MissionItemId itemId) const { return _collectedItems.contains(itemId); }
    bool isComplete() const { return itemsCollected() >= itemsTotal(); }
    /// Ignores an id that is not one of this mission's items.
    void markItemAsCollected(MissionItemId itemId);
    /// The item to look for next; none when the mission is complete.
    std::optional<MissionItemVO> getNextNotCollectedItem() const;

    /// Forgets the collected items and both times.
    void reset();
    void resetTime() { time = 0; }
    /// Forgets the collected items and notes the moment in `time`.
    void start();
    bool isStarted() const { return time > 0; }

    /// Adds the stored progress to the present one: no mark is ever taken away.
    void fromObject(const Value& source) override;
    Value toObject() const override;
    std::string toString() const override;

    MissionId id = MissionId::UNDEFINED;
    /// The title, translated.
    std::string name;
    /// The character's pages before the first item and after the last, as translated HTML.
    std::vector<std::string> startMessages;
    std::vector<std::string> finishMessages;
    /// The runner level last loaded for this mission's theme.
    std::shared_ptr<RunnerGameVO> runnerGame;
    /// When the mission was started, in seconds since 1970; 0 when it was not.
    int time = 0;
    int bestTime = 0;

private:
    std::vector<MissionItemVO> _items;
    std::set<MissionItemId> _collectedItems;
};

} // namespace qm
