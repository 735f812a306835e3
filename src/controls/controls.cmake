# The custom controls. Their geometry and text helpers need no widget and live
# in the core; the controls themselves, their pictures and helpers in the GUI.
target_sources(versilo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/filehelpers.cpp ${CMAKE_CURRENT_LIST_DIR}/filehelpers.h
    ${CMAKE_CURRENT_LIST_DIR}/overlaygeometry.cpp ${CMAKE_CURRENT_LIST_DIR}/overlaygeometry.h)

target_sources(versilo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/appearance.cpp ${CMAKE_CURRENT_LIST_DIR}/appearance.h
    ${CMAKE_CURRENT_LIST_DIR}/orvelcocoa.cpp ${CMAKE_CURRENT_LIST_DIR}/orvelcocoa.h
    ${CMAKE_CURRENT_LIST_DIR}/projectpicture.cpp ${CMAKE_CURRENT_LIST_DIR}/projectpicture.h
    ${CMAKE_CURRENT_LIST_DIR}/canvascontrol.cpp ${CMAKE_CURRENT_LIST_DIR}/canvascontrol.h
    ${CMAKE_CURRENT_LIST_DIR}/iconbuttons.cpp ${CMAKE_CURRENT_LIST_DIR}/iconbuttons.h
    ${CMAKE_CURRENT_LIST_DIR}/speechcanvas.cpp ${CMAKE_CURRENT_LIST_DIR}/speechcanvas.h
    ${CMAKE_CURRENT_LIST_DIR}/fieldbuttons.cpp ${CMAKE_CURRENT_LIST_DIR}/fieldbuttons.h
    ${CMAKE_CURRENT_LIST_DIR}/swatches.cpp ${CMAKE_CURRENT_LIST_DIR}/swatches.h
    ${CMAKE_CURRENT_LIST_DIR}/overlayscrollbars.cpp ${CMAKE_CURRENT_LIST_DIR}/overlayscrollbars.h
    ${CMAKE_CURRENT_LIST_DIR}/toolbars.cpp ${CMAKE_CURRENT_LIST_DIR}/toolbars.h)

# The program's own pictures, drawn as SVG and rendered at the screen's
# resolution when first used.
set(versilo_control_icons
    appsWin bookWin keyboardWin fullscreenWin infoWin speechWin closeWin findWin dictpict torahWin)
list(TRANSFORM versilo_control_icons REPLACE "(.+)" "${CMAKE_CURRENT_LIST_DIR}/icons/\\1.svg" OUTPUT_VARIABLE versilo_control_icon_files)
qt_add_resources(versilo_gui "controls_icons"
    PREFIX /controls/icons
    BASE ${CMAKE_CURRENT_LIST_DIR}/icons
    FILES ${versilo_control_icon_files})
