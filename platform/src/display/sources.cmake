target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/driver_selection.cpp)
if(NOT GTK3_FOUND OR NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/gtk/sources.cmake)
    # Without the GTK driver the selection still links; no display can be opened.
    target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/no_gtk_driver.cpp)
endif()
