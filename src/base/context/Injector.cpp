#include "base/context/Injector.h"

#include <stdexcept>
#include <string>

namespace qm {

Injector::~Injector() {
    while (!_kept.empty()) {
        _kept.pop_back();
    }
}

void* Injector::find(const Key* key) {
    const auto found = _mappings.find(key);
    if (found == _mappings.end()) {
        if (!_parent) {
            throw std::logic_error(std::string("The injector has no mapping for ") + key->name());
        }
        return _parent->find(key);
    }
    Mapping& mapping = found->second;
    if (!mapping.object) {
        mapping.object = keep(mapping.build());
    }
    return mapping.object;
}

void* Injector::keep(std::shared_ptr<void> object) {
    return _kept.emplace_back(std::move(object)).get();
}

} // namespace qm
