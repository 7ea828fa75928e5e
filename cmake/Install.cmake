# The installed game finds its resources at ../share/tovalo, so the prefix can be any folder.
install(TARGETS tovalo DESTINATION bin)
install(DIRECTORY resources DESTINATION share/tovalo)
install(FILES resources/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tovalo.png)

# The desktop entry names the executable in full, and the prefix is known only when installing.
install(CODE "
  file(REAL_PATH \"\${CMAKE_INSTALL_PREFIX}/bin/tovalo\" executable)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/tovalo.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/tovalo.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tovalo.desktop DESTINATION share/applications)
