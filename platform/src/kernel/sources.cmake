target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ansi_strings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug_break.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/error_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/format_message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/last_error.cpp
    ${CMAKE_CURRENT_LIST_DIR}/local_memory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_file_name.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_handle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiply_divide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process_command_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process_exit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sleep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/system_time.cpp)
