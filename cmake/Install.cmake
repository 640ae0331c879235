# `cmake --install <build> --prefix P` puts the six programs into P/bin, their sound library
# into P/lib/vantrell-games, the files they
# read at run time into P/share/vantrell-games (framework/InstallLayout.h finds them there
# and keeps the player's files in the per-user folder), and for the desktop menu a
# .desktop file, hicolor icons (16 to 256 pixels and scalable, drawn by the card-art module
# at build time) and an AppStream metainfo file per game.
get_property(VANTRELL_GAMES GLOBAL PROPERTY VANTRELL_GAMES)
set(VANTRELL_INSTALLED_FILES_DIR share/vantrell-games)  # as kInstalledFilesFolder from bin

install(TARGETS ${VANTRELL_GAMES} RUNTIME DESTINATION bin)
# The sound library, which the programs look for in lib/vantrell-games beside their bin.
install(TARGETS vantrell_sound LIBRARY DESTINATION lib/vantrell-games)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/README DESTINATION ${VANTRELL_INSTALLED_FILES_DIR})
# Compiled help files are built beside the programs, where a program in the build folder
# reads them.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ DESTINATION ${VANTRELL_INSTALLED_FILES_DIR}
        FILES_MATCHING PATTERN "*.chm")

# The icons, drawn at build time by a small program on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(render_desktop_icons ${CMAKE_SOURCE_DIR}/resources/desktop/render_desktop_icons.cpp)
target_link_libraries(render_desktop_icons PRIVATE vantrell_windows vantrell_game_list Qt6::Svg)
set_target_properties(render_desktop_icons PROPERTIES AUTOMOC OFF
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(VANTRELL_ICON_DIR ${CMAKE_BINARY_DIR}/desktop/icons)
set(icons_stamp ${CMAKE_BINARY_DIR}/desktop/icons.stamp)
add_custom_command(OUTPUT ${icons_stamp}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${VANTRELL_ICON_DIR}
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           ASAN_OPTIONS=detect_leaks=0
                           $<TARGET_FILE:render_desktop_icons> ${VANTRELL_ICON_DIR}
                           ${VANTRELL_APP_ID_PREFIX} ${VANTRELL_GAMES}
                   COMMAND ${CMAKE_COMMAND} -E touch ${icons_stamp}
                   DEPENDS render_desktop_icons
                   COMMENT "Drawing the games' desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${icons_stamp})
install(DIRECTORY ${VANTRELL_ICON_DIR}/hicolor DESTINATION share/icons)
# Where the prefix's icon theme already has a cache (as /usr has), the desktop looks the
# icons up there only: refresh it. Without a cache the icons are found as files.
install(CODE [[
    set(cache "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/icon-theme.cache")
    find_program(VANTRELL_ICON_CACHE_TOOL gtk-update-icon-cache)
    if(EXISTS "${cache}" AND VANTRELL_ICON_CACHE_TOOL)
        get_filename_component(theme "${cache}" DIRECTORY)
        execute_process(COMMAND "${VANTRELL_ICON_CACHE_TOOL}" --quiet --force --ignore-theme-index
                                "${theme}")
    endif()
]])

