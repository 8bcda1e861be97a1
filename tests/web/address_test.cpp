// The page's address: where each address leads, what a wrong one tells the
// reader, and the address and rules text of every place.
#include "web/address.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/contents.hpp"
#include "engine/section.hpp"

namespace vardek::web {
namespace {

using Kind = ScreenPlace::Kind;

// Hands back the very object that content::all() points to, so tests can compare viewers by
// address. The name must match exactly, case included; an unknown one throws, which fails the test
// that asked.
const ViewerContent& viewerNamed(std::string_view name) {
  for (const ViewerContent* viewer : content::all())
    if (viewer->programName == name) return *viewer;
  throw std::invalid_argument("no such viewer");
}

// A null viewer stands for MENU, and page 0 for a viewer's own start; pages count from 1.
TEST(Address, EachAddressLeadsToItsPlace) {
  const ViewerContent& b = viewerNamed("VARDEKB");
  const ViewerContent& d = viewerNamed("VARDEKD");
  // Taken from the content, so the last valid page stays a boundary case if the viewer gains or
  // loses pages.
  const int lastOfB = static_cast<int>(b.pages.size());
  struct Case {
    std::string address;
    const ViewerContent* viewer;
    int page;
  };
  // Case does not matter, and a slash with nothing after it counts as no page. A section number
  // leads to the page its section begins on, so 97.301 gives page 1 of VARDEKD.
  const Case cases[] = {
      {"", nullptr, 0},
      {"MENU", nullptr, 0},
      {"menu", nullptr, 0},
      {"VARDEKB", &b, 0},
      {"vardekb", &b, 0},
      {"VARDEKB/", &b, 0},
      {"VARDEKB/1", &b, 1},
      {"VARDEKB/12", &b, 12},
      {"VARDEKB/" + std::to_string(lastOfB), &b, lastOfB},
      {"VARDEKD/97.305", &d, sectionNumbered(d, "97.305")->firstPage},
      {"VARDEKD/97.301", &d, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const AddressedStart start = startAddressed(content::all(), c.address);
    // Compares pointers: the result must be the same viewer object, not an equal copy.
    EXPECT_EQ(start.viewer, c.viewer);
    EXPECT_EQ(start.page, c.page);
    EXPECT_EQ(start.notice, "");
  }
}

// A wrong address leads to the viewer's start, or to MENU, and says why
// in one row of the screen, naming what there is instead.
TEST(Address, AWrongAddressLeadsToAStartWithANotice) {
  const ViewerContent& b = viewerNamed("VARDEKB");
  struct Case {
    std::string address;
    const ViewerContent* viewer;
    std::string words;  // the notice holds them
  };
  // Twenty nines exceed a 64-bit integer, so that page number must be reported, not wrapped into a
  // valid one. Quoted input is cut after 12 characters: the last case shows two question marks for
  // its unprintable bytes, ten of its 100 x's, then three dots. Percent escapes are quoted as they
  // came, not decoded.
  const Case cases[] = {
      {"VARDEKB/0", &b, "no page 0 (pages 1 to 18)"},
      {"VARDEKB/999", &b, "no page 999 (pages 1 to 18)"},
      {"VARDEKB/99999999999999999999", &b, "no page 999999999999..."},
      {"VARDEKB/%41", &b, "\"%41\""},
      {"VARDEKB/12/3", &b, "\"12/3\""},
      {"VARDEKB/-1", &b, "\"-1\""},
      {"VARDEKB/97.999", &b, "no section \"97.999\" (97.101 to 97.121)"},
      {"VARDEKB/97.305", &b, "no section \"97.305\""},
      {"VARDEKZ", nullptr, "No program \"VARDEKZ\" here (VARDEKA to VARDEKG, MENU)"},
      {"x/y/z", nullptr, "\"x\""},
      {"VARDEK%42/12", nullptr, "\"VARDEK%42\""},
      {"%", nullptr, "\"%\""},
      {"MENU/3", nullptr, "MENU has no page or section \"3\""},
      {"\x01\xff" + std::string(100, 'x'), nullptr, "\"??xxxxxxxxxx...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const AddressedStart start = startAddressed(content::all(), c.address);
    EXPECT_EQ(start.viewer, c.viewer);
    // Even when the viewer is known, a bad page or section falls back to its start, not to the
    // nearest page.
    EXPECT_EQ(start.page, 0);
    EXPECT_NE(start.notice.find(c.words), std::string::npos) << start.notice;
    // Bytes can be counted as columns because the next check admits printable ASCII alone.
    EXPECT_LE(start.notice.size(), static_cast<std::size_t>(screenColumns)) << start.notice;
    for (const char character : start.notice) EXPECT_TRUE(character >= ' ' && character <= '~') << start.notice;
  }
}

// Every place of every viewer has an address that leads back to it, and
// a link to its text in the viewer's rules page.
TEST(Address, EveryPlaceHasAnAddressThatLeadsBackToIt) {
  for (const ViewerContent* viewer : content::all()) {
    const std::string name(viewer->programName);
    SCOPED_TRACE(name);
    const int pages = static_cast<int>(viewer->pages.size());
    // Runs through pages itself, since 0 is the viewer's menu and the last page bears the number
    // of pages.
    for (int page = 0; page <= pages; ++page) {
      SCOPED_TRACE(page);
      const ScreenPlace place = page == 0 ? ScreenPlace{viewer->programName, Kind::ViewerMenu}
                                          : ScreenPlace{viewer->programName, Kind::Page, page, pages};
      const std::optional<PlaceAddress> named = addressOf(place);
      // Ends the whole test on failure, so the dereferences below always have a value.
      ASSERT_TRUE(named);
      const AddressedStart start = startAddressed(content::all(), named->address.view());
      EXPECT_EQ(start.viewer, viewer);
      EXPECT_EQ(start.page, page);
      EXPECT_EQ(start.notice, "");
      EXPECT_EQ(named->rulesText.view(),
                "rules/" + name + ".html" + (page == 0 ? "" : "#page-" + std::to_string(page)));
    }
  }
}

// These places share an address or have none: an end screen gives its viewer's, the find screens
// give MENU's. An empty address still counts as one, unlike nullopt.
TEST(Address, TheOtherPlacesAddresses) {
  struct Case {
    ScreenPlace place;
    std::optional<std::string> address;
    std::string rulesText;
  };
  const Case cases[] = {
      {{"VARDEKB", Kind::EndScreen}, "VARDEKB", "rules/VARDEKB.html"},
      {{"MENU", Kind::SuiteMenu}, "MENU", "rules/index.html"},
      {{"MENU", Kind::FindPrompt}, "MENU", "rules/index.html"},
      {{"MENU", Kind::PagesFound}, "MENU", "rules/index.html"},
      {{{}, Kind::SuiteEnded}, "", "rules/index.html"},
      {{"VARDEKA", Kind::Other}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place.kind));
    const std::optional<PlaceAddress> named = addressOf(c.place);
    // Both must be present or both absent, so past the next line c.address can be dereferenced
    // too.
    ASSERT_EQ(named.has_value(), c.address.has_value());
    if (!named) continue;
    EXPECT_EQ(named->address.view(), *c.address);
    EXPECT_EQ(named->rulesText.view(), c.rulesText);
  }
}

}  // namespace
}  // namespace vardek::web
