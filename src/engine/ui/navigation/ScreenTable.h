#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm {

/// What a navigator knows of each of its screens, by id.
template <class Item>
class ScreenTable {
public:
    void add(std::string_view id, Item item) { _items.insert_or_assign(std::string(id), std::move(item)); }

    /// Throws for an id that was not added.
    const Item& at(std::string_view id) const {
        const auto found = _items.find(id);
        if (found == _items.end()) {
            throw std::invalid_argument("No screen has the id '" + std::string(id) + "'");
        }
        return found->second;
    }

private:
    std::map<std::string, Item, std::less<>> _items;
};

} // namespace qm
