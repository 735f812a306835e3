versilo_add_test(tst_documentqueue SOURCES tst_documentqueue.cpp LIBS versilo_core)

# The two-process tests start this stand-in for the program, which uses the
# channel the way the program does.
add_executable(singleinstance_peer singleinstance_peer.cpp)
target_link_libraries(singleinstance_peer PRIVATE versilo_gui)

versilo_add_test(tst_singleinstance SOURCES tst_singleinstance.cpp LIBS versilo_gui)
target_compile_definitions(tst_singleinstance PRIVATE
    SINGLEINSTANCE_PEER="$<TARGET_FILE:singleinstance_peer>")
add_dependencies(tst_singleinstance singleinstance_peer)
