// A .content file made into constant records by the build, run through the
// real engine.
#include <gtest/gtest.h>

#include "content/content_model.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::content {
extern const ViewerContent sample;
}

namespace vardek {
namespace {

using testing::colour;
using testing::run;
using testing::text;

TEST(EmittedContent, MenuFromTheFile) {
  const Screen s = run(content::sample, {}).screen;
  EXPECT_EQ(text(s, 1, 24, 34), "{ SUBPART [S] SAMPLE PROVISIONS  }");
  EXPECT_EQ(text(s, 5, 20, 21), "[B]  1.3  Definitions");
  EXPECT_EQ(text(s, 6, 32, 8), "and more");
  EXPECT_EQ(text(s, 8, 25, 26), "*** Return to Merivane ***");
  EXPECT_EQ(text(s, 22, 28, 26), "{ Press letter to locate }");
}

TEST(EmittedContent, ProseFittedToItsRows) {
  const Screen s = run(content::sample, {"a"}).screen;
  EXPECT_EQ(text(s, 1, 30, 17), "BASIS AND PURPOSE");
  EXPECT_EQ(colour(s, 1, 30), 4);
  EXPECT_EQ(text(s, 3, 1, 14), "     The rules");
  EXPECT_EQ(text(s, 4, 1, 6), "radio ");
  EXPECT_EQ(text(s, 5, 1, 11), "principles:");
  EXPECT_EQ(text(s, 6, 1, 9), "     (A) ");
  EXPECT_EQ(text(s, 7, 1, 16), "         public ");
  EXPECT_TRUE(testing::rowBlank(s, 8));
}

TEST(EmittedContent, ComposedLinesAndTableRows) {
  const Screen s = run(content::sample, {"b"}).screen;
  EXPECT_EQ(text(s, 1, 10, 18), "by \025\0251.1305-1,1319");
  EXPECT_EQ(colour(s, 1, 10), 2);  // the overprint
  EXPECT_EQ(text(s, 3, 14, 31), "monochrome, of \025\025 73.682 (A) of");
  EXPECT_EQ(text(s, 4, 2, 3), "6 m");
  EXPECT_EQ(text(s, 4, 17, 4), "----");
  EXPECT_EQ(text(s, 4, 70, 1), "A");
  EXPECT_EQ(text(s, 5, 34, 12), "Phone, Image");
  EXPECT_EQ(text(s, 5, 46, 20), std::string(20, '.'));
  EXPECT_EQ(text(s, 5, 66, 4), "1, 2");
}

TEST(EmittedContent, HandOverSettings) {
  const testing::Outcome o = run(content::sample, {"q"});
  EXPECT_TRUE(o.handedOver);
  EXPECT_TRUE(testing::rowBlank(o.screen, 1));  // cleared first
}

}  // namespace
}  // namespace vardek
