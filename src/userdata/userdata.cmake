# The user database, exchange files and the lists they fill need no widget.
target_sources(versilo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/userdatabase.cpp ${CMAKE_CURRENT_LIST_DIR}/userdatabase.h
    ${CMAKE_CURRENT_LIST_DIR}/exchangefile.cpp ${CMAKE_CURRENT_LIST_DIR}/exchangefile.h
    ${CMAKE_CURRENT_LIST_DIR}/exchangelisting.cpp ${CMAKE_CURRENT_LIST_DIR}/exchangelisting.h)
