target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/init_common_controls.cpp)
