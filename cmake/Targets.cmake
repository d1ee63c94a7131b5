# How every target of the project is compiled.

# The phone's build has precompiled headers instead, which ccache does not take.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT EMSCRIPTEN)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow-field;-Wnon-virtual-dtor;-Werror>")

add_compile_definitions(QUILLMONT_WORKER_THREADS=$<BOOL:${QUILLMONT_WORKER_THREADS}>)

if(QUILLMONT_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLMONT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUILLMONT_SANITIZERS})
endif()

# The C++ files of a folder and of the folders inside it.
function(quillmont_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library qm_NAME of src/NAME. What it names as PUBLIC also reaches the layers above it.
function(quillmont_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    quillmont_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    if(sources)
        add_library(qm_${name} STATIC ${sources})
        target_include_directories(qm_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(qm_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    else()
        add_library(qm_${name} INTERFACE)
        target_link_libraries(qm_${name} INTERFACE ${ARG_PUBLIC})
    endif()
endfunction()
