#include "content/contents.hpp"
#include "programs/run_in_terminal.hpp"

int main() { return vardek::runInTerminal(vardek::content::vardekc); }
