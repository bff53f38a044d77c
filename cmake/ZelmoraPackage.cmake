# `make package`: Debian's split of a library, made by CPack from the install components:
#   libzelmora1      library      libzelmora.so.1 (named for its SONAME), shlibs, ldconfig trigger
#   libzelmora-dev   development  headers, static libraries, libzelmora.so, CMake package, zelmora.pc
#   zelmora          programs     the demo and the renderer, their manual pages, the help file in
#                                 /usr/share/zelmora, the example formula.cfg
#   python3-zelmora  python       the Python module (when built)
# Each has its copyright file and changelog (packaging/). tests/package/DebCheck.cmake runs
# lintian over them.
set(ZELMORA_PACKAGE_COMPONENTS library development programs)
if(TARGET zelmora_python)
  list(APPEND ZELMORA_PACKAGE_COMPONENTS python)
endif()
set(ZELMORA_PACKAGE_NAME_library libzelmora${PROJECT_VERSION_MAJOR})
set(ZELMORA_PACKAGE_NAME_development libzelmora-dev)
set(ZELMORA_PACKAGE_NAME_programs zelmora)
set(ZELMORA_PACKAGE_NAME_python python3-zelmora)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${ZELMORA_PACKAGE_COMPONENTS})
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR "Zelmora")
# Empty, so that CPack puts no summary of the project before each package's own synopsis.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "Zelmora developers <developers@zelmora.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelmora.org")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time dependencies of the programs and libraries, read off the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fast to make and to unpack; the test that unpacks them runs in `make test`.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)

set(Version ${PROJECT_VERSION})
foreach(Component IN LISTS ZELMORA_PACKAGE_COMPONENTS)
  string(TOUPPER ${Component} Upper)
  set(CPACK_DEBIAN_${Upper}_PACKAGE_NAME ${ZELMORA_PACKAGE_NAME_${Component}})
endforeach()

# A description's first line is the synopsis, the rest the extended description, whose lines
# CPack indents; "." stands for an empty line.
set(Common "Zelmora lets a user edit a formula in a one-line field and shows it, on
every keystroke, checked (the first problem in a status line, its place
marked) and drawn in two-dimensional notation: fractions with a bar,
square-root signs, absolute-value bars, parentheses sized to their content.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# shlibs for the one library with a SONAME (CPack says the Python module has none).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "formula dialog and evaluator - C interface library
${Common}
.
This package holds libzelmora.so.1, the C interface: translating, compiling and
evaluating formulas over one value or many, and the formula dialog.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${ZELMORA_PACKAGE_NAME_library} (= ${Version}), qt6-base-dev, libqt6svg6-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "formula dialog and evaluator - development files
${Common}
.
This package holds the headers of the C interface (zelmora.h) and of the C++
layers, the static libraries, the CMake package (find_package(Zelmora)) and
zelmora.pc for pkg-config.")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "formula dialog and evaluator - demo and renderer
${Common}
.
This package holds zelmora, the dialog on a test formula with its help file,
and zelmora-render, which checks, draws (ASCII, SVG, PNG), exports (LaTeX,
MathML, speech) and evaluates formulas without a window.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11), python3 (<< 3.12), python3-numpy")
set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-pyqt6")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "formula dialog and evaluator - Python 3 module
${Common}
.
This package holds the Python 3 module zelmora: formulas translated, compiled
and evaluated on floats and on NumPy arrays (broadcast as a ufunc), and the
formula dialog from a PyQt6 program.")

include(CPack)
