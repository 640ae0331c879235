/*
 * Checks the main caption: vendor, game name in capitals, two spaces, then the version in
 * parentheses.
 */
#include <gtest/gtest.h>

#include "GameWindow.h"

namespace vantrell {
namespace {

TEST(MainWindowCaption, NameInCapitalsAndVersion) {
    EXPECT_EQ(MainCaption("Lanwick", "v1.1R"), QString("Vantrell presents LANWICK  (v1.1R)"));
}

}  // namespace
}  // namespace vantrell
