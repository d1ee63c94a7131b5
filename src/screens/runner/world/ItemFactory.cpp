/*
 * Turns the data of a placed item into a physics body with its own shapes, filter and callback
 * types, plus a view in front of the hero and one behind him, and later puts the parts back into
 * pools. A BodyUserData record hangs on the body and leads from it to the item and the views.
 * Taking apart has two halves, views and body. Releasing the body gives the record away, so
 * whoever finds the views through the record must do that first. The shape pools belong to the
 * factory, while the others are shared instances.
 */
#include "screens/runner/world/ItemFactory.h"

#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/views/LevelTexture.h"
#include "screens/runner/views/pools/CollectibleItemBonusPool.h"
#include "screens/runner/views/pools/CollectibleViewPool.h"
#include "screens/runner/views/pools/ImagePool.h"
#include "screens/runner/views/pools/ItemImagePool.h"
#include "screens/runner/views/pools/SpritePool.h"
#include "screens/runner/world/CbTypes.h"
#include "screens/runner/world/CollisionGroup.h"
#include "screens/runner/world/pools/BodyUserDataPool.h"

#include <fmt/format.h>

namespace qm {

namespace {

constexpr double DYNAMIC_ITEM_MASS = 0.1;

// Whatever is neither dynamic nor kinetic becomes static.
BodyType bodyTypeOf(const RunnerGameItemVO& item) {
    return item.bodyType == RunnerGameItemVO::BODY_DYNAMIC   ? BodyType::DYNAMIC
           : item.bodyType == RunnerGameItemVO::BODY_KINETIC ? BodyType::KINEMATIC
                                                             : BodyType::STATIC;
}

/// A collectible that has an icon and a glow, in place of plain pictures.
bool isTypedCollectible(const RunnerGameItemVO& item) {
    return item.itemType == RunnerGameItemType::COLLECTIBLE && item.collectibleType != CollectibleType::NONE;
}

bool isPlatform(const RunnerGameItemVO& item) {
    return item.itemType == RunnerGameItemType::PLATFORM || item.itemType == RunnerGameItemType::ONE_WAY_PLATFORM;
}

// The order of the tests matters: an item without a type gets the default groups, then come
// platforms and obstacles, and what is left is treated as a collectible.
InteractionFilter filterOf(const RunnerGameItemVO& item) {
    using namespace CollisionGroup;
    if (!item.itemType) {
        return {.collisionGroup = DEFAULT, .sensorGroup = DEFAULT};
    }
    if (isPlatform(item)) {
        return {.collisionGroup = LEVEL, .sensorGroup = LEVEL, .sensorMask = ITEMS};
    }
    if (item.itemType == RunnerGameItemType::OBSTACLE) {
        // Taking PLAYER out of the collision mask lets the hero run through an obstacle, while the
        // sensor mask still reports the touch, so that he stumbles and is not stopped.
        return {.collisionGroup = ITEMS, .collisionMask = ~PLAYER, .sensorGroup = ITEMS, .sensorMask = PLAYER};
    }
    // A static collectible with an icon also has LEVEL in its sensor mask; one that can move
    // senses the player alone.
    const bool floats = isTypedCollectible(item) && bodyTypeOf(item) == BodyType::STATIC;
    return {.collisionGroup = ITEMS, .sensorGroup = ITEMS, .sensorMask = floats ? LEVEL | PLAYER : PLAYER};
}

/// Null when there are no pictures. One whose texture is not loaded is left out.
Sprite* addPictures(Sprite& layer, std::span<const TextureInfoVO> pictures) {
    if (pictures.empty()) {
        return nullptr;
    }
    // If no texture is loaded the sprite stays empty, but it is still returned and has to be
    // released like a filled one.
    Sprite& view = layer.addChild(SpritePool::instance().get());
    for (const TextureInfoVO& picture : pictures) {
        if (const Texture texture = levelTexture(picture.name)) {
            Image& image = view.addChild(ImagePool::instance().get(texture));
            image.setPosition(picture.bounds.topLeft());
            image.setSize(picture.bounds.width, picture.bounds.height);
        }
    }
    return &view;
}

} // namespace

// The body gets the item's coordinates within its pattern; LevelStream shifts it to its place in
// the level.
std::unique_ptr<Body> ItemFactory::buildPhysicsBody(const RunnerGameItemVO& item) {
    auto body = std::make_unique<Body>(bodyTypeOf(item), Point{item.x, item.y});
    body->setMass(DYNAMIC_ITEM_MASS);
    body->setAllowRotation(item.itemType != RunnerGameItemType::COLLECTIBLE);
    // An item without a type gets no callback type, so the listener for ITEM in RunnerGame does
    // not hear of it.
    if (item.itemType) {
        body->addCbType(isPlatform(item) ? CbTypes::PLATFORM : CbTypes::ITEM);
    }
    // Added on top of PLATFORM, so a one-way platform carries both types.
    if (item.itemType == RunnerGameItemType::ONE_WAY_PLATFORM) {
        body->addCbType(CbTypes::ONE_WAY_PLATFORM);
    }

    for (const auto& prototype : item.shapes) {
        // The filter and the sensor flag are written to a copy from the pool, which leaves the
        // item's prototype untouched for the next body built from it.
        std::shared_ptr<BodyShape> shape = copyOf(*prototype);
        shape->filter = filterOf(item);
        shape->sensor = item.itemType.has_value();
        body->attach(std::move(shape));
    }

    std::unique_ptr<BodyUserData> record = BodyUserDataPool::instance().get();
    // The record merely points to the item, which must therefore outlive the body.
    record->data = &item;
    buildViews(*record);
    body->userData = std::move(record);
    return body;
}

// Shapes and record go back to their pools, and the body itself is destroyed on return. It must
// carry a BodyUserData, because the cast below does not check.
void ItemFactory::releaseBody(std::unique_ptr<Body> body) {
    for (const auto& shape : body->shapes()) {
        if (auto circle = std::dynamic_pointer_cast<Circle>(shape)) {
            _circlePool.put(std::move(circle));
        } else {
            // Shapes are circles or polygons and nothing else; a third kind would need its own
            // branch here and in copyOf.
            _polygonPool.put(std::static_pointer_cast<Polygon>(shape));
        }
    }
    BodyUserDataPool::instance().put(
        std::unique_ptr<BodyUserData>(static_cast<BodyUserData*>(body->userData.release())));
}

// A collectible view knows its own way back. Any other view must be a sprite from addPictures: its
// children are cast to Image unchecked, and it must still have a parent to be detached from.
void ItemFactory::releaseDisplayObject(Sprite& view) {
    if (auto* collectible = dynamic_cast<CollectibleView*>(&view)) {
        return collectible->release();
    }
    while (view.numChildren() > 0) {
        ImagePool::instance().put(view.detachChild(static_cast<Image&>(*view.children().back())));
    }
    SpritePool::instance().put(view.parent()->detachChild(view));
}

void ItemFactory::playPickup(const BodyUserData& record) {
    record.forEachView([this](Sprite& view) {
        if (auto* effect = dynamic_cast<IWithDestroyEffect*>(&view)) {
            // Adding the view anew puts it at the end of the front layer, and takes a view from
            // the back layer there too.
            _frontContainer.addChild(view.detach());
            effect->playDestroyEffect();
        } else {
            releaseDisplayObject(view);
        }
    });
}

std::string ItemFactory::getPoolStats() const {
    return fmt::format("BodyData: {}, circle: {}, polygon: {}, ItemImage: {}, Image: {}, Sprite: {}, Item: {}, "
                       "ItemBonus: {}, ItemHighlight: {}",
                       BodyUserDataPool::instance().length(), _circlePool.length(), _polygonPool.length(),
                       ItemImagePool::instance().length(), ImagePool::instance().length(),
                       SpritePool::instance().length(), CollectibleItemPool::instance().length(),
                       CollectibleItemBonusPool::instance().length(),
                       CollectibleItemHighlightPool::instance().length());
}

// This clears the shared pools as well, not just the two that belong to this factory.
void ItemFactory::emptyPools() {
    _circlePool.removeAll();
    _polygonPool.removeAll();
    BodyUserDataPool::instance().removeAll();
    ItemImagePool::instance().removeAll();
    ImagePool::instance().removeAll();
    SpritePool::instance().removeAll();
    CollectibleItemPool::instance().removeAll();
    CollectibleItemBonusPool::instance().removeAll();
    CollectibleItemHighlightPool::instance().removeAll();
}

std::shared_ptr<BodyShape> ItemFactory::copyOf(const BodyShape& prototype) {
    if (const auto* circle = dynamic_cast<const Circle*>(&prototype)) {
        return _circlePool.get(*circle);
    }
    return _polygonPool.get(static_cast<const Polygon&>(prototype));
}

void ItemFactory::buildViews(BodyUserData& record) {
    const RunnerGameItemVO& item = *record.data;
    if (isTypedCollectible(item)) {
        record.displayFront = &_frontContainer.addChild(CollectibleItemPool::instance().get(item));
        record.displayBack = &_backContainer.addChild(CollectibleItemHighlightPool::instance().get(item));
    } else {
        record.displayFront = addPictures(_frontContainer, item.frontTextures);
        record.displayBack = addPictures(_backContainer, item.backTextures);
    }
    // Bodies are built well before they are due, so their views stay hidden until
    // LevelStream::enter places and shows them.
    record.forEachView([](Sprite& view) { view.setVisible(false); });
}

} // namespace qm
