#pragma once

#include <optional>

#include "Table.h"

namespace vantrell::blackjack {

// The card places of one hand's row: imgCard(hand * 11 + i) for the first eleven cards,
// then imgMore(hand * kMorePerRow + i - 11) for the cards past them.
inline constexpr int kRowImages = 11;
inline constexpr int kMorePerRow = 12;
inline constexpr int kRowCards = kRowImages + kMorePerRow;
// The card backs of the chooser.
inline constexpr int kBackDesigns = 18;

// Adds every control of the Blackjack table, in twips, in drawing order.
void AddBlackjackControls(Table& table);

// The picture that shows card i (from 0) of a hand (0 dealer, 1, 2).
ControlRef CardPlace(int hand, int i);
// Where card i of a row of `count` cards lies: eleven cards keep their places 480 twips
// apart; more close up so that the last one ends where the eleventh would.
int CardLeft(int hand, int i, int count);
// The back design a chooser control stands for (lblDeck(k) or img_Back(k), k + 1).
std::optional<int> ChooserDesign(const ControlRef& control);

}  // namespace vantrell::blackjack
