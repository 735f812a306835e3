target_sources(versilo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/references.cpp ${CMAKE_CURRENT_LIST_DIR}/references.h)
target_sources(versilo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/refswindows.cpp ${CMAKE_CURRENT_LIST_DIR}/refswindows.h
    ${CMAKE_CURRENT_LIST_DIR}/referencelinks.cpp ${CMAKE_CURRENT_LIST_DIR}/referencelinks.h)
