/*
 * Blurs a texture along one axis into the bound framebuffer, by a weighted mean of thirteen texels
 * per pixel. A full blur takes two such draws, one per axis.
 */
#include "engine/gpu/Blur.h"

#include "engine/gpu/GpuContext.h"

#include <GLES3/gl3.h>

namespace qm {

namespace {

// One triangle that covers the whole target, without a vertex buffer.
constexpr const char* VERTEX_SHADER = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Six taps each way are three deviations at the widest deviation of 2, where the weight is down to
// about 0.011. Dividing by the total keeps the brightness, and the deviation must be above 0.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec3 stepAndDeviation;
in vec2 uv;
out vec4 result;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int tap = -6; tap <= 6; ++tap) {
        float deviations = float(tap) / stepAndDeviation.z;
        float weight = exp(-0.5 * deviations * deviations);
        sum += weight * textureLod(picture, uv + float(tap) * stepAndDeviation.xy, 0.0);
        total += weight;
    }
    result = sum / total;
})";

} // namespace

Blur::Blur() : _program(VERTEX_SHADER, FRAGMENT_SHADER) {}

void Blur::draw(GpuContext& context, unsigned texture, float stepX, float stepY, double deviation) {
    _program.use(context);
    glUniform3f(_program.uniform("stepAndDeviation"), stepX, stepY, static_cast<float>(deviation));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without a sampler object, the texture's own filter and wrapping apply.
    glBindSampler(0, 0);
    // The result must replace the target's pixels, not mix with them.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    context.countDrawCall();
}

} // namespace qm
