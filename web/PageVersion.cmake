# Writes the page's manifest and its service worker, versioned by a digest of the page's files
# (cmake -DSITE=... -DPAGE_DIR=... -P PageVersion.cmake).
configure_file(${PAGE_DIR}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
configure_file(${PAGE_DIR}/single-tab.js ${SITE}/single-tab.js COPYONLY)
set(files index.html index.js index.wasm index.data manifest.webmanifest single-tab.js
    icons/192x192/apps/cindralo.png icons/512x512/apps/cindralo.png)
set(digests "")
set(list "\"./\"")
foreach(f ${files})
  if(EXISTS ${SITE}/${f})
    file(SHA256 ${SITE}/${f} d)
    string(APPEND digests ${d})
    string(APPEND list ", \"${f}\"")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 CINDRALO_PAGE_VERSION)
set(CINDRALO_PAGE_FILES "${list}")
configure_file(${PAGE_DIR}/service-worker.js ${SITE}/service-worker.js @ONLY)
