# Writes the Win32 functions that the program's code calls, one a line: the symbols that the
# objects of demo/ and framework/ leave undefined and the layer defines, as the Linux build
# links them. Run with -DNM=<nm> -DCALLERS=<objects and archives> -DLAYER=<archive>
# -DOUTPUT=<file>.
cmake_minimum_required(VERSION 3.25)

function(function_names file_list options result)
    execute_process(COMMAND ${NM} -C -j ${options} ${file_list}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" symbols "${symbols}")
    set(names)
    foreach(symbol IN LISTS symbols)
        # A demangled function is "Name(arguments)"; a C one is its bare name.
        string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*(\\(|$)" name "${symbol}")
        string(REPLACE "(" "" name "${name}")
        if(name)
            list(APPEND names ${name})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function_names("${CALLERS}" "-u" called)
function_names("${LAYER}" "-g;--defined-only" defined)
set(calls)
foreach(name IN LISTS called)
    if(name IN_LIST defined)
        list(APPEND calls ${name})
    endif()
endforeach()
list(SORT calls)
list(JOIN calls "\n" text)
file(WRITE ${OUTPUT} "${text}\n")
