// Replays every committed fuzz input, the seed corpora and the regressions, through the same
// entry points as the fuzzers; one test per input, so a failure names the file.
#include "FuzzTargets.h"
#include "Require.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

struct TFuzzInput {
  std::string Target; ///< pipeline, config, builder, eval, monkey or help.
  std::filesystem::path File;
};

/// Names the input by its file in test output.
void PrintTo(const TFuzzInput &Input, std::ostream *Out) { *Out << Input.File.string(); }

using TEntry = void (*)(std::span<const uint8_t>);

struct TTarget {
  const char *Name;
  TEntry Entry;
};

// The monkey and the help file drive Qt, so they are replayed by a program of their own.
#ifdef ZELMORA_REPLAY_MONKEY
constexpr TTarget Targets[] = {{"monkey", FuzzMonkey}, {"help", FuzzHelp}};
#else
constexpr TTarget Targets[] = {{"pipeline", FuzzPipeline},
                               {"config", FuzzConfig},
                               {"builder", FuzzBuilder},
                               {"eval", FuzzEval},
                               {"import", FuzzImport}};
#endif

TEntry EntryOf(const std::string &Target) {
  for (const TTarget &Candidate : Targets)
    if (Target == Candidate.Name)
      return Candidate.Entry;
  return nullptr;
}

std::vector<TFuzzInput> CommittedInputs() {
  std::vector<TFuzzInput> Inputs;
  for (const char *Folder : {"corpus", "regressions"})
    for (const TTarget &Target : Targets) {
      const std::filesystem::path Dir =
          std::filesystem::path(ZELMORA_FUZZ_DIR) / Folder / Target.Name;
      if (!std::filesystem::is_directory(Dir))
        continue;
      for (const auto &Entry : std::filesystem::directory_iterator(Dir))
        if (Entry.is_regular_file() && Entry.path().filename().string()[0] != '.')
          Inputs.push_back({Target.Name, Entry.path()});
    }
  std::sort(Inputs.begin(), Inputs.end(),
            [](const TFuzzInput &A, const TFuzzInput &B) { return A.File < B.File; });
  return Inputs;
}

class FuzzReplayTest : public testing::TestWithParam<TFuzzInput> {};

TEST_P(FuzzReplayTest, KeepsEveryInvariant) {
  std::ifstream File(GetParam().File, std::ios::binary);
  ASSERT_TRUE(File.is_open()) << GetParam().File;
  const std::vector<uint8_t> Data{std::istreambuf_iterator<char>(File),
                                  std::istreambuf_iterator<char>()};
  try {
    EntryOf(GetParam().Target)(Data);
  } catch (const TBrokenInvariant &Broken) {
    FAIL() << Broken.what();
  }
}

std::string InputName(const testing::TestParamInfo<TFuzzInput> &Info) {
  std::string Name = Info.param.File.parent_path().parent_path().filename().string() + "_" +
                     Info.param.Target + "_" + Info.param.File.filename().string();
  std::replace_if(
      Name.begin(), Name.end(), [](char C) { return !std::isalnum(static_cast<unsigned char>(C)); },
      '_');
  return Name;
}

INSTANTIATE_TEST_SUITE_P(Committed, FuzzReplayTest, testing::ValuesIn(CommittedInputs()),
                         InputName);

} // namespace
