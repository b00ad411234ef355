# SPDX-License-Identifier: GPL-3.0-or-later
# Install layout. On Linux the program keeps the shape it has in the build tree, because it finds
# its shipped tables two folder levels up from its own real path, then Resources/:
#   <prefix>/lib/fodrina/bin/fodrina        the program
#   <prefix>/lib/fodrina/Resources/*.txt    the shipped product tables
#   <prefix>/bin/fodrina                    relative symbolic link to ../lib/fodrina/bin/fodrina
# plus the desktop entry, icons, AppStream metadata, the manual page, the copyright file and the
# changelog under <prefix>/share.
# On macOS Fodrina.app carries everything inside itself.

if(APPLE)
    install(TARGETS fodrina BUNDLE DESTINATION .)
    # macdeployqt copies the Qt frameworks and plugins into the installed bundle, so that the disk
    # image runs on a Mac without Qt. (FILENAME_VARIABLE is the name Qt 6.4 knows.)
    qt_generate_deploy_app_script(TARGET fodrina FILENAME_VARIABLE FODRINA_DEPLOY_SCRIPT NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT ${FODRINA_DEPLOY_SCRIPT})
    return()
endif()

set(FODRINA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
# Folders made by the install get the usual modes whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program needs only system libraries: no run path (qt_standard_project_setup would give it one).
set_target_properties(fodrina PROPERTIES INSTALL_RPATH "")
install(TARGETS fodrina RUNTIME DESTINATION lib/fodrina/bin)
install(FILES ${FODRINA_SHIPPED_TABLES} DESTINATION lib/fodrina/Resources)

# The link is made in the build tree and installed as it is: a relative link stays valid under any
# prefix and DESTDIR, and CPack's staging area gets it too.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ../lib/fodrina/bin/fodrina ${CMAKE_BINARY_DIR}/packaging/fodrina SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/fodrina DESTINATION bin)

install(FILES ${FODRINA_PACKAGING_DIR}/fodrina.desktop DESTINATION share/applications)
install(FILES ${FODRINA_PACKAGING_DIR}/org.brevane.Fodrina.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${FODRINA_PACKAGING_DIR}/icons/${size}x${size}/fodrina.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${FODRINA_PACKAGING_DIR}/icons/fodrina.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page and the changelog go in compressed with gzip -9n (best compression, no name or time
# stamp, so the same sources give the same bytes), as Debian wants them. Built by the target
# fodrina_docs, part of every build; scripts/package.sh builds it with the program.
find_program(FODRINA_GZIP gzip REQUIRED)
set(FODRINA_DOCS_DIR ${CMAKE_BINARY_DIR}/packaging/docs)
set(FODRINA_COMPRESSED_DOCS "")
foreach(doc fodrina.1 changelog)
    add_custom_command(OUTPUT ${FODRINA_DOCS_DIR}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${FODRINA_DOCS_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${FODRINA_PACKAGING_DIR}/${doc} ${FODRINA_DOCS_DIR}/${doc}
        COMMAND ${FODRINA_GZIP} -9nf ${FODRINA_DOCS_DIR}/${doc}
        DEPENDS ${FODRINA_PACKAGING_DIR}/${doc}
        COMMENT "Compressing ${doc}" VERBATIM)
    list(APPEND FODRINA_COMPRESSED_DOCS ${FODRINA_DOCS_DIR}/${doc}.gz)
endforeach()
add_custom_target(fodrina_docs ALL DEPENDS ${FODRINA_COMPRESSED_DOCS})

install(FILES ${FODRINA_DOCS_DIR}/fodrina.1.gz DESTINATION share/man/man1)
install(FILES ${FODRINA_DOCS_DIR}/changelog.gz ${FODRINA_PACKAGING_DIR}/copyright DESTINATION share/doc/fodrina)
