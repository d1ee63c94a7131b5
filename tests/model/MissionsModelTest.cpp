/*
 * Exercises the mission catalogue together with the progress, prizes and completion counter that
 * MissionsModel keeps in storage. The fixture holds the model in an optional so that it can be
 * rebuilt over the same store, which stands for a new launch. Progress moves from marked items
 * through save() into the store and back through load() or a relaunch. Two rules recur: a
 * completed round counts once, and newer state in memory wins over a store that could not be
 * written.
 */
#include "model/missions/MissionsModel.h"

#include "base/value/Json.h"
#include "services/locale/LanguageEvent.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/fakes/FakeKeyValueStore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

using testing::ElementsAre;

class Missions : public testing::Test {
protected:
    // Destroys the old model before building the new one, so whatever was not saved is gone and
    // has to come from the store.
    void relaunch() { model.emplace(bus, storage); }

    void collectEverything() {
        for (const auto& mission : model->missions()) {
            // Ends because each marked item is no longer offered; the loop stops when the mission
            // has nothing left to collect.
            while (const auto item = mission->getNextNotCollectedItem()) {
                mission->markItemAsCollected(item->id);
            }
        }
    }

    EventBus bus;
    FakeKeyValueStore store;
    SecureLocalStorageService storage{store};
    std::optional<MissionsModel> model{std::in_place, bus, storage};
};

TEST_F(Missions, TheCatalogueHoldsSixStoriesOfEightItemsAfterTheTutorial) {
    std::vector<std::string> summary;
    std::set<MissionItemId> items;
    for (const auto& mission : model->missions()) {
        const int serverValue = MissionId::toServerValue(mission->id);
        EXPECT_EQ(MissionId::fromServerValue(serverValue), mission->id);
        summary.push_back(testing::PrintToString(serverValue) + " " + mission->id.name() + ", " + mission->name);
        for (const MissionItemVO& item : mission->items()) {
            // A set drops repeats, so two items with the same id, or values that fromValue()
            // cannot tell apart, would bring the total below 49.
            items.insert(MissionItemId::fromValue(item.id.value()));
            // A remaining "${" would be a placeholder that was not filled in and would show up in
            // the text.
            EXPECT_EQ(item.message.find("${"), std::string::npos);
        }
        // The tutorial counts as complete from the start, so it does not hold back the completion
        // of all missions.
        EXPECT_EQ(mission->isComplete(), mission->id == MissionId::TUTORIAL);
    }
    EXPECT_THAT(summary,
                ElementsAre("7 tutorial, How to play", "2 farwest, Far West Mission", "5 timber, Mission: Sequoias",
                            "1 pirate, Mission: Caribbean", "6 mexican, Mission: Aztec", "3 driller, Mission: Eldorado",
                            "4 holdUp, Mission: Hold Up"));
    EXPECT_EQ(items.size(), 49u);
    EXPECT_THAT(model->missions()[1]->startMessages.at(0), testing::StartsWith("<font color='#be1622'>"));
}

TEST_F(Missions, ProgressIsStoredInItemOrderAndComesBack) {
    const auto farWest = model->getMissionById(MissionId::FARWEST);
    // Veal is marked twice and ahead of the telescope. It is stored once, and after the telescope,
    // because the order of the mission's items decides and not the order of collecting.
    for (const MissionItemId id : {MissionItemId::VEAL, MissionItemId::TELESCOPE, MissionItemId::VEAL}) {
        farWest->markItemAsCollected(id);
    }
    model->allMissionsCompleteCount = 2;
    model->save();
    EXPECT_EQ(Json::write(storage.loadObject("missions")["missions"][1]),
              R"({"time":0,"bestTime":0,"id":"farwest","collectedItems":["telescope","veal"]})");

    relaunch();
    EXPECT_EQ(model->allMissionsCompleteCount, 2);
    EXPECT_EQ(model->getMissionById(MissionId::FARWEST)->getNextNotCollectedItem()->id, MissionItemId::HEART_LOOP);
}

TEST_F(Missions, WhatAnotherVersionStoredIsReadAsFarAsItMakesSense) {
    // Set in memory without saving. The record stored below has no prizesCount, so loading has to
    // put this back to 0.
    model->prizesCount = 1;
    model->getMissionById(MissionId::PIRATE)->markItemAsCollected(MissionItemId::COIN);
    // A number in place of a mission, an unknown id and a collectedItems that is no list come
    // first; none of them may stop the pirate record behind them from being read.
    storage.saveObject("missions",
                       Json::parse(R"({"missions": [7, {"id": "undefined"}, {"id": "timber", "collectedItems": 3},
        {"id": "pirate", "collectedItems": ["key", "telescope", "undefined", null, "key"]}]})"));
    model->load();
    EXPECT_EQ(model->prizesCount, 0);
    EXPECT_EQ(model->getMissionById(MissionId::PIRATE)->itemsCollected(), 2);
}

