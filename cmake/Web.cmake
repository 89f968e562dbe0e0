# The browser build (the web preset): the game as towerpop.js and towerpop.wasm, its assets in
# towerpop.data, and the page around them, all in <build>/site for any static server.
set(TOWERPOP_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/launch/web)

# --- the font, cut to the characters the game can show --------------------------------------
# The sheets, scenes, prefabs and code name every text there is; the full font is 19 MB. The face
# is the first of the collection, the one the desktop build opens.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(PYFTSUBSET pyftsubset REQUIRED)  # Debian's fonttools
set(TOWERPOP_FONT_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH
  "The font the browser build subsets (the desktop build reads the same file)")
file(GLOB_RECURSE FONT_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.csv ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(FONT_CHARACTERS ${CMAKE_BINARY_DIR}/font/characters.txt)
set(TOWERPOP_WEB_FONT ${CMAKE_BINARY_DIR}/font/towerpop.ttf)
add_custom_command(
  OUTPUT ${TOWERPOP_WEB_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/font_characters.py ${FONT_CHARACTERS}
          ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/src
  COMMAND ${PYFTSUBSET} ${TOWERPOP_FONT_SOURCE} --font-number=0 --text-file=${FONT_CHARACTERS}
          --output-file=${TOWERPOP_WEB_FONT}
  DEPENDS ${FONT_TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/tools/web/font_characters.py ${TOWERPOP_FONT_SOURCE}
  COMMENT "Subsetting the font to the game's characters"
  VERBATIM)
add_custom_target(towerpop_web_font DEPENDS ${TOWERPOP_WEB_FONT})

# --- the sounds as Ogg Vorbis --------------------------------------------------------------------
# The rendered WAV files are 15 MB and gzip takes little off them; Vorbis at quality 5 keeps them
# transparent at a tenth. Its decoder gives back exactly the samples encoded, so the music loops
# stay seamless, and the engine loads .ogg as it loads .wav.
find_program(OGGENC oggenc REQUIRED)  # Debian's vorbis-tools
set(WEB_SOUNDS_DIR ${CMAKE_BINARY_DIR}/web-generated)
set(WEB_SOUNDS)
foreach(wav ${RENDERED_SOUNDS})
  file(RELATIVE_PATH relative ${TOWERPOP_GENERATED_ASSETS_DIR} ${wav})
  string(REGEX REPLACE "\\.wav$" ".ogg" relative ${relative})
  get_filename_component(folder ${WEB_SOUNDS_DIR}/${relative} DIRECTORY)
  add_custom_command(OUTPUT ${WEB_SOUNDS_DIR}/${relative}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${OGGENC} --quiet --quality 5 --output ${WEB_SOUNDS_DIR}/${relative} ${wav}
    DEPENDS ${wav} VERBATIM)
  list(APPEND WEB_SOUNDS ${WEB_SOUNDS_DIR}/${relative})
endforeach()
# The whole folder goes into the data file: a sound whose recipe is gone leaves with it.
file(GLOB_RECURSE stale_sounds ${WEB_SOUNDS_DIR}/*)
list(REMOVE_ITEM stale_sounds ${WEB_SOUNDS})
if(stale_sounds)
  file(REMOVE ${stale_sounds})
endif()
add_custom_target(towerpop_web_sounds DEPENDS ${WEB_SOUNDS})

# --- the game -----------------------------------------------------------------------------------
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)
add_executable(towerpop ${WEB_SOURCES})
towerpop_link_whole(towerpop)
target_compile_definitions(towerpop PRIVATE ${TOWERPOP_TREE_DEFINITIONS})
set_target_properties(towerpop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOWERPOP_SITE_DIR})

# A list setting whose names start with "$" goes in a file, out of the shell's reach. SDL's audio
# asks for these: the context resumes on the first touch, and its callbacks are called back.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${TOWERPOP_ASSETS_DIR}/*)
target_link_options(towerpop PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--pre-js ${WEB_DIR}/storage.js"
  # SHELL: keeps each pair together; CMake would fold the repeated flags into one.
  "SHELL:--preload-file ${TOWERPOP_ASSETS_DIR}@/assets"
  "SHELL:--preload-file ${WEB_SOUNDS_DIR}@/generated"
  "SHELL:--preload-file ${TOWERPOP_WEB_FONT}@/fonts/towerpop.ttf")
add_dependencies(towerpop towerpop_web_sounds towerpop_web_font)
set_property(TARGET towerpop APPEND PROPERTY LINK_DEPENDS
  ${WEB_DIR}/storage.js ${TOWERPOP_WEB_FONT} ${WEB_ASSETS} ${WEB_SOUNDS})

# --- the page -----------------------------------------------------------------------------------
set(PAGE_FILES
  ${WEB_DIR}/index.html=index.html
  ${WEB_DIR}/page.js=page.js
  ${TOWERPOP_ASSETS_DIR}/Icon/icon.svg=icon.svg
  ${TOWERPOP_ASSETS_DIR}/Logo/logo_07.svg=logo.svg)
set(PAGE_OUTPUTS)
foreach(entry ${PAGE_FILES})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${TOWERPOP_SITE_DIR}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${TOWERPOP_SITE_DIR}/${to}
    DEPENDS ${from} VERBATIM)
  list(APPEND PAGE_OUTPUTS ${TOWERPOP_SITE_DIR}/${to})
endforeach()
add_custom_target(towerpop_page ALL DEPENDS ${PAGE_OUTPUTS})
