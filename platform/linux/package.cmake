# The program installed into the system: /usr/bin/quorvane with a menu entry,
# the icon in the hicolor theme and the AppStream description, packed as a
# Debian package by CPack (script/package). These files form the install
# component "system", left out of a plain `cmake --install`: that one still
# gives the portable folder.

# The project's public web address: software centres link to it, and the
# AppStream id is made from it (https://quorvane.example.net/ gives
# net.example.quorvane). Keep the address once a release is out: a new id is
# a new program to the software centres.
set(QUORVANE_HOMEPAGE "https://example.org/quorvane" CACHE STRING
    "The project's public web address")
if(NOT QUORVANE_HOMEPAGE MATCHES "^https?://([A-Za-z0-9.-]+)(/[A-Za-z0-9._~/-]*)?$")
    message(FATAL_ERROR "QUORVANE_HOMEPAGE is not an http(s) address: ${QUORVANE_HOMEPAGE}")
endif()
string(TOLOWER "${CMAKE_MATCH_1}" host)
string(REPLACE "-" "_" host "${host}")
string(REPLACE "." ";" labels "${host}")
list(REVERSE labels)
list(GET labels -1 last)
if(NOT last STREQUAL "quorvane")
    list(APPEND labels quorvane)
endif()
list(JOIN labels "." QUORVANE_APP_ID)
string(REGEX REPLACE "/$" "" homepage "${QUORVANE_HOMEPAGE}")
set(QUORVANE_SCREENSHOT "${homepage}/screenshots/weapons.png")
# The release date the metainfo gives: today, or SOURCE_DATE_EPOCH's day.
string(TIMESTAMP QUORVANE_RELEASE_DATE "%Y-%m-%d" UTC)

set(linux ${CMAKE_CURRENT_LIST_DIR})
set(generated ${PROJECT_BINARY_DIR}/linux)
configure_file(${linux}/quorvane.metainfo.xml.in ${generated}/${QUORVANE_APP_ID}.metainfo.xml
               @ONLY)

# The program as the package installs it: main.cpp built once more, told
# that it lives in a system folder (QUORVANE_INSTALLED), where it saves its
# text file into the user's documents rather than beside itself. The
# portable program, quorvane, stays as it is; this one is
# installed/quorvane in the build folder.
qt_add_executable(quorvane_installed ${PROJECT_SOURCE_DIR}/main.cpp)
get_target_property(libraries quorvane LINK_LIBRARIES)
target_link_libraries(quorvane_installed PRIVATE ${libraries})
target_compile_definitions(quorvane_installed PRIVATE QUORVANE_INSTALLED)
# It finds Qt where the system keeps it: no library path of its own.
set_target_properties(quorvane_installed PROPERTIES OUTPUT_NAME quorvane INSTALL_RPATH ""
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/installed)
install(TARGETS quorvane_installed RUNTIME DESTINATION bin COMPONENT system EXCLUDE_FROM_ALL)
# The menu entry's name is the window's class, quorvane, so that the desktop
# shows the running program with its entry's icon.
install(FILES ${linux}/quorvane.desktop DESTINATION share/applications
        COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${generated}/${QUORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo
        COMPONENT system EXCLUDE_FROM_ALL)
# The icon as drawn at each size, in assets/icon.
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/quorvane-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quorvane.png
            COMPONENT system EXCLUDE_FROM_ALL)
endforeach()
# The fonts' licences travel with the fonts built into the program.
install(FILES ${linux}/copyright DESTINATION share/doc/quorvane COMPONENT system
        EXCLUDE_FROM_ALL)
foreach(licence PT-LICENSE.txt ComicRelief-OFL.txt)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/${licence} DESTINATION share/doc/quorvane
            RENAME fonts-${licence} COMPONENT system EXCLUDE_FROM_ALL)
endforeach()

# The Debian package: dist/quorvane_<version>_amd64.deb, from script/package.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Quorvane;system;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${QUORVANE_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps those in /usr/games, and this is a guide to one.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVANE_HOMEPAGE})
# The address the About box offers for feedback.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvane <qv@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "guide to the equipment of Counter-Strike: Source, and buy bind maker")
# The summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An illustrated guide, in Russian, to every weapon and piece of equipment a
player buys in Counter-Strike: Source, with a picture and a description of
each. It also writes a buy bind: one console line that buys the chosen
equipment with one key press at the start of a round.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# What the package made here must hold, for tests/package.sh and script/package.
file(CONFIGURE OUTPUT ${generated}/package.env CONTENT
"version='${QUORVANE_VERSION}'
app_id='${QUORVANE_APP_ID}'
homepage='${QUORVANE_HOMEPAGE}'
")
