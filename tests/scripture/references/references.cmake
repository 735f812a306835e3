versilo_add_test(tst_references SOURCES tst_references.cpp fixturebible.h LIBS versilo_core)
versilo_add_test(tst_referencelinks SOURCES tst_referencelinks.cpp fixturebible.h LIBS versilo_gui)
