# The built-in content baseline: every shipped file under assets/ with its SHA-256, produced at
# build time and compiled into the app as the resource ":/assets/content_baseline.json".
#
# Included from app/CMakeLists.txt; the same file runs in script mode (cmake -P) to do the
# hashing. builtAt is the time the file set last changed (or ZIRVEL_CONTENT_BUILT_AT, or
# SOURCE_DATE_EPOCH); an unchanged set keeps its builtAt, so downloaded versions and entity
# tags stay valid across rebuilds.

if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ASSETS_DIR}" "${ASSETS_DIR}/*")
    list(SORT files)
    set(entries "")
    foreach(f IN LISTS files)
        if(f STREQUAL "content_baseline.json" OR f MATCHES "(^|/)\\.")
            continue()
        endif()
        file(SHA256 "${ASSETS_DIR}/${f}" hash)
        string(REPLACE "\\" "\\\\" key "assets/${f}")
        string(REPLACE "\"" "\\\"" key "${key}")
        if(entries)
            string(APPEND entries ",\n")
        endif()
        string(APPEND entries "    \"${key}\": \"${hash}\"")
    endforeach()

    set(previous "")
    if(EXISTS "${OUTPUT}.files")
        file(READ "${OUTPUT}.files" previous)
    endif()
    if(EXISTS "${OUTPUT}" AND previous STREQUAL entries)
        file(TOUCH "${OUTPUT}")
        return()
    endif()

    if(BUILT_AT)
        set(built_at "${BUILT_AT}")
    else()
        string(TIMESTAMP built_at "%Y-%m-%dT%H:%M:%SZ" UTC)
    endif()
    file(WRITE "${OUTPUT}.tmp"
         "{\n  \"schema\": 3,\n  \"builtAt\": \"${built_at}\",\n  \"files\": {\n${entries}\n  }\n}\n")
    file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
    file(WRITE "${OUTPUT}.files" "${entries}")
    return()
endif()

set(ZIRVEL_CONTENT_BUILT_AT "" CACHE STRING "builtAt of the content baseline (ISO-8601); empty: when the assets changed")
# zlib inflates gzip-compressed CDN files; Concurrent verifies blobs off the UI thread.
find_package(ZLIB REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(app PRIVATE ZLIB::ZLIB Qt6::Concurrent)

file(GLOB_RECURSE zirvel_shipped_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER zirvel_shipped_assets EXCLUDE REGEX "/content_baseline\\.json$")
set(zirvel_baseline_dir ${CMAKE_CURRENT_BINARY_DIR}/content_baseline)
set(zirvel_baseline ${zirvel_baseline_dir}/content_baseline.json)
add_custom_command(
    OUTPUT ${zirvel_baseline}
    COMMAND ${CMAKE_COMMAND} -DASSETS_DIR=${CMAKE_SOURCE_DIR}/assets -DOUTPUT=${zirvel_baseline}
            -DBUILT_AT=${ZIRVEL_CONTENT_BUILT_AT} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${zirvel_shipped_assets} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Hashing the built-in content"
    VERBATIM)
set_source_files_properties(${zirvel_baseline} PROPERTIES GENERATED TRUE)
qt_add_resources(app content_baseline PREFIX "/assets" BASE ${zirvel_baseline_dir}
                 FILES ${zirvel_baseline})
