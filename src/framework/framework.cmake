# The layer over Qt: the only code that includes Qt headers. Qt is linked privately and the headers that
# name Qt types live in private/, so code above the framework can reach neither.
add_library(vim_framework STATIC
    Accessibility.cpp Application.cpp BandedBlit.cpp Canvas.cpp Control.cpp DisplayCheck.cpp Edit.cpp FieldAccessible.cpp Fonts.cpp
    Form.cpp FormWindow.cpp GraphicControl.cpp FontConfiguration.cpp KeptScrollBar.cpp Label.cpp ListBox.cpp ListRowPainter.cpp MouseRouting.cpp PixelForPixel.cpp PlainNotice.cpp
    PopupMenu.cpp QtIcon.cpp QtText.cpp RichEdit.cpp RowFocusFrames.cpp ShortCut.cpp ShortCutWatch.cpp
    SunkenEdge.cpp TextBoundaries.cpp WinControl.cpp WindowPlacement.cpp XConnection.cpp)
target_include_directories(vim_framework PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
                                         PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/private)
target_link_libraries(vim_framework PUBLIC vim_runtime PRIVATE Qt6::Widgets)

# For tests that look behind the framework (the form's widget, fonts, Qt texts); never for program code.
add_library(vim_framework_testing INTERFACE)
target_include_directories(vim_framework_testing INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/private)
target_link_libraries(vim_framework_testing INTERFACE vim_framework Qt6::Widgets)

# The display check before start-up, and the message box of a display that Qt cannot draw on, talk to
# the X server directly.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(vim_framework PRIVATE PkgConfig::XCB)

# The program's own font configuration: the one face it draws with, not the desktop's whole set.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(vim_framework PRIVATE PkgConfig::FONTCONFIG)

# For the program only, not for the bare Qt programs it is measured against: the libraries most of
# start-up's symbols come from go first in the order the dynamic linker searches, as each lookup passes
# every library before the one that holds the symbol and Widgets, first by default, holds the fewest.
# Sanitizers want their own runtime first.
add_library(vim_library_order INTERFACE)
if(NOT VIM_SANITIZE AND NOT VIM_FUZZ)
    foreach(qt Core Gui Widgets)
        get_target_property(vim_qt_${qt} Qt6::${qt} LOCATION)
    endforeach()
    target_link_options(vim_library_order INTERFACE "LINKER:--push-state,--no-as-needed" ${vim_qt_Core}
                        ${vim_qt_Gui} "LINKER:-lstdc++,-l:libc.so.6" ${vim_qt_Widgets} "LINKER:--pop-state")
endif()
