# Every outside library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Script of each character (HarfBuzz, which SDL_ttf shapes with) and the order of a mixed line (FriBidi).
pkg_check_modules(TEXTSHAPING REQUIRED IMPORTED_TARGET harfbuzz fribidi)
# Scaled and CMYK JPEG decoding; linked privately by the platform library.
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(pugixml 1.11 CONFIG REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
if(TARSEL_TESTS)
  find_package(GTest REQUIRED)
  # The test kit writes the CMYK, YCCK and WebP pictures the decoder is tested with.
  pkg_check_modules(PICTUREWRITERS REQUIRED IMPORTED_TARGET libjpeg libwebp)
endif()
if(TARSEL_BENCH)
  find_package(benchmark REQUIRED)
endif()
