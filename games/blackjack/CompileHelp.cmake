# Compiles a help project with chmcmd into a compiled HTML help file:
#   cmake -DCHMCMD=<chmcmd> -DSOURCE=<help folder> -DWORK=<scratch folder>
#         -DPROJECT=<name.hhp> -DOUTPUT=<file.chm> -P CompileHelp.cmake
# chmcmd exits with 0 after a broken link or a missing anchor and crashes on a listed file
# that is missing, so every file listed must exist and any warning or error it prints
# fails the build.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB sources "${SOURCE}/*")
file(COPY ${sources} DESTINATION "${WORK}")

file(STRINGS "${WORK}/${PROJECT}" lines)
set(section "")
set(compiled "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[(.*)\\]$")
        set(section "${CMAKE_MATCH_1}")
    elseif(section STREQUAL "OPTIONS" AND line MATCHES "^Compiled file=(.+)$")
        set(compiled "${CMAKE_MATCH_1}")
    elseif(section STREQUAL "FILES" AND NOT line STREQUAL "")
        if(NOT EXISTS "${WORK}/${line}")
            message(FATAL_ERROR "${PROJECT} lists ${line}, which is not in ${SOURCE}")
        endif()
    endif()
endforeach()
if(compiled STREQUAL "")
    message(FATAL_ERROR "${PROJECT} names no compiled file")
endif()

execute_process(COMMAND "${CHMCMD}" "${PROJECT}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TOLOWER "${out}${err}" said)
if(NOT result EQUAL 0 OR said MATCHES "warning|error|exception")
    message(FATAL_ERROR "chmcmd could not compile ${PROJECT} cleanly (exit ${result}):\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/${compiled}")
    message(FATAL_ERROR "chmcmd wrote no ${compiled}")
endif()
file(COPY_FILE "${WORK}/${compiled}" "${OUTPUT}")
