#pragma once

#include "engine/display/Sprite.h"
#include "support/Journey.h"
#include "widgets/TextureName.h"

namespace qm {

/// A tester's phone: the debug build, on its home screen.
class DebugJourney : public Journey {
protected:
    void SetUp() override { launchToHome({.debug = true}); }

    void openTool(std::string_view entry, std::string_view screen) {
        openMenu();
        phone.tap(entry);
        phone.waitForScreen(screen);
    }

    /// The display object of this class in which some text is to be seen. Throws when there is none.
    template <class T>
    T& shown() {
        for (const Sight::Thing& text : phone.sight().texts) {
            for (DisplayObject* object = text.object; object; object = object->parent()) {
                if (auto* found = dynamic_cast<T*>(object)) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("No such object shows a text");
    }
};

} // namespace qm
