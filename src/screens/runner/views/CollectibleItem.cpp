/*
 * Puts an item's icon on screen and plays out its pickup. setData() must come first, since
 * playDestroyEffect() reads the item to pick a sound and either a picture or a score. That bonus
 * becomes a child of the view, so fading the view fades the bonus with it. When the fade ends,
 * release() sends the bonus and then the view itself back to their pools.
 */
#include "screens/runner/views/CollectibleItem.h"

#include "base/log/Log.h"
#include "engine/animation/AnimationClock.h"
#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/views/pools/CollectibleItemBonusPool.h"
#include "screens/runner/views/pools/CollectibleViewPool.h"
#include "screens/runner/views/pools/ImagePool.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

constexpr double EFFECT_SECONDS = 1;
constexpr double BONUS_RISE = 100;
constexpr double BONUS_PICTURE_SCALE = 2;

struct PickupEffect {
    std::optional<CollectibleType> type{};
    std::string_view sound{};
    Color scoreColor = 0;
    std::string_view picture{};
};

constexpr Color SILVER = 0x999999;
constexpr Color GOLD = 0xB55C02;
constexpr Color GREEN = 0x2EA051;
constexpr Color BLUE = 0x1D71B8;

constexpr PickupEffect EFFECTS[] = {
    {CollectibleType::SILVER_COIN, "BASIC-COIN", SILVER},
    {CollectibleType::COIN, "COIN", GOLD},
    {CollectibleType::COIN_BIG, "BIG_COIN", GOLD},
    {CollectibleType::DIAMOND, "DIAMANT", GREEN},
    {CollectibleType::DIAMOND_BIG, "BIG_DIAMANT", GREEN},
    {CollectibleType::GEM, "GEM", BLUE},
    {CollectibleType::GEM_BIG, "BIG_GEM", BLUE},
    {CollectibleType::PEPPER, "SPEED", 0, TextureName::PEPPER_BONUS},
    {CollectibleType::PEPPER_BIG, "BIG_SPEED", 0, TextureName::PEPPER_BIG_BONUS},
    {CollectibleType::POISON, "BOTTLE", 0, TextureName::POISON_BONUS},
    {CollectibleType::POISON_BIG, "BIG_BOTTLE", 0, TextureName::POISON_BIG_BONUS},
    {CollectibleType::SHERIFF_STAR, "STAR"},
};

PickupEffect effectOf(const RunnerGameItemVO& item) {
    // A type missing from the table is logged and gets an effect without a picture, so the pickup
    // can still show its score.
    for (const PickupEffect& effect : EFFECTS) {
        if (effect.type == item.collectibleType) {
            return effect;
        }
    }
    warning("Sound not found for _data.collectibleType: null", "_data: " + item.toString());
    return {};
}

} // namespace

void CollectibleItem::setData(const RunnerGameItemVO& data) {
    _data = &data;
    showFirstOf(data.frontTextures);
}

void CollectibleItem::playDestroyEffect() {
    // Only the icon is hidden; the view stays visible, as it has to carry the bonus.
    image().setVisible(false);
    const PickupEffect effect = effectOf(*_data);
    Assets::getSound(effect.sound).play();

    if (!effect.picture.empty()) {
        _bonusPicture = &addChild(ImagePool::instance().get(Assets::getTexture(effect.picture)));
        _bonusPicture->setScale(BONUS_PICTURE_SCALE);
        raise(*_bonusPicture);
    } else if (_data->collectScore > 0) {
        _bonusScore = &addChild(CollectibleItemBonusPool::instance().get());
        _bonusScore->setColor(effect.scoreColor);
        _bonusScore->setText("+" + toText(_data->collectScore));
        raise(*_bonusScore);
    }
    // The fade takes as long as the rise in raise(). The pool sets alpha back to 1 when it takes
    // the view.
    Globals::animationClock().tween(*this, EFFECT_SECONDS).alpha(0).onComplete([this] { release(); });
}

void CollectibleItem::release() {
    _data = nullptr;
    // Both are null when the view is released without an effect. Clearing the pointers keeps a
    // reused view from returning an old bonus again.
    if (_bonusPicture) {
        ImagePool::instance().put(detachChild(*std::exchange(_bonusPicture, nullptr)));
    }
    if (_bonusScore) {
        CollectibleItemBonusPool::instance().put(detachChild(*std::exchange(_bonusScore, nullptr)));
    }
    // This needs a parent, and hands ownership of the view to the pool, so it comes last.
    CollectibleItemPool::instance().put(parent()->detachChild(*this));
}

void CollectibleItem::raise(DisplayObject& bonus) {
    // The bonus becomes a square centred on the icon. With a side of 80 and the icon's centre at
    // (50, 50) it starts at (10, 10) and rises to y = -90.
    const double side = localBounds().width;
    bonus.setSize(side, side);
    bonus.setPosition(image().bounds().center() - Point{side, side} / 2);
    Globals::animationClock().tween(bonus, EFFECT_SECONDS).y(bonus.y() - BONUS_RISE);
}

} // namespace qm
