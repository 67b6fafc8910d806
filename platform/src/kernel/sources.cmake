target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/clocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug_break.cpp
    ${CMAKE_CURRENT_LIST_DIR}/error_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/format_message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/last_error.cpp
    ${CMAKE_CURRENT_LIST_DIR}/local_memory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_handle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sleep.cpp)
