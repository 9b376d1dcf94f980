# The browser build (Emscripten): the same game libraries as the desktop, the SDL drawing shared
# with the window backend, and backends/web/, linked into one static folder of the page:
# index.html, the script, the wasm, the preloaded data, the manifest, icons and service worker.
# The libraries come from tools/install-web-deps.sh (CINDRALO_WEB_PREFIX).
set(CINDRALO_WEB_PREFIX "$ENV{CINDRALO_WEB_PREFIX}" CACHE PATH
    "Where tools/install-web-deps.sh installed the wasm libraries")
if(NOT CINDRALO_WEB_PREFIX)
  message(FATAL_ERROR "CINDRALO_WEB_PREFIX is not set: run tools/install-web-deps.sh, then "
                      "configure with the web preset")
endif()
list(APPEND CMAKE_PREFIX_PATH ${CINDRALO_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${CINDRALO_WEB_PREFIX})
# SDL2_image's package asks for PNG and JPEG targets even when it decodes with its own loader.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(Threads REQUIRED)
# Emscripten's own SDL2 package would ask for its downloaded port: take the one built here.
find_package(SDL2 CONFIG REQUIRED PATHS ${CINDRALO_WEB_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(freetype CONFIG REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
add_library(web_sqlite STATIC IMPORTED)
set_target_properties(web_sqlite PROPERTIES IMPORTED_LOCATION ${CINDRALO_WEB_PREFIX}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${CINDRALO_WEB_PREFIX}/include)
add_library(web_json INTERFACE)
target_include_directories(web_json INTERFACE ${CINDRALO_WEB_PREFIX}/include)
add_library(nlohmann_json::nlohmann_json ALIAS web_json)

set(SRC ${PROJECT_SOURCE_DIR}/src)
set(GEN_DIR ${CMAKE_BINARY_DIR}/generated)
# The standard headers Emscripten's libc++ lacks come first on the include path.
include_directories(BEFORE SYSTEM ${SRC}/backends/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

macro(web_sources var)
  file(GLOB_RECURSE ${var} CONFIGURE_DEPENDS ${ARGN})
endmacro()

web_sources(MODEL_SRC ${SRC}/model/*.cpp)
add_library(cin_model STATIC ${MODEL_SRC})
target_include_directories(cin_model PUBLIC ${SRC})
target_link_libraries(cin_model PRIVATE nlohmann_json::nlohmann_json)

web_sources(ENGINE_SRC ${SRC}/engine/*.cpp)
add_library(cin_engine STATIC ${ENGINE_SRC})
target_include_directories(cin_engine PUBLIC ${SRC} ${GEN_DIR})

web_sources(GAME_SRC ${SRC}/state/*.cpp ${SRC}/puzzle/*.cpp ${SRC}/menus/*.cpp ${SRC}/ads/*.cpp
  ${SRC}/wallpapers/*.cpp ${SRC}/promo/*.cpp)
add_library(cin_game STATIC ${GAME_SRC})
target_link_libraries(cin_game PUBLIC cin_engine cin_model PRIVATE nlohmann_json::nlohmann_json)

web_sources(ASSETS_SRC ${SRC}/assets/*.cpp)
add_library(cin_assets STATIC ${ASSETS_SRC})
target_link_libraries(cin_assets PUBLIC cin_engine)

web_sources(SCENES_SRC ${SRC}/scenes/*.cpp)
add_library(cin_scenes STATIC ${SCENES_SRC})
target_link_libraries(cin_scenes PUBLIC cin_game cin_assets)

# The services that have a meaning in a page: the store, the game's own advert, review and share
# panels. libcurl, the desktop opener, the network interfaces and the library loader do not.
foreach(f AddressBreaks AddressNotice AdvertPanel DesktopAdService DialogParts MailDraft
          ReviewDialog ReviewPanel ReviewPolicy SharePanel ShareSheet SqlitePreferenceStore StoreNotice WebReplyChecks)
  list(APPEND SERVICES_SRC ${SRC}/services/${f}.cpp)
endforeach()
add_library(cin_services STATIC ${SERVICES_SRC})
target_link_libraries(cin_services PUBLIC cin_engine cin_assets
  PRIVATE web_sqlite nlohmann_json::nlohmann_json SDL2_image::SDL2_image-static SDL2::SDL2-static)

# The headless backend's recorders and dumps serve the page's scenario runner.
web_sources(HEADLESS_SRC ${SRC}/backends/headless/*.cpp)
add_library(cin_headless STATIC ${HEADLESS_SRC})
target_link_libraries(cin_headless PUBLIC cin_scenes cin_services PRIVATE nlohmann_json::nlohmann_json)

# What draws the object tree and plays the sound, shared with the window backend.
foreach(f TreeRenderer TextCache LineMesh ShapeLayer LinePatterns PictureCache DirtyBands
          FontChoice PointerInput MixerAudio DeferredAudio SdlClipboard)
  list(APPEND SDL_DRAW_SRC ${SRC}/backends/sdl/${f}.cpp)
endforeach()
add_library(cin_sdl_draw STATIC ${SDL_DRAW_SRC})
target_link_libraries(cin_sdl_draw PUBLIC cin_headless SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static)

web_sources(WEB_SRC ${SRC}/backends/web/*.cpp)
add_library(cin_web STATIC ${WEB_SRC})
target_link_libraries(cin_web PUBLIC cin_sdl_draw SDL2_image::SDL2_image-static
  PRIVATE nlohmann_json::nlohmann_json)

include(${PROJECT_SOURCE_DIR}/web/WebPage.cmake)
