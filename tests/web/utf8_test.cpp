// The browser's UTF-8 texts, walked one character at a time.
#include "web/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardek::web {
namespace {

std::string bytes(std::string_view text) {
  std::string out;
  for (const char c : text) out += std::to_string(static_cast<unsigned char>(c)) + " ";
  return out;
}

// Every character of a walk, 0 for each stretch of bytes that is none.
std::vector<char32_t> walk(std::string_view text) {
  std::vector<char32_t> found;
  for (std::size_t at = 0; at < text.size();) found.push_back(nextCharacter(text, at).value_or(0));
  return found;
}

TEST(Utf8, AWalkReadsWholeCharactersAndStepsOverTheRest) {
  struct Case {
    std::string text;
    std::vector<char32_t> characters;
  };
  const Case cases[] = {
      {"ab", {'a', 'b'}},
      {"\xc2\xa7", {0xA7}},
      {"\xe2\x95\x90", {0x2550}},
      {"\xf0\x9f\x98\x80", {0x1F600}},
      {"\xc2", {0}},            // cut short at the end
      {"\xc2\x41", {0, 'A'}},   // cut short before a character
      {"\xa7\xa7x", {0, 'x'}},  // continuation bytes with no lead
      {"\xff\xfe", {0, 0}},     // never a lead
      {"\xe2\x95", {0}},
      {"a\r\nb", {'a', '\r', '\n', 'b'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(bytes(c.text));
    EXPECT_EQ(walk(c.text), c.characters);
  }
}

TEST(Utf8, OnlyATextOfOneWholeCharacterIsACharacter) {
  EXPECT_EQ(onlyCharacter("\xc2\xa7"), U'\u00a7');
  EXPECT_EQ(onlyCharacter("\xf0\x9f\x98\x80"), U'\U0001F600');
  for (const char* text : {"", "ab", "\xc2", "\xff", "\xc2\x41", "\xa7", "Tab", "F5"}) {
    SCOPED_TRACE(bytes(text));
    EXPECT_FALSE(onlyCharacter(text).has_value());
  }
}

TEST(Utf8, EachCharacterWrittenIsReadBack) {
  for (const char32_t character :
       {U'a', U'\u00a7', U'\u07ff', U'\u0800', U'\u2550', U'\uffff', U'\U00010000', U'\U0001F600', U'\U0010FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(character));
    char out[4];
    const std::size_t size = putUtf8(character, out);
    std::size_t at = 0;
    EXPECT_EQ(nextCharacter({out, size}, at), character);
    EXPECT_EQ(at, size);
  }
}

}  // namespace
}  // namespace vardek::web
