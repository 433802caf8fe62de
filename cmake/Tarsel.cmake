# One static library per subsystem folder of src/; a folder without sources yet is an interface library,
# so the chain of dependencies stands while subsystems arrive.
function(tarsel_subsystem name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(deps)
  foreach(dep ${ARGN})
    list(APPEND deps tarsel_${dep})
  endforeach()
  if(srcs)
    add_library(tarsel_${name} STATIC ${srcs})
    target_include_directories(tarsel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarsel_${name} PUBLIC ${deps})
  else()
    add_library(tarsel_${name} INTERFACE)
    target_include_directories(tarsel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarsel_${name} INTERFACE ${deps})
  endif()
  if(name STREQUAL "platform")
    # The runtime's system libraries are the platform's own; its headers show only pugixml and JSON.
    target_link_libraries(tarsel_platform PRIVATE PkgConfig::SDL2 PkgConfig::FONTCONFIG PkgConfig::TEXTSHAPING
                          PkgConfig::CURL PkgConfig::TURBOJPEG OpenSSL::Crypto)
    target_link_libraries(tarsel_platform PUBLIC pugixml::static nlohmann_json::nlohmann_json
                          Threads::Threads)
  endif()
endfunction()

# tests/support: the headless test kit shared by every test binary.
function(tarsel_testkit)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  add_library(tarsel_testkit STATIC ${srcs})
  target_include_directories(tarsel_testkit PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tarsel_testkit PUBLIC tarsel_platform PkgConfig::HTTPLIB GTest::gtest GTest::gmock)
  target_link_libraries(tarsel_testkit PRIVATE PkgConfig::PICTUREWRITERS)
  # Tests read fixtures from the sources and put their screenshots under the build that runs them; the
  # shipped binaries know nothing of either.
  target_compile_definitions(tarsel_testkit PUBLIC TARSEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             TARSEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The ServiceFixture runs the stand-in service in-process.
  if(TARGET tarsel_service_lib)
    target_link_libraries(tarsel_testkit PUBLIC tarsel_service_lib)
  endif()
endfunction()

# One GoogleTest binary per subsystem: tests/<name>/**/*.cpp.
function(tarsel_tests name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(lib tarsel_${name})
  if(name STREQUAL "service")
    set(lib tarsel_service_lib)
  endif()
  add_executable(tarsel_${name}_tests ${srcs})
  target_link_libraries(tarsel_${name}_tests PRIVATE ${lib} tarsel_testkit GTest::gtest_main)
  # The platform's own tests reach SDL directly (the window back end's checks).
  if(name STREQUAL "platform")
    target_link_libraries(tarsel_${name}_tests PRIVATE PkgConfig::SDL2)
  endif()
  gtest_discover_tests(tarsel_${name}_tests DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "TARSEL_TEST=1")
endfunction()

# bench/<name>.cpp: one Google Benchmark binary each, run on demand by scripts/bench.
function(tarsel_benchmarks)
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    # Baselines call SDL and libcurl bare, beside the app's own paths.
    target_link_libraries(bench_${stem} PRIVATE tarsel_app benchmark::benchmark PkgConfig::SDL2 PkgConfig::CURL)
    # The test kit exists only when tests are built (the Release check builds without them).
    if(TARGET tarsel_testkit)
      target_link_libraries(bench_${stem} PRIVATE tarsel_testkit)
    endif()
  endforeach()
endfunction()
