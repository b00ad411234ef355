# SPDX-License-Identifier: GPL-3.0-or-later
# Packages: a Debian package on Linux (`make package` → build-package/fodrina_2.0_amd64.deb), a disk
# image holding Fodrina.app on macOS. Included at the end of the top CMakeLists.txt, when every
# target and the list of shipped tables are known.
include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)

set(CPACK_PACKAGE_NAME fodrina)
set(CPACK_PACKAGE_VENDOR Brevane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily calorie planner")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_CONTACT "Brevane <fodrina@brevane.example.org>")
set(CPACK_STRIP_FILES ON)

if(APPLE)
    set(CPACK_GENERATOR DragNDrop)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_PACKAGE_NAME fodrina)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # Libraries come from dpkg-shlibdeps; the font is asked for by name, Qt's own Russian texts
    # (qtbase_ru.qm) are loaded by name, the word stemmers of the quick search and the charts library
    # of the Progress page are named so that the package says plainly what they need.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, libstemmer0d, libqt6charts6")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # The long description only: CPack puts CPACK_PACKAGE_DESCRIPTION_SUMMARY before it as the
    # synopsis line, and indents it for the control file.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fodrina works out one person's daily kilocalorie target from age, sex,
height, weight and activity level, and the targets for losing 0.5 kg or
1 kg a week. Product tables in English, Russian and Lithuanian give
kilocalories, protein, fat and carbohydrate per 100 g; portions put into
a meal list are totalled against the target, with a weekly weight
forecast. Meal lists are saved as plain text files.")
endif()

include(CPack)
