/*
 * Keeps items in a map that a test can also read and fill directly. Reading, writing, removing and
 * resetting call failIfBroken() first, so a broken store throws before anything changes.
 */
#pragma once

#include "device/IKeyValueStore.h"

#include <map>
#include <stdexcept>

namespace qm {

/// Keeps its items in memory and in the clear.
class FakeKeyValueStore final : public IKeyValueStore {
public:
    bool isSupported() const override { return supported; }

    std::optional<Bytes> getItem(const std::string& name) override {
        failIfBroken();
        const auto found = items.find(name);
        return found == items.end() ? std::nullopt : std::optional(found->second);
    }

    void setItem(const std::string& name, ByteView content) override {
        failIfBroken();
        // An unknown name gets a new item, a known one loses its whole old content. The bytes are
        // copied out of the view.
        items[name].assign(content.begin(), content.end());
        ++writes;
    }

    void removeItem(const std::string& name) override {
        failIfBroken();
        items.erase(name);
    }

    void reset() override {
        failIfBroken();
        items.clear();
    }

    bool supported = true;
    /// While it is set, every operation throws.
    bool broken = false;
    std::map<std::string, Bytes> items;
    // Counts only calls of setItem() that succeeded, not removals or resets.
    int writes = 0;

private:
    void failIfBroken() const {
        if (broken) {
            throw std::runtime_error("The store is broken");
        }
    }
};

} // namespace qm
