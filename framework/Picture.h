#pragma once

namespace vantrell {

// What a picture control shows; the card-art module draws it at the size shown.
struct Picture {
    enum class Kind {
        None,  // nothing (an empty picture control)
        Face,  // number = card number 1..52 (picture number - 1)
        Joker,
        Back,         // number = design 1..18
        EmptyStock,   // the circle shown where a stock has run out
        StackedDeck,  // the edge of a pack lying under a stock
        UndoMark,     // a card's place marked as the spot to click to take it back
    };
    Kind kind = Kind::None;
    int number = 0;

    static Picture Nothing() { return {}; }
    static Picture CardFace(int cardNumber) { return {Kind::Face, cardNumber}; }
    static Picture CardBack(int design) { return {Kind::Back, design}; }
    bool operator==(const Picture&) const = default;
};

}  // namespace vantrell
