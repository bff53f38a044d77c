# zelmora_setup_target(<target>): the language level, warnings and sanitizers of every target.
function(zelmora_setup_target Target)
  target_compile_features(${Target} PUBLIC cxx_std_20)
  set_target_properties(${Target} PROPERTIES CXX_EXTENSIONS OFF)
  # -Wconversion as gcc has it: narrowing and float conversions, not the signedness of indices,
  # which clang's -Wconversion adds (-Wsign-conversion).
  target_compile_options(${Target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
  # No multiply and add fused into one rounding: every build, every processor and every code
  # path of the evaluator then rounds each operation alike, bit for bit.
  target_compile_options(${Target} PRIVATE -ffp-contract=off)
  if(ZELMORA_WERROR)
    target_compile_options(${Target} PRIVATE -Werror)
  endif()
  if(ZELMORA_SANITIZE)
    target_compile_options(${Target} PRIVATE -fsanitize=${ZELMORA_SANITIZE} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
    target_link_options(${Target} PRIVATE -fsanitize=${ZELMORA_SANITIZE})
  endif()
endfunction()

# zelmora_library(<target> SOURCES ... [HEADERS ...] [LINKS ...]): one layer as a static library.
#
# How a layer declares its seams (a new layer folder src/<layer>/ does the same):
# - HEADERS are its public headers, kept in src/<layer>/include/<layer>/ and listed relative to
#   src/<layer>/ (include/<layer>/Unit.h). They form the target's HEADERS file set, whose base
#   is src/<layer>/include, so a user includes them as "<layer>/Unit.h" and they are installed
#   as include/zelmora/<layer>/Unit.h. A header that only the layer's own sources use stays
#   beside them in src/<layer>/, goes in SOURCES and is included by its bare name.
# - LINKS are the layers directly beneath it. A target sees only its own headers and those of
#   the layers it links, so an include that points up the layers does not compile
#   (tests/layers/CMakeLists.txt checks that; a new layer adds its row there).
# - The target's public name is its name without "zelmora_": Zelmora::<name> both in this
#   build (an alias) and in the installed package (EXPORT_NAME).
function(zelmora_library Target)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LINKS" ${ARGN})
  add_library(${Target} STATIC ${ARG_SOURCES})
  zelmora_setup_target(${Target})
  # The installed archives name no folder of this build: sources and generated files by their
  # paths in the tree.
  target_compile_options(${Target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                                           -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  string(REGEX REPLACE "^zelmora_" "" PublicName ${Target})
  set_target_properties(${Target} PROPERTIES POSITION_INDEPENDENT_CODE ON EXPORT_NAME ${PublicName})
  add_library(Zelmora::${PublicName} ALIAS ${Target})
  if(ARG_HEADERS)
    target_sources(${Target} PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/include
                                    FILES ${ARG_HEADERS})
  endif()
  if(ARG_LINKS)
    target_link_libraries(${Target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()
