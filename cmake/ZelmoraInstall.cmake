# Installs the libraries with their public headers (each target's HEADERS file set, under
# include/zelmora) and a CMake package: find_package(Zelmora 1.0) gives Zelmora::core and, when
# built, Zelmora::dialog (cmake/ZelmoraConfig.cmake.in). The renderer's library and headers
# (the program's own) and the layers' private headers are not installed.
include(CMakePackageConfigHelpers)

# A new library joins the package here, with every library its link interface names.
set(ZELMORA_EXPORTED zelmora_platform zelmora_containers zelmora_language zelmora_typeset
                     zelmora_export zelmora_eval zelmora_core zelmora_capi)
set(ZELMORA_PACKAGE_HAS_DIALOG FALSE)
set(ZELMORA_PACKAGE_COMPONENTS "core alone (built without Qt)")
if(TARGET zelmora_dialog)
  list(APPEND ZELMORA_EXPORTED zelmora_qt zelmora_dialog)
  set(ZELMORA_PACKAGE_HAS_DIALOG TRUE)
  set(ZELMORA_PACKAGE_COMPONENTS "core and dialog")
endif()
install(TARGETS ${ZELMORA_EXPORTED} EXPORT ZelmoraTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelmora)
install(EXPORT ZelmoraTargets NAMESPACE Zelmora:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelmoraConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ZelmoraConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelmoraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelmoraConfig.cmake ${PROJECT_BINARY_DIR}/ZelmoraConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora)

# zelmora.pc for hosts that build without CMake (C, or C++ through zelmora.h).
set(ZELMORA_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZELMORA_PC_TO_PREFIX /${ZELMORA_PC_DIR} /)
string(REGEX REPLACE "/$" "" ZELMORA_PC_TO_PREFIX "${ZELMORA_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/zelmora.pc.in ${PROJECT_BINARY_DIR}/zelmora.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zelmora.pc DESTINATION ${ZELMORA_PC_DIR})
