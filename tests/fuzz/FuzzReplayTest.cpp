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
  std::string Target; ///< pipeline, config, builder or eval.
  std::filesystem::path File;
};

/// Names the input by its file in test output.
void PrintTo(const TFuzzInput &Input, std::ostream *Out) { *Out << Input.File.string(); }

using TEntry = void (*)(std::span<const uint8_t>);

TEntry EntryOf(const std::string &Target) {
  if (Target == "pipeline")
    return FuzzPipeline;
  if (Target == "config")
    return FuzzConfig;
  if (Target == "eval")
    return FuzzEval;
  return FuzzBuilder;
}

std::vector<TFuzzInput> CommittedInputs() {
  std::vector<TFuzzInput> Inputs;
  for (const char *Folder : {"corpus", "regressions"})
    for (const char *Target : {"pipeline", "config", "builder", "eval"}) {
      const std::filesystem::path Dir = std::filesystem::path(ZELMORA_FUZZ_DIR) / Folder / Target;
      if (!std::filesystem::is_directory(Dir))
        continue;
      for (const auto &Entry : std::filesystem::directory_iterator(Dir))
        if (Entry.is_regular_file() && Entry.path().filename().string()[0] != '.')
          Inputs.push_back({Target, Entry.path()});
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
