# Checks that the model stays on its own: run by CTest as
#   cmake -DBUILD_DIR=... -DPROBES="probe;...;control" -DPROBE_DIR=... -DMODEL_DIR=...
#         -P check.cmake
# Every probe but the last includes a header the model must not see and has
# to fail to compile; the last, the control, has to compile. Then no file of
# the model may include by a relative path out of its folder.

list(POP_BACK PROBES control)
# Compiled afresh each time: a probe built before the layer held would
# otherwise count as compiling now.
file(GLOB probe_sources ${PROBE_DIR}/*.cpp)
file(TOUCH ${probe_sources})
# The compiler's messages in English, whatever the developer's language.
set(build ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C ${CMAKE_COMMAND} --build ${BUILD_DIR})
# The stop in layer/QtGui/qtguiglobal.h.
set(refusal "#error \"model/ is built on Qt Core alone: no GUI or widget header here\"")
set(failures)
foreach(probe IN LISTS PROBES)
    # quorvane_model_probe_N is built from probe_N.cpp, one #include line.
    string(REGEX REPLACE "^.*_([0-9]+)$" "\\1" index "${probe}")
    file(STRINGS ${PROBE_DIR}/probe_${index}.cpp include REGEX "^#include ")
    string(REGEX REPLACE "^#include [\"<]([^\">]+)[\">]$" "\\1" header "${include}")
    string(REPLACE "." "\\." header_pattern "${header}")
    execute_process(COMMAND ${build} --target ${probe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # Refused one of two ways: the header is not on the model's include
    # path, or a GUI header reached the layer's stop.
    if(result EQUAL 0)
        list(APPEND failures "${probe} compiled, although it includes ${header}")
    elseif(NOT output MATCHES "error: ${header_pattern}: No such file or directory"
           AND NOT output MATCHES "qtguiglobal\\.h:[0-9]+:[0-9]+: error: ${refusal}")
        list(APPEND failures "${probe} (${header}) failed for another reason:\n${output}")
    endif()
endforeach()

execute_process(COMMAND ${build} --target ${control}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    list(APPEND failures "the control ${control} does not compile:\n${output}")
endif()

file(GLOB sources ${MODEL_DIR}/*.h ${MODEL_DIR}/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
    foreach(line IN LISTS includes)
        list(APPEND failures "${source} includes out of its folder: ${line}")
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" message)
    message(FATAL_ERROR "${message}")
endif()
list(LENGTH PROBES count)
message(STATUS "${count} forbidden includes fail to compile; the control compiles")
