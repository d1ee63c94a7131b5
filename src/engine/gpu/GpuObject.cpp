/*
 * Creates and deletes OpenGL objects through a table indexed by kind, and keeps the context's
 * count of texture memory in step. The weak pointer to the context's token decides whether the id
 * still means anything.
 */
#include "engine/gpu/GpuObject.h"

#include "engine/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace qm {

namespace {

struct Functions {
    void (*generate)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

/// In the order of `GpuObject::Kind`.
const Functions FUNCTIONS[] = {
    {glGenTextures, glDeleteTextures},
    {glGenSamplers, glDeleteSamplers},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

} // namespace

unsigned GpuObject::create(GpuContext& context) {
    release();
    // A lazy host has no context until this call, so it precedes the generating function.
    context.open();
    FUNCTIONS[static_cast<int>(_kind)].generate(1, &_id);
    _context = context._incarnation;
    return _id;
}

void GpuObject::release() {
    // This needs the link to the context, so it comes before the reset.
    setTextureBytes(0);
    // After a loss the id is only forgotten, as the same number may name something else in a new
    // context.
    if (exists()) {
        FUNCTIONS[static_cast<int>(_kind)].remove(1, &_id);
    }
    _id = 0;
    _context.reset();
}

void GpuObject::setTextureBytes(std::size_t bytes) {
    if (const auto context = _context.lock()) {
        GpuStatistics& statistics = **context;
        // The old share is swapped for the new: of 100 bytes in total, going from 40 to 60 gives
        // 120.
        statistics.textureBytes = statistics.textureBytes - _textureBytes + bytes;
        statistics.peakTextureBytes = std::max(statistics.peakTextureBytes, statistics.textureBytes);
    }
    _textureBytes = bytes;
}

} // namespace qm
