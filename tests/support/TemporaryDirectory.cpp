/*
 * Makes a uniquely named folder among the system's temporary files and removes it on destruction.
 */
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <system_error>

namespace qm {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "quillmont-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace qm
