target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bitmap_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device_context.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device_context_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawing_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_face.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_matcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handle_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/object_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stock_objects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_dc.cpp)
