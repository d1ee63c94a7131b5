#pragma once

#include "base/geometry/Rectangle.h"
#include "base/value/Value.h"

#include <string>
#include <vector>

namespace qm {

class App;
class DisplayObject;

/// What a visitor sees of the app at one moment, for whatever plays it without eyes. Places are in points.
struct Sight {
    /// A text or a picture of which something shows on the stage.
    struct Thing {
        /// A text's words without their HTML; a picture's texture name.
        std::string name;
        Point center;
        /// Radians, clockwise.
        double rotation = 0;
        /// What shows of it.
        Rectangle area;
        /// Its own times its ancestors'.
        double alpha = 1;
        /// Valid until the next frame.
        DisplayObject* object = nullptr;
    };

    /// A mesh of the 3D view, on the screen or not.
    struct Mesh {
        std::string name;
        Point center;
        /// Along the line of sight; negative behind the camera.
        double depth = 0;
    };

    static Sight of(App& app);

    /// Whether a finger put on the thing would get to it, rather than to something that lies over it.
    static bool isWithinReach(const Thing& thing);

    Value toValue() const;

    /// The active screen of each navigator, outermost first.
    std::vector<std::string> screens;
    /// Whether a navigator is on its way from one screen to another.
    bool inTransition = false;
    Point stageSize;
    /// From back to front.
    std::vector<Thing> texts;
    std::vector<Thing> pictures;
    std::vector<Mesh> meshes;
};

} // namespace qm
