versilo_add_test(tst_prefsrecord SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prefsrecord.cpp LIBS versilo_core)
