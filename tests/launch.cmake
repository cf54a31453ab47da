# The command tests run the built program and tools.
if(TARGET test_launch)
    target_compile_definitions(test_launch PRIVATE VIM_PROGRAM="$<TARGET_FILE:vimarel>"
        VIM_CATALOGUE_TOOL="$<TARGET_FILE:vimarel-catalogue>" VIM_ARTWORK_TOOL="$<TARGET_FILE:vimarel-artwork>"
        VIM_ASSETS_TOOL="$<TARGET_FILE:vimarel-assets>" VIM_VERSION="${PROJECT_VERSION}")
    add_dependencies(test_launch vimarel vimarel-catalogue vimarel-artwork vimarel-assets)
    target_link_libraries(test_launch PRIVATE vim_launch)
endif()
