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
set(failures)
foreach(probe IN LISTS PROBES)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        list(APPEND failures "${probe} compiled, although it includes a forbidden header")
    elseif(NOT output MATCHES "(No such file|no GUI or widget header|cannot open)")
        list(APPEND failures "${probe} failed for another reason:\n${output}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${control}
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
