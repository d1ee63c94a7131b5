# The workers' tests with no more of the app than they need, so that a second sanitizer costs little.

set(src "${PROJECT_SOURCE_DIR}/src")
file(GLOB_RECURSE sources CONFIGURE_DEPENDS workers/*.cpp "${src}/workers/*.cpp" "${src}/engine/pathfinding/*.cpp")
find_package(CURL REQUIRED)

add_executable(workers_tests ${sources} support/LoopbackServer.cpp "${src}/services/server/LoadJSONDataTask.cpp"
    "${src}/hosts/desktop/phone/CurlHttpClient.cpp")
target_link_libraries(workers_tests PRIVATE qm_base qm_test_files CURL::libcurl PkgConfig::HTTPLIB GTest::gmock
    GTest::gtest_main)
gtest_discover_tests(workers_tests DISCOVERY_TIMEOUT 60)
