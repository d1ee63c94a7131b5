#pragma once

#include "base/lifetime/Owned.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/MeshNode.h"
#include "engine/scene3d/MeshPainter.h"
#include "engine/scene3d/SkyBox.h"

#include <optional>

namespace qm {

class Renderer;

/// A 3D scene and the camera that looks at it. It is drawn over the whole window, and takes no touches.
class View3D : public Owner {
public:
    Camera3D& camera() { return _camera; }
    const Camera3D& camera() const { return _camera; }

    /// The window's size in pixels.
    void setSize(Point size);
    /// Where a point of the scene falls in the view, in pixels, and as z its depth. See `Camera3D::project`.
    glm::dvec3 projectToPixels(const glm::dvec3& point) const;

    /// Puts a mesh into the scene, at the origin.
    MeshNode& addMesh(std::shared_ptr<const Mesh> mesh);
    /// Visits the nodes in the scene.
    template <class Visitor>
    void forEachNode(Visitor&& visit) const {
        for (const auto& node : _nodes) {
            if (!node->disposed()) {
                visit(*node);
            }
        }
    }

    /// Without a sky box, what lies behind the view shows through.
    bool hasSkyBox() const { return _skyBox.has_value(); }
    void showSkyBox(SkyBox::Faces faces) { _skyBox.emplace(std::move(faces)); }
    void removeSkyBox() { _skyBox.reset(); }

    /// The scene's own work of a frame. It runs in every frame while the view is shown, drawn or not.
    virtual void render() {}
    void draw(Renderer& renderer);

private:
    void onDispose() override { _nodes.clear(); }

    Camera3D _camera;
    Point _size{1, 1};
    std::vector<Owned<MeshNode>> _nodes;
    std::optional<SkyBox> _skyBox;
    MeshPainter _painter;
};

} // namespace qm
