# The preferences record: its file format, first-run values and the shared
# module's settings that it keeps. No widgets, so it lives in the core.
target_sources(versilo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/prefsrecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prefsrecord.h
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.h)
