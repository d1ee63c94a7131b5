/*
 * Holds the asset managers in a list, in order of registration, and answers look-ups from it.
 * Single assets come from the first manager that has one, while getTextures() gathers from each in
 * turn. addManager() takes ownership and removeManager() gives it back. The list and the scale are
 * shared by the whole process until reset() clears them.
 */
#include "services/assets/Assets.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"

#include <algorithm>
#include <stdexcept>

namespace qm::Assets {

namespace {

struct Registration {
    std::string name;
    Owned<AssetManager> manager;
};

std::vector<Registration> registrations;
// NaN is unequal even to itself, so test for it with std::isnan. Set the scale before calling
// scaledFolder(), which writes it into the path.
double chosenScale = NOT_A_NUMBER;

auto findRegistration(std::string_view name) {
    return std::find_if(registrations.begin(), registrations.end(),
                        [name](const Registration& registration) { return registration.name == name; });
}

// The member pointer chooses the kind of look-up. Its result must convert to bool, with false
// meaning not found.
template <class Asset>
Asset findFirst(Asset (AssetManager::*lookUp)(std::string_view) const, std::string_view name) {
    for (const Registration& registration : registrations) {
        if (Asset asset = std::invoke(lookUp, registration.manager, name)) {
            return asset;
        }
    }
    return {};
}

} // namespace

double scale() {
    return chosenScale;
}

void setScale(double scale) {
    chosenScale = scale;
}

int scaleFor(int maxTextureSize) {
    constexpr int LONGEST_ATLAS_SIDE_AT_SCALE_1 = 2048;
    // A limit of exactly 2048 still gives 1, and 4096 gives 2.
    return maxTextureSize > LONGEST_ATLAS_SIDE_AT_SCALE_1 ? 2 : 1;
}

std::string scaledFolder(std::string_view folder) {
    return toText(chosenScale) + "x/" + toText(folder);
}

void addManager(Owned<AssetManager> assetManager, std::string_view name) {
    // Unique names let findRegistration() stop at its first match.
    if (getManager(name)) {
        throw std::logic_error("AssetManager with name '" + toText(name) + "' already exist and will not be added");
    }
    registrations.push_back({std::string(name), std::move(assetManager)});
}

AssetManager* getManager(std::string_view name) {
    const auto found = findRegistration(name);
    // The list remains the owner, so the pointer must not be used once the manager has been
    // removed and destroyed.
    return found == registrations.end() ? nullptr : found->manager.get();
}

Owned<AssetManager> removeManager(std::string_view name, bool dispose) {
    const auto found = findRegistration(name);
    if (found == registrations.end()) {
        return nullptr;
    }
    // Moved out first, because erasing the registration would destroy the manager with it.
    Owned<AssetManager> manager = std::move(found->manager);
    // reset() passes a view of the registration's own name, so `name` must not be read after this.
    registrations.erase(found);
    if (dispose) {
        manager->purge();
    }
    return manager;
}

void reset() {
    while (!registrations.empty()) {
        // Removes the newest first. The returned owner is discarded, which destroys the purged
        // manager at once.
        removeManager(registrations.back().name, true);
    }
    chosenScale = NOT_A_NUMBER;
}

Texture getTexture(std::string_view name) {
    return findFirst(&AssetManager::getTexture, name);
}

std::vector<Texture> getTextures(std::string_view prefix) {
    std::vector<Texture> textures;
    for (const Registration& registration : registrations) {
        const std::vector<Texture> found = registration.manager->getTextures(prefix);
        textures.insert(textures.end(), found.begin(), found.end());
    }
    return textures;
}

Sound getSound(std::string_view name) {
    return findFirst(&AssetManager::getSound, name);
}

const pugi::xml_document* getXML(std::string_view name) {
    return findFirst(&AssetManager::getXML, name);
}

const Value* getObject(std::string_view name) {
    return findFirst(&AssetManager::getObject, name);
}

} // namespace qm::Assets
