# The outside libraries; packages.txt names the Debian package of each.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

set(font_folders PATHS /usr/share/fonts /usr/local/share/fonts
                 PATH_SUFFIXES opentype/league-spartan truetype/dejavu)
find_file(VANTOR_LETTER_FONT LeagueSpartan-ExtraBold.otf ${font_folders} REQUIRED)
find_file(VANTOR_SYMBOL_FONT DejaVuSans-Bold.ttf ${font_folders} REQUIRED)
