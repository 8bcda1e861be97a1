// pagefit SOURCE OUTPUT NAME: turns a viewer's .content file into the C++
// record `vardek::content::NAME`, or refuses it with every problem found.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content/pagefit/check.hpp"
#include "content/pagefit/emit.hpp"
#include "content/pagefit/parse.hpp"

namespace {

// Writes through a file beside the output, renamed over it only once all of
// it is written, so that a failed write never leaves half a source behind.
bool writeWhole(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pagefit SOURCE.content OUTPUT.cpp NAME\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "pagefit: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::stringstream source;
  source << in.rdbuf();

  std::vector<pagefit::Problem> problems;
  const auto parsed = pagefit::parseContent(source.str(), problems);
  pagefit::checkPages(*parsed, problems);
  if (!problems.empty()) {
    const std::string program =
        parsed->content.programName.empty() ? argv[3] : std::string(parsed->content.programName);
    for (const pagefit::Problem& p : problems) {
      std::cerr << argv[1] << ":" << p.sourceLine << ": " << program;
      if (p.page != 0) std::cerr << " page " << p.page;
      if (p.bodyLine > 0) std::cerr << ", line " << p.bodyLine;
      std::cerr << ": " << p.message << "\n";
    }
    return 1;
  }
  // The file's own name, not where this checkout lies: the same source makes
  // the same output anywhere.
  const std::string name = std::filesystem::path(argv[1]).filename().string();
  if (!writeWhole(argv[2], pagefit::emitContent(parsed->content, argv[3], name))) {
    std::cerr << "pagefit: cannot write " << argv[2] << "\n";
    return 2;
  }
  return 0;
}
