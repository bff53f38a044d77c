# Makes the Debian package of BUILD_DIR with CPack, unpacks it into WORK_DIR/root with dpkg -x
# and checks it as a host outside CMake sees it: the files it holds, libzelmora.so.1's name and
# exports, and the C example host built with pkg-config's flags and run against it.
# Run with cmake -P; see CMakeLists.txt beside it for the variables.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(Root ${WORK_DIR}/root)

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

must_succeed("cpack" ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/out)
file(GLOB Debs ${WORK_DIR}/out/zelmora_*.deb)
list(LENGTH Debs Count)
if(NOT Count EQUAL 1)
  message(FATAL_ERROR "cpack made ${Count} packages, not one: ${Debs}")
endif()
must_succeed("dpkg -x" dpkg -x ${Debs} ${Root})

set(Expected usr/lib/libzelmora.so.1 usr/include/zelmora/zelmora.h
             usr/include/zelmora/eval/Compile.h usr/lib/libzelmora_eval.a usr/bin/zelmora-render
             usr/lib/cmake/Zelmora/ZelmoraConfig.cmake usr/lib/pkgconfig/zelmora.pc)
if(HAS_DIALOG)
  list(APPEND Expected usr/bin/zelmora usr/bin/ZELMORA.HLP usr/include/zelmora/dialog/FmlUnit.h)
endif()
foreach(File IN LISTS Expected)
  if(NOT EXISTS ${Root}/${File})
    message(FATAL_ERROR "the package lacks ${File}")
  endif()
endforeach()

set(Library ${Root}/usr/lib/libzelmora.so.1)
must_succeed("readelf" readelf -d ${Library})
if(NOT Out MATCHES "Library soname: \\[libzelmora\\.so\\.1\\]")
  message(FATAL_ERROR "libzelmora.so.1 has no SONAME libzelmora.so.1:\n${Out}")
endif()
must_succeed("nm" nm -D --defined-only ${Library})
string(REGEX MATCHALL "[^\n]+" Symbols "${Out}")
foreach(Symbol IN LISTS Symbols)
  if(NOT Symbol MATCHES " (zelmora_[a-z_]+@@ZELMORA_1|ZELMORA_1)$")
    message(FATAL_ERROR "libzelmora.so.1 exports more than the C interface: ${Symbol}")
  endif()
endforeach()

# A host outside CMake: pkg-config's flags from the unpacked package alone.
set(ENV{PKG_CONFIG_LIBDIR} ${Root}/usr/lib/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
must_succeed("pkg-config" pkg-config --cflags --libs zelmora)
separate_arguments(Flags UNIX_COMMAND "${Out}")
must_succeed("building the C host" ${CC} -std=c99 -Wall -Wextra -Werror ${HOST_SOURCE} ${Flags}
             -o ${WORK_DIR}/host)
set(ENV{LD_LIBRARY_PATH} ${Root}/usr/lib)
must_succeed("the C host" ${WORK_DIR}/host)
if(NOT Out STREQUAL "1.42604349094301\n")
  message(FATAL_ERROR "the C host printed ${Out}")
endif()
