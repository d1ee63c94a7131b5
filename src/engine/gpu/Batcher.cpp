/*
 * Collects textured quads and draws as many as it can with one call. add() drops what the clip
 * hides, flushes if the quad cannot or should not join the batch, and writes four vertices that
 * carry their own texture unit and colour matrix index. flush() then picks a shader program, binds
 * the textures, sets blending and scissor, and draws. Bindings, matrices and scissor belong to the
 * batch from begin() to flush(), and the last quads wait until flush() is called from outside.
 */
#include "engine/gpu/Batcher.h"

#include "engine/gpu/GpuContext.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace qm {

namespace {

// The definitions put in front decide which branches are compiled, so a batch without effects
// carries no matrix to its fragments. The attribute locations must agree with createBuffers().
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec2 field;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style; // texture unit, colour matrix, whether it covers what is behind
uniform vec2 pixelToClip;
out vec4 vUvAndStyle;
out vec4 vColor;
#if EFFECTS
uniform mat3x4 colorMatrices[MAX_COLOR_MATRICES];
out mat3x4 vColorMatrix;
out vec2 vField;
#endif
void main() {
    gl_Position = vec4(positionAndUv.xy * pixelToClip + vec2(-1.0, 1.0), 0.0, 1.0);
    vUvAndStyle = vec4(positionAndUv.zw, style.xz);
    vColor = color;
#if EFFECTS
    vColorMatrix = colorMatrices[int(style.y)];
    vField = field;
#endif
})";

// An array of samplers may only be indexed by a constant, hence the chain of tests.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D textures[UNITS];
in vec4 vUvAndStyle;
in vec4 vColor;
#if EFFECTS
in mat3x4 vColorMatrix;
in vec2 vField;
#endif
out vec4 result;
#define READ(unit) textureLod(textures[unit], vUvAndStyle.xy, 0.0)
#define TRY(unit) if (vUvAndStyle.z > float(unit) - 0.5) return READ(unit);
vec4 readTexel() {
#if UNITS > 4
    TRY(7) TRY(6) TRY(5) TRY(4)
#endif
#if UNITS > 2
    TRY(3) TRY(2)
#endif
#if UNITS > 1
    TRY(1)
#endif
    return READ(0);
}
void main() {
    vec4 texel = readTexel();
#if EFFECTS
    float median = max(min(texel.r, texel.g), min(max(texel.r, texel.g), texel.b));
    float coverage = clamp((median - vField.x) * vField.y + 0.5, 0.0, 1.0);
    result = (vField.y > 0.0 ? vec4(coverage) : texel) * vColor;
    result.rgb = clamp(result * vColorMatrix, 0.0, result.a);
#else
    result = texel * vColor;
#endif
    result.a *= vUvAndStyle.w;
})";

constexpr int VERTICES_PER_QUAD = 4;
// The corners run top left, top right, bottom left, bottom right. The two triangles share the
// diagonal from 1 to 2.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

/// A weak GPU pays for every texture and effect of a batch at each of its pixels. Past this share of the surface, one
/// more draw call is cheaper than sharing a batch.
constexpr double LARGE_AREA = 0.25;

