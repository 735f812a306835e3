versilo_add_test(tst_placement SOURCES tst_placement.cpp LIBS versilo_core)
versilo_add_test(tst_menubar SOURCES tst_menubar.cpp LIBS versilo_gui)
# Starts the real program, so it needs the program and its data.
versilo_add_test(tst_startup SOURCES tst_startup.cpp LIBS versilo_gui)
add_dependencies(tst_startup versilo sampledata_resources artwork_resources)