TEST_F(Missions, EachOfTheFirstThreeCompletionsCountsOnceAndTheFourthResets) {
    for (int completion = 1; completion <= 3; ++completion) {
        EXPECT_FALSE(model->countCompletion());
        collectEverything();
        EXPECT_TRUE(model->countCompletion());
        model->save();
        relaunch();
        // The same completed round must not earn a second prize after a relaunch, so the fact that
        // it was counted has to be stored along with the progress.
        EXPECT_FALSE(model->countCompletion());
        EXPECT_EQ(model->allMissionsCompleteCount, completion);
        EXPECT_EQ(model->prizesCount, 1);

        // Uses up the prize by hand, so that the next round again ends with exactly one.
        --model->prizesCount;
        model->resetMissions();
    }

    collectEverything();
    // The fourth completion is still reported as true, but it adds no prize, leaves the counter at
    // 3 and clears the collected items by itself.
    EXPECT_TRUE(model->countCompletion());
    EXPECT_EQ(model->allMissionsCompleteCount, 3);
    EXPECT_EQ(model->prizesCount, 0);
    for (const auto& mission : model->missions()) {
        EXPECT_EQ(mission->itemsCollected(), 0);
    }
}

TEST_F(Missions, StoredCountersAreHeldWithinWhatCanBeWon) {
    // -5 is raised to 0 and two billion is lowered to 3, the highest number of completions that is
    // counted.
    storage.saveObject("missions", {{"prizesCount", -5}, {"allMissionsCompleteCount", 2'000'000'000}});
    relaunch();
    EXPECT_EQ(model->prizesCount, 0);
    EXPECT_EQ(model->allMissionsCompleteCount, 3);
}

TEST_F(Missions, AStoreThatHasFallenBehindNeitherTakesAPrizeNorGivesOneBack) {
    // The write fails, so the store keeps the older state when load() runs. What is in memory must
    // survive that.
    const auto saveInVainAndLoad = [this] {
        store.broken = true;
        model->save();
        store.broken = false;
        model->load();
    };
    // Gives the store an empty record to fall behind with; without it there would be no old state
    // for load() to bring back.
    model->save();
    collectEverything();
    model->countCompletion();
    saveInVainAndLoad();
    EXPECT_EQ(model->prizesCount, 1);
    // A change of language rebuilds the missions, and that too must keep the progress the store
    // has missed.
    bus.dispatchEvent(LanguageEvent::changed("fr"));
    EXPECT_TRUE(model->isAllMissionsComplete());

    // Now the other way round: the store holds the prize and the full missions, while memory has
    // used and reset them. Loading must not bring the prize back.
    model->save();
    model->prizesCount = 0;
    model->resetMissions();
    saveInVainAndLoad();
    EXPECT_EQ(model->prizesCount, 0);
    EXPECT_FALSE(model->isAllMissionsComplete());
}

TEST_F(Missions, AChangeOfLanguageKeepsTheSelectedMissionAndTheSavedProgress) {
    const auto before = model->selectedMission = model->getMissionById(MissionId::AZTEC);
    before->markItemAsCollected(MissionItemId::SOMBRERO);
    model->selectedItem = before->getNextNotCollectedItem();
    model->save();

    bus.dispatchEvent(LanguageEvent::changed("fr"));
    // The missions are new objects after the change, so a pointer kept from before is out of date.
    // The selection is found again by id, while the selected item is dropped.
    EXPECT_NE(model->selectedMission, before);
    EXPECT_EQ(model->selectedMission, model->getMissionById(MissionId::AZTEC));
    EXPECT_TRUE(model->selectedMission->isItemCollected(MissionItemId::SOMBRERO));
    EXPECT_FALSE(model->selectedItem);
}

TEST_F(Missions, ItemsTakeTheThreeAnimationsInTurn) {
    model->selectedMission = model->getMissionById(MissionId::PIRATE);
    std::vector<double> speeds;
    for (const MissionItemVO& item : model->selectedMission->items()) {
        model->selectedItem = item;
        speeds.push_back(model->getItemAnimationForCurrentItem()->speedLat);
    }
    // The position of the item modulo 3 picks the animation: the eighth item has index 7, and 7 %
    // 3 = 1 gives 0.5.
    EXPECT_THAT(speeds, ElementsAre(0, 0.5, 1, 0, 0.5, 1, 0, 0.5));

    // The selected item still belongs to the pirate mission, so it has no place in this one and
    // there is no animation for it.
    model->selectedMission = model->getMissionById(MissionId::FARWEST);
    EXPECT_FALSE(model->getItemAnimationForCurrentItem());
}

} // namespace
} // namespace qm
