target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/display_driver.cpp)
# Cached so the GTK driver's tests see the same answer.
set(TESSIVANE_GTK_DRIVER OFF CACHE INTERNAL "")
if(GTK3_FOUND)
    set(TESSIVANE_GTK_DRIVER ON CACHE INTERNAL "")
else()
    # Without the GTK driver the selection still links; no display can be opened.
    target_sources(tessivane-win32 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/no_gtk_driver_factory.cpp)
endif()
