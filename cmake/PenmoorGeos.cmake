# GEOS's C API (Debian's libgeos-dev) as an independent polygonizer: the
# planar property test checks faces against it and the loop benchmark
# times it beside BuildLoops. Nothing shipped links it.
function(penmoor_link_geos target)
  find_package(PkgConfig)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(GEOS IMPORTED_TARGET geos)
  endif()
  if(TARGET PkgConfig::GEOS)
    target_link_libraries(${target} PRIVATE PkgConfig::GEOS)
    return()
  endif()
  find_program(GEOS_CONFIG geos-config)
  if(GEOS_CONFIG)
    execute_process(COMMAND ${GEOS_CONFIG} --prefix OUTPUT_VARIABLE geos_prefix
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  find_path(GEOS_C_INCLUDE_DIR geos_c.h HINTS ${geos_prefix}/include REQUIRED)
  find_library(GEOS_C_LIBRARY geos_c HINTS ${geos_prefix}/lib REQUIRED)
  target_include_directories(${target} PRIVATE ${GEOS_C_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${GEOS_C_LIBRARY})
endfunction()
