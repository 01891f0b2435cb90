# The Windows package: one folder holding the program, the Qt libraries and plugins it loads, the
# MinGW runtime, the sample scene and the licence. `cpack -G NSIS` makes an installer with a
# Start-menu entry and an uninstaller; `cpack -G ZIP` the portable folder, which carries a
# settings file so that the folder stays the program folder wherever it is unpacked.

install(TARGETS orvanel RUNTIME DESTINATION . COMPONENT program)
# The help (F1) is the README's "Using Orvanel", read beside the program.
install(FILES ${ORVANEL_DATA_FILES} ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION . COMPONENT program)

# Qt finds its plugins in the program's own folder.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION . COMPONENT program)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms
        COMPONENT program)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles COMPONENT program)

# The C++ runtime the compiler links the program and Qt against.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_dll}" OR NOT EXISTS "${runtime_dll}")
        message(FATAL_ERROR "The compiler names no ${dll}: is MinGW-w64's runtime installed?")
    endif()
    install(FILES ${runtime_dll} DESTINATION . COMPONENT program)
endforeach()

# The portable folder's settings file: the renderer and the colour file are entered by the user.
set(ORVANEL_PORTABLE_INI ${CMAKE_BINARY_DIR}/portable/Orvanel.ini)
file(WRITE ${ORVANEL_PORTABLE_INI} "[ORVANEL]\r\nPOVExe=\r\nPovColorInc=\r\n")
install(FILES ${ORVANEL_PORTABLE_INI} DESTINATION . COMPONENT portable)

set(CPACK_PACKAGE_NAME Orvanel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orvanel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browse and pick the named colours of POV-Ray scenes")
set(CPACK_PACKAGE_FILE_NAME Orvanel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvanel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orvanel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_STRIP_FILES ON)
# The Start-menu entry.
set(CPACK_PACKAGE_EXECUTABLES orvanel Orvanel)
set(CPACK_NSIS_DISPLAY_NAME Orvanel)
set(CPACK_NSIS_PACKAGE_NAME Orvanel)
set(CPACK_NSIS_INSTALLED_ICON_NAME orvanel.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program, into the 64-bit Program Files: CPack names no target
# of its own, so it follows the compressor's line of the installer script.
set(CPACK_NSIS_COMPRESSOR "lzma\n  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Each generator takes its own components (cmake/windows-cpack.cmake): the zip everything in one
# folder, the installer the program alone.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows-cpack.cmake)
include(CPack)
