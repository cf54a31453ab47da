# The graphics, the picture container and the picture box, drawn through the framework.
set(VIM_PICTURE_SOURCES Graphic.cpp Bitmap.cpp FileFormats.cpp Picture.cpp Image.cpp)
include(${CMAKE_CURRENT_SOURCE_DIR}/jpeg_graphic.cmake)
add_library(vim_pictures STATIC ${VIM_PICTURE_SOURCES})
target_include_directories(vim_pictures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vim_pictures PUBLIC vim_codecs vim_framework)
