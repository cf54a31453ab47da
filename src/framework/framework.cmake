# The layer over Qt: the only code that includes Qt headers.
add_library(vim_framework STATIC
    Accessibility.cpp Application.cpp Canvas.cpp Control.cpp Edit.cpp Fonts.cpp Form.cpp GraphicControl.cpp Label.cpp ListBox.cpp
    QtIcon.cpp QtText.cpp RichEdit.cpp WinControl.cpp)
target_include_directories(vim_framework PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vim_framework PUBLIC vim_runtime Qt6::Widgets)
# The display check before start-up talks to the X server directly.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(vim_framework PRIVATE PkgConfig::XCB)
