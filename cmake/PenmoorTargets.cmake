# Shared settings for every target of the project, and the helpers that
# turn a source folder into a library, a test program or a benchmark.

add_library(penmoor_options INTERFACE)
target_compile_options(penmoor_options INTERFACE -Wall -Wextra)
if(PENMOOR_WERROR)
  target_compile_options(penmoor_options INTERFACE -Werror)
endif()
if(PENMOOR_SANITIZE)
  target_compile_options(penmoor_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(penmoor_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(penmoor_options INTERFACE ${PROJECT_SOURCE_DIR})

# penmoor_library(NAME DEPS...): a static library of every .cpp in the
# calling folder, so a new source file needs no edit here.
function(penmoor_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC penmoor_options ${ARGN})
endfunction()

# penmoor_tests(DEPS...): one test program per *_test.cpp in the calling
# folder, each registered with CTest test by test.
find_package(GTest REQUIRED)
include(GoogleTest)
function(penmoor_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
