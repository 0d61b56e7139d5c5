# The program as a desktop program: `cmake --install` puts it in bin/, its
# resources in share/talkboard/, its menu entry in share/applications/ and
# its icon, drawn from art/desktop/talkboard.svg at build time, in the hicolor
# sizes under share/icons/.
include(GNUInstallDirs)

# The resources' place relative to the installed program, which finds them
# from its own location (ResourceRoot.h); the build's program reads the build
# folder's assets.
file(RELATIVE_PATH _installed_resources ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/talkboard)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/install/ResourceRoot.cpp PROPERTIES COMPILE_DEFINITIONS
  "TB_BUILD_PROGRAM_DIR=\"$<TARGET_FILE_DIR:talkboard>\";TB_RESOURCES_DIR=\"${TB_RESOURCES_OUT}\";TB_INSTALLED_RESOURCES=\"${_installed_resources}\"")

set(_app_id com.kestrova.talkboard)
set(_desktop_art ${PROJECT_SOURCE_DIR}/art/desktop)
set(TB_ICON_OUT ${CMAKE_BINARY_DIR}/icons)
set(_icon_sizes 16 24 32 48 64 128 256 512)
set(_icons "")
foreach(_size ${_icon_sizes})
  set(_png ${TB_ICON_OUT}/hicolor/${_size}x${_size}/apps/${_app_id}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TB_ICON_OUT}/hicolor/${_size}x${_size}/apps
    COMMAND ${RSVG_CONVERT} --width ${_size} --height ${_size} --format png --output ${_png} ${_desktop_art}/talkboard.svg
    DEPENDS ${_desktop_art}/talkboard.svg
    COMMENT "Drawing the app icon at ${_size} px" VERBATIM)
  list(APPEND _icons ${_png})
endforeach()
add_custom_target(app_icon ALL DEPENDS ${_icons})
add_dependencies(talkboard app_icon)

install(TARGETS talkboard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TB_RESOURCES_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talkboard)
install(FILES ${_desktop_art}/${_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TB_ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${_desktop_art}/talkboard.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${_app_id}.svg)
