/*
 * Defines the ids of all catchable items as typed constants around a text, so that an item can be
 * compared and used as a key while its text goes into files and stored progress. A text coming in
 * passes through fromValue, and value gives it back. Which mission an item belongs to is not part
 * of the id: that lives in a private table, read through ofMission. A new item needs a
 * declaration, a definition below the class and an entry in that table.
 */
#pragma once

#include "base/value/EnumItemString.h"
#include "model/missions/MissionId.h"

#include <map>
#include <vector>

namespace qm {

/// Everything the player can catch. The values name the items' textures and meshes and are what the stored
/// progress lists, so they never change.
class MissionItemId final : public EnumItemString {
public:
    // The tutorial's single item, which makes its mission complete after one catch, where a themed
    // mission needs eight.
    static const MissionItemId TUTORIAL_COMPLETE;
    // Each group from here on belongs to one mission and is listed in its order of play; the order
    // that counts at run time is that of the private table, not that of these declarations.
    static const MissionItemId TELESCOPE, HEART_LOOP, VEAL, PRICKLY_PEAR, GOURDE, RABBIT, PINK_HAT, WENNA;
    // The items of MissionId::SEQUOIA, whose own value is "timber".
    static const MissionItemId MUSHROOMS, GRAND_PLANTAIN, RASPBERRY, BIRCH_BARK, BUCKET_OF_WATER, THYMUS_SERPYLLUM,
        MORTAR_PESTLE, HONEY;
    static const MissionItemId FEATHER, KEY, COIN, CROWN, TEDDY_BEAR, GOLD_CUP, GOLD_RING, PARROT;
    // The items of MissionId::AZTEC, whose own value is "mexican".
    static const MissionItemId SOMBRERO, MEDAL_FRAGMENT, COCOA_BEANS, MACHETE, OBSIDIAN_DAGGER, GREEN_FEATHER,
        QUETZALCOATL, TEOTIHUACAN;
    // The items of MissionId::ELDORADO, whose own value is "driller".
    static const MissionItemId TORD_BOYAUX, AMETHYSTE, CHUNK_OF_GOLD, SANDWICH_WITH_MAGGOTS, OIL, EMERALDS, GREEN_GAZ,
        HEART_OF_THE_MOUNTAIN;
    static const MissionItemId WANTED, PACK_OF_BILLS, PLAYING_CARDS, RUSKEL_SQUARE_OF_AS, OLD_FIREARM,
        OLVIN_THE_PETITION, BAG_OF_BANKNOTES, CORVIN_TASKER;
    /// Stands for a text that names no item.
    static const MissionItemId UNDEFINED;

    // The whole text has to match, including upper and lower case: "pinkHat" gives PINK_HAT, but
    // "pinkhat" gives UNDEFINED.
    static MissionItemId fromValue(std::string_view value);
    /// The items of a mission, in the order of play.
    static std::vector<MissionItemId> ofMission(MissionId missionId);

    // The text that fromValue accepts: passing the value of an item in the table to fromValue
    // gives the same item back.
    std::string value() const { return toString(); }

private:
    using EnumItemString::EnumItemString;

