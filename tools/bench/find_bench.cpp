// How long a find over every page of the seven viewers takes: each phrase
// is looked for again and again, and the fastest and the middle time of
// one find are reported.
//
// Usage: find_bench [RUNS]   (build/dev/bin/find_bench)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/contents.hpp"
#include "engine/find.hpp"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const auto viewers = vardek::content::all();
  std::size_t pages = 0;
  for (const vardek::ViewerContent* viewer : viewers) pages += viewer->pages.size();
  // A phrase on many pages, one on a few, one on none.
  const char* const phrases[] = {"amateur station", "third party", "no such words in the rules"};
  std::printf("find over %zu pages of %zu viewers, %d runs each\n", pages, viewers.size(), runs);
  for (const char* phrase : phrases) {
    std::vector<double> times;
    std::size_t found = 0;
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      found = vardek::findPages(viewers, phrase).size();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-28s %3zu pages  fastest %.3f ms  median %.3f ms\n", phrase, found, times.front(),
                times[times.size() / 2]);
  }
}
