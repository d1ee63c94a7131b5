#pragma once

#include "base/Bytes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

/// The translations of one language, read from a GNU gettext .mo file (little-endian, singular messages).
class MessageCatalogue {
public:
    /// A catalogue that translates nothing.
    MessageCatalogue() = default;
    /// Throws `std::runtime_error` when `file` is damaged.
    explicit MessageCatalogue(ByteView file);

    /// The translation of `key`, or `key` itself when there is none or an empty one.
    std::string translate(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> _translations;
};

} // namespace qm
