/*
 * Holds the catalogue that ties every item to its mission, and answers two questions from it:
 * which item a text names, and which items a mission has. Both lookups read the same table, which
 * is built on first use and never changes afterwards. An item missing from the table can be
 * neither found by its text nor listed for a mission, even if its constant exists.
 */
#include "model/missions/MissionItemId.h"

namespace qm {

// Searches all missions, so the caller need not know which one the item belongs to. No value
// occurs twice in the table, so the first match is the only one and the order in which the map
// yields the missions has no effect.
MissionItemId MissionItemId::fromValue(std::string_view value) {
    for (const auto& [missionId, items] : itemsByMission()) {
        for (const MissionItemId item : items) {
            if (item._value == value) {
                return item;
            }
        }
    }
    // UNDEFINED is not in the table itself, so the text "undefined" also runs through the whole
    // search and ends here.
    return UNDEFINED;
}

std::vector<MissionItemId> MissionItemId::ofMission(MissionId missionId) {
    // find leaves the table as it is when the key is absent; the map is const, so operator[] would
    // not compile.
    const auto found = itemsByMission().find(missionId);
    // The caller gets its own copy and may change it without touching the table. The tutorial
    // yields one item, a themed mission eight, and MissionId::UNDEFINED an empty list.
    return found == itemsByMission().end() ? std::vector<MissionItemId>() : found->second;
}

// The order within each list is the order of play, and the item messages of a themed mission
// follow the same order. Swapping two items here without swapping their messages would make the
// character comment on the wrong catch.
const std::map<MissionId, std::vector<MissionItemId>>& MissionItemId::itemsByMission() {
    // A local static is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe. The item and mission constants are constexpr, so they are ready even if that
    // first call comes while other globals are still being constructed.
    static const std::map<MissionId, std::vector<MissionItemId>> TABLE{
        {MissionId::TUTORIAL, {TUTORIAL_COMPLETE}},
        {MissionId::FARWEST, {TELESCOPE, HEART_LOOP, VEAL, PRICKLY_PEAR, GOURDE, RABBIT, PINK_HAT, WENNA}},
        {MissionId::SEQUOIA,
         {MUSHROOMS, GRAND_PLANTAIN, RASPBERRY, BIRCH_BARK, BUCKET_OF_WATER, THYMUS_SERPYLLUM, MORTAR_PESTLE, HONEY}},
        {MissionId::PIRATE, {FEATHER, KEY, COIN, CROWN, TEDDY_BEAR, GOLD_CUP, GOLD_RING, PARROT}},
        {MissionId::AZTEC,
         {SOMBRERO, MEDAL_FRAGMENT, COCOA_BEANS, MACHETE, OBSIDIAN_DAGGER, GREEN_FEATHER, QUETZALCOATL, TEOTIHUACAN}},
        {MissionId::ELDORADO,
         {TORD_BOYAUX, AMETHYSTE, CHUNK_OF_GOLD, SANDWICH_WITH_MAGGOTS, OIL, EMERALDS, GREEN_GAZ,
          HEART_OF_THE_MOUNTAIN}},
        {MissionId::HOLD_UP,
         {WANTED, PACK_OF_BILLS, PLAYING_CARDS, RUSKEL_SQUARE_OF_AS, OLD_FIREARM, OLVIN_THE_PETITION, BAG_OF_BANKNOTES,
          CORVIN_TASKER}},
    };
    // The table lives until the program ends, so the reference can be held without copying the
    // map.
    return TABLE;
}

} // namespace qm
