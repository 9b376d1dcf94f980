# The page's static folder, build/web/site: everything a static web server serves.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(PAGE_DIR ${PROJECT_SOURCE_DIR}/web)
set(FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where fonts-dejavu-core installed DejaVu")

add_executable(cindralo_page ${PAGE_DIR}/PageMain.cpp)
target_link_libraries(cindralo_page PRIVATE cin_web)
set_target_properties(cindralo_page PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${SITE})
target_link_options(cindralo_page PRIVATE
  "SHELL:--shell-file ${PAGE_DIR}/shell.html"
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sTOTAL_STACK=1MB
  -sENVIRONMENT=web
  -sFETCH=1
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # SDL's audio asks for these two library functions by name (a dollar sign each, hence the
  # response file: ninja and the shell would both take the dollar sign for their own).
  "@${PAGE_DIR}/audio-functions.rsp"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET cindralo_page APPEND PROPERTY LINK_DEPENDS ${PAGE_DIR}/shell.html)

# The icons are painted by the game's own code: the icon maker, built for node, writes them.
add_executable(page_icon_maker ${PROJECT_SOURCE_DIR}/tools/icon_maker.cpp)
target_link_libraries(page_icon_maker PRIVATE cin_assets SDL2_image::SDL2_image-static
  SDL2::SDL2-static)
target_link_options(page_icon_maker PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
find_program(NODE node REQUIRED)
add_custom_command(OUTPUT ${SITE}/icons/192x192/apps/cindralo.png ${SITE}/icons/512x512/apps/cindralo.png
  COMMAND ${NODE} $<TARGET_FILE:page_icon_maker> ${SITE}/icons 192 512
  DEPENDS page_icon_maker COMMENT "Painting the page's icons")

# The manifest and the service worker, whose version is the build's files' digest.
add_custom_command(OUTPUT ${SITE}/service-worker.js ${SITE}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE} -DPAGE_DIR=${PAGE_DIR} -P ${PAGE_DIR}/PageVersion.cmake
  DEPENDS cindralo_page ${PAGE_DIR}/service-worker.js ${PAGE_DIR}/manifest.webmanifest
    ${PAGE_DIR}/single-tab.js
    ${PAGE_DIR}/PageVersion.cmake ${SITE}/icons/512x512/apps/cindralo.png
  COMMENT "Writing the page's manifest and service worker")
add_custom_target(cindralo_site ALL DEPENDS ${SITE}/service-worker.js
  ${SITE}/icons/192x192/apps/cindralo.png)
