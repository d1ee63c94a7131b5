#pragma once

#include "base/lifetime/Owned.h"
#include "engine/assets/AssetManager.h"

/// Finds any loaded asset by its name, whichever manager holds it. The manager that was registered first wins.
/// A name that none of them knows gives an empty handle or null; no look-up logs or throws.
namespace qm::Assets {

// The names of the managers.
/// The preloader's and the app's own assets, for as long as the app runs.
constexpr std::string_view MAIN = "main";
/// Those of a mission or of the prize.
constexpr std::string_view CATCH_ITEM_GAME = "catchItemGame";
constexpr std::string_view RUNNER_GAME = "runnerGame";

/// Pixels to a point in the textures that this device loads: 1 or 2. NaN until start-up has chosen.
double scale();
void setScale(double scale);
/// The scale for a GPU that takes textures of this many pixels a side.
int scaleFor(int maxTextureSize);
/// Where the textures of a folder lie inside the assets directory: "app" gives "2x/app".
std::string scaledFolder(std::string_view folder);

/// Throws when the name is taken, and keeps the earlier manager.
void addManager(Owned<AssetManager> assetManager, std::string_view name);
/// Null when there is none of that name.
AssetManager* getManager(std::string_view name);
/// Hands the manager back, purged if `dispose` is set. Null when there is none of that name.
Owned<AssetManager> removeManager(std::string_view name, bool dispose = false);
/// Drops every manager and forgets the scale, when the app ends.
void reset();

Texture getTexture(std::string_view name);
/// The frames of an animation: every texture whose name begins with the prefix, manager by manager, in name order.
std::vector<Texture> getTextures(std::string_view prefix);
Sound getSound(std::string_view name);
const pugi::xml_document* getXML(std::string_view name);
const Value* getObject(std::string_view name);

} // namespace qm::Assets
