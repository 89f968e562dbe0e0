# Build-time tools: the sound synthesiser, and the game's sounds rendered with it.

set(TOWERPOP_SOUND_RATE 44100 CACHE STRING
  "Sample rate of the rendered sounds; keep it equal to the mixer's output rate so clips load without resampling")

file(GLOB SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
list(REMOVE_ITEM SYNTH_SOURCES ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp)
add_library(towerpop_synth_lib STATIC ${SYNTH_SOURCES})
target_include_directories(towerpop_synth_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools)
# Rendering runs at every build that touches a recipe; optimise it in every build type.
target_compile_options(towerpop_synth_lib PRIVATE -O2)

add_executable(towerpop_synth ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp)
target_link_libraries(towerpop_synth PRIVATE towerpop_synth_lib)
if(EMSCRIPTEN)
  # The browser build renders its sounds with the same synthesiser in WebAssembly, run by node
  # (the cross-compiling emulator) on the real files.
  target_link_options(towerpop_synth PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
                      -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()

# tools/sounds/<Folder>/<name>.sound renders to <generated assets>/Sounds/<Folder>/<name>.wav.
set(SOUND_RECIPE_DIR ${CMAKE_SOURCE_DIR}/tools/sounds)
set(TOWERPOP_RENDERED_SOUNDS_DIR ${TOWERPOP_GENERATED_ASSETS_DIR}/Sounds)
file(GLOB_RECURSE SOUND_RECIPES CONFIGURE_DEPENDS ${SOUND_RECIPE_DIR}/*.sound)
set(RENDERED_SOUNDS)
foreach(recipe ${SOUND_RECIPES})
  file(RELATIVE_PATH relative ${SOUND_RECIPE_DIR} ${recipe})
  string(REGEX REPLACE "\\.sound$" ".wav" relative ${relative})
  set(output ${TOWERPOP_RENDERED_SOUNDS_DIR}/${relative})
  get_filename_component(outputDir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outputDir}
    COMMAND towerpop_synth --rate ${TOWERPOP_SOUND_RATE} ${recipe} ${output}
    DEPENDS ${recipe} towerpop_synth
    COMMENT "Rendering Sounds/${relative}"
    VERBATIM)
  list(APPEND RENDERED_SOUNDS ${output})
endforeach()
add_custom_target(towerpop_sounds ALL DEPENDS ${RENDERED_SOUNDS})

# The mixer opens at the clips' rate, so that loading them does not resample (docs/sounds.md).
target_compile_definitions(towerpop_backend_media PRIVATE TOWERPOP_SOUND_RATE=${TOWERPOP_SOUND_RATE})

# The start-up sheet check's verdict for the shipped sheets (src/data/SheetVerdict.h): the
# game skips the check when the sheets are those the build checked. A build that cannot
# run its own game (cross-compiled) ships no verdict, and the game checks at every start.
if(NOT CMAKE_CROSSCOMPILING)
  file(GLOB SHIPPED_SHEETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Sheet/*.csv)
  set(SHEET_VERDICT ${TOWERPOP_GENERATED_ASSETS_DIR}/Sheet/SheetVerdict.txt)
  add_custom_command(
    OUTPUT ${SHEET_VERDICT}
    COMMAND towerpop --assets ${CMAKE_SOURCE_DIR}/assets --write-sheet-verdict ${SHEET_VERDICT}
    DEPENDS towerpop ${SHIPPED_SHEETS}
    COMMENT "Checking the sheets"
    VERBATIM)
  add_custom_target(towerpop_sheet_verdict ALL DEPENDS ${SHEET_VERDICT})
endif()
