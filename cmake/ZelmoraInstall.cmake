# Installs the headers, the libraries and a CMake package: find_package(Zelmora) gives
# Zelmora::core and, when built, Zelmora::dialog.
include(CMakePackageConfigHelpers)

set(ZELMORA_EXPORTED zelmora_platform zelmora_containers zelmora_language zelmora_core)
if(TARGET zelmora_typeset)
  list(APPEND ZELMORA_EXPORTED zelmora_typeset zelmora_export)
endif()
if(TARGET zelmora_dialog)
  list(APPEND ZELMORA_EXPORTED zelmora_qt zelmora_dialog)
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
