# `cmake --install build/release --prefix DIR`: the game and its packed content side by side in
# lib/glimmerwharfs, where it looks for them, a command in bin that points there, and the desktop entry
# with its icon.
include(GNUInstallDirs)

set(GLIMMERWHARFS_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/glimmerwharfs)
install(TARGETS glimmerwharfs RUNTIME DESTINATION ${GLIMMERWHARFS_INSTALL_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION ${GLIMMERWHARFS_INSTALL_DIR})
file(CREATE_LINK ../${GLIMMERWHARFS_INSTALL_DIR}/glimmerwharfs ${PROJECT_BINARY_DIR}/glimmerwharfs-command SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/glimmerwharfs-command DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME glimmerwharfs)
install(FILES dist/glimmerwharfs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/Art/Icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME glimmerwharfs.svg)
