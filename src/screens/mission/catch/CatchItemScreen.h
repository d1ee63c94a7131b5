#pragma once

#include "device/IMotionSensor.h"
#include "model/missions/ItemAnimationSettingsVO.h"
#include "model/missions/MissionItemVO.h"
#include "screens/mission/catch/ItemPosition.h"
#include "screens/mission/catch/ItemSceneScreen.h"

namespace qm {

class BottomBar;
class CatchItemGame;

/// The player turns the phone to find the item, led by two arrows and a hint, and taps it to catch it.
class CatchItemScreen final : public ItemSceneScreen {
public:
    static constexpr std::string_view ITEM_FLAG = "item";
    static constexpr std::string_view ITEM_ANIMATION_SETTINGS_FLAG = "itemAnimationSettings";
    static constexpr std::string_view ITEM_POSITION_FLAG = "itemPosition";
    static constexpr std::string_view QUATERNION_FLAG = "quaternion";

    void setItem(const MissionItemVO& item);
    void setItemAnimationSettings(const ItemAnimationSettingsVO& settings);
    /// How the phone is held.
    void setQuaternion(const Orientation& quaternion);

private:
    void initialize() override;
    void draw() override;
    void itemMoved(Point place, double depth) override;
    void itemTouched() override;

    Control& addArrow();
    void drawHints();

    Weak<CatchItemGame> _game;
    BottomBar* _bottomBar = nullptr;
    Control* _horizontalArrow = nullptr;
    Control* _verticalArrow = nullptr;
    std::optional<MissionItemVO> _item;
    std::optional<ItemAnimationSettingsVO> _itemAnimationSettings;
    std::optional<ItemPosition> _itemPosition;
    std::optional<Orientation> _quaternion;
};

} // namespace qm
