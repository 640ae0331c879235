# vantrell_desktop_game(<Game> GENERIC_NAME .. COMMENT .. KEYWORDS .. DESCRIPTION ..
# [CONTENT_RATING ..]), called from a game's own CMakeLists.txt: what the desktop menu and
# software centres say about the game (see cmake/Install.cmake).
set(VANTRELL_APP_ID_PREFIX "org.vantrell.")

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
