find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# SDL2_mixer's own flags drag in its synthesiser's feature macros, which would void the shared precompiled headers:
# only its library is taken, and its header comes from SDL's folder.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
add_library(brindle_sdl_mixer INTERFACE)
target_link_libraries(brindle_sdl_mixer INTERFACE ${SDL_MIXER_LINK_LIBRARIES} PkgConfig::SDL)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
