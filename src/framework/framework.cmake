# The layer over Qt: the only code that includes Qt headers. Qt is linked privately and the headers that
# name Qt types live in private/, so code above the framework can reach neither.
# The program's face rendered by Qt at build time at the sizes the windows draw text in (the catalogue
# windows' fields and labels, the description boxes), compiled in so that start-up hints no glyph.
add_executable(vimarel-glyphs-gen GlyphGenerator.cpp Fonts.cpp FontConfiguration.cpp PixelForPixel.cpp QtText.cpp)
target_include_directories(vimarel-glyphs-gen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                                      ${CMAKE_CURRENT_SOURCE_DIR}/private)
set_target_properties(vimarel-glyphs-gen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set(VIM_GLYPH_TABLE ${CMAKE_CURRENT_BINARY_DIR}/CompiledGlyphTable.cpp)
# Qt and fontconfig keep caches to the end of a process, which LeakSanitizer would take for leaks.
add_custom_command(
    OUTPUT ${VIM_GLYPH_TABLE}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vimarel-glyphs-gen>
            ${VIM_GLYPH_TABLE} 11 12 13 15
    DEPENDS vimarel-glyphs-gen
    COMMENT "Rendering the program's face"
    VERBATIM)

add_library(vim_framework STATIC ${VIM_GLYPH_TABLE} CompiledGlyphs.cpp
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
target_link_libraries(vimarel-glyphs-gen PRIVATE vim_runtime Qt6::Gui PkgConfig::FONTCONFIG)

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
