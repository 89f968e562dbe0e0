# One static library per source folder, and the include paths that keep the layers.
#
# Every header is included from the root of src/ ("engine/core/Log.h"), but src/
# itself is on no include path: each module's headers are linked one by one into a
# folder of its own under the build tree (<build>/layers/<module>/engine/core/Log.h),
# and only that folder goes on the module's include path. A module therefore sees
# its own headers and those of the modules it links (PUBLIC links pass on), and an
# include of any other module's header fails to compile: "No such file".

set(TOWERPOP_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
# What links the module libraries whole: every module that has sources.
set_property(GLOBAL PROPERTY TOWERPOP_ARCHIVES "")

# towerpop_module(<name> <folder under src/> [RECURSE] [PUBLIC <links>...] [PRIVATE <links>...])
# Makes the library towerpop_<name> from the folder's .cpp files (its subfolders too
# with RECURSE). The globs are checked at every build, so a new file in the folder,
# or the folder itself appearing, needs no change here. A folder with no .cpp (or
# none yet) makes an interface library that carries its headers and links.
function(towerpop_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE" "" "PUBLIC;PRIVATE")
  set(target towerpop_${name})
  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  if(arg_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  endif()

  set(seen ${TOWERPOP_LAYERS_DIR}/${name})
  file(REMOVE_RECURSE ${seen})
  file(MAKE_DIRECTORY ${seen})
  foreach(header ${headers})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${header})
    get_filename_component(parent ${seen}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${header} ${seen}/${relative} SYMBOLIC)
  endforeach()

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${seen})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_property(GLOBAL APPEND PROPERTY TOWERPOP_ARCHIVES ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${seen})
    target_link_libraries(${target} INTERFACE ${arg_PUBLIC} ${arg_PRIVATE})
  endif()
endfunction()

# Links every module library into an executable whole: component types, resource
# loaders, world systems, asset checks and script commands register themselves from
# static initialisers in their own files, which a plain static link would drop.
# The executable takes every module's object files itself (so every registration
# is in) and links the libraries for what they bring along (include paths, SDL and
# the other outside libraries); the linker then finds nothing left to take from them.
function(towerpop_link_whole target)
  get_property(archives GLOBAL PROPERTY TOWERPOP_ARCHIVES)
  foreach(archive ${archives})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${archive}>)
    target_link_libraries(${target} PRIVATE ${archive})
  endforeach()
endfunction()

# towerpop_layer_probe(<module> <header>): one file that includes <header> and sees
# what a source file of <module> sees. Built only by the layers test, which expects
# the include to fail.
function(towerpop_layer_probe module header)
  string(MAKE_C_IDENTIFIER "${module}_${header}" id)
  set(source ${CMAKE_BINARY_DIR}/layer_probes/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(layer_probe_${id} OBJECT EXCLUDE_FROM_ALL ${source})
  target_include_directories(layer_probe_${id} PRIVATE $<TARGET_PROPERTY:towerpop_${module},INCLUDE_DIRECTORIES>)
  set_property(GLOBAL APPEND PROPERTY TOWERPOP_LAYER_PROBES "layer_probe_${id}|${header}")
endfunction()
