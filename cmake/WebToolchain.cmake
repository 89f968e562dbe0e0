# The browser build: Debian's emscripten, and the libraries tools/web/setup.sh compiled to
# WebAssembly into a prefix outside the clone (TOWERPOP_WEB_PREFIX, by default
# ~/.cache/towerpop/web). Only that prefix is searched, never the machine's own libraries.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT TOWERPOP_WEB_PREFIX)
  if(DEFINED ENV{TOWERPOP_WEB_PREFIX})
    set(TOWERPOP_WEB_PREFIX "$ENV{TOWERPOP_WEB_PREFIX}")
  else()
    set(TOWERPOP_WEB_PREFIX "$ENV{HOME}/.cache/towerpop/web")
  endif()
endif()
set(TOWERPOP_WEB_PREFIX "${TOWERPOP_WEB_PREFIX}" CACHE PATH "The libraries compiled to WebAssembly")
if(NOT EXISTS "${TOWERPOP_WEB_PREFIX}/versions")
  message(FATAL_ERROR "${TOWERPOP_WEB_PREFIX} holds no libraries for the browser: run tools/web/setup.sh first")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${TOWERPOP_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${TOWERPOP_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${TOWERPOP_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# emscripten's own scripts need Debian's node modules: at configure time, and in every compile
# and link however the build is started.
set(ENV{NODE_PATH} "/usr/share/nodejs")
foreach(step C_COMPILER CXX_COMPILER C_LINKER CXX_LINKER)
  set(CMAKE_${step}_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endforeach()
