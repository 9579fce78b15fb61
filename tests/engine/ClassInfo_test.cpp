// Operations found by name take only the argument their member function takes.

#include "engine/ClassInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"

namespace fb::test {
namespace {

/// One operation of each kind, each noting what it was called with.
class Panel final : public Behaviour<Panel> {
 public:
  // The names given here are the ones call() looks up and the error lines quote after "Panel.", so
  // a renamed operation changes both.
  static ClassInfo describe() {
    return ClassInfo("Panel")
        .op("Close", &Panel::close)
        .op("Show", &Panel::show)
        .op("Title", &Panel::title);
  }
  std::vector<std::string> calls;
  void close() { calls.push_back("close"); }
  void show(int index) { calls.push_back("show " + std::to_string(index)); }
  void title(const std::string& text) { calls.push_back("title " + text); }
};

struct ArgCase {
  const char* what;
  const char* operation;
  OpArg arg;
  const char* called;  // what the member function heard, or the error when it is refused
};

class OperationArgument : public ::testing::TestWithParam<ArgCase> {};

// Resolving and running are separate steps: call() checks the name and the argument without a
// panel, and run() then applies the result to one.
TEST_P(OperationArgument, ReachesTheMemberFunctionOnlyWhenItIsWhatItTakes) {
  const ArgCase& c = GetParam();
  Panel panel;
  std::string error;
  std::optional<OpCall> call = Panel::info().call(c.operation, c.arg, error);
  if (call) call->run(panel);
  // A refused call leaves the list empty, and front() on an empty vector is undefined, hence the
  // check.
  std::string heard = panel.calls.empty() ? "" : panel.calls.front();
  EXPECT_EQ(call ? heard : error, c.called);
  // The comparison above reads only the first entry or the error, so the count is what catches a
  // member function that ran twice.
  EXPECT_EQ(panel.calls.size(), call ? 1u : 0u);
}

// Each `what` becomes part of a test's name, so it must be unique and made of letters, digits or
// underscores. The lowest int is written as -2147483647 - 1 because the literal 2147483648 does
// not fit a 32-bit int and would give the expression a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperationArgument,
    ::testing::Values(
        ArgCase{"NothingToNothing", "Close", OpArg{}, "close"},
        ArgCase{"AnIntToAnInt", "Show", OpArg{3}, "show 3"},
        ArgCase{"TheLowestInt", "Show", OpArg{-2147483647 - 1}, "show -2147483648"},
        ArgCase{"AStringToAString", "Title", OpArg{std::string("Snow")}, "title Snow"},
        ArgCase{"AnEmptyString", "Title", OpArg{std::string()}, "title "},
        ArgCase{"AnIntToNothing", "Close", OpArg{1},
                "Panel.Close takes no argument, got the int 1"},
        ArgCase{"AStringToNothing", "Close", OpArg{std::string("x")},
                "Panel.Close takes no argument, got the string \"x\""},
        ArgCase{"NothingToAnInt", "Show", OpArg{}, "Panel.Show takes an int, got no argument"},
        ArgCase{"AStringToAnInt", "Show", OpArg{std::string("six")},
                "Panel.Show takes an int, got the string \"six\""},
        ArgCase{"NothingToAString", "Title", OpArg{},
                "Panel.Title takes a string, got no argument"},
        ArgCase{"AnIntToAString", "Title", OpArg{5}, "Panel.Title takes a string, got the int 5"},
        ArgCase{"AnUnknownOperation", "Open", OpArg{}, "Panel has no operation 'Open'"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fb::test
