# vimarel-artwork: draws the species pictures into Images/ from the compiled catalogue.
# Built with the program, run by hand: build/bin/vimarel-artwork Images/
find_package(Qt6 REQUIRED COMPONENTS Gui)
file(GLOB artwork_tool_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/artwork/*.cpp)
# The colour reduction is the asset tool's.
add_executable(vimarel-artwork ${artwork_tool_sources} ${CMAKE_CURRENT_SOURCE_DIR}/assets/Quantise.cpp)
target_include_directories(vimarel-artwork PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/assets)
target_link_libraries(vimarel-artwork PRIVATE vim_catalogue vim_codecs vim_launch Qt6::Gui vim_bmp_writer JPEG::JPEG)

# The picture tests compare Images/ with what the tool draws; make sure it is built with them.
function(vim_artwork_test_needs_tool)
    if(TARGET test_artwork)
        add_dependencies(test_artwork vimarel-artwork)
        target_compile_definitions(test_artwork PRIVATE VIM_ARTWORK_TOOL="$<TARGET_FILE:vimarel-artwork>")
        # The type table and the family placement are tested on their own.
        target_sources(test_artwork PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/artwork/Kinds.cpp
                                            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/artwork/Families.cpp)
        target_include_directories(test_artwork PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/artwork)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vim_artwork_test_needs_tool)
