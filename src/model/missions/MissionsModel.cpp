/*
 * Builds the list of missions in the current language, keeps the player's progress and prize
 * counters, and moves both to and from local storage. The constructor and each language change
 * take the same path: fresh mission records are made from the translated stories, then load() lays
 * the stored progress over them. A change that was not passed to save() is therefore lost at the
 * next rebuild. countCompletion() turns a full set of completed missions into a prize or a reset.
 */
#include "model/missions/MissionsModel.h"

#include "base/utils/ArrayUtils.h"
#include "base/value/Conversions.h"
#include "model/missions/MissionStories.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/Translate.h"
#include "services/storage/SecureLocalStorageService.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* RECORD_NAME = "missions";

/// The dark red of a message's headline.
constexpr std::string_view HEADLINE_COLOR = "be1622";

// N_ only marks a title for translation; makeMission() translates it when it builds a record. An
// id without a title here makes TITLES.at() throw.
const std::map<MissionId, std::string_view> TITLES{
    {MissionId::TUTORIAL, N_("How to play")},      {MissionId::FARWEST, N_("Far West Mission")},
    {MissionId::SEQUOIA, N_("Mission: Sequoias")}, {MissionId::PIRATE, N_("Mission: Caribbean")},
    {MissionId::AZTEC, N_("Mission: Aztec")},      {MissionId::ELDORADO, N_("Mission: Eldorado")},
    {MissionId::HOLD_UP, N_("Mission: Hold Up")},
};

// The presets are filled in by position, so the order of these fields must match the columns of
// ANIMATION_PRESETS.
struct AnimationPreset {
    double lon, lat, rotationSpeed, durationMin, durationMax, scaleMin, scaleMax, speedLon, speedLat;
};

constexpr double ANYWHERE = NOT_A_NUMBER;

/// The items of a mission take these in turn, from the calmest to the liveliest.
constexpr AnimationPreset ANIMATION_PRESETS[] = {
    {PI, 0, 5, 0, 0, 1, 1, 0.5, 0},
    {ANYWHERE, 0, 3, 0.3, 1, 0.5, 1, 1, 0.5},
    {ANYWHERE, ANYWHERE, 3, 0.3, 1, 0.5, 1, 1, 1},
};

ItemAnimationSettingsVO makeAnimation(const AnimationPreset& preset) {
    ItemAnimationSettingsVO settings;
    settings.lon = preset.lon;
    settings.lat = preset.lat;
    settings.rotationSpeed = preset.rotationSpeed;
    settings.scaleAnimationDurationMin = preset.durationMin;
    settings.scaleAnimationDurationMax = preset.durationMax;
    settings.scaleMin = preset.scaleMin;
    settings.scaleMax = preset.scaleMax;
    settings.speedLon = preset.speedLon;
    settings.speedLat = preset.speedLat;
    return settings;
}

std::shared_ptr<MissionVO> makeMission(MissionId id) {
    auto mission = std::make_shared<MissionVO>();
    mission->id = id;
    mission->name = _(TITLES.at(id));
    return mission;
}

/// Nobody has to read the slides to win a prize, so the tutorial starts out complete.
std::shared_ptr<MissionVO> makeTutorial() {
    auto tutorial = makeMission(MissionId::TUTORIAL);
    tutorial->addItem(MissionItemVO::create(MissionItemId::TUTORIAL_COMPLETE, "", tutorial->id));
    tutorial->markItemAsCollected(MissionItemId::TUTORIAL_COMPLETE);
    return tutorial;
}

std::shared_ptr<MissionVO> makeThemedMission(const MissionStory& story) {
    const auto tell = [](std::string_view message) { return _(message, {{"color", HEADLINE_COLOR}}); };

    auto mission = makeMission(MissionId::fromName(story.mission));
    for (const std::string_view message : story.startMessages) {
        mission->startMessages.push_back(tell(message));
    }
    for (const MissionItemId item : MissionItemId::ofMission(mission->id)) {
        // itemsTotal() is read before the item is added, so it is the index of the next message: 0
        // for the first item, 1 for the second. The story's messages must therefore follow the
        // order of ofMission().
        mission->addItem(MissionItemVO::create(item, tell(story.itemMessages.at(mission->itemsTotal())), mission->id));
    }
    mission->finishMessages.push_back(tell(story.finishMessage));
    return mission;
}

} // namespace

