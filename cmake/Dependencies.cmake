# Every third-party library comes from Debian's packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(Protobuf REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZXing REQUIRED)

pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)

# Standalone Asio is header-only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(pva_asio INTERFACE)
target_include_directories(pva_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(pva_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(pva_asio INTERFACE Threads::Threads)

# stb_image / stb_image_write are header-only; the implementation is compiled once in the engine.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(pva_stb INTERFACE)
target_include_directories(pva_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(PVA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

if(PVA_BUILD_QT)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Svg Bluetooth)
endif()

set(PVA_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "DejaVu fonts, loaded by path")
