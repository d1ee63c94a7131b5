/*
 * Walks the display tree from the stage and records what shows of it, then tells whether a touch
 * would reach a recorded thing and writes the record out as a Value. lookAt carries matrix, clip
 * and alpha down the tree and lets note store the texts and pictures it meets. findScreens makes a
 * walk of its own, into active screens only, and the meshes come from the 3D view. The recorded
 * object pointers are what isWithinReach later compares with the stage's hit test.
 */
#include "hosts/common/Sight.h"

#include "app/App.h"
#include "base/math/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Stage2D.h"
#include "engine/scene3d/View3D.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/navigation/ScreenNavigatorBase.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qm {

namespace {

/// What an object inherits from its parents.
struct Surroundings {
    Matrix matrix;
    Rectangle clip;
    double alpha = 1;
};

void note(std::vector<Sight::Thing>& things, std::string name, DisplayObject& object, const Surroundings& within) {
    // The centre is that of the whole bounds, the area only the part inside the clip. Bounds from
    // 0 to 100 clipped at 40 give a centre of 50, though the area's own centre is 20.
    const Rectangle bounds = within.matrix.transformBounds(object.localBounds());
    if (const Rectangle area = bounds.intersection(within.clip); !area.empty() && !name.empty()) {
        // A quarter turn, with c = -1 and d = 0, gives atan2(1, 0), which is half of pi.
        const double rotation = std::atan2(-within.matrix.c, within.matrix.d);
        things.push_back({std::move(name), bounds.center(), rotation, area, within.alpha, &object});
    }
}

// The surroundings are passed by value, so what one child changes never reaches its siblings.
void lookAt(DisplayObject& object, Surroundings within, Sight& sight) {
    within.matrix = object.transform().then(within.matrix);
    within.alpha *= object.visible() ? object.alpha() : 0;
    // An invisible object has alpha 0, which ends the walk for its whole branch. The negated test
    // also stops at NaN.
    if (!(within.alpha > 0)) {
        return;
    }
    if (const auto* text = dynamic_cast<const TextRenderer*>(&object)) {
        note(sight.texts, text->plainText(), object, within);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        note(sight.pictures, image->texture().name(), object, within);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        if (sprite->clipRect()) {
            within.clip = within.clip.intersection(within.matrix.transformBounds(*sprite->clipRect()));
        }
        for (const auto& child : sprite->children()) {
            lookAt(*child, within, sight);
        }
    }
}

/// Passes over a screen that is leaving, and with it the navigators inside it.
void findScreens(const DisplayObject& object, Sight& sight) {
    if (const auto* navigator = dynamic_cast<const ScreenNavigatorBase*>(&object)) {
        // One moving navigator is enough, and a later one at rest does not clear the flag.
        sight.inTransition |= navigator->isTransitionActive();
        if (const Screen* screen = navigator->activeScreen()) {
            sight.screens.push_back(navigator->activeScreenID());
            findScreens(*screen, sight);
        }
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            findScreens(*child, sight);
        }
    }
}

std::vector<Sight::Mesh> meshesOf(const View3D* view) {
    std::vector<Sight::Mesh> meshes;
    if (view) {
        view->forEachNode([&](const MeshNode& node) {
            const glm::dvec3 pixels = view->projectToPixels(node.position);
            // The projection is in pixels, while the other places are in points.
            const Point center = Point{pixels.x, pixels.y} / Globals::stage2D().contentScaleFactor();
            meshes.push_back({node.mesh().name(), center, pixels.z});
        });
    }
    return meshes;
}

/// The child indices that lead from the stage to an object. Comparing two gives the order of drawing.
std::vector<int> pathTo(const DisplayObject& object) {
    // The stage has no parent, so its path is empty and sorts before every other.
    if (!object.parent()) {
        return {};
    }
    std::vector<int> path = pathTo(*object.parent());
    path.push_back(object.parent()->childIndex(object));
    return path;
}

/// Without the noise in the last digits.
Value rounded(double number, double precision = 100) {
    // With precision 100, 12.3456 becomes 1235 / 100 = 12.35. A whole result such as 12.001, kept
    // as 12, is stored as an integer.
    const double kept = roundHalfUp(number * precision) / precision;
    return kept == toInt32(kept) ? Value(toInt32(kept)) : Value(kept);
}

Value placed(const char* key, const std::string& name, Point center) {
    return {{key, name}, {"x", rounded(center.x)}, {"y", rounded(center.y)}};
}

} // namespace

Sight Sight::of(App& app) {
    Sight sight;
    // Without an injector the sight stays empty, and the globals are not touched.
    if (app.injector()) {
        Stage& stage = Globals::stage2D().stage();
        sight.stageSize = stage.localBounds().size();
        lookAt(stage, {{}, stage.localBounds()}, sight);
        sight.meshes = meshesOf(Globals::main().scene3D());
        findScreens(stage, sight);
    }
    return sight;
}

bool Sight::isWithinReach(const Thing& thing) {
    // Tests the middle of the visible part, since the thing's own centre may be clipped away.
    // Paths compare index by index: for a thing at {0, 1, 2}, a hit on its ancestor {0, 1} counts
    // as reached, but one on {0, 3} is drawn later and covers it.
    const DisplayObject* touched = thing.object->stage()->hitTest(thing.area.center());
    // A button's label lets touches through to the skin behind it, and its icon may lie over its skin.
    return touched && (pathTo(*touched) <= pathTo(*thing.object) || touched->parent() == thing.object->parent());
}

Value Sight::toValue() const {
    // Steps of 0.01 radians would be more than half a degree, too coarse for a rotation.
    constexpr double ANGLE_PRECISION = 10'000;
    Value value = {{"screens", screens},
                   {"stage", {rounded(stageSize.x), rounded(stageSize.y)}},
                   {"texts", Value::array()},
                   {"pictures", Value::array()},
                   {"meshes", Value::array()}};
    for (const Thing& text : texts) {
        value["texts"].push_back(placed("text", text.name, text.center));
    }
    for (const Thing& picture : pictures) {
        value["pictures"].push_back(placed("name", picture.name, picture.center));
        value["pictures"].back()["rotation"] = rounded(picture.rotation, ANGLE_PRECISION);
    }
    for (const Mesh& mesh : meshes) {
        value["meshes"].push_back(placed("name", mesh.name, mesh.center));
        value["meshes"].back()["depth"] = rounded(mesh.depth);
    }
    return value;
}

} // namespace qm
