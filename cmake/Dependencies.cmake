# Every library comes from the system; scripts/packages lists their Debian names.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
find_package(X11 REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
# Its -pthread would not go with the precompiled header, and the host links threads anyway.
set_property(TARGET PkgConfig::Rsvg PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Spng REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
