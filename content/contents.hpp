#pragma once

#include <span>

#include "content/content_model.hpp"

namespace vardek::content {

// One constant record per program, generated from content/<name>.content.
extern const ViewerContent vardeka;
extern const ViewerContent vardekb;
extern const ViewerContent vardekc;
extern const ViewerContent vardekd;
extern const ViewerContent vardeke;
extern const ViewerContent vardekf;
extern const ViewerContent vardekg;

// The contents this build holds, in program order.
std::span<const ViewerContent* const> all();

}  // namespace vardek::content
