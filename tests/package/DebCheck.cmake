# Makes the Debian packages of BUILD_DIR with CPack, runs lintian over them, unpacks them into
# WORK_DIR/root with dpkg -x and uses them from there: the files each holds, libzelmora.so.1's
# name and exports, the renderer, the demo's help lookup, the C example host through
# pkg-config with the root as its sysroot, the CMake host of host/ and the Python module.
# Run with cmake -P; see CMakeLists.txt beside it for the variables.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(Root ${WORK_DIR}/root)
set(Lib usr/${INSTALL_LIBDIR})

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

must_succeed("cpack" ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/out)
set(Packages libzelmora1 libzelmora-dev zelmora)
if(HAS_PYTHON)
  list(APPEND Packages python3-zelmora)
endif()
set(Debs "")
foreach(Package IN LISTS Packages)
  file(GLOB Deb ${WORK_DIR}/out/${Package}_*.deb)
  if(NOT Deb)
    message(FATAL_ERROR "cpack made no package ${Package}")
  endif()
  list(APPEND Debs ${Deb})
endforeach()

# No error and no warning; what is overridden says why in packaging/lintian/.
must_succeed("lintian" ${LINTIAN} --tag-display-limit 0 ${Debs})
if(Out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian:\n${Out}")
endif()

foreach(Deb IN LISTS Debs)
  must_succeed("dpkg -x" dpkg -x ${Deb} ${Root})
endforeach()
set(Expected ${Lib}/libzelmora.so.1 ${Lib}/libzelmora.so ${Lib}/libzelmora_eval.a
             usr/include/zelmora/zelmora.h usr/include/zelmora/eval/Compile.h
             ${Lib}/cmake/Zelmora/ZelmoraConfig.cmake ${Lib}/pkgconfig/zelmora.pc
             usr/bin/zelmora-render usr/share/man/man1/zelmora-render.1.gz
             usr/share/doc/zelmora/examples/formula.cfg)
foreach(Package IN LISTS Packages)
  list(APPEND Expected usr/share/doc/${Package}/copyright usr/share/doc/${Package}/changelog.gz)
endforeach()
if(HAS_DIALOG)
  list(APPEND Expected usr/bin/zelmora usr/share/man/man1/zelmora.1.gz
                       usr/share/zelmora/ZELMORA.HLP usr/share/zelmora/ZELMORA.en.HLP
                       usr/include/zelmora/dialog/FmlUnit.h)
endif()
foreach(File IN LISTS Expected)
  if(NOT EXISTS ${Root}/${File})
    message(FATAL_ERROR "the packages lack ${File}")
  endif()
endforeach()
# Nothing a program reads is installed for it: no configuration, no help file beside it.
foreach(File usr/bin/formula.cfg usr/bin/ZELMORA.HLP usr/bin/ZELMORA.en.HLP)
  if(EXISTS ${Root}/${File})
    message(FATAL_ERROR "the packages install ${File}")
  endif()
endforeach()

set(Library ${Root}/${Lib}/libzelmora.so.1)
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

# The renderer, as installed.
must_succeed("zelmora-render" ${Root}/usr/bin/zelmora-render --format ascii --no-config "sqr(x)/2")
if(NOT Out STREQUAL " 2\nx\n--\n 2\n\n")
  message(FATAL_ERROR "zelmora-render drew:\n${Out}")
endif()

# The demo finds its help file in ../share/zelmora.
if(HAS_DIALOG)
  must_succeed("the demo's help" bash ${CMAKE_CURRENT_LIST_DIR}/demo-help.sh ${Root}/usr/bin/zelmora)
endif()

# A C host through pkg-config, with the unpacked root as the sysroot its paths lie under.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${Root})
set(ENV{PKG_CONFIG_LIBDIR} ${Root}/${Lib}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
must_succeed("pkg-config" pkg-config --cflags --libs zelmora)
if(NOT Out MATCHES "-I${Root}/usr/include/zelmora")
  message(FATAL_ERROR "pkg-config's flags lie outside the sysroot: ${Out}")
endif()
separate_arguments(Flags UNIX_COMMAND "${Out}")
must_succeed("building the C host" ${CC} -std=c99 -Wall -Wextra -Werror ${HOST_SOURCE} ${Flags}
             -o ${WORK_DIR}/host)
set(ENV{LD_LIBRARY_PATH} ${Root}/${Lib})
must_succeed("the C host" ${WORK_DIR}/host)
if(NOT Out STREQUAL "1.42604349094301\n")
  message(FATAL_ERROR "the C host printed ${Out}")
endif()
unset(ENV{LD_LIBRARY_PATH})

# A CMake host, finding the package in the unpacked root.
set(Components core)
if(HAS_DIALOG)
  string(APPEND Components ",dialog")
endif()
must_succeed("configuring the CMake host" ${CMAKE_COMMAND} -S ${CMAKE_HOST_SOURCE}
             -B ${WORK_DIR}/cmake-host -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
             -DCMAKE_PREFIX_PATH=${Root}/usr "-DHOST_COMPONENTS=${Components}")
must_succeed("building the CMake host" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-host --parallel 4)
must_succeed("the CMake host" ${WORK_DIR}/cmake-host/host-core)

# The Python module, from the unpacked root alone.
if(HAS_PYTHON)
  set(ENV{PYTHONPATH} ${Root}/usr/lib/python3/dist-packages)
  must_succeed("the Python module" ${PYTHON} -c
               "import zelmora\nprint(zelmora.__file__)\nprint(repr(zelmora.compile('sqrt(x)/2')(4.0)))")
  if(NOT Out STREQUAL "${Root}/usr/lib/python3/dist-packages/zelmora.cpython-311-x86_64-linux-gnu.so\n1.0\n")
    message(FATAL_ERROR "the Python module printed:\n${Out}")
  endif()
endif()
