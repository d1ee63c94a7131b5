/*
 * Keeps a scene's nodes, camera and optional sky box, and draws them in one pass. Disposed nodes
 * are skipped when visited and dropped at the next `addMesh`, which therefore must not be called
 * from a `forEachNode` visitor.
 */
#include "engine/scene3d/View3D.h"

#include "engine/gpu/Renderer.h"

#include <GLES3/gl3.h>

namespace qm {

void View3D::setSize(Point size) {
    _size = size;
    _camera.setAspectRatio(size.x / size.y);
}

glm::dvec3 View3D::projectToPixels(const glm::dvec3& point) const {
    const glm::dvec3 projected = _camera.project(point);
    // Maps -1..1 to 0..size: 0.5 in a view 800 wide gives 1.5 * 800 / 2 = 600.
    return {(projected.x + 1) * _size.x / 2, (projected.y + 1) * _size.y / 2, projected.z};
}

MeshNode& View3D::addMesh(std::shared_ptr<const Mesh> mesh) {
    std::erase_if(_nodes, [](const auto& node) { return node->disposed(); });
    return *_nodes.emplace_back(makeOwned<MeshNode>(std::move(mesh)));
}

void View3D::draw(Renderer& renderer) {
    renderer.flush();
    GpuContext& context = renderer.context();
    if (_skyBox) {
        _skyBox->draw(context, _camera);
    }

    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    forEachNode([&](const MeshNode& node) { _painter.draw(context, _camera, node); });
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

} // namespace qm
