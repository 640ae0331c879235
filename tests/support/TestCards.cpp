/*
 * Converts between card names and the codes the table uses, so test expectations can be written as
 * names. Shown reads a picture control and names the face card it displays.
 */
#include "TestCards.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantrell::testcards {

CardCode Card(const std::string& name) {
    if (const std::optional<vantrell::Card> card = vantrell::Card::Parse(name)) {
        return card->Code();
    }
    // ADD_FAILURE marks the test failed but lets it continue with kNoCard.
    ADD_FAILURE() << "no card " << name;
    return kNoCard;
}

std::string CardName(CardCode card) {
    return vantrell::Card::FromCode(card).ShortName();
}

std::string Shown(const Table& table, const ControlRef& control) {
    const Picture& picture = table[control].picture;
    // Only a face picture names a card. A back, joker or any other kind gives an empty name.
    return picture.kind == Picture::Kind::Face
               ? CardName(vantrell::Card::FromNumber(picture.number).Code())
               : "";
}

}  // namespace vantrell::testcards
