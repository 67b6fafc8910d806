target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/run_win_main.cpp)

# The one object that holds main; only programs link it, tests call WinMain themselves.
add_library(tessivane-win32-entry STATIC ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tessivane-win32-entry PUBLIC tessivane-win32)
target_include_directories(tessivane-win32-entry PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
