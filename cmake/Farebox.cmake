# Shared build helpers: one static library per source folder, one test binary per test folder.

set(FAREBOX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wformat=2)
# The project's presets turn warnings into errors; a packager's plain build on another compiler
# release should not fail on a warning that release adds.
option(FAREBOX_WERROR "Treat compiler warnings as errors" OFF)
if(FAREBOX_WERROR)
  list(APPEND FAREBOX_WARNINGS -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports string concatenation inside std::string as overlapping copies at -O3 (a
  # known false positive of that release).
  list(APPEND FAREBOX_WARNINGS -Wno-restrict)
endif()

# farebox_library(NAME [SUBFOLDERS folder...] [DEPENDS lib...]) builds every .cpp of the current
# folder, and of the subfolders named, as farebox_NAME.
function(farebox_library name)
  cmake_parse_arguments(ARG "" "" "SUBFOLDERS;DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARG_SUBFOLDERS)
    file(GLOB sub_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
    list(APPEND sources ${sub_sources})
  endforeach()
  if(NOT sources)
    # A folder of headers only so far.
    add_library(farebox_${name} INTERFACE)
    target_include_directories(farebox_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(farebox_${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(farebox_${name} STATIC ${sources})
  target_include_directories(farebox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(farebox_${name} PRIVATE ${FAREBOX_WARNINGS})
  target_link_libraries(farebox_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# farebox_tests(FOLDER [DEPENDS lib...]) builds every *_test.cpp of tests/FOLDER into one binary.
function(farebox_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  # A nested folder (sdk/ads) gives sdk_ads_tests, labelled sdk_ads.
  string(REPLACE "/" "_" id ${folder})
  set(target ${id}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${FAREBOX_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
      FAREBOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      FAREBOX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Labelled by folder, so a preset can run one folder's tests (the tsan preset runs the ads).
  # Every parameterised suite names its cases, so a case's ctest name is its gtest name; without
  # NO_PRETTY_VALUES it would also carry the printed parameter.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 300 LABELS ${id})
endfunction()
