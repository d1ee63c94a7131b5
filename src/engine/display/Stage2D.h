#pragma once

#include "engine/animation/AnimationClock.h"
#include "engine/display/NativeStage.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchRouter.h"

namespace qm {

class StatisticsDisplay;

/// A 2D layer over the whole window: a stage with its animation clock. It does nothing until it is started.
///
/// A frame is the clock's tick, then `validateSignal`, then `advancedSignal`. Drawing is a separate step that a host
/// may leave out, so nothing but drawing may depend on it.
class Stage2D final : public Owner {
public:
    enum class Surface {
        OWN,    ///< The native stage advances and draws the layer, and gives it the touches.
        SHARED, ///< Whoever made the layer calls `advance` and `draw`, from the signals of the main one.
    };

    explicit Stage2D(NativeStage& nativeStage, Surface surface = Surface::OWN);
    ~Stage2D() override;

    NativeStage& nativeStage() const { return _nativeStage; }
    Stage& stage() const { return *_stage; }
    AnimationClock& animationClock() { return _animationClock; }

    /// The layer's place in the window, in pixels.
    Rectangle viewPort() const;
    /// The pixels to a point. Setting it resizes the stage.
    double contentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(double factor);

    /// On by default: a frame in which nothing on the stage has changed is not drawn.
    void setSkipUnchangedFrames(bool skip);
    /// Shows the frame rate, the draw calls and the texture memory at the top right.
    void showStatistics();

    /// A stopped layer neither advances nor takes touches.
    void start();
    void stop();
    /// Whether a touch at this position of the window, in pixels, would go to the sprite or to something in it.
    bool reaches(Point position, const Sprite& sprite) const;
    /// See `TouchRouter::capture`.
    void captureTouch(const DisplayObject& taker) { _touchRouter.capture(taker); }

    void advance(double seconds);
    void draw(Renderer& renderer);
    /// The stage alone, at the window's size in pixels.
    Bitmap drawToBitmap();

    /// After the clock's tick: the time for controls to apply their changes.
    Signal<> validateSignal;
    /// At the end of a frame, with its length in seconds: the time to advance what lies behind the layer.
    Signal<double> advancedSignal;
    /// The time to draw what lies behind the layer.
    Signal<Renderer&> beforeDrawSignal;

private:
    void onDispose() override;
    void updateStageSize();
    void drawStage(Renderer& renderer);
    void nativeStage_frameHandler(double seconds);
    void nativeStage_touchHandler(TouchPhase phase, Point position);

    NativeStage& _nativeStage;
    AnimationClock _animationClock;
    Owned<Stage> _stage;
    TouchRouter _touchRouter;
    std::unique_ptr<StatisticsDisplay> _statistics;
    double _contentScaleFactor = 1;
    bool _skipUnchangedFrames = true;
    bool _started = false;
    std::uint64_t _stageRevision = 0;
};

} // namespace qm
