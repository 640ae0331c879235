# `cmake --install <build> --prefix P` puts the six programs into P/bin, the files they
# read at run time into P/share/vantrell-games (framework/InstallLayout.h finds them there
# and keeps the player's files in the per-user folder), and for the desktop menu a
# .desktop file, hicolor icons (16 to 256 pixels and scalable, drawn by the card-art module
# at build time) and an AppStream metainfo file per game.
set(VANTRELL_GAMES Lanwick Quintel Thirlby Topsuit Vexmoor Blackjack)
set(VANTRELL_APP_ID_PREFIX "org.vantrell.")
set(VANTRELL_INSTALLED_FILES_DIR share/vantrell-games)  # as kInstalledFilesFolder from bin

install(TARGETS ${VANTRELL_GAMES} RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/README DESTINATION ${VANTRELL_INSTALLED_FILES_DIR})
# Compiled help files are built beside the programs, where a program in the build folder
# reads them.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ DESTINATION ${VANTRELL_INSTALLED_FILES_DIR}
        FILES_MATCHING PATTERN "*.chm")

# The icons, drawn at build time by a small program on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(render_desktop_icons ${CMAKE_SOURCE_DIR}/resources/desktop/render_desktop_icons.cpp)
target_link_libraries(render_desktop_icons PRIVATE vantrell_windows Qt6::Svg)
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

# A desktop entry and a metainfo file per game, from the templates in resources/desktop.
# The desktop file's Exec and TryExec name the installed program, so they are filled in
# at install time, when the prefix is known.
function(vantrell_desktop_game GAME)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "GENERIC_NAME;COMMENT;KEYWORDS;DESCRIPTION;CONTENT_RATING" "")
    string(TOLOWER ${VANTRELL_APP_ID_PREFIX}${GAME} APP_ID)
    set(GENERIC_NAME ${ARG_GENERIC_NAME})
    set(COMMENT ${ARG_COMMENT})
    set(KEYWORDS "${ARG_KEYWORDS};")
    set(DESCRIPTION ${ARG_DESCRIPTION})
    set(CONTENT_RATING ${ARG_CONTENT_RATING})
    set(TRY_EXEC "@TRY_EXEC@")
    set(EXEC "@EXEC@")
    set(staged ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop.in)
    configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/game.desktop.in ${staged} @ONLY)
    configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/game.metainfo.xml.in
                   ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
    install(CODE "include(\"${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
vantrell_install_desktop_entry(\"${staged}\" \"${APP_ID}\" \"${GAME}\")")
endfunction()
include(${CMAKE_SOURCE_DIR}/resources/desktop/Games.cmake)
