#include "Dates.h"

#include <array>
#include <cstdio>

namespace vantrell {

std::string DateStamp(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::string LongDate(const Date& date) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    return std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " +
           std::to_string(date.day) + ", " + std::to_string(date.year);
}

}  // namespace vantrell
