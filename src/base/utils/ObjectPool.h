#pragma once

#include <utility>
#include <vector>

namespace qm {

/// The base of a pool that keeps objects for reuse, last in first out, without a limit. `Handle` is an owning pointer.
template <class Handle>
class ObjectPool {
public:
    /// How many objects wait to be reused.
    int length() const { return static_cast<int>(_objects.size()); }
    void removeAll() { _objects.clear(); }

protected:
    void keep(Handle object) { _objects.push_back(std::move(object)); }

    /// The object that was kept last, or else the one that `create` makes.
    template <class Create>
    Handle reuseOr(Create create) {
        if (_objects.empty()) {
            return create();
        }
        Handle object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

private:
    std::vector<Handle> _objects;
};

} // namespace qm
