#pragma once

#include "engine/display/Image.h"

#include <vector>

namespace qm {

/// Shows textures in turn. It starts out playing in a loop, and moves only when it is advanced: add it to an animation
/// clock, or call `advanceTime`. It sends `Event::COMPLETE` each time its last frame has had its time.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);

    double fps() const { return _fps; }
    void setFps(double fps) { _fps = fps; }
    /// A clip that does not loop stops playing on its last frame.
    void setLoop(bool loop) { _loop = loop; }

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses on the first frame.
    void stop();

    void advanceTime(double seconds);

    /// Sent for every frame that playing reaches, even one passed within a tick. A handler may pause the clip there.
    Signal<int> frameReachedSignal;

private:
    void showFrame(int frame);

    std::vector<Texture> _frames;
    double _fps;
    int _currentFrame = 0;
    /// How far into the current frame the clip is, in frames.
    double _progress = 0;
    bool _loop = true;
    bool _playing = true;
};

} // namespace qm
