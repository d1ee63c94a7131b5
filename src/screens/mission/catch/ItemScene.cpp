/*
 * Looks after the single item of a 3D view: it swaps the mesh, fades it and projects its centre to
 * pixels for the listeners. The opacity is kept in the scene as well as in the node, so the fade
 * can run on the scene and a new node can take over the current value. A subclass shows an item
 * first and reports its position afterwards.
 */
#include "screens/mission/catch/ItemScene.h"

#include "base/files/FileUtils.h"
#include "base/log/Attempt.h"
#include "device/ISystem.h"
#include "engine/animation/AnimationClock.h"
#include "engine/scene3d/MeshLibrary.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "widgets/Colors.h"

namespace qm {

namespace {

constexpr double FIELD_OF_VIEW = 90; // Degrees.
/// Like the line round every picture, it sets an item off from whatever lies behind.
constexpr MeshNode::Outline INK_LINE{.width = 8, .color = Colors::INK};

SkyBox::Faces readSky() {
    const auto folder = Globals::device().system.directories().application / "assets/shared/sky";
    const auto read = [&folder](const char* file) { return FileUtils::readByteArrayFromFile(folder / file); };
    return {read("px.jpg"), read("nx.jpg"), read("py.jpg"), read("ny.jpg"), read("pz.jpg"), read("nz.jpg")};
}

} // namespace

ItemScene::ItemScene() {
    camera().setFieldOfView(FIELD_OF_VIEW);
}

void ItemScene::setBackgroundVisible(bool visible) {
    if (!visible) {
        removeSkyBox();
    } else if (!hasSkyBox()) {
        // The item can be caught against a black background too.
        attempt("Error loading the sky", [this] { showSkyBox(readSky()); });
    }
}

void ItemScene::setItemAlpha(double alpha) {
    _itemAlpha = alpha;
    if (_itemNode) {
        _itemNode->alpha = alpha;
    }
}

// Nothing sets the flag again, so an item shown later in the same scene stays still. The fade
// starts from the current opacity and calls `setItemAlpha()` on its way to 0.
void ItemScene::hideItem(double animationDuration) {
    _animationEnabled = false;
    Globals::animationClock()
        .tween(*this, animationDuration)
        .property(&ItemScene::itemAlpha, &ItemScene::setItemAlpha, 0);
}

void ItemScene::showItem(std::string_view meshName) {
    // The earlier item goes even if the new mesh turns out to be missing, and the scene is then
    // left without one.
    if (_itemNode) {
        _itemNode->dispose();
    }
    if (auto mesh = Globals::main().meshLibrary().getMesh(meshName)) {
        _itemNode = addMesh(std::move(mesh));
        _itemNode->alpha = _itemAlpha;
        _itemNode->outline = INK_LINE;
    } else {
        error("Mesh not loaded", meshName);
    }
}

// Call it only while there is an item, since the node is used without a check.
void ItemScene::reportItemPosition() {
    _itemPositionOnScreen = projectToPixels(_itemNode->position);
    itemPositionChangedSignal.dispatch();
}

} // namespace qm
