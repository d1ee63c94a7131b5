/*
 * Keeps the progress of one mission: an ordered list of its items and a set of the ids already
 * caught. The set only ever receives ids that are in the list, which lets the class judge
 * completeness by comparing two counts. For that reason the items have to be added before stored
 * progress is read, or its marks are dropped. Both times travel through the base class, while the
 * id and the collected items are written here by hand.
 */
#include "model/missions/MissionVO.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "base/utils/ArrayUtils.h"
#include "base/value/Conversions.h"

#include <nlohmann/json.hpp>

namespace qm {

// Registers the two times with the base class by name and member pointer. fromObject and toObject
// below mention neither of them and leave both to the base class, which has no other knowledge of
// these members.
MissionVO::MissionVO() {
    addSharedProperty("time", &MissionVO::time);
    addSharedProperty("bestTime", &MissionVO::bestTime);
}

void MissionVO::addItem(MissionItemVO item) {
    // The first item with a given id wins, and a later one is dropped together with its message.
    // Unique ids keep itemsTotal equal to the number of ids that can be collected; with a
    // duplicate the mission could never become complete.
    if (!getItemById(item.id)) {
        _items.push_back(std::move(item));
    }
}

std::optional<MissionItemVO> MissionVO::getItemById(MissionItemId itemId) const {
    // The search gives a pointer into the list, or null when no item has this id.
    const MissionItemVO* item = ArrayUtils::findInArrayBy(itemId, _items, &MissionItemVO::id);
    // The item is copied out, so the result stays valid when a later addItem makes the vector move
    // its elements.
    return item ? std::optional(*item) : std::nullopt;
}

void MissionVO::markItemAsCollected(MissionItemId itemId) {
    // Without this check a foreign id would raise itemsCollected and could make the mission count
    // as complete too early: eight marks are enough for eight items, whichever they are.
    if (getItemById(itemId)) {
        // A set ignores repeats, so catching or loading the same item twice still counts once.
        _collectedItems.insert(itemId);
    }
}

// Walks the list, not the set, so the answer is the earliest gap in the order of play. With items
// 1 and 3 of 8 collected it returns item 2, then item 4 once 2 is marked. A mission without items
// also yields none.
std::optional<MissionItemVO> MissionVO::getNextNotCollectedItem() const {
    for (const MissionItemVO& item : _items) {
        if (!isItemCollected(item.id)) {
            return item;
        }
    }
    return std::nullopt;
}

// Clears progress and times but keeps the items, texts and id, so the mission can be started again
// without being rebuilt.
void MissionVO::reset() {
    resetTime();
    bestTime = 0;
    _collectedItems.clear();
}

// Begins a new attempt. Unlike reset it keeps bestTime, and it leaves `time` above 0, which is
// what isStarted tests.
void MissionVO::start() {
    _collectedItems.clear();
    // The run loop's timestamp is in milliseconds and `time` in seconds: 1700000000000 becomes
    // 1700000000, which fits into an int where the milliseconds would not.
    time = toInt32(RunLoop::current().timestamp() / 1000);
}

// Needs a mission that already has its items. The times are handled by the base class, then the
// stored marks are added to those already present, so a caller who wants exactly the stored state
// has to call reset first.
void MissionVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    for (const Value& value : elements(member(source, "collectedItems"))) {
        // An unknown text becomes UNDEFINED, and markItemAsCollected passes over it just as it
        // does over another mission's item. For the farwest items, a stored list of "telescope"
        // and "key" marks only the telescope.
        markItemAsCollected(MissionItemId::fromValue(textOf(value)));
    }
}

Value MissionVO::toObject() const {
    // Created as an array from the start, so a mission without any catch is written with an empty
    // list.
    Value collectedItems = Value::array();
    // Going through the items instead of the set writes the ids in the order of play, whatever
    // order the set keeps them in.
    for (const MissionItemVO& item : _items) {
        if (isItemCollected(item.id)) {
            collectedItems.push_back(item.id.value());
        }
    }
    // The base class supplies the record with the shared properties first; the two keys below are
    // then added to it.
    Value record = ValueObject::toObject();
    // The id is written so that a record can be matched to its mission; fromObject above does not
    // set the id from it.
    record["id"] = id.name();
    record["collectedItems"] = std::move(collectedItems);
    return record;
}

std::string MissionVO::toString() const {
    return "MissionVO{id=" + id.name() + "}";
}

} // namespace qm
