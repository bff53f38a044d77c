# Installs the libraries with their public headers (each target's HEADERS file set, under
# include/zelmora) and a CMake package: find_package(Zelmora 1.0) gives Zelmora::core and, when
# built, Zelmora::dialog (cmake/ZelmoraConfig.cmake.in). The renderer's library and headers
# (the program's own) and the layers' private headers are not installed.
include(CMakePackageConfigHelpers)

# A new library joins the package here, with every library its link interface names.
set(ZELMORA_EXPORTED zelmora_platform zelmora_containers zelmora_language zelmora_typeset
                     zelmora_export zelmora_eval zelmora_import zelmora_core)
set(ZELMORA_PACKAGE_HAS_DIALOG FALSE)
set(ZELMORA_PACKAGE_COMPONENTS "core alone (built without Qt)")
if(TARGET zelmora_dialog)
  list(APPEND ZELMORA_EXPORTED zelmora_qt zelmora_dialog)
  set(ZELMORA_PACKAGE_HAS_DIALOG TRUE)
  set(ZELMORA_PACKAGE_COMPONENTS "core and dialog")
endif()
# The components are the Debian packages' parts (cmake/ZelmoraPackage.cmake): the shared library
# alone in "library", its link name and everything a host builds with in "development".
install(TARGETS zelmora_capi EXPORT ZelmoraTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
                NAMELINK_COMPONENT development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelmora COMPONENT development)
install(TARGETS ${ZELMORA_EXPORTED} EXPORT ZelmoraTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zelmora COMPONENT development)
install(EXPORT ZelmoraTargets NAMESPACE Zelmora:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora
        COMPONENT development)
# A stripped installation (CPack's) strips the static libraries of their debugging sections
# too, as Debian's packaging does; they hold no build folder either way (-ffile-prefix-map).
foreach(Archive IN LISTS ZELMORA_EXPORTED)
  get_target_property(Type ${Archive} TYPE)
  if(Type STREQUAL "STATIC_LIBRARY")
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} --strip-debug --remove-section=.comment
                          --remove-section=.note --enable-deterministic-archives
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${Archive}>\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT development)
  endif()
endforeach()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelmoraConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ZelmoraConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelmoraConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelmoraConfig.cmake ${PROJECT_BINARY_DIR}/ZelmoraConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Zelmora COMPONENT development)

# zelmora.pc for hosts that build without CMake (C, or C++ through zelmora.h), written when it
# is installed, with the prefix of that installation: pkg-config's sysroot then finds an
# unpacked package's files under its root, as for any package of the system.
install(CODE "set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
set(PROJECT_VERSION \"${PROJECT_VERSION}\")
# One file per installation: two installations at once (CPack's, a prefix's) write their own.
string(MD5 Installation \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
set(Written \"${PROJECT_BINARY_DIR}/pkgconfig/\${Installation}/zelmora.pc\")
configure_file(\"${PROJECT_SOURCE_DIR}/cmake/zelmora.pc.in\" \"\${Written}\" @ONLY)
file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\"
     TYPE FILE FILES \"\${Written}\")" COMPONENT development)
