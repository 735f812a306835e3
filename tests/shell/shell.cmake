versilo_add_test(tst_placement SOURCES tst_placement.cpp LIBS versilo_core)
versilo_add_test(tst_menubar SOURCES tst_menubar.cpp LIBS versilo_gui)
