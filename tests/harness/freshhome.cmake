# Makes a test's private home anew before the test runs: whatever an earlier
# run left there is gone. Run as `cmake -DROOT=<folder> -P freshhome.cmake`.
#
# ROOT holds the home and the XDG folders beside each other, each empty; the
# runtime folder is the owner's alone, as Qt wants it.
if(NOT ROOT)
    message(FATAL_ERROR "freshhome.cmake: ROOT is not set")
endif()
file(REMOVE_RECURSE "${ROOT}")
foreach(folder home config data cache state runtime)
    file(MAKE_DIRECTORY "${ROOT}/${folder}")
endforeach()
file(CHMOD "${ROOT}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
