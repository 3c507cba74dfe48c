# Installing the program where a Linux desktop finds it, and its Debian package (CPack).
include(GNUInstallDirs)

set(KELO_APP_ID org.kelorazeruvovidozuzod.KelorazerUVOvidozuzod)
set(KELO_HOMEPAGE "https://kelorazeruvovidozuzod.org/" CACHE STRING "The program's web page")
set(KELO_SCREENSHOT_URL "${KELO_HOMEPAGE}screenshots" CACHE STRING
    "Where docs/screenshots/ is published, for the software centre's screenshots")

install(TARGETS KelorazerUVOvidozuzod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${KELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${KELO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Made from the book cover by scripts/desktop_icons.sh.
install(DIRECTORY packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The desktop's own validators, where they are installed (scripts/install-deps.sh brings them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_file_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/${KELO_APP_ID}.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/packaging/${KELO_APP_ID}.metainfo.xml)
endif()

# cpack -G DEB (scripts/package_check.sh builds, installs and removes it in a clean Debian 12).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelorazeruvovidozuzod)
set(CPACK_PACKAGE_VENDOR "KelorazerUVOvidozuzod")
set(CPACK_PACKAGE_CONTACT "KelorazerUVOvidozuzod developers <developers@kelorazeruvovidozuzod.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-read English textbook for Grade 4 pupils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "point-and-read English textbook for Grade 4 pupils
 The pupil clicks a printed sentence of the book's spreads on the screen and
 hears it read aloud, with its Chinese translation beside it. Around the book
 sit a dictation word trainer, answer checking for the book's listening
 exercises and six small word games. Everything is built in.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELO_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
# Libraries as dpkg-shlibdeps finds them in the binary; the fonts are only looked up by name at
# run time, so they are named here: the design's 宋体 and 黑体 are drawn in Noto CJK.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
