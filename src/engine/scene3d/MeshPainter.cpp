/*
 * Draws a mesh node with OpenGL, lit by one fixed light and, if wanted, outlined. A draw sets the
 * matrices and the blending, lays down depth first if the node is fading, paints the submeshes,
 * and adds the outline last. The outline reuses the same shaders through two uniforms, swelling
 * and ink, which are zero at all other times. The mesh's depth must already be there when the
 * outline is drawn, since it hides all but the brim.
 */
#include "engine/scene3d/MeshPainter.h"

#include "engine/gpu/Rgba.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/MeshNode.h"
#include "engine/scene3d/SubMesh.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace qm {

namespace {

// The swelling is added after the model's scaling, along a normal of length 1, so the outline's
// width does not change with the mesh's scale.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 modelView;
uniform mat4 projection;
uniform float swelling;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = normalize(mat3(modelView) * normal);
    gl_Position = projection * (modelView * vec4(position, 1.0) + vec4(vNormal * swelling, 0.0));
    vUv = uv;
})";

// The pictures carry their own shading, so the light only has to round the shape and make it glint as it turns.
constexpr const char* FRAGMENT_SHADER = R"(
const vec3 TO_LIGHT = normalize(vec3(-0.5, 0.6, -0.7));
const vec3 HALFWAY = normalize(TO_LIGHT + vec3(0.0, 0.0, -1.0));
const float AMBIENT = 0.68, DIFFUSE = 0.42, GLINT = 0.22, GLOSS = 48.0;
uniform sampler2D picture;
uniform vec4 color;
uniform vec4 ink;
in vec3 vNormal;
in vec2 vUv;
out vec4 result;
void main() {
    vec3 normal = normalize(vNormal);
    float light = AMBIENT + DIFFUSE * max(dot(normal, TO_LIGHT), 0.0);
    float glint = GLINT * pow(max(dot(normal, HALFWAY), 0.0), GLOSS);
    vec4 texel = texture(picture, vUv);
    vec3 lit = min(texel.rgb * color.rgb * light + glint * texel.a, texel.a);
    result = vec4(mix(lit, ink.rgb * texel.a, ink.a), texel.a) * color.a;
})";

// The steps act on a vertex in reverse order: centre to the origin, scale, turn, move. With centre
// (1, 2, 0), scale 2, no turn and position (10, 0, 0), the vertex (2, 2, 0) goes to (1, 0, 0), (2,
// 0, 0) and then (12, 0, 0).
glm::dmat4 placementOf(const MeshNode& node) {
    glm::dmat4 matrix = glm::translate(glm::dmat4(1), node.position);
    matrix = glm::rotate(matrix, glm::radians(node.rotationY), {0, 1, 0});
    matrix = glm::scale(matrix, glm::dvec3(node.scale() * node.mesh().scale));
    return glm::translate(matrix, -node.mesh().center());
}

// Matrices are multiplied in doubles and narrowed only here. Both glm and OpenGL store them by
// columns, so nothing is transposed.
void setMatrix(GLint uniform, const glm::mat4& matrix) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &matrix[0][0]);
}

} // namespace

MeshPainter::MeshPainter() : _program(VERTEX_SHADER, FRAGMENT_SHADER) {}

void MeshPainter::draw(GpuContext& context, const Camera3D& camera, const MeshNode& node) {
    if (node.alpha <= 0) {
        return;
    }
    // The uniform locations are looked up again whenever use returns true, and otherwise kept from
    // an earlier draw.
    if (_program.use(context)) {
        _modelView = _program.uniform("modelView");
        _projection = _program.uniform("projection");
        _color = _program.uniform("color");
        _swelling = _program.uniform("swelling");
        _ink = _program.uniform("ink");
    }
    setMatrix(_modelView, camera.viewMatrix() * placementOf(node));
    setMatrix(_projection, camera.projectionMatrix());
    glEnable(GL_BLEND);
    // The shader has already multiplied the colour by its alpha, so the source is added in full:
    // half-opaque red arrives as (0.5, 0, 0, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (node.alpha < 1) {
        // Depth first, so that a fading mesh shows what is behind it and not its own insides.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The second pass repeats these depths, so the depth test must let equal ones through.
        drawSubMeshes(context, node);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    drawSubMeshes(context, node);
    if (node.outline.width > 0) {
        drawOutline(context, node);
    }
}

void MeshPainter::drawOutline(GpuContext& context, const MeshNode& node) const {
    // The far side of a swollen copy, which the mesh hides but for its brim.
    const Rgba ink = Rgba::from(node.outline.color);
    glUniform1f(_swelling, static_cast<float>(node.outline.width));
    glUniform4f(_ink, ink.red, ink.green, ink.blue, ink.alpha);
    glCullFace(GL_FRONT);
    drawSubMeshes(context, node);
    glCullFace(GL_BACK);
    // Uniforms keep their values in the program, and draw does not set these two. Left as they
    // are, the next mesh would come out swollen and inked.
    glUniform1f(_swelling, 0);
    glUniform4f(_ink, 0, 0, 0, 0);
}

void MeshPainter::drawSubMeshes(GpuContext& context, const MeshNode& node) const {
    for (const auto& subMesh : node.mesh().subMeshes()) {
        const glm::vec4& color = subMesh->color();
        // The node's alpha scales the material's, so the outline fades along with the mesh.
        glUniform4f(_color, color.r, color.g, color.b, color.a * static_cast<float>(node.alpha));
        subMesh->draw(context);
    }
}

} // namespace qm
