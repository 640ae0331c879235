# What the desktop menu and software centres say about each game (see cmake/Install.cmake).
vantrell_desktop_game(Lanwick
    GENERIC_NAME "Patience"
    COMMENT "Build four foundation rows from a base card and a stock dealt by threes"
    KEYWORDS "cards;patience;solitaire"
    DESCRIPTION "A patience built on a base card. Four tableau piles and a stock dealt three cards at a time feed four foundation rows: the base card starts the first row and its rank decides how the other three start. Turn the waste back into the stock as often as you like, and take back deals up to your last play.")
vantrell_desktop_game(Quintel
    GENERIC_NAME "Poker patience"
    COMMENT "Place 25 cards on a five-by-five grid to make the best poker hands"
    KEYWORDS "cards;patience;solitaire;poker;squares"
    DESCRIPTION "Twenty-five cards are turned one at a time, and you place each on any free cell of a five-by-five grid. The five rows and five columns are scored as poker hands. The ten best games are kept with their moves, so a deal can be replayed or repeated by a second player.")
vantrell_desktop_game(Thirlby
    GENERIC_NAME "Patience"
    COMMENT "Discard kings and pairs that add up to 13 from five piles"
    KEYWORDS "cards;patience;solitaire;thirteen"
    DESCRIPTION "Each click on the stock deals a card onto each of five piles. Discard a king on its own, or two top cards whose values add up to 13, and clear as many cards as you can. Two variants of the pairing rule are offered.")
vantrell_desktop_game(Topsuit
    GENERIC_NAME "Patience"
    COMMENT "Discard cards beaten by a higher card of their suit until only the aces remain"
    KEYWORDS "cards;patience;solitaire;aces"
    DESCRIPTION "The stock is dealt four cards at a time onto four piles. Discard a top card when another pile shows a higher card of the same suit, or move it into an empty pile. Leave only the four aces to win.")
vantrell_desktop_game(Vexmoor
    GENERIC_NAME "Patience"
    COMMENT "Build four suits up from the aces out of twelve tableau piles"
    KEYWORDS "cards;patience;solitaire"
    DESCRIPTION "The aces start four foundations and the rest of the pack forms twelve piles of four. Build the foundations up in suit, or move a card onto a pile topped by the next higher card of its suit. Whenever you like, the piles are picked up in order and dealt again.")
vantrell_desktop_game(Blackjack
    GENERIC_NAME "Casino card game"
    COMMENT "Play blackjack against the dealer with a bankroll of your own"
    KEYWORDS "cards;casino;blackjack;21"
    DESCRIPTION "One player against the dealer, from a shoe of one to six packs. Bet, hit, stand, double down, split, surrender and take insurance under casino rules you choose. Each player keeps a bankroll and nineteen lifetime statistics, and the top winner is remembered."
    CONTENT_RATING "<content_attribute id=\"money-gambling\">mild</content_attribute>")
