#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace qm {

struct GpuStatistics {
    long long framesDrawn = 0;
    int drawCalls = 0; ///< In the frame drawn last.
    std::size_t textureBytes = 0;
    std::size_t peakTextureBytes = 0;
};

/// Stands for the host's OpenGL context. It counts the work done, and lets every `GpuObject` know when the context
/// that held it is gone. Like OpenGL's own, one context at a time is the current one.
class GpuContext {
public:
    /// A host that passes `open` is lazy: OpenGL is left alone, and nothing is uploaded ahead of time, until a picture
    /// is drawn. `open` runs once before that, and must make a context current.
    explicit GpuContext(std::function<void()> open = {});
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    /// Null while no app runs.
    static GpuContext* current();

    bool isLazy() const { return _lazy; }
    /// Comes before any call to OpenGL.
    void open();
    /// Forgets all that the lost context held. Each thing is made again when it is next used.
    void handleLoss();

    const GpuStatistics& statistics() const { return _statistics; }
    void countFrame();
    void countDrawCall() { ++_statistics.drawCalls; }

private:
    friend class GpuObject;

    bool _lazy;
    std::function<void()> _open;
    GpuStatistics _statistics;
    /// Replaced at each loss. Objects watch it weakly.
    std::shared_ptr<GpuStatistics*> _incarnation;
};

} // namespace qm
