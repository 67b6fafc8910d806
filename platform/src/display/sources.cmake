target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/driver_selection.cpp)
# The GTK driver builds its menu bars with the resources area's menu functions.
# Cached so the driver's tests see the same answer.
set(TESSIVANE_GTK_DRIVER OFF CACHE INTERNAL "")
if(GTK3_FOUND AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/gtk/sources.cmake
   AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/../resources/sources.cmake)
    set(TESSIVANE_GTK_DRIVER ON CACHE INTERNAL "")
endif()
if(NOT TESSIVANE_GTK_DRIVER)
    # Without the GTK driver the selection still links; no display can be opened.
    target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/no_gtk_driver.cpp)
endif()
