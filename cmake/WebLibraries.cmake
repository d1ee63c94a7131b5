# The same libraries for WebAssembly. Debian builds them for the machine's own processor only, so here they are compiled
# from its source packages. OpenGL and OpenAL come with Emscripten.

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

set(sources "${PROJECT_SOURCE_DIR}/build/sources")
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-sources" "${sources}" box2d fmtlib libsodium pugixml zlib
    COMMAND_ERROR_IS_FATAL ANY)

# The installed headers that serve any processor, apart from those that do not.
set(headers "${PROJECT_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${headers}")
foreach(name fmt glm nlohmann sodium sodium.h stb tiny_gltf.h)
    file(CREATE_LINK "/usr/include/${name}" "${headers}/${name}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${headers}" "${headers}/stb")

function(quillmont_library name folder)
    list(TRANSFORM ARGN PREPEND "${folder}/")
    file(GLOB files ${ARGN})
    add_library(${name} STATIC ${files})
    target_compile_options(${name} PRIVATE -w)
endfunction()

# A library whose code is in its headers: the lines given become its one source file.
function(quillmont_header_library name file)
    list(JOIN ARGN "\n" text)
    file(CONFIGURE OUTPUT "libraries/${file}" CONTENT "${text}\n")
    quillmont_library(${name} "${PROJECT_BINARY_DIR}/libraries" ${file})
endfunction()

quillmont_header_library(stb_image stb_image.c "#define STBI_ONLY_PNG" "#define STBI_ONLY_JPEG"
    "#define STB_IMAGE_IMPLEMENTATION" "#include <stb_image.h>"
    "#define STB_IMAGE_WRITE_IMPLEMENTATION" "#include <stb_image_write.h>")
quillmont_header_library(stb_truetype stb_truetype.c "#define STB_TRUETYPE_IMPLEMENTATION" "#include <stb_truetype.h>")
quillmont_header_library(stb_vorbis stb_vorbis.c "#include <stb_vorbis.h>")
quillmont_header_library(tinygltf tinygltf.cpp "#define TINYGLTF_IMPLEMENTATION" "#include <tiny_gltf.h>")

quillmont_library(box2d "${sources}/box2d/src" collision/*.cpp common/*.cpp dynamics/*.cpp)
target_include_directories(box2d SYSTEM PUBLIC "${sources}/box2d/include" PRIVATE "${sources}/box2d/src")

quillmont_library(fmt "${sources}/fmtlib/src" format.cc)

quillmont_library(pugixml "${sources}/pugixml/src" pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC "${sources}/pugixml/src")

quillmont_library(zlib "${sources}/zlib" adler32.c compress.c crc32.c deflate.c inf*.c trees.c uncompr.c zutil.c)
target_include_directories(zlib SYSTEM PUBLIC "${sources}/zlib")

# Its configure script takes longer than all this file's compiling: these are the portable forms of what the store uses,
# and of what sodium_init() mentions.
set(sodium "${sources}/libsodium/src/libsodium")
quillmont_library(sodium "${sodium}"
    crypto_aead/xchacha20poly1305/sodium/*.c crypto_core/ed25519/ref10/*.c crypto_core/hchacha20/*.c
    crypto_core/salsa/ref/*.c crypto_generichash/*.c crypto_generichash/blake2b/ref/*.c
    crypto_onetimeauth/poly1305/*.c crypto_onetimeauth/poly1305/donna/*.c crypto_pwhash/argon2/argon2-core.c
    crypto_pwhash/argon2/argon2-fill-block-ref.c crypto_pwhash/argon2/blake2b-long.c
    crypto_scalarmult/curve25519/*.c crypto_scalarmult/curve25519/ref10/*.c
    crypto_stream/chacha20/*.c crypto_stream/chacha20/ref/*.c crypto_stream/salsa20/*.c crypto_stream/salsa20/ref/*.c
    crypto_verify/sodium/*.c randombytes/*.c sodium/core.c sodium/runtime.c sodium/utils.c)
target_include_directories(sodium PRIVATE "${sodium}/include/sodium")
target_compile_definitions(sodium PRIVATE CONFIGURED NATIVE_LITTLE_ENDIAN)

set(QUILLMONT_BASE_LIBRARIES fmt pugixml zlib)
set(QUILLMONT_ENGINE_LIBRARIES box2d stb_image stb_truetype stb_vorbis tinygltf)
set(QUILLMONT_HOST_LIBRARIES sodium -lopenal)
