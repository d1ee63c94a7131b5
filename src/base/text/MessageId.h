#pragma once

#include <string_view>

namespace qm {

/// Marks a text in a table as a message id, so that the content build finds it. It is translated where it is shown.
constexpr std::string_view N_(std::string_view id) {
    return id;
}

} // namespace qm
