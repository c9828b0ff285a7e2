# The browser build (under emcmake): the same game on WebAssembly, linked with the libraries that
# tools/web-setup compiled from Debian's sources into SQUADRON_WEB_PREFIX. The page itself (the
# HTML shell, its script and style, the configuration) comes from web/ beside the sources.

set(SQUADRON_WEB_PREFIX "" CACHE PATH "Install prefix of the WebAssembly libraries (tools/web-setup prints it)")
if(NOT EXISTS "${SQUADRON_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SQUADRON_WEB_PREFIX (${SQUADRON_WEB_PREFIX}) holds no WebAssembly SDL2: run tools/web-setup")
endif()
# Neither the tests (GoogleTest, the fakes' threads) nor the benchmarks run in the page.
set(SQUADRON_TESTS OFF CACHE BOOL "" FORCE)
set(SQUADRON_BENCH OFF CACHE BOOL "" FORCE)

# The desktop backends the browser replaces with its own (in the web/ folders of src/).
set(platform_excluded_sources
  "/engine/callable_client\\.cpp$"                  # libcurl on a thread -> web/callable_client_fetch.cpp
  "/engine/crypto\\.cpp$"                           # OpenSSL -> crypto_nettle.cpp
  "/engine/device_info_desktop\\.cpp$"              # /etc and /sys -> web/device_info_browser.cpp
  "/engine/platform_services_desktop\\.cpp$"        # SDL2's -> web/platform_services_browser.cpp
  "/engine/program_run\\.cpp$"                      # a page runs no programs
  "/remote/systemd_notifications\\.cpp$"            # the desktop's timers, which run programs
  "/remote/platform_notifications_desktop\\.cpp$"   # -> web/platform_notifications_browser.cpp
  "/app/play_window\\.cpp$")                       # the desktop's frame loop -> web/play_in_browser.cpp

# nlohmann/json and CLI11 are header-only: the host's copies serve, without the rest of the host's
# headers.
set(web_header_only_include "${CMAKE_BINARY_DIR}/header-only-include")
file(MAKE_DIRECTORY "${web_header_only_include}")
foreach(folder nlohmann CLI)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run tools/setup")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${web_header_only_include}/${folder}" SYMBOLIC)
endforeach()

# C++ exceptions carry the game's errors, so they are compiled in (WebAssembly's own).
set(web_exceptions -fwasm-exceptions)
add_compile_options(${web_exceptions}
  # The coroutines compile through the toolchain's Coroutines TS (web/include/coroutine), which
  # its clang calls deprecated.
  -Wno-deprecated-experimental-coroutine)

add_library(squadron_web_libraries INTERFACE)
target_include_directories(squadron_web_libraries SYSTEM INTERFACE
  "${CMAKE_SOURCE_DIR}/web/include"  # C++20 names the toolchain's libc++ lacks
  "${SQUADRON_WEB_PREFIX}/include" "${SQUADRON_WEB_PREFIX}/include/SDL2" "${SQUADRON_WEB_PREFIX}/include/freetype2"
  "${SQUADRON_WEB_PREFIX}/include/harfbuzz" "${web_header_only_include}")
foreach(library harfbuzz freetype SDL2_image SDL2 sqlite3 nettle)
  target_link_libraries(squadron_web_libraries INTERFACE "${SQUADRON_WEB_PREFIX}/lib/lib${library}.a")
endforeach()
target_link_options(squadron_web_libraries INTERFACE ${web_exceptions}
  -lidbfs.js              # saves in IndexedDB
  -sALLOW_MEMORY_GROWTH=1
  -sMAX_WEBGL_VERSION=2 -lGL)
set(platform_libraries squadron_web_libraries)

# Makes the game's page in <build>/site: the program's script and WebAssembly, its data package
# (the tables, the language files and the fonts at the paths the game reads them from) and the
# page's own files.
function(squadron_web_page target)
  set(site "${CMAKE_BINARY_DIR}/site")
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_compile_definitions(${target} PRIVATE SQUADRON_DATA_DIR="/data")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  target_link_options(${target} PRIVATE
    "--preload-file=${CMAKE_SOURCE_DIR}/data@/data"
    "--preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf"
    "--pre-js=${CMAKE_SOURCE_DIR}/web/saves.js"
    # The emscripten helpers SDL's own JavaScript calls (sound starts on the first touch, as
    # browsers require); a response file, since their names start with "$".
    "@${CMAKE_SOURCE_DIR}/web/sdl-helpers.rsp"
    # The page's probes (app/web/page_probe.cpp), which nothing in the game calls.
    "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_squadron_frames_played,_squadron_frame_work_ms,_squadron_board]")
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/web/saves.js" "${CMAKE_SOURCE_DIR}/web/sdl-helpers.rsp" ${data_files})
  file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/page/*")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} "${site}"
    COMMENT "Copying the page's own files into ${site}")
endfunction()
