/*
 * Turns a URL into a path by matching its scheme to a root directory.
 */
#include "base/files/Directories.h"

#include <utility>

namespace qm {

std::optional<std::filesystem::path> Directories::resolve(std::string_view url) const {
    const std::pair<std::string_view, std::filesystem::path> roots[] = {{"app:/", application},
                                                                        {"app-storage:/", storage}};
    for (const auto& [scheme, root] : roots) {
        if (url.starts_with(scheme)) {
            const auto inside = std::filesystem::path(url.substr(scheme.size())).relative_path().lexically_normal();
            if (!inside.empty() && *inside.begin() == "..") {
                return std::nullopt;
            }
            return root / inside;
        }
    }
    return std::nullopt;
}

} // namespace qm
