/*
 * Formats a date as a sortable stamp or as a long display date through FormatDate.
 */
#include "Dates.h"

#include "Format.h"

namespace vantrell {

std::string DateStamp(const Date& date) {
    return FormatDate(date, "yyyymmdd");
}

std::string LongDate(const Date& date) {
    return FormatDate(date, "mmm d, yyyy");
}

}  // namespace vantrell
