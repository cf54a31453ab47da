# vimarel-assets: draws the button pictures, the icon, the initial species picture and the star field
# into assets/.
# Built with the program, run by hand: build/bin/vimarel-assets assets/
find_package(Qt6 REQUIRED COMPONENTS Gui)
file(GLOB asset_tool_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.cpp)
add_executable(vimarel-assets ${asset_tool_sources})
target_link_libraries(vimarel-assets PRIVATE vim_codecs vim_bmp_writer vim_launch Qt6::Gui)
# The words of the button pictures are the program's (Assets.h, header only); the star field takes the
# artwork tool's seeded random generator.
target_include_directories(vimarel-assets PRIVATE ${PROJECT_SOURCE_DIR}/assets ${CMAKE_CURRENT_SOURCE_DIR}/artwork)
