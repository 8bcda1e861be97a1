// Keys a screen does not take: on the menu, a page and the end screen each
// is answered with one beep and the same screen drawn again whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using namespace std::string_literals;

TEST(RefusedKey, BeepsAndShowsTheSameScreenAgain) {
  struct Case {
    std::string screen;
    std::vector<std::string> keysToScreen;
    std::vector<std::string> refused;
  };
  const Case cases[] = {
      {"menu", {}, {"\0Q"s, "\0R"s, "\0;"s, "\0H"s, "1", "\r", "\x1b", " ", "D", "O", "z", "[", "\b"}},
      {"page 2", {"b"}, {"\0Q"s, "\0I"s, "\0P"s, "x", "1", "\r", "R", "E"}},
      {"end screen", {"c", "d"}, {"u", "U", "d", "D", "n", "N", "\0Q"s, "\0R"s, "\r"}},
  };
  for (const Case& c : cases) {
    const Screen shown = testing::screenAfter(testing::fixtureContent(), c.keysToScreen);
    for (const std::string& key : c.refused) {
      SCOPED_TRACE(c.screen + ", key " + std::to_string(static_cast<int>(key.back())));
      const testing::Outcome o = testing::run(testing::fixtureContent(), testing::with(c.keysToScreen, {key}));
      EXPECT_EQ(o.beeps, 1);
      EXPECT_FALSE(o.handedOver);
      EXPECT_EQ(testing::visible(o.screen), testing::visible(shown));
    }
  }
}

}  // namespace
}  // namespace vardek