    // The single source for both public lookups. It hands out a reference to the shared table,
    // which is why it stays private; ofMission passes on copies.
    static const std::map<MissionId, std::vector<MissionItemId>>& itemsByMission();
};

// The constants are defined outside the class because the class is still incomplete within its own
// body and could not be constructed there. Being inline, they can sit in a header that several
// source files include without breaking the one-definition rule.
inline constexpr MissionItemId MissionItemId::TUTORIAL_COMPLETE{"tutorialComplete"};

// The text in quotes is what is stored and looked up; the constant's name exists for the compiler
// alone. Renaming a constant is therefore harmless to saved progress, while a changed text would
// turn an already stored item into UNDEFINED when it is read.
inline constexpr MissionItemId MissionItemId::TELESCOPE{"telescope"};
inline constexpr MissionItemId MissionItemId::HEART_LOOP{"heartLoop"};
inline constexpr MissionItemId MissionItemId::VEAL{"veal"};
inline constexpr MissionItemId MissionItemId::PRICKLY_PEAR{"pricklyPear"};
inline constexpr MissionItemId MissionItemId::GOURDE{"gourde"};
inline constexpr MissionItemId MissionItemId::RABBIT{"rabbit"};
inline constexpr MissionItemId MissionItemId::PINK_HAT{"pinkHat"};
inline constexpr MissionItemId MissionItemId::WENNA{"wenna"};

inline constexpr MissionItemId MissionItemId::MUSHROOMS{"mushrooms"};
inline constexpr MissionItemId MissionItemId::GRAND_PLANTAIN{"grandPlantain"};
inline constexpr MissionItemId MissionItemId::RASPBERRY{"raspberry"};
inline constexpr MissionItemId MissionItemId::BIRCH_BARK{"birchBark"};
inline constexpr MissionItemId MissionItemId::BUCKET_OF_WATER{"bucketOfWater"};
inline constexpr MissionItemId MissionItemId::THYMUS_SERPYLLUM{"thymusSerpyllum"};
inline constexpr MissionItemId MissionItemId::MORTAR_PESTLE{"mortarPestle"};
inline constexpr MissionItemId MissionItemId::HONEY{"honey"};

// This text is also the ending of "greenFeather" in another mission, apart from the capital; whole
// texts are compared, so the two are not confused.
inline constexpr MissionItemId MissionItemId::FEATHER{"feather"};
inline constexpr MissionItemId MissionItemId::KEY{"key"};
inline constexpr MissionItemId MissionItemId::COIN{"coin"};
inline constexpr MissionItemId MissionItemId::CROWN{"crown"};
inline constexpr MissionItemId MissionItemId::TEDDY_BEAR{"teddyBear"};
inline constexpr MissionItemId MissionItemId::GOLD_CUP{"goldCup"};
inline constexpr MissionItemId MissionItemId::GOLD_RING{"goldRing"};
inline constexpr MissionItemId MissionItemId::PARROT{"parrot"};

inline constexpr MissionItemId MissionItemId::SOMBRERO{"sombrero"};
inline constexpr MissionItemId MissionItemId::MEDAL_FRAGMENT{"medalFragment"};
inline constexpr MissionItemId MissionItemId::COCOA_BEANS{"cocoaBeans"};
inline constexpr MissionItemId MissionItemId::MACHETE{"machete"};
inline constexpr MissionItemId MissionItemId::OBSIDIAN_DAGGER{"obsidianDagger"};
inline constexpr MissionItemId MissionItemId::GREEN_FEATHER{"greenFeather"};
inline constexpr MissionItemId MissionItemId::QUETZALCOATL{"quetzalcoatl"};
inline constexpr MissionItemId MissionItemId::TEOTIHUACAN{"teotihuacan"};

// Values keep their spelling even where it differs from the words shown to the player, as with
// "amethyste", "greenGaz" and this one.
inline constexpr MissionItemId MissionItemId::TORD_BOYAUX{"tordBoyaux"};
inline constexpr MissionItemId MissionItemId::AMETHYSTE{"amethyste"};
inline constexpr MissionItemId MissionItemId::CHUNK_OF_GOLD{"chunkOfGold"};
inline constexpr MissionItemId MissionItemId::SANDWICH_WITH_MAGGOTS{"sandwichWithMaggots"};
inline constexpr MissionItemId MissionItemId::OIL{"oil"};
inline constexpr MissionItemId MissionItemId::EMERALDS{"emeralds"};
inline constexpr MissionItemId MissionItemId::GREEN_GAZ{"greenGaz"};
inline constexpr MissionItemId MissionItemId::HEART_OF_THE_MOUNTAIN{"heartOfTheMountain"};

inline constexpr MissionItemId MissionItemId::WANTED{"wanted"};
inline constexpr MissionItemId MissionItemId::PACK_OF_BILLS{"packOfBills"};
inline constexpr MissionItemId MissionItemId::PLAYING_CARDS{"playingCards"};
inline constexpr MissionItemId MissionItemId::RUSKEL_SQUARE_OF_AS{"ruskelSquareOfAs"};
inline constexpr MissionItemId MissionItemId::OLD_FIREARM{"oldFirearm"};
inline constexpr MissionItemId MissionItemId::OLVIN_THE_PETITION{"olvinThePetition"};
inline constexpr MissionItemId MissionItemId::BAG_OF_BANKNOTES{"bagOfBanknotes"};
inline constexpr MissionItemId MissionItemId::CORVIN_TASKER{"corvinTasker"};

// The default id of a MissionItemVO, and what an unknown stored text becomes. It belongs to no
// mission, so marking it as collected has no effect on a mission filled from ofMission.
inline constexpr MissionItemId MissionItemId::UNDEFINED{"undefined"};

} // namespace qm
