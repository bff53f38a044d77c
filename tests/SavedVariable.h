// An environment variable that a test changes, given back as the test found it, so that the
// tests of one program pass in any order and leave the environment they were started in.
#ifndef ZELMORA_TESTS_SAVEDVARIABLE_H
#define ZELMORA_TESTS_SAVEDVARIABLE_H

#include <cstdlib>
#include <optional>
#include <string>

namespace zelmora::test {

/// The variable \p Name as it stands when the object is made: set to that value again, or unset
/// when it was unset, when the object ends. Main thread only, as every change of the environment.
class TSavedVariable {
public:
  explicit TSavedVariable(const char *Name) : FName(Name) {
    if (const char *Value = std::getenv(Name)) // NOLINT(concurrency-mt-unsafe)
      FValue = Value;
  }
  TSavedVariable(const TSavedVariable &) = delete;
  TSavedVariable &operator=(const TSavedVariable &) = delete;
  ~TSavedVariable() { Set(FValue ? FValue->c_str() : nullptr); }

  /// Sets the variable to \p Value for the rest of the object's life; nil unsets it.
  void Set(const char *Value) const {
    if (Value != nullptr)
      ::setenv(FName.c_str(), Value, 1);
    else
      ::unsetenv(FName.c_str());
  }

private:
  std::string FName;
  std::optional<std::string> FValue;
};

} // namespace zelmora::test

#endif
