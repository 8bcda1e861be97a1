// pagefit SOURCE OUTPUT NAME: turns a viewer's .content file into the C++
// record `vardek::content::NAME`, or refuses it with every problem found.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/pagefit/check.hpp"
#include "tools/pagefit/emit.hpp"
#include "tools/pagefit/parse.hpp"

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
  const pagefit::ContentSpec spec = pagefit::parseContent(source.str(), problems);
  pagefit::checkPages(spec, problems);
  if (!problems.empty()) {
    const std::string program = spec.programName.empty() ? argv[3] : spec.programName;
    for (const pagefit::Problem& p : problems) {
      std::cerr << argv[1] << ":" << p.sourceLine << ": " << program;
      if (p.page != 0) std::cerr << " page " << p.page;
      if (p.bodyLine > 0) std::cerr << ", line " << p.bodyLine;
      std::cerr << ": " << p.message << "\n";
    }
    return 1;
  }
  const std::string output = pagefit::emitContent(spec, argv[3], argv[1]);
  std::ofstream out(argv[2], std::ios::binary);
  out << output;
  if (!out) {
    std::cerr << "pagefit: cannot write " << argv[2] << "\n";
    return 2;
  }
  return 0;
}
