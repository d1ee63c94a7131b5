#pragma once

#include "base/lifetime/Owner.h"

namespace qm {

/// Points at an owner that something else holds, and turns null when that owner is disposed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : _object(&object), _lifetime(object.lifetime()) {}

    T* get() const { return _lifetime.alive() ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return _lifetime.alive(); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace qm
