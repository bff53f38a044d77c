# Installs BUILD_DIR into WORK_DIR/prefix and checks the package a host finds there: which
# headers it holds, that host/ builds and runs against it, and that find_package refuses a
# version it does not have, a component it lacks and an installation without its targets.
# Run with cmake -P; see CMakeLists.txt beside it for the variables.
cmake_minimum_required(VERSION 3.25)

set(Prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

# configure_host(<name> <version> <components> [<extra cmake arguments>...])
function(configure_host Name Version Components)
  run(${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${WORK_DIR}/${Name} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}" -DHOST_VERSION=${Version}
      "-DHOST_COMPONENTS=${Components}" ${ARGN})
  set(Result ${Result} PARENT_SCOPE)
  set(Out "${Out}" PARENT_SCOPE)
endfunction()

# must_refuse(<what> <expected output regex> <configure_host arguments>...)
function(must_refuse What Expected)
  configure_host(${ARGN})
  if(Result EQUAL 0 OR NOT Out MATCHES "${Expected}")
    message(FATAL_ERROR "find_package accepted ${What}, or refused it without saying "
                        "\"${Expected}\":\n${Out}")
  endif()
endfunction()

must_succeed("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${Prefix})

# The public headers of the libraries, no more.
set(Include ${Prefix}/include/zelmora)
file(GLOB_RECURSE Installed RELATIVE ${Include} ${Include}/*)
set(Expected typeset/GrafRepr.h language/ConfigFile.h containers/Objects.h platform/Canvas.h)
if(HAS_DIALOG)
  list(APPEND Expected dialog/FmlUnit.h platform/qt/QtCanvas.h)
endif()
foreach(Header IN LISTS Expected)
  if(NOT Header IN_LIST Installed)
    message(FATAL_ERROR "${Header} is not installed; installed: ${Installed}")
  endif()
endforeach()
foreach(Header IN LISTS Installed)
  if(Header MATCHES "^render/|LeafMeasure\\.h$|\\.cpp$|\\.ui$")
    message(FATAL_ERROR "${Header} is installed, but it is no library's public header")
  endif()
endforeach()

set(Components core)
if(HAS_DIALOG)
  string(APPEND Components ",dialog")
endif()
configure_host(host 1.0 "${Components}" -DCMAKE_PREFIX_PATH=${Prefix})
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "the host project does not configure:\n${Out}")
endif()
must_succeed("building the host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host --parallel 4)
must_succeed("host-core" ${WORK_DIR}/host/host-core)
message(STATUS "host-core: ${Out}")

must_refuse("version 2.0" "compatible with requested version \"2\\.0\"" refuse-version 2.0 core
            -DCMAKE_PREFIX_PATH=${Prefix})
if(NOT HAS_DIALOG)
  must_refuse("the dialog of a build without it" "components dialog;" refuse-dialog 1.0 dialog
              -DCMAKE_PREFIX_PATH=${Prefix})
endif()
must_refuse("an unknown component" "components nosuch;" refuse-component 1.0 nosuch
            -DCMAKE_PREFIX_PATH=${Prefix})

# The package's own files without the targets file they include.
file(GLOB ConfigFiles ${Prefix}/*/cmake/Zelmora/ZelmoraConfig*.cmake
                      ${Prefix}/*/*/cmake/Zelmora/ZelmoraConfig*.cmake)
file(COPY ${ConfigFiles} DESTINATION ${WORK_DIR}/incomplete)
must_refuse("an installation without its targets file" "installation is incomplete:[^\"]*ZelmoraTargets\\.cmake"
            refuse-incomplete 1.0 core -DZelmora_DIR=${WORK_DIR}/incomplete)
