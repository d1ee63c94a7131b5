/*
 * Keeps meshes by name and shares their ownership with whoever asks for them.
 */
#include "engine/scene3d/MeshLibrary.h"

#include "engine/scene3d/Mesh.h"

namespace qm {

void MeshLibrary::add(std::shared_ptr<Mesh> mesh) {
    const std::string name = mesh->name();
    _meshes[name] = std::move(mesh);
}

std::shared_ptr<Mesh> MeshLibrary::getMesh(std::string_view name) const {
    // The map's transparent comparison takes the string_view without building a string.
    const auto found = _meshes.find(name);
    return found == _meshes.end() ? nullptr : found->second;
}

} // namespace qm
