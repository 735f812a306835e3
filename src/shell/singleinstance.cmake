# The document queue is plain logic; the channel needs QtNetwork's local sockets.
target_sources(versilo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/documentqueue.cpp ${CMAKE_CURRENT_LIST_DIR}/documentqueue.h)
target_sources(versilo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/singleinstance.cpp ${CMAKE_CURRENT_LIST_DIR}/singleinstance.h)
