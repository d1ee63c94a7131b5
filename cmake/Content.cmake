# The application directory, which every preset shares. The content build decides for itself what is out of date.

set(QUILLMONT_APP_DIR "${PROJECT_SOURCE_DIR}/build/app")

add_custom_target(content ALL
    COMMAND /usr/bin/python3 tools/build_content.py --out "${QUILLMONT_APP_DIR}" --server "${QUILLMONT_SERVER}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Building the content"
    VERBATIM)
