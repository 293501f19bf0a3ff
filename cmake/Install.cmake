# The program finds its resources at ../share/vesko from its own folder, so these two destinations are fixed.
install(TARGETS vesko DESTINATION bin)
install(DIRECTORY ${VESKO_SHARE_DIR} DESTINATION share)

install(FILES ${VESKO_SHARE_DIR}/Resources-main/ipadhd/icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME vesko.png)

# The desktop entry names the prefix, which is known only when installing and need not be on any search path.
set(entry ${PROJECT_BINARY_DIR}/desktop/vesko.desktop)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file([[${PROJECT_SOURCE_DIR}/desktop/vesko.desktop.in]] [[${entry}]] @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
