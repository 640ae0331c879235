#pragma once

#include <string>

#include "Services.h"

namespace vantrell {

std::string DateStamp(const Date& date);  // "yyyymmdd"
std::string LongDate(const Date& date);   // "mmm d, yyyy", e.g. "Dec 2, 2026"

}  // namespace vantrell
