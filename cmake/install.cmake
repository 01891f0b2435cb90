# Installing and packaging.
#
# On Linux a plain install serves all of a machine's users: the program in bin/, its sample scene
# in share/orvanel/ (each user's data folder is seeded from there at the first start), the menu
# entry, the icons and the software-centre entry. The component "portable" installs instead the
# layout ./run.sh makes: the program and its sample scene in one folder, the program folder.
# Windows keeps that one-folder layout for every install.

set(ORVANEL_APP_ID "org.orvanel.Orvanel" CACHE STRING
    "Id of the desktop entry, the icon and the software-centre entry")
target_compile_definitions(orvanel PRIVATE ORVANEL_DESKTOP_ID="${ORVANEL_APP_ID}")

if(WIN32)
    install(TARGETS orvanel RUNTIME DESTINATION .)
    install(FILES ${ORVANEL_DATA_FILES} DESTINATION .)
    return()
endif()

install(TARGETS orvanel RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${ORVANEL_DATA_FILES} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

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
add_custom_command(OUTPUT ${ORVANEL_ICON_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANEL_ICON_THEME}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:orvanel_iconexport> ${ORVANEL_ICON_THEME} ${ORVANEL_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${ORVANEL_ICON_STAMP}
    DEPENDS orvanel_iconexport
    COMMENT "Drawing the program's icons")
add_custom_target(orvanel_icons ALL DEPENDS ${ORVANEL_ICON_STAMP})
install(DIRECTORY ${ORVANEL_ICON_THEME} DESTINATION share/icons)

# cpack -G DEB in the build folder: a Debian package installing into /usr.
set(ORVANEL_MAINTAINER "Orvanel developers <orvanel@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME orvanel)
set(CPACK_PACKAGE_VENDOR Orvanel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browse and pick the named colours of POV-Ray scenes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanel turns POV-Ray's named-colour include file into palette pages of swatches
rendered by POV-Ray itself and a sorted list of names. It copies the selected
colour to the clipboard as scene text, adds named colours to the colour file
and renders the palettes again.")
# Qt and the C++ run-time come from the libraries the program links; the rest it starts or reads:
# the renderer, its colour file, the desktop's opener for the Edit buttons, and the windows' font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "povray, povray-includes, xdg-utils, fonts-wine")
include(CPack)
