versilo_add_test(tst_controlhelpers SOURCES tst_controlhelpers.cpp LIBS versilo_gui)
versilo_add_test(tst_overlaygeometry SOURCES tst_overlaygeometry.cpp LIBS versilo_core)
versilo_add_test(tst_iconbuttons SOURCES tst_iconbuttons.cpp controltesting.h LIBS versilo_gui)
versilo_add_test(tst_fieldbuttons SOURCES tst_fieldbuttons.cpp controltesting.h LIBS versilo_gui)
versilo_add_test(tst_swatches SOURCES tst_swatches.cpp controltesting.h LIBS versilo_gui)
versilo_add_test(tst_overlayscrollbars SOURCES tst_overlayscrollbars.cpp LIBS versilo_gui)
versilo_add_test(tst_toolbars SOURCES tst_toolbars.cpp LIBS versilo_gui)

# Pictures of every control in the light and the dark appearance, for a look.
versilo_add_test(tst_controlsgallery SOURCES tst_controlsgallery.cpp controltesting.h LIBS versilo_gui)
target_compile_definitions(tst_controlsgallery PRIVATE VERSILO_GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")
