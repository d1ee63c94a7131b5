#include "base/context/Injector.h"

#include <stdexcept>
#include <string>

namespace qm {

Injector::~Injector() {
    while (!_kept.empty()) {
        _kept.pop_back();
    }
}

void* Injector::find(std::type_index type) {
    const auto found = _mappings.find(type);
    if (found == _mappings.end()) {
        if (!_parent) {
            throw std::logic_error(std::string("The injector has no mapping for ") + type.name());
        }
        return _parent->find(type);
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
