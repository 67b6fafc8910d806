# The GTK 3 driver, built where GTK 3 was found (display/no_gtk_driver_factory.cpp stands in
# otherwise).
if(TESSIVANE_GTK_DRIVER)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
    target_sources(tessivane-win32 PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/ansi_text.cpp
        ${CMAKE_CURRENT_LIST_DIR}/cursor_shapes.cpp
        ${CMAKE_CURRENT_LIST_DIR}/desktop_metrics.cpp
        ${CMAKE_CURRENT_LIST_DIR}/first_draw_hold.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frame_hints.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gtk_driver.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gtk_driver_factory.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gtk_message_box.cpp
        ${CMAKE_CURRENT_LIST_DIR}/key_translation.cpp
        ${CMAKE_CURRENT_LIST_DIR}/map_deferral.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menu_bar_builder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_box_style.cpp
        ${CMAKE_CURRENT_LIST_DIR}/mnemonic_label.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pointer_events.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shown_surface.cpp
        ${CMAKE_CURRENT_LIST_DIR}/textless_menus.cpp
        ${CMAKE_CURRENT_LIST_DIR}/top_level_window.cpp
        ${CMAKE_CURRENT_LIST_DIR}/window_placement.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11_connection_watch.cpp
        ${CMAKE_CURRENT_LIST_DIR}/x11_frame_extents.cpp)
    target_link_libraries(tessivane-win32 PRIVATE PkgConfig::GTK3 PkgConfig::X11)
endif()
