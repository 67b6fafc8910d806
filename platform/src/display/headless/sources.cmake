target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/headless_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headless_script.cpp)
