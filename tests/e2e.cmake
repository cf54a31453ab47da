# End-to-end tests: the real binary on Xvfb with openbox, driven from outside.
add_test(NAME e2e_navigation COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/navigation.sh $<TARGET_FILE:vimarel>
         ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_navigation PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")
add_test(NAME e2e_clipboard COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clipboard.sh $<TARGET_FILE:vimarel>
         ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_clipboard PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# The install into a scratch prefix and the Debian package, each started from an empty folder.
add_test(NAME e2e_install COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${PROJECT_BINARY_DIR}
         ${PROJECT_SOURCE_DIR})
add_test(NAME e2e_package COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/package.sh ${PROJECT_BINARY_DIR}
         ${PROJECT_SOURCE_DIR} ${VIM_HARDENED})
set_tests_properties(e2e_install e2e_package PROPERTIES TIMEOUT 180
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# A screen reader's client over AT-SPI presses a windowless button of the real program.
add_test(NAME e2e_accessibility COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/accessibility.sh $<TARGET_FILE:vimarel>
         ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_accessibility PROPERTIES TIMEOUT 120
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# Dense screens: screenshots at device pixel ratios 1, 2 and 1.5, kept in build/screenshots.
add_test(NAME e2e_dense COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/dense.sh $<TARGET_FILE:vimarel> ${PROJECT_SOURCE_DIR}
         ${PROJECT_BINARY_DIR}/screenshots)
set_tests_properties(e2e_dense PROPERTIES TIMEOUT 120
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# The species window's backdrop as the screen shows it.
add_test(NAME e2e_backdrop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/backdrop.sh $<TARGET_FILE:vimarel>
         ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_backdrop PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# What the screen shows after clicks, scrolls and idle turns, against the same state painted anew.
add_test(NAME e2e_screen COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screen.sh $<TARGET_FILE:vimarel> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_screen PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")

# Colour depths: an 8-bit display is refused with one line, a box and code 1; a 16-bit one runs.
add_test(NAME e2e_depth COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/depth.sh $<TARGET_FILE:vimarel> ${PROJECT_SOURCE_DIR}
         ${PROJECT_BINARY_DIR}/screenshots)
set_tests_properties(e2e_depth PROPERTIES TIMEOUT 60
                     ENVIRONMENT_MODIFICATION "${VIM_SANITIZER_ENVIRONMENT}")
