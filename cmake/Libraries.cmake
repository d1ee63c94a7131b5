# The Debian packages that the app is built on; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

set(QUILLMONT_BASE_LIBRARIES fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml ZLIB::ZLIB Threads::Threads)
set(QUILLMONT_ENGINE_LIBRARIES PkgConfig::GLES PkgConfig::STB glm::glm box2d::box2d ${TINYGLTF_LIBRARY})
set(QUILLMONT_HOST_LIBRARIES PkgConfig::OPENAL PkgConfig::SODIUM glm::glm)
