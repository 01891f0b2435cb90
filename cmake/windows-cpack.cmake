# Read by cpack for each generator: the installer leaves the settings file out, so an installed
# program keeps each user's files in that user's own folder; the portable zip carries it.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_COMPONENTS_ALL program)
else()
    set(CPACK_COMPONENTS_ALL program portable)
endif()
