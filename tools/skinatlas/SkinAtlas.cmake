# The control theme's skin atlas: drawn at build time by a small tool and compiled into tarsel_apptheme.
add_executable(tarsel-skinatlas-build ${PROJECT_SOURCE_DIR}/tools/skinatlas/SkinAtlasBuild.cpp)
target_link_libraries(tarsel-skinatlas-build PRIVATE tarsel_platform)

set(skinatlas_cpp ${CMAKE_BINARY_DIR}/generated/apptheme/SkinAtlasData.cpp)
set(skinatlas_png ${CMAKE_BINARY_DIR}/generated/apptheme/skin-atlas.png)
add_custom_command(
  OUTPUT ${skinatlas_cpp} ${skinatlas_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/apptheme
  COMMAND tarsel-skinatlas-build ${skinatlas_cpp} ${skinatlas_png}
  DEPENDS tarsel-skinatlas-build
  COMMENT "Skin atlas of the control theme"
  VERBATIM)
target_sources(tarsel_apptheme PRIVATE ${skinatlas_cpp})
