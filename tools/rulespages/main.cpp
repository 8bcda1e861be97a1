// rulespages DIRECTORY: writes the rules of every viewer this build holds as
// HTML pages, NAME.html each and index.html, into DIRECTORY, for the web
// site. Each file goes through a temporary file, so that a failed run leaves
// no half page behind; any failure ends with a message and status 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "content/contents.hpp"
#include "tools/rulespages/rules_html.hpp"
#include "web/site_names.hpp"

namespace {

bool write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::fprintf(stderr, "rulespages: cannot write %s\n", part.c_str());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) {
    std::fprintf(stderr, "rulespages: cannot write %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: rulespages DIRECTORY\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "rulespages: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  bool written = write(folder / vardek::web::rulesIndex, vardek::rules::rulesIndex(vardek::content::all()));
  for (const vardek::ViewerContent* viewer : vardek::content::all())
    written = write(folder / vardek::rules::rulesPageName(*viewer), vardek::rules::rulesPage(*viewer)) && written;
  return written ? 0 : 1;
}
