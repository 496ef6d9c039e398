# Run by CTest: every translation catalogue is what lupdate makes of the
# sources (no new text missing from it, no vanished text left in it), and the
# English one is complete.
#   -DLUPDATE=<lupdate> -DSOURCE_LIST=<file of source paths> -DINCLUDE_DIR=<dir>
#   -DTS_FILES=<a.ts|b.ts> -DOPTIONS=<opt|opt> -DWORK_DIR=<scratch folder>
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" options "${OPTIONS}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(failed FALSE)
set(have_english FALSE)
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(
        COMMAND ${LUPDATE} ${options} -I ${INCLUDE_DIR} @${SOURCE_LIST} -ts ${copy}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(SEND_ERROR "lupdate failed on ${name}: ${out}${err}")
        set(failed TRUE)
        continue()
    endif()
    file(READ ${ts} committed)
    file(READ ${copy} updated)
    if(NOT committed STREQUAL updated)
        string(REGEX MATCH "Found [^\n]*" found "${out}")
        message(SEND_ERROR "${name} is not what lupdate makes of the sources (${found}); "
            "run the update_translations target and translate the new texts")
        set(failed TRUE)
    endif()
    if(name STREQUAL "norvale_en.ts")
        set(have_english TRUE)
        if(committed MATCHES "type=\"(unfinished|vanished|obsolete)\""
           OR committed MATCHES "<translation>[ \t\r\n]*</translation>"
           OR committed MATCHES "<translation/>")
            message(SEND_ERROR "norvale_en.ts has untranslated messages")
            set(failed TRUE)
        endif()
    endif()
endforeach()
if(NOT have_english)
    message(SEND_ERROR "no norvale_en.ts among the catalogues")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "translation catalogues need attention")
endif()
message(STATUS "catalogues up to date: ${ts_files}")