MissionsModel::MissionsModel(EventBus& bus, SecureLocalStorageService& storage) : Actor(bus), _storage(storage) {
    buildCatalogue();
    listen<LanguageEvent>(bus, LanguageEvent::CHANGED, [this] { buildCatalogue(); });
}

void MissionsModel::buildCatalogue() {
    _missions = {makeTutorial()};
    for (const MissionStory& story : missionStories()) {
        _missions.push_back(makeThemedMission(story));
    }
    // The missions must be in place first, since load() finds each of them by id and skips an
    // entry that matches none.
    load();
    if (selectedMission) {
        // The old record has left the catalogue, so save() would miss any progress made on it. The
        // new record with the same id takes its place.
        selectedMission = getMissionById(selectedMission->id);
    }
    selectedItem.reset();
}

std::shared_ptr<MissionVO> MissionsModel::getMissionById(MissionId id) const {
    const auto* mission = ArrayUtils::findInArrayBy(id, _missions, &MissionVO::id);
    return mission ? *mission : nullptr;
}

std::optional<ItemAnimationSettingsVO> MissionsModel::getItemAnimationForCurrentItem() const {
    if (!selectedMission || !selectedItem) {
        return std::nullopt;
    }
    const int index = ArrayUtils::findIndexInArrayBy(selectedItem->id, selectedMission->items(), &MissionItemVO::id);
    // A negative index has to stop here: made unsigned for the remainder below, it would still
    // pick a preset.
    if (index < 0) {
        return std::nullopt;
    }
    // With three presets, the items at 0, 1 and 2 take one each, and the item at 3 starts over
    // with the first, as 3 % 3 is 0.
    return makeAnimation(ANIMATION_PRESETS[index % std::size(ANIMATION_PRESETS)]);
}

bool MissionsModel::isAllMissionsComplete() const {
    return std::all_of(_missions.begin(), _missions.end(), std::mem_fn(&MissionVO::isComplete));
}

bool MissionsModel::countCompletion() {
    // Using a prize resets the missions, so a prize in hand is the reward of this very completion.
    if (!isAllMissionsComplete() || prizesCount > 0) {
        return false;
    }
    // With 2 completions counted and no prize in hand, the next one gives 3 and 1. Once that prize
    // is gone, a further completion finds 3 < 3 false and only resets the missions.
    if (allMissionsCompleteCount < MAX_COUNTED_COMPLETIONS) {
        ++allMissionsCompleteCount;
        ++prizesCount;
    } else {
        resetMissions();
    }
    return true;
}

void MissionsModel::resetMissions() {
    for (const auto& mission : _missions) {
        mission->reset();
    }
}

void MissionsModel::load() {
    const Value record = _unsavedRecord ? *_unsavedRecord : _storage.loadObject(RECORD_NAME);
    if (!record.is_object()) {
        return;
    }
    const auto counter = [&record](const char* key) {
        // A stored 7 becomes 3 and a stored -2 becomes 0.
        return std::clamp(intOf(member(record, key)), 0, MAX_COUNTED_COMPLETIONS);
    };
    prizesCount = counter("prizesCount");
    allMissionsCompleteCount = counter("allMissionsCompleteCount");
    allMissionsCompleteStarsVisibleCount = counter("allMissionsCompleteStarsVisibleCount");
    for (const Value& entry : elements(member(record, "missions"))) {
        if (const auto mission = getMissionById(MissionId::fromName(textOf(member(entry, "id"))))) {
            mission->fromObject(entry);
        }
    }
}

void MissionsModel::save() {
    Value entries = Value::array();
    for (const auto& mission : _missions) {
        entries.push_back(mission->toObject());
    }
    const Value record{{"prizesCount", prizesCount},
                       {"missions", std::move(entries)},
                       {"allMissionsCompleteCount", allMissionsCompleteCount},
                       {"allMissionsCompleteStarsVisibleCount", allMissionsCompleteStarsVisibleCount}};
    // A successful save also drops a record kept from an earlier failure, so load() goes back to
    // reading the store.
    _unsavedRecord = _storage.saveObject(RECORD_NAME, record) ? nullptr : std::make_shared<const Value>(record);
}

} // namespace qm
