# The layer over Qt: the only code that includes Qt headers.
add_library(vim_framework STATIC
    Application.cpp Canvas.cpp Control.cpp Edit.cpp Fonts.cpp Form.cpp GraphicControl.cpp Label.cpp ListBox.cpp PopupMenu.cpp
    QtIcon.cpp QtText.cpp RichEdit.cpp WinControl.cpp)
target_include_directories(vim_framework PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vim_framework PUBLIC vim_runtime Qt6::Widgets)
