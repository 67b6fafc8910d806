target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/accelerators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_resources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/icons_and_cursors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_loading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_resources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/strings.cpp)
