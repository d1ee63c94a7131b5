#pragma once

#include "base/graphics/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/gpu/GpuContext.h"

namespace qm {

/// The keys that edit a text, as opposed to those that write one.
enum class EditKey { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER };

enum class StageQuality { LOW, MEDIUM, HIGH };

/// The app's window, measured in pixels. A host makes one, tells it what happens, and has it advance and draw; the
/// layers listen to it. No exception leaves it for the host. The window needs a depth buffer.
///
///     bool changed = false;
///     for (each frame that is due) { loop.runTimers(); changed |= stage.advanceFrame(); loop.endFrame(); }
///     if (changed) { stage.draw(); swapBuffers(); }
class NativeStage final {
public:
    /// The density is in pixels an inch. For `openLazily`, see `GpuContext`.
    NativeStage(int width, int height, double density, std::function<void()> openLazily = {});
    ~NativeStage();

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    double density() const { return _density; }
    /// False while the app is in the background.
    bool isActive() const { return _active; }

    /// What lies behind all layers.
    void setColor(Color color);
    /// Setting it, even to what it is, has the window drawn again.
    StageQuality quality() const { return _quality; }
    void setQuality(StageQuality quality);

    /// Holds what lies above all layers, in pixels: the logo and the launch image.
    Sprite& pictures() { return *_pictures; }
    /// While it is on, a host shows its keyboard if it has one.
    bool wantsText() const { return _wantsText; }
    void setWantsText(bool wantsText) { _wantsText = wantsText; }

    GpuContext& gpu() { return _gpu; }
    /// Has the next frame drawn even though nothing in it has changed.
    void requireRedraw() { _redrawRequired = true; }

    /// Runs a sixtieth of a second, without OpenGL. Returns whether the picture differs from the previous frame's.
    bool advanceFrame();
    /// Draws everything into the window, or into a framebuffer of the stage's size that stands in for it.
    void draw(unsigned framebuffer = 0);
    /// The same into a picture.
    Bitmap drawToBitmap();
    /// A picture of the window's size, with whatever the handler draws over the stage's colour.
    Bitmap drawToBitmap(const std::function<void(Renderer&)>& drawContent);

    // What a host reports. Positions are in pixels.
    void resize(int width, int height);
    void activate();
    void deactivate();
    void touch(TouchPhase phase, Point position);
    void pressBack();
    /// Positive notches roll away from the user.
    void turnWheel(Point position, double notches);
    /// Two fingers around this position are now so many times as far apart as before. Their touch has been cancelled.
    void pinch(Point position, double factor);
    void typeText(std::string_view text);
    void pressKey(EditKey key);
    /// The OpenGL context was lost, and a new one is current.
    void handleContextRecreated();

    Signal<> resizeSignal;
    Signal<> activateSignal;
    Signal<> deactivateSignal;
    Signal<TouchPhase, Point> touchSignal;
    Signal<> backKeySignal;
    Signal<Point, double> wheelSignal;
    Signal<Point, double> pinchSignal;
    Signal<std::string_view> textSignal;
    Signal<EditKey> editKeySignal;
    /// Carries the frame's length in seconds.
    Signal<double> frameSignal;
    Signal<Renderer&> drawSignal;

private:
    void drawFrame(unsigned framebuffer, const std::function<void(Renderer&)>& drawContent);
    void drawLayers(Renderer& renderer);

    int _width;
    int _height;
    double _density;
    Color _color = 0x000000;
    StageQuality _quality = StageQuality::HIGH;
    bool _active = true;
    bool _wantsText = false;
    bool _redrawRequired = true;
    GpuContext _gpu;
    std::unique_ptr<Renderer> _renderer;
    Owned<Sprite> _pictures;
    std::uint64_t _picturesRevision = 0;
};

} // namespace qm
