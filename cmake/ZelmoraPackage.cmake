# `make package`: a Debian package of everything `cmake --install` installs (the libraries, the
# headers, the demo program with its help file, the renderer, the CMake package and zelmora.pc),
# made by CPack under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR "Zelmora")
set(CPACK_PACKAGE_CONTACT "Zelmora developers <zelmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# The run-time dependencies of the programs and libzelmora.so.1, read off the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fast to make and to unpack; the test that unpacks it runs in `make test`.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)
include(CPack)
