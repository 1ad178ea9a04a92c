# The browser build: every library comes from build-web-deps/prefix (built by
# scripts/web/deps.sh from Debian's source packages), under the same target
# names the native build gets from find_package.
set(GRUMO_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web-deps/prefix" CACHE PATH "Libraries built for wasm")
if(NOT EXISTS "${GRUMO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in ${GRUMO_WEB_PREFIX}; run scripts/web/build first")
endif()

function(grumo_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${GRUMO_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${GRUMO_WEB_PREFIX}/include;${GRUMO_WEB_PREFIX}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

grumo_web_library(SDL2::SDL2 libSDL2.a)
grumo_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
grumo_web_library(freetype libfreetype.a)
grumo_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 freetype)
grumo_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
grumo_web_library(box2d::box2d libbox2d.a)
grumo_web_library(SQLite::SQLite3 libsqlite3.a)
foreach(target nlohmann_json::nlohmann_json fmt::fmt CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${GRUMO_WEB_PREFIX}/include")
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# Standard headers Emscripten's C++ library lacks.
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/scripts/web/include")
# The game throws and catches its own content errors.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The content, the fonts and the automation scripts are packed into grumo.data
# at the paths the native build reads them from.
set(GRUMO_ASSETS_DIR "/assets")
set(GRUMO_WEB_FONTS /usr/share/fonts/truetype/nanum/NanumGothic.ttf /usr/share/fonts/truetype/nanum/NanumGothicBold.ttf)

function(grumo_web_executable target)
  set(web "${CMAKE_SOURCE_DIR}/scripts/web")
  set(flags
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    # Emscripten 3.1.6 as Debian ships it: its HTML minifier crashes, and
    # SDL 2.26's audio expects two helpers newer releases include by default.
    -sMINIFY_HTML=0
    # (the list is read from a file: its dollar signs survive no shell quoting)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json"
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/scenarios@/scripts"
    "SHELL:--exclude-file *.py")
  foreach(font ${GRUMO_WEB_FONTS})
    list(APPEND flags "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE ${flags})
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${web}/shell.html;${web}/pre.js")
  # Content changes must repack the data file.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*" "${CMAKE_SOURCE_DIR}/tests/scenarios/*.script")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${packed}")
endfunction()
