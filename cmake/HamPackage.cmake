# The Debian package: `cpack -G DEB` in a Release build folder makes
# morv100g_VERSION_amd64.deb with both programs, the desktop menu entry, the
# icon, the MIME type of pattern-set files, the manual pages, the README with
# the examples, the files it links to, and the licence as the copyright file. Its dependencies come
# from dpkg-shlibdeps over the programs, never from a list kept here.
include(GNUInstallDirs)

set(HAM_PACKAGE_NAME morv100g)
set(HAM_PACKAGE_MAINTAINER "The HAM Pattern Associator developers <ham-pattern-associator@example.org>"
    CACHE STRING "The package's maintainer, as NAME <ADDRESS>")
set(HAM_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${HAM_PACKAGE_NAME})
set(HAM_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
# Folders made by the install are 0755 whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The icon: the SVG, and the PNG sizes rendered from it by tools/icons.sh.
install(FILES ${HAM_PACKAGING_DIR}/morv100g.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${HAM_PACKAGING_DIR}/icons/morv100g-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME morv100g.png)
endforeach()
install(FILES ${HAM_PACKAGING_DIR}/morv100g-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME morv100g.xml)

# The manual pages, from MANUAL.md beside the README.
set(HAM_MAN_DIR ${CMAKE_BINARY_DIR}/man)
add_custom_command(
  OUTPUT ${HAM_MAN_DIR}/morv100gDemo.1.gz ${HAM_MAN_DIR}/morv100gRun.1.gz
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/MANUAL.md -DOUTPUT_DIR=${HAM_MAN_DIR}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/HamManPages.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/MANUAL.md ${CMAKE_SOURCE_DIR}/cmake/HamManPages.cmake
  COMMENT "Manual pages from MANUAL.md")
add_custom_target(ham_man_pages ALL DEPENDS ${HAM_MAN_DIR}/morv100gDemo.1.gz ${HAM_MAN_DIR}/morv100gRun.1.gz)
install(FILES ${HAM_MAN_DIR}/morv100gDemo.1.gz ${HAM_MAN_DIR}/morv100gRun.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's documents: the README, the examples as a working folder, the
# licence as the copyright file and a changelog of the release.
set(HAM_CHANGELOG ${CMAKE_BINARY_DIR}/changelog)
file(WRITE ${HAM_CHANGELOG}
     "${HAM_PACKAGE_NAME} (${PROJECT_VERSION}) stable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION} of the HAM Pattern Associator.\n\n"
     " -- ${HAM_PACKAGE_MAINTAINER}  Wed, 16 Dec 2026 12:00:00 +0000\n")
add_custom_command(
  OUTPUT ${HAM_CHANGELOG}.gz
  COMMAND gzip -9nkf ${HAM_CHANGELOG}
  DEPENDS ${HAM_CHANGELOG})
add_custom_target(ham_changelog ALL DEPENDS ${HAM_CHANGELOG}.gz)
install(FILES README.md ${HAM_CHANGELOG}.gz DESTINATION ${HAM_DOC_DIR})
install(FILES LICENSE DESTINATION ${HAM_DOC_DIR} RENAME copyright)
# What the README links to, at the same places beside it, so that its links
# and theirs work where it is installed: the manual's source, the licence
# under its own name, the pages of docs/ and their pictures.
install(FILES MANUAL.md LICENSE DESTINATION ${HAM_DOC_DIR})
file(GLOB HAM_DOC_PAGES ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/*.png)
install(FILES ${HAM_DOC_PAGES} DESTINATION ${HAM_DOC_DIR}/docs)
install(DIRECTORY examples/ DESTINATION ${HAM_DOC_DIR}/examples PATTERN .gitignore EXCLUDE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${HAM_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${HAM_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hetero-associative pattern memory trainer")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Python module, when it is built, serves the Python 3 it was built for
# and hands out NumPy arrays.
if(TARGET hampa)
  math(EXPR HAM_PYTHON_NEXT_MINOR "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${HAM_PYTHON_NEXT_MINOR}), python3-numpy")
endif()
# CPack puts the summary first and indents these lines as the control file
# wants them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The HAM Pattern Associator trains one integer weight matrix to map A\n\
patterns to B patterns from up to 256 example pairs, by outer-product\n\
learning and then by correcting the matrix after each wrong recall, and\n\
recalls the B pattern of any A pattern afterwards.\n\
\n\
The package holds the Qt 6 desktop program morv100gDemo and the headless\n\
script runner morv100gRun, with example working folders, and the Python\n\
module hampa over the same engine.")
include(CPack)
