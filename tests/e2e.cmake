# End-to-end tests: the real binary on Xvfb with openbox, driven from outside.
add_test(NAME e2e_navigation COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/navigation.sh $<TARGET_FILE:vimarel>
         ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_navigation PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")
