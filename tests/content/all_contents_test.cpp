// What every viewer's content must hold for the engine to draw it right.
#include <gtest/gtest.h>

#include "content/contents.hpp"
#include "tests/support/viewer_run.hpp"
