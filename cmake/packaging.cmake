# The Debian package: `cpack -G DEB` in a release build folder gives a .deb that installs into /usr.
#
# The Qt libraries the executables link come from dpkg-shlibdeps; the SQLite driver (a plug-in, so
# invisible to it) and the report's fonts are named here.

set(ZORVANE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/zorvane-calculator")
install(FILES "${CMAKE_SOURCE_DIR}/assets/debian/copyright" DESTINATION ${ZORVANE_DOC_DIR})
set(ZORVANE_CHANGELOG "${CMAKE_BINARY_DIR}/doc/changelog.gz")
add_custom_command(
    OUTPUT "${ZORVANE_CHANGELOG}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/doc"
    COMMAND gzip -9 -n -c "${CMAKE_SOURCE_DIR}/assets/debian/changelog" > "${ZORVANE_CHANGELOG}"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/debian/changelog")
add_custom_target(zorvane_changelog ALL DEPENDS "${ZORVANE_CHANGELOG}")
install(FILES "${ZORVANE_CHANGELOG}" DESTINATION ${ZORVANE_DOC_DIR})

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zorvane-calculator")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tarvo")
set(CPACK_PACKAGE_CONTACT "Tarvo <support@tarvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "estimate the energy and money an inverter saves on a fan or pump")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarvo.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation")
# Qt's own dialogs (file, print, message buttons) in the chosen language; without it they are in
# English and the rest of the program is not affected.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The summary above is the first line; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorvane Calculator estimates how much electrical energy, and how much money,
an inverter (a variable-frequency drive) saves when it takes the place of a
conventional flow-control method on a fan or a pump, and how soon it pays for
itself. It prints a one-page report and saves projects to files.

The command zorvane-calc evaluates saved projects in batches, writes reports
as PDF and turns logged flow into a daily duty cycle.")
include(CPack)
