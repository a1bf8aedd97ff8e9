# The web build (emscripten): the libraries come from the prefix that
# scripts/web-deps.sh builds from Debian's source packages, linked by path.
# emscripten's own ports are never used: asking for them by name
# (-lSDL2_mixer, -sUSE_SDL=2) would download their sources.
if(NOT YOUHE_WEB_PREFIX OR NOT EXISTS "${YOUHE_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "YOUHE_WEB_PREFIX must name the prefix scripts/web-deps.sh printed")
endif()
set(_p "${YOUHE_WEB_PREFIX}")

# Threads everywhere: the services keep worker threads, and every object of
# a wasm module with threads is built for shared memory.
add_compile_options(-pthread)
add_link_options(-pthread)
# The routines' symmetric transfer between coroutines needs wasm tail calls.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

function(_youhe_web_lib target file)
  if(NOT EXISTS "${_p}/lib/${file}")
    message(FATAL_ERROR "the web prefix lacks lib/${file}: run scripts/web-deps.sh")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${_p}/lib/${file}"
                        INTERFACE_INCLUDE_DIRECTORIES "${_p}/include;${_p}/include/SDL2")
endfunction()
_youhe_web_lib(SDL2::SDL2 libSDL2.a)
_youhe_web_lib(SDL2_image::SDL2_image libSDL2_image.a)
_youhe_web_lib(SDL2_ttf::SDL2_ttf libSDL2_ttf.a)
_youhe_web_lib(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
_youhe_web_lib(Youhe::freetype libfreetype.a)
_youhe_web_lib(Youhe::zlib libz.a)
_youhe_web_lib(SQLite::SQLite3 libsqlite3.a)
# SDL2_ttf needs freetype, which needs zlib; static archives list them after.
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES Youhe::freetype Youhe::zlib)

# The JSON library is headers only: a copy of Debian's, so the host's
# /usr/include never comes onto the web compiler's path.
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann-json3-dev is missing (scripts/install-deps.sh installs it)")
endif()
file(COPY /usr/include/nlohmann DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/web-include")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(YOUHE_TESTS OFF CACHE BOOL "" FORCE)
set(YOUHE_BENCH OFF CACHE BOOL "" FORCE)
set(YOUHE_FUZZ OFF CACHE BOOL "" FORCE)
