#pragma once

#include "hosts/web/Page.h"

namespace qm {

class NativeStage;

/// The page's canvas, with its WebGL 2 context.
class WebScreen final : public Owner {
public:
    /// Throws when the browser has no WebGL 2.
    explicit WebScreen(Page& page);

    /// In the device's own pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    /// Pixels an inch.
    double density() const { return _density; }
    int maxTextureSize() const { return _maxTextureSize; }

    /// From now on the stage is told of touches, the back action, the page's size and visibility, and the context.
    void connect(NativeStage& stage);
    /// False between the loss of the context and its return.
    bool canDraw() const { return _canDraw; }

private:
    void fit();

    Page& _page;
    int _width = 0;
    int _height = 0;
    double _density = 0;
    int _maxTextureSize = 0;
    bool _canDraw = true;
};

} // namespace qm
