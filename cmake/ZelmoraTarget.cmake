# zelmora_setup_target(<target>): the language level, warnings and sanitizers of every target.
function(zelmora_setup_target Target)
  target_compile_features(${Target} PUBLIC cxx_std_20)
  set_target_properties(${Target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${Target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ZELMORA_WERROR)
    target_compile_options(${Target} PRIVATE -Werror)
  endif()
  if(ZELMORA_SANITIZE)
    target_compile_options(${Target} PRIVATE -fsanitize=${ZELMORA_SANITIZE} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
    target_link_options(${Target} PRIVATE -fsanitize=${ZELMORA_SANITIZE})
  endif()
endfunction()

# zelmora_library(<target> <alias> SOURCES ... LINKS ...): one layer as a static library whose
# headers are included as "<layer>/<Unit>.h" from src/.
function(zelmora_library Target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${Target} STATIC ${ARG_SOURCES})
  zelmora_setup_target(${Target})
  set_target_properties(${Target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${Target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zelmora>)
  if(ARG_LINKS)
    target_link_libraries(${Target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()
