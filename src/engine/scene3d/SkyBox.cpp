/*
 * Fills the view with a cube map behind everything else. The constructor checks the six files and
 * keeps them packed, and `draw` decodes and uploads them whenever no cube map exists. The
 * triangle's corners come from `gl_VertexID`, so no vertex buffer is needed. Blending is switched
 * off and not restored; the depth state is the caller's.
 */
#include "engine/scene3d/SkyBox.h"

#include "base/loop/RunLoop.h"
#include "engine/gpu/BitmapCodec.h"
#include "engine/gpu/GpuContext.h"
#include "engine/scene3d/Camera3D.h"

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>

namespace qm {

namespace {

// One triangle that covers the whole view; each pixel looks the cube map up along its own ray.
constexpr const char* VERTEX_SHADER = R"(
uniform mat3 rays;
out vec3 ray;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = rays * vec3(corner, 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// `sky` is not set from here, so it keeps GLSL's default of 0, the texture unit that `draw`
// selects.
constexpr const char* FRAGMENT_SHADER = R"(
uniform samplerCube sky;
in vec3 ray;
out vec4 result;
void main() {
    result = vec4(textureLod(sky, ray, 0.0).rgb, 1.0);
})";

} // namespace

SkyBox::SkyBox(Faces faces) : _faces(std::move(faces)), _program(VERTEX_SHADER, FRAGMENT_SHADER) {
    for (const Bytes& face : _faces) {
        BitmapCodec::verify(face);
    }
}

void SkyBox::draw(GpuContext& context, const Camera3D& camera) {
    glActiveTexture(GL_TEXTURE0);
    if (!_cubeMap.exists()) {
        RunLoop::guarded([&] { upload(context); });
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, _cubeMap.id());
    glBindSampler(0, 0);
    if (_program.use(context)) {
        _rays = _program.uniform("rays");
    }

    // Only differences between points enter the matrix, so the camera's position cancels out. The
    // second column uses y = -1 because the camera's y runs against that of clip space.
    const glm::dvec3 ahead = camera.unproject({0, 0}, 1);
    const glm::mat3 rays(camera.unproject({1, 0}, 1) - ahead, camera.unproject({0, -1}, 1) - ahead,
                         ahead - camera.unproject({0, 0}, 0));
    glUniformMatrix3fv(_rays, 1, GL_FALSE, &rays[0][0]);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    context.countDrawCall();
}

void SkyBox::upload(GpuContext& context) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, _cubeMap.create(context));
    // GL's default filter needs smaller levels, and none are uploaded.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    std::size_t bytes = 0;
    for (const Bytes& file : _faces) {
        const Bitmap face = BitmapCodec::decode(file);
        glTexImage2D(target++, 0, GL_RGBA8, face.width, face.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, face.pixels.data());
        bytes += face.pixels.size();
    }
    _cubeMap.setTextureBytes(bytes);
}

} // namespace qm
