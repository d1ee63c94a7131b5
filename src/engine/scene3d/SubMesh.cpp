/*
 * Holds triangles and their material in main memory and draws them from GPU objects made on
 * demand. `draw` calls `upload` when there is no vertex array, and `TextureSource` gets a closure
 * that fills the texture. The vectors stay after an upload, since a lost context means sending
 * them again.
 */
#include "engine/scene3d/SubMesh.h"

#include "engine/gpu/BitmapCodec.h"
#include "engine/gpu/GpuContext.h"

#include <GLES3/gl3.h>

namespace qm {

namespace {

TextureSource makeTexture(SubMesh::Material material) {
    // One white pixel leaves the material's colour as it is when multiplied, so a plain colour
    // needs no separate path.
    if (material.picture.empty()) {
        material.picture = BitmapCodec::encodePng(Bitmap(1, 1, 0xFFFFFF));
    }
    BitmapCodec::verify(material.picture);
    const BitmapCodec::Size size = BitmapCodec::measure(material.picture);
    const GLint wrap = material.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The closure owns the file and does not use it up, so it can run repeatedly. The size is
    // measured before the file is moved into it.
    return {size.width, size.height, [file = std::move(material.picture), wrap] {
                TextureSource::uploadFile(file);
                glGenerateMipmap(GL_TEXTURE_2D);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            }};
}

template <class Element>
void fillBuffer(GLenum target, GLuint buffer, const std::vector<Element>& elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STATIC_DRAW);
}

} // namespace

SubMesh::SubMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Material material)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _color(material.color),
      _texture(makeTexture(std::move(material))) {}

void SubMesh::draw(GpuContext& context) {
    if (!_vertexArray.exists()) {
        upload(context);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture.id(context));
    glBindSampler(0, 0);
    glBindVertexArray(_vertexArray.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    context.countDrawCall();
}

void SubMesh::upload(GpuContext& context) {
    // The vertex array must be bound first: it records the index buffer's binding and, with each
    // attribute, the vertex buffer bound at that moment.
    glBindVertexArray(_vertexArray.create(context));
    fillBuffer(GL_ARRAY_BUFFER, _vertexBuffer.create(context), _vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.create(context), _indices);
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // Three, three and two floats give offsets 0, 12 and 24, and a stride of 32 bytes.
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
}

} // namespace qm
