# What makes quorvane.exe a Windows program of its own: no console window,
# the icon, version information and a manifest, written into its resources.
# Windows wants four numbers of at most 65535: 1.2 is 1.2.0.0.
string(REPLACE "." ";" numbers "${QUORVANE_VERSION}")
foreach(number IN LISTS numbers)
    if(number GREATER 65535)
        message(FATAL_ERROR "Windows takes no version number above 65535: ${QUORVANE_VERSION}")
    endif()
endforeach()
list(LENGTH numbers count)
while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN numbers "." QUORVANE_VERSION_QUAD)
list(JOIN numbers "," QUORVANE_VERSION_COMMAS)
set(QUORVANE_ICON "${PROJECT_SOURCE_DIR}/assets/icon/quorvane.ico")
set(QUORVANE_MANIFEST "${PROJECT_BINARY_DIR}/windows/quorvane.manifest")
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.manifest.in ${QUORVANE_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.rc.in ${PROJECT_BINARY_DIR}/windows/quorvane.rc
               @ONLY)
file(WRITE ${PROJECT_BINARY_DIR}/windows/manifest.rc "1 24 \"${QUORVANE_MANIFEST}\"\n")
foreach(rc quorvane.rc manifest.rc)
    set_source_files_properties(${PROJECT_BINARY_DIR}/windows/${rc} PROPERTIES
        OBJECT_DEPENDS "${QUORVANE_ICON};${QUORVANE_MANIFEST}")
endforeach()

function(quorvane_windows_resources target)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/windows/quorvane.rc)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    # Stripped: a player has no use for the symbols.
    target_link_options(${target} PRIVATE -s)
endfunction()

# The manifest alone, for the test programs: with its UTF-8 code page they
# print Cyrillic as it is, and they run as the program does.
function(quorvane_windows_manifest target)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/windows/manifest.rc)
endfunction()
