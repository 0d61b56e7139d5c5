# Warnings for our own code: on, and kept clean.
set(TB_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

add_library(tb_options INTERFACE)
target_compile_options(tb_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${TB_WARNINGS}>)
# Programs record only the shared libraries they call: each one more is
# loaded and linked at every start.
target_link_options(tb_options INTERFACE LINKER:--as-needed)
# The checks both sanitizer builds (tests and fuzz targets) run, halting on the
# first report.
set(TB_SANITIZERS address,undefined,float-cast-overflow)
set(TB_SANITIZE_FLAGS -fno-omit-frame-pointer -fno-sanitize-recover=all
    -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitize-ignore.txt)
if(TB_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TB_SANITIZE builds with clang: remove ${CMAKE_BINARY_DIR} and configure "
                        "it again (or pass -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
  endif()
  target_compile_options(tb_options INTERFACE -fsanitize=${TB_SANITIZERS} ${TB_SANITIZE_FLAGS})
  target_link_options(tb_options INTERFACE -fsanitize=${TB_SANITIZERS})
endif()

# tb_add_library(NAME DIR <dir> [DEPS ...])
# A static library of every .cpp under <dir>; headers are included from the
# project root (or from INCLUDE dirs) by their path.
function(tb_add_library NAME)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;INCLUDE" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT _sources)
    # A folder with headers only (or none yet) still gives a usable target.
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR} ${ARG_INCLUDE})
    target_link_libraries(${NAME} INTERFACE tb_options ${ARG_DEPS})
    return()
  endif()
  add_library(${NAME} STATIC ${_sources})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR} ${ARG_INCLUDE})
  target_link_libraries(${NAME} PUBLIC tb_options ${ARG_DEPS})
endfunction()

# tb_add_test_dir(<dir> [DEPS ...]): one GoogleTest executable per folder of
# tests/, registered with CTest test by test.
function(tb_add_test_dir DIR)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(_name ${DIR} NAME)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${DIR}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  set(_target test_${_name})
  add_executable(${_target} ${_sources})
  target_link_libraries(${_target} PRIVATE ${ARG_DEPS} tb_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${_target} PRIVATE
    TB_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TB_RESOURCES_DIR="${TB_RESOURCES_OUT}"
    TB_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  include(GoogleTest)
  gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TB_TEST=1")
endfunction()

if(TB_BUILD_FUZZ)
  target_compile_definitions(tb_options INTERFACE TB_NO_DISK_FLUSH)
  target_compile_options(tb_options INTERFACE -fsanitize=fuzzer-no-link,${TB_SANITIZERS} ${TB_SANITIZE_FLAGS})
  target_link_options(tb_options INTERFACE -fsanitize=${TB_SANITIZERS})
endif()