// Corners may be turned or mirrored, so both extremes are searched for.
Rectangle boundsOf(const Batcher::Corners& corners) {
    Point low = corners[0];
    Point high = low;
    for (const Point& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool encloses(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// A positive sharpness makes the shader take coverage from the median of the texel's channels
// instead of its colour.
bool hasEffects(const Batcher::Material& material) {
    return material.sharpness > 0 || material.colorMatrix;
}

// Clamps and rounds: 0.5 becomes 128. NaN fails the comparison and becomes 0.
std::uint8_t toByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * 255 + 0.5F) : 0;
}

template <class T>
bool holds(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// The item's index, after appending it if it is new.
template <class T>
std::uint8_t slotOf(std::vector<T>& items, const T& item) {
    // The vector must have room for a new item within its limit; accepts() sees to that before a
    // quad joins.
    const auto index = static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
    if (index == items.size()) {
        items.push_back(item);
    }
    return static_cast<std::uint8_t>(index);
}

// Filtering lies in the sampler and not in the texture, so one batch can show the same texture
// both smooth and crisp, as two bindings.
void createSampler(GpuContext& context, GpuObject& sampler, GLint filter) {
    const GLuint id = sampler.create(context);
    glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::string definitions(int units, bool effects, int colorMatrices) {
    // The :d writes the bool as 1 or 0, which #if can test.
    return fmt::format("#define UNITS {}\n#define EFFECTS {:d}\n#define MAX_COLOR_MATRICES {}\n", units, effects,
                       colorMatrices);
}

} // namespace

Batcher::Program::Program(int units, bool effects)
    : shader(definitions(units, effects, MAX_COLOR_MATRICES) + VERTEX_SHADER,
             definitions(units, effects, MAX_COLOR_MATRICES) + FRAGMENT_SHADER) {}

Batcher::Batcher(GpuContext& context) : _context(context) {}

void Batcher::setSurfaceSize(int width, int height) {
    _width = width;
    _height = height;
}

void Batcher::add(const Corners& corners, const Rectangle& uv, const Material& material, const Rectangle& clip) {
    const Rectangle bounds = boundsOf(corners);
    const Rectangle shown = bounds.intersection(clip);
    // Written as a negation so that a NaN size is dropped too.
    if (!(shown.width > 0 && shown.height > 0)) {
        return;
    }

    // accepts() guards correctness, wastesFillRate() only speed. Both judge the batch as it
    // stands, so they must run before the quad changes it.
    if (!_vertices.empty() && (!accepts(material, bounds, clip) || wastesFillRate(material, shown))) {
        flush();
    }
    if (_vertices.empty()) {
        begin(material, clip);
    }
    _hasEffects |= hasEffects(material);
    // Overlapping quads count more than once, as the GPU shades them more than once.
    _pixelsCovered += shown.width * shown.height;

    const Rgba& color = material.color;
    Vertex vertex{};
    vertex.edge = material.edge;
    vertex.sharpness = material.sharpness;
    // Colours are premultiplied here: red 1 at alpha 0.5 is stored as 128, with alpha 128.
    vertex.color = {toByte(color.red * color.alpha), toByte(color.green * color.alpha),
                    toByte(color.blue * color.alpha), toByte(color.alpha)};
    vertex.unit = slotOf(_bindings, {material.texture, material.smoothing});
    // Slot 0 holds the default matrix that begin() puts there.
    vertex.colorMatrix = material.colorMatrix ? slotOf(_colorMatrices, *material.colorMatrix) : 0;
    // With premultiplied alpha, a colour that covers nothing is simply added.
    vertex.covers = material.blendMode != BlendMode::ADD;
    for (int corner = 0; corner < VERTICES_PER_QUAD; ++corner) {
        vertex.x = static_cast<float>(corners[corner].x);
        vertex.y = static_cast<float>(corners[corner].y);
        vertex.u = static_cast<float>(corner % 2 == 0 ? uv.x : uv.right());
        vertex.v = static_cast<float>(corner < 2 ? uv.y : uv.bottom());
        _vertices.push_back(vertex);
    }
}

// Only MULTIPLY needs a blend function of its own; ADD differs merely in its vertices and can
// share a batch. Different clips are no obstacle if both enclose the quad, since neither then cuts
// it. A full list of textures or matrices still takes a quad that reuses an entry.
bool Batcher::accepts(const Material& material, const Rectangle& bounds, const Rectangle& clip) const {
    return _vertices.size() < MAX_QUADS * VERTICES_PER_QUAD &&
           _multiplies == (material.blendMode == BlendMode::MULTIPLY) &&
           (clip == _scissor || (encloses(clip, bounds) && encloses(_scissor, bounds))) &&
           (_bindings.size() < MAX_TEXTURES || holds(_bindings, {material.texture, material.smoothing})) &&
           (_colorMatrices.size() < MAX_COLOR_MATRICES || !material.colorMatrix ||
            holds(_colorMatrices, *material.colorMatrix));
}

bool Batcher::wastesFillRate(const Material& material, const Rectangle& bounds) const {
    // On a surface of 1920 x 1080 this is 518400 pixels.
    const double large = LARGE_AREA * _width * _height;
    const bool bringsTexture = !holds(_bindings, {material.texture, material.smoothing});
    // The cost runs both ways. The quad may make the pixels already gathered dearer, by a new
    // texture or the first effect, or the batch may make the quad's own pixels dearer. Either
    // splits the batch only when the area that suffers is large.
    const bool burdensBatch = bringsTexture || (hasEffects(material) && !_hasEffects);
    const bool isBurdened = bringsTexture || _bindings.size() > 1 || (_hasEffects && !hasEffects(material));
    return (burdensBatch && _pixelsCovered > large) || (isBurdened && bounds.width * bounds.height > large);
}

void Batcher::begin(const Material& material, const Rectangle& clip) {
    _bindings.clear();
    // The first slot is taken in every batch, for quads without a matrix.
    _colorMatrices.assign(1, ColorMatrix{});
    _hasEffects = false;
    _multiplies = material.blendMode == BlendMode::MULTIPLY;
    _scissor = clip;
    _pixelsCovered = 0;
}

void Batcher::flush() {
    if (_vertices.empty()) {
        return;
    }
    if (!_vertexArray.exists()) {
        createBuffers();
    }
    useProgram();
    applyState();

    glBindVertexArray(_vertexArray.id());
    // A vertex array does not record this binding, so it must be made again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    // Three quads have 12 vertices and 18 indices.
    const auto indexCount = static_cast<GLsizei>(_vertices.size() / VERTICES_PER_QUAD * QUAD_INDICES.size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    _context.countDrawCall();
    // Left on, the scissor would also cut a later glClear.
    glDisable(GL_SCISSOR_TEST);
    // An empty list is the sign that no batch is under way, and makes the next add() call begin().
    _vertices.clear();
}

void Batcher::createBuffers() {
    // Bound first, because it records the index buffer and the attributes set below.
    glBindVertexArray(_vertexArray.create(_context));

    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MAX_QUADS; ++quad) {
        for (const GLushort corner : QUAD_INDICES) {
            // The second quad gives 4, 5, 6, 5, 7, 6. Indices of 16 bits reach 16384 quads at
            // most.
            indices.push_back(static_cast<GLushort>(quad * VERTICES_PER_QUAD + corner));
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.create(_context));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    // Must be bound before the attributes are described, as each pointer refers to the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.create(_context));
    const auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalised, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, edge));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    // Not normalised, unlike the colour: the shader needs the unit and matrix index as whole
    // numbers.
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, unit));

    createSampler(_context, _smoothSampler, GL_LINEAR);
    createSampler(_context, _crispSampler, GL_NEAREST);
}

