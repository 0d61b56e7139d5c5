# Every outside library comes from a Debian package (scripts/install-deps.sh)
# and is found through pkg-config as an imported target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(ESPEAKNG REQUIRED IMPORTED_TARGET espeak-ng)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# FFmpeg: the sample-format libraries are linked; the container and codec
# libraries are opened at the first sound file (FFmpegLibrary.h), so only
# their headers are used here.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavutil libswresample)
pkg_check_modules(FFMPEG_FILES REQUIRED libavformat libavcodec)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
# Web pages: litehtml lays them out (its HTML parser is gumbo).
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
find_package(litehtml REQUIRED)

if(TB_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
