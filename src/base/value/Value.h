#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qm {

/// The plain value that files, stored records and server messages are read into and written from. This header only
/// declares it; a source file that looks inside one includes <nlohmann/json.hpp>.
using Value = nlohmann::ordered_json;

} // namespace qm
