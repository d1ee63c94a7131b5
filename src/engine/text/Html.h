#pragma once

#include "engine/text/TextFormat.h"

#include <string_view>
#include <vector>

namespace qm {

/// Reads the little HTML that texts are written in: `b`, `u`, `a`, `br`, `p` with its `align`, `font` with its
/// `face`, `color` and `size` (a signed size counts from the one around it), and character entities. Other tags are
/// passed over and their content is kept; white space collapses as it does in a browser. Any text is accepted.
std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base);

} // namespace qm
