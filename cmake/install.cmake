# Installing and packaging.
#
# On Linux a plain install serves all of a machine's users: the program in bin/, its sample scene
# in share/orvanel/ (each user's data folder is seeded from there at the first start), the menu
# entry, the icons and the software-centre entry. The component "portable" installs instead the
# layout ./run.sh makes: the program and its sample scene in one folder, the program folder.
# Windows keeps that one-folder layout for every install (cmake/windows-package.cmake).

set(ORVANEL_APP_ID "org.orvanel.Orvanel" CACHE STRING
    "Id of the desktop entry, the icon and the software-centre entry")
target_compile_definitions(orvanel PRIVATE ORVANEL_DESKTOP_ID="${ORVANEL_APP_ID}")

if(WIN32)
    include(cmake/windows-package.cmake)
    return()
endif()

install(TARGETS orvanel RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${ORVANEL_DATA_FILES} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
# The help (F1) is the README's "Using Orvanel".
install(FILES README.md DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES README.md DESTINATION share/doc/orvanel)

# The program finds these places from its own: its folder named bin, the scene in share/orvanel.
install(TARGETS orvanel RUNTIME DESTINATION bin)
install(FILES ${ORVANEL_DATA_FILES} DESTINATION share/orvanel)

set(ORVANEL_DESKTOP_FILE ${CMAKE_BINARY_DIR}/data/${ORVANEL_APP_ID}.desktop)
set(ORVANEL_METAINFO_FILE ${CMAKE_BINARY_DIR}/data/${ORVANEL_APP_ID}.metainfo.xml)
configure_file(data/orvanel.desktop.in ${ORVANEL_DESKTOP_FILE} @ONLY)
configure_file(data/orvanel.metainfo.xml.in ${ORVANEL_METAINFO_FILE} @ONLY)
install(FILES ${ORVANEL_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${ORVANEL_METAINFO_FILE} DESTINATION share/metainfo)

# The window's own icon, written as PNG files at every size it is drawn at.
add_executable(orvanel_iconexport mainwindow/ui/iconexport.cpp)
target_link_libraries(orvanel_iconexport PRIVATE orvanel_ui)
set(ORVANEL_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
set(ORVANEL_ICON_STAMP ${CMAKE_BINARY_DIR}/icons/hicolor.stamp)
# The toolkit wants a private runtime folder, and says so where a build runs outside a desktop
# session; the build's own keeps its output quiet.
set(ORVANEL_BUILD_RUNTIME_DIR ${CMAKE_BINARY_DIR}/runtime)
file(MAKE_DIRECTORY ${ORVANEL_BUILD_RUNTIME_DIR})
file(CHMOD ${ORVANEL_BUILD_RUNTIME_DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_custom_command(OUTPUT ${ORVANEL_ICON_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANEL_ICON_THEME}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            XDG_RUNTIME_DIR=${ORVANEL_BUILD_RUNTIME_DIR}
            $<TARGET_FILE:orvanel_iconexport> ${ORVANEL_ICON_THEME} ${ORVANEL_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${ORVANEL_ICON_STAMP}
    DEPENDS orvanel_iconexport
    COMMENT "Drawing the program's icons")
add_custom_target(orvanel_icons ALL DEPENDS ${ORVANEL_ICON_STAMP})
install(DIRECTORY ${ORVANEL_ICON_THEME} DESTINATION share/icons)

# cpack -G DEB in the build folder: a Debian package installing into /usr.
set(ORVANEL_MAINTAINER "The Orvanel developers <orvanel@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")

# The package's licence and changelog, where Debian's tools look for them. The copyright file
# quotes LICENSE, and the changelog's newest entry takes the project's version.
set(ORVANEL_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ORVANEL_LICENSE_LINES)
list(FILTER ORVANEL_LICENSE_LINES EXCLUDE REGEX "^(MIT License|Copyright .*)$")
set(ORVANEL_LICENSE_TEXT "")
foreach(line IN LISTS ORVANEL_LICENSE_LINES)
    if(line STREQUAL "")
        string(APPEND ORVANEL_LICENSE_TEXT " .\n")
    else()
        string(APPEND ORVANEL_LICENSE_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" ORVANEL_LICENSE_TEXT "${ORVANEL_LICENSE_TEXT}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ORVANEL_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ORVANEL_COPYRIGHT_LINE "${ORVANEL_LICENSE}")
file(WRITE ${ORVANEL_DOC_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Orvanel

Files: *
Copyright: ${CMAKE_MATCH_1}
License: Expat
${ORVANEL_LICENSE_TEXT}")
configure_file(data/changelog.in ${ORVANEL_DOC_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${ORVANEL_DOC_DIR}/changelog.gz
    COMMAND gzip -9 -n -f -k ${ORVANEL_DOC_DIR}/changelog
    DEPENDS ${ORVANEL_DOC_DIR}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(orvanel_changelog ALL DEPENDS ${ORVANEL_DOC_DIR}/changelog.gz)
install(FILES ${ORVANEL_DOC_DIR}/copyright ${ORVANEL_DOC_DIR}/changelog.gz
        DESTINATION share/doc/orvanel)
configure_file(data/orvanel.1 ${ORVANEL_DOC_DIR}/orvanel.1 COPYONLY)
add_custom_command(OUTPUT ${ORVANEL_DOC_DIR}/orvanel.1.gz
    COMMAND gzip -9 -n -f -k ${ORVANEL_DOC_DIR}/orvanel.1
    DEPENDS ${ORVANEL_DOC_DIR}/orvanel.1
    COMMENT "Compressing the manual page")
add_custom_target(orvanel_manpage ALL DEPENDS ${ORVANEL_DOC_DIR}/orvanel.1.gz)
install(FILES ${ORVANEL_DOC_DIR}/orvanel.1.gz DESTINATION share/man/man1)
set(CPACK_PACKAGE_NAME orvanel)
# The one version: the project's, which the changelog and the software-centre entry take too.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orvanel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browse and pick the named colours of POV-Ray scenes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanel turns POV-Ray's named-colour include file into palette pages of
swatches rendered by POV-Ray itself and a sorted list of names. It copies the
selected colour to the clipboard as scene text, adds named colours to the
colour file and renders the palettes again.")
# Qt, ICU and the C++ run-time come from the libraries the program links; the rest it starts or
# reads: the renderer, its colour file, the desktop's opener for the Edit buttons, and the
# windows' font; Little CMS, the colour maths, is named as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "povray, povray-includes, xdg-utils, fonts-wine, liblcms2-2")
include(CPack)
