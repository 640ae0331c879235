#pragma once

#include <string>
#include <vector>

#include "Card.h"
#include "Table.h"

namespace vantrell::testcards {

// "9C" -> 409; "10H" -> 210. A name that is no card fails the test and gives kNoCard.
CardCode Card(const std::string& name);
// 409 -> "9C"; "" for no card.
std::string CardName(CardCode card);
// The card a picture control shows, as its name; "" when it shows none.
std::string Shown(const Table& table, const ControlRef& control);

}  // namespace vantrell::testcards
