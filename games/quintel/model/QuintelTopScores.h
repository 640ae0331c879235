#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services.h"

namespace vantrell::quintel {

// One stored game of the top-score table; every field is text as the file holds it.
struct TopScoreEntry {
    std::string Score;       // the total, at most four digits
    std::string Player;      // who made the score
    std::string Date;        // the day of the game, "m/d/yy"
    std::string LastPlayed;  // the day this deal was last played or viewed, "m/d/yy"
    std::string LastPlayer;  // who played or viewed it then
    std::string History;     // the move record: 25 groups of cell and card, 100 characters
    bool operator==(const TopScoreEntry&) const = default;
};

constexpr int kTopScoreEntries = 10;
constexpr int kFieldsPerEntry = 6;
// The entry that holds the game being played (and the scratch room of an insertion).
constexpr int kCurrentGameEntry = 11;
// The longest score the list's score column shows.
constexpr std::size_t kScoreWidth = 4;

// Entries 0 to 11: 1..topCount are the list, best first; 11 is the current game; 0 is
// the deal to be repeated (only its History is used).
struct TopScoreTable {
    std::array<TopScoreEntry, kCurrentGameEntry + 1> entries{};
    int topCount = 0;

    TopScoreEntry& operator[](int i) { return entries.at(static_cast<std::size_t>(i)); }
    const TopScoreEntry& operator[](int i) const { return entries.at(static_cast<std::size_t>(i)); }
    bool IsListed(int i) const { return i >= 1 && i <= topCount; }
};

// Sorts entries 1 to topCount by score, highest first: a Shell sort with halving gaps
// that exchanges whole entries, so entries of equal score keep their order unless a
// larger gap carries one past the other.
void SortTopScores(TopScoreTable& table);

// The section's values (numbered from 1) for entries 1 to topCount, six fields each.
std::vector<std::string> SectionValues(const TopScoreTable& table);
// Fills the list from a section's values 1 to count. Entries are read six values at a
// time; a trailing incomplete entry and an entry whose score is longer than four
// characters (no game scores that) are left out; when more than ten entries remain, the
// ten highest scores are kept, highest first (equal scores in file order). History is cut
// or padded with blanks to 100 characters. Entries 0 and 11 are not touched.
void FillFromSection(TopScoreTable& table, int count, const std::vector<std::string>& values);

// What the four lists show: numbers "  1" .. "  9", "10"; names; scores right-aligned in
// four characters; dates as "MMM dd, YYYY" (a date that cannot be read shows as stored).
struct TopScoreLists {
    std::vector<std::string> numbers;
    std::vector<std::string> names;
    std::vector<std::string> scores;
    std::vector<std::string> dates;
    bool operator==(const TopScoreLists&) const = default;
};
TopScoreLists ShowTopScoreList(const TopScoreTable& table, const Date& today);

// A stored "m/d/yy" date (a four-digit year is read too). A two-digit year is the year
// with those last two digits that is at most one year after today's. None when the text
// is not a real date.
std::optional<Date> ReadShortDate(std::string_view text, const Date& today);
// "m/d/yy", as the list stores its dates.
std::string ShortDate(const Date& date);
// Calendar months from one date to another: 12 x year + month of `to`, less the same of
// `from`.
int CalendarMonths(const Date& from, const Date& to);
// Whether player played or viewed the entry's deal this month or in the six before it;
// the rule compares only with the entry's LastPlayer (without regard to case), and a
// LastPlayed that cannot be read never counts.
bool PlayedRecently(const TopScoreEntry& entry, const std::string& player, const Date& today);

// The end of a game that was not a viewing: the score enters the list as the rules say
// and entry 11 holds this game's record afterwards. `slot` is the listed entry the deal
// came from (0 for none); it is marked as played by player when the score does not
// enter a full list. True when the table changed and must be written.
bool RecordScore(TopScoreTable& table, int score, const std::string& player,
                 const std::string& today, const std::string& record, int slot);
// A listed entry played or viewed today by player. False when slot is not listed.
bool MarkPlayed(TopScoreTable& table, int slot, const std::string& player,
                const std::string& today);

}  // namespace vantrell::quintel