void Batcher::useProgram() {
    // Rounding up to a power of two keeps the programs few: three textures use the program for
    // four.
    int units = 1;
    while (units < static_cast<int>(_bindings.size())) {
        units *= 2;
    }
    // The sign of the key tells the variants apart: -4 is four units with effects, 4 without. A
    // program is constructed only when its key is new.
    Program& program = _programs.try_emplace(_hasEffects ? -units : units, units, _hasEffects).first->second;
    if (program.shader.use(_context)) {
        program.pixelToClip = program.shader.uniform("pixelToClip");
        program.colorMatrices = program.shader.uniform("colorMatrices");
        // Sampler numbers stay with the program, so they are set only when use() returns true.
        std::array<GLint, MAX_TEXTURES> numbers{};
        std::iota(numbers.begin(), numbers.end(), 0);
        glUniform1iv(program.shader.uniform("textures"), units, numbers.data());
    }
    // Pixels count down from the top, clip space up from the middle. With a height of 600, y = 0
    // becomes 1 and y = 600 becomes -1.
    glUniform2f(program.pixelToClip, 2.0F / static_cast<float>(_width), -2.0F / static_cast<float>(_height));
    if (_hasEffects) {
        // Each row is sent as a column of the mat3x4, which is why the shader multiplies with the
        // colour on the left.
        glUniformMatrix3x4fv(program.colorMatrices, static_cast<GLsizei>(_colorMatrices.size()), GL_FALSE,
                             _colorMatrices.front().rows.data());
    }

    // A spare unit gets a texture too: one left there earlier might be the very target that is being drawn into.
    for (int unit = units - 1; unit >= 0; --unit) {
        // With three bindings and four units, the last unit repeats the third binding. Counting
        // down leaves unit 0 active.
        const Binding& binding = _bindings[std::min<std::size_t>(unit, _bindings.size() - 1)];
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, binding.texture);
        glBindSampler(unit, (binding.smoothing ? _smoothSampler : _crispSampler).id());
    }
}

void Batcher::applyState() {
    glEnable(GL_BLEND);
    // The source is premultiplied, so its colour is added whole. MULTIPLY scales it by what is
    // behind instead; alpha is combined the same way in both.
    glBlendFuncSeparate(_multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL measures from the bottom: on a height of 600, a clip from y = 100 to 300 starts at
    // 300.
    glScissor(static_cast<GLint>(_scissor.x), _height - static_cast<GLint>(_scissor.bottom()),
              static_cast<GLsizei>(_scissor.width), static_cast<GLsizei>(_scissor.height));
}

} // namespace qm
