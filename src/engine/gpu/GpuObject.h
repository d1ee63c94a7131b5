#pragma once

#include <cstddef>
#include <memory>

namespace qm {

class GpuContext;
struct GpuStatistics;

/// Owns one OpenGL object. It stops existing when its context is lost, which is its user's cue to make it again.
class GpuObject {
public:
    enum class Kind { TEXTURE, SAMPLER, BUFFER, VERTEX_ARRAY, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

    explicit GpuObject(Kind kind) : _kind(kind) {}
    ~GpuObject() { release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    bool exists() const { return !_context.expired(); }
    unsigned id() const { return _id; }

    /// Makes a new object in place of any earlier one, and returns its id.
    unsigned create(GpuContext& context);
    void release();
    /// Reports what the object takes of the texture memory.
    void setTextureBytes(std::size_t bytes);

private:
    Kind _kind;
    unsigned _id = 0;
    std::size_t _textureBytes = 0;
    std::weak_ptr<GpuStatistics*> _context;
};

} // namespace qm
