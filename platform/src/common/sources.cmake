target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/fault_injection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wakeup.cpp)
