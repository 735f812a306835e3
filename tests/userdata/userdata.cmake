versilo_add_test(tst_userdatabase SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userdatabase.cpp LIBS versilo_core)
# Note keys are checked against the verse keys of the sample Bible.
versilo_add_test(tst_exchangefile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_exchangefile.cpp LIBS versilo_core)
add_dependencies(tst_exchangefile sampledata_resources)

# The kill test imports through this small program and stops it with SIGKILL.
add_executable(userdata_import_helper ${CMAKE_CURRENT_LIST_DIR}/import_helper.cpp)
target_link_libraries(userdata_import_helper PRIVATE versilo_core)
versilo_add_test(tst_importkill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_importkill.cpp LIBS versilo_core)
target_compile_definitions(tst_importkill PRIVATE IMPORT_HELPER="$<TARGET_FILE:userdata_import_helper>")
add_dependencies(tst_importkill userdata_import_helper)

# The main window opens, closes and compacts the user's file, and tells the
# user what became of an import.
versilo_add_test(tst_maindatabase SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_maindatabase.cpp LIBS versilo_gui)
