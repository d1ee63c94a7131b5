#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

class Mesh;

/// The loaded meshes, by name. A mesh that is still on show outlives its removal.
class MeshLibrary {
public:
    /// Takes the place of an earlier mesh of the same name.
    void add(std::shared_ptr<Mesh> mesh);
    /// Null when there is none.
    std::shared_ptr<Mesh> getMesh(std::string_view name) const;
    void removeAll() { _meshes.clear(); }

private:
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> _meshes;
};

} // namespace qm
