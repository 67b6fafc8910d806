target_sources(tessivane-win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/multimedia_clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/timer_events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/timer_periods.cpp)
