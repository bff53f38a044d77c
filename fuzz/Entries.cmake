# zelmora_fuzz_entries: the fuzz targets' entry points and checks as a plain library, shared by
# the libFuzzer programs (fuzz/) and the replay test of the committed inputs (tests/fuzz/).
if(NOT TARGET zelmora_fuzz_entries)
  set(FuzzDir ${CMAKE_CURRENT_LIST_DIR})
  zelmora_library(zelmora_fuzz_entries SOURCES
    ${FuzzDir}/BuilderTarget.cpp
    ${FuzzDir}/ConfigTarget.cpp
    ${FuzzDir}/EvalTarget.cpp
    ${FuzzDir}/ExportChecks.cpp
    ${FuzzDir}/FormulaCheck.cpp
    ${FuzzDir}/FormulaExports.cpp
    ${FuzzDir}/ImportTarget.cpp
    ${FuzzDir}/PipelineTarget.cpp
    ${FuzzDir}/PostfixCheck.cpp
    ${FuzzDir}/PostfixWalk.cpp
    ${FuzzDir}/Require.cpp
    ${FuzzDir}/TreeChecks.cpp
    LINKS zelmora_typeset zelmora_export zelmora_eval zelmora_import zelmora_platform
  )
  target_include_directories(zelmora_fuzz_entries PUBLIC ${FuzzDir})
endif()

# zelmora_monkey_entry: the targets that drive the toolkit, the monkey on the Qt dialog and the
# help file; only where the dialog is built.
if(TARGET zelmora_dialog AND NOT TARGET zelmora_monkey_entry)
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  zelmora_library(zelmora_monkey_entry SOURCES
    ${FuzzDir}/HelpTarget.cpp
    ${FuzzDir}/MonkeyTarget.cpp
    ${FuzzDir}/QtApplication.cpp
    LINKS zelmora_fuzz_entries zelmora_dialog Qt6::Test
  )
endif()
