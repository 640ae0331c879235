/*
 * Tests Quintel's top-score list: how a finished or replayed game enters the ten listed entries,
 * how the list sorts and is shown, how short dates are read back, and how long a player must wait
 * before replaying a listed deal. It also checks how a settings-file section is read into the
 * table and written back. The listed games are indexed from 1 to topCount. Entry 0 and entry
 * kCurrentGameEntry belong to games in play, and reading a section leaves them alone. The helpers
 * build tables whose entries are told apart by the player names P1, P2 and so on, so positions can
 * be followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QuintelState.h"
#include "QuintelTopScores.h"

namespace vantrell::quintel {
namespace {

// A fixed today makes the date formatting and the two-digit-year cases repeatable.
const Date kToday{2026, 12, 12};
// A move record of 96 plus 4 characters, 100 in all, so storing it should need neither padding nor
// cutting.
const std::string kRecord = std::string(96, '1') + "2452";

// A listed entry with that score; its other fields name it.
TopScoreEntry Entry(const std::string& score, const std::string& player = "Ann") {
    // Both date fields, the last player and the history are filled, so a test can tell whether
    // RecordScore altered an existing entry.
    return {score, player, "3/1/26", "3/1/26", player, std::string(kRecordLength, 'h')};
}

// A table listing the scores in that order.
TopScoreTable Listing(const std::vector<std::string>& scores) {
    // Entries are written in the given order without sorting, and entry i is named P i, so
    // positions can be traced after a sort or an insertion.
    TopScoreTable table;
    for (const std::string& score : scores) {
        ++table.topCount;
        table[table.topCount] = Entry(score, "P" + std::to_string(table.topCount));
    }
    return table;
}

std::vector<std::string> Scores(const TopScoreTable& table) {
    std::vector<std::string> scores;
    for (int i = 1; i <= table.topCount; ++i) {
        scores.push_back(table[i].Score);
    }
    return scores;
}

// Ten descending scores form a full list, whose tenth score, 80, is the bar a new score must beat.
const std::vector<std::string> kFullList = {"300", "250", "200", "180", "150",
                                            "120", "110", "100", "90",  "80"};

// One RecordScore case: the starting list, the new score, whether the call should report a change,
// and the scores afterwards.
struct EntryCase {
    const char* what;
    std::vector<std::string> listed;
    int score;
    bool changed;
    std::vector<std::string> after;
};

// With room left, any score enters in score order. With ten listed, a score must be strictly above
// the tenth, and the old tenth then drops off. Every case also stores the game's record in the
// current-game entry, whether or not the score was listed.
TEST(QuintelTopScoreList, AFinishedGameEntersAsTheRulesSay) {
    const EntryCase cases[] = {
        {"an empty list takes any game", {}, 0, true, {"0"}},
        {"fewer than ten take even a score of 0", {"50", "20"}, 0, true, {"50", "20", "0"}},
        {"fewer than ten: in its place by score", {"50", "20"}, 30, true, {"50", "30", "20"}},
        {"a full list: a score equal to the tenth stays out", kFullList, 80, false, kFullList},
        {"a full list: a lower score stays out", kFullList, 12, false, kFullList},
        {"a full list: a higher one enters and the lowest drops out",
         kFullList,
         81,
         true,
         {"300", "250", "200", "180", "150", "120", "110", "100", "90", "81"}},
        {"a full list: a new best goes first",
         kFullList,
         400,
         true,
         {"400", "300", "250", "200", "180", "150", "120", "110", "100", "90"}},
    };
    for (const EntryCase& c : cases) {
        TopScoreTable table = Listing(c.listed);
        // Every case here passes 0 as the last argument, so only insertion is exercised; passing a
        // listed index is covered by the next test.
        EXPECT_EQ(RecordScore(table, c.score, "Zoe", "12/12/26", kRecord, 0), c.changed) << c.what;
        EXPECT_EQ(Scores(table), c.after) << c.what;
        EXPECT_EQ(table[kCurrentGameEntry].History, kRecord)
            << c.what << ": entry 11 keeps the game";
        // A new entry stores the score as text, uses the same date for both date fields, and also
        // names its player as the last player.
        for (int i = 1; i <= table.topCount; ++i) {
            if (table[i].Player == "Zoe") {
                EXPECT_EQ(table[i], (TopScoreEntry{std::to_string(c.score), "Zoe", "12/12/26",
                                                   "12/12/26", "Zoe", kRecord}))
                    << c.what;
            }
        }
    }
}

// The last argument names the listed deal being replayed. An 80 on a full list stays out, so entry
// 4 gets only its last-played date and player, and the call still returns true.
TEST(QuintelTopScoreList, AReplayedDealIsMarkedPlayedOnlyWhenItsScoreStaysOut) {
    TopScoreTable full = Listing(kFullList);
    EXPECT_TRUE(RecordScore(full, 80, "Zoe", "12/12/26", kRecord, 4));
    EXPECT_EQ(Scores(full), kFullList);
    EXPECT_EQ(full[4].LastPlayed, "12/12/26");
    EXPECT_EQ(full[4].LastPlayer, "Zoe");
    EXPECT_EQ(full[4].Player, "P4") << "only the two fields change";
    EXPECT_EQ(full[5].LastPlayer, "P5");

    // A 190 on the same deal enters at place 4. The replayed entry moves to place 5 without taking
    // the new last player.
    TopScoreTable entering = Listing(kFullList);
    EXPECT_TRUE(RecordScore(entering, 190, "Zoe", "12/12/26", kRecord, 4));
    EXPECT_EQ(entering[5].Player, "P4") << "the old entry moved down unchanged";
    EXPECT_EQ(entering[5].LastPlayer, "P4");
    EXPECT_EQ(entering[4].Player, "Zoe");

    // With room on the list, the 10 is inserted as a new third entry, and entry 1 is not marked as
    // played.
    TopScoreTable shortList = Listing({"90", "40"});
    EXPECT_TRUE(RecordScore(shortList, 10, "Zoe", "12/12/26", kRecord, 1));
    EXPECT_EQ(shortList[1].LastPlayer, "P1") << "a list with room takes the game instead";
}

// Entries move as wholes, so each history stays with its player after sorting. Scores compare as
// numbers: 9, 10, 100 sorts to 100, 10, 9, where text order would put 9 first.
TEST(QuintelTopScoreList, TheSortExchangesWholeEntriesHighestFirst) {
    TopScoreTable table = Listing({"5", "1000", "40", "40", "7", "0", "120"});
    table[3].History = std::string(kRecordLength, '3');
    SortTopScores(table);
    EXPECT_EQ(Scores(table), (std::vector<std::string>{"1000", "120", "40", "40", "7", "5", "0"}));
    EXPECT_EQ(table[1].Player, "P2");
    EXPECT_EQ(table[2].Player, "P7");
    // The scores compare as numbers, not as texts.
    TopScoreTable numbers = Listing({"9", "10", "100"});
    SortTopScores(numbers);
    EXPECT_EQ(Scores(numbers), (std::vector<std::string>{"100", "10", "9"}));
    const auto withThree = std::find_if(table.entries.begin(), table.entries.end(),
                                        [](const TopScoreEntry& e) { return e.Player == "P3"; });
    ASSERT_NE(withThree, table.entries.end());
    EXPECT_EQ(withThree->History, std::string(kRecordLength, '3'));
}

TEST(QuintelTopScoreList, TheListsShowNumbersScoresAndDatesInTheirFormats) {
    TopScoreTable table = Listing(kFullList);
    table[1].Score = "1000";
    table[1].Date = "3/5/26";
    table[2].Date = "12/31/99";
    table[3].Date = "yesterday";
    table[4].Date = "2/29/27";
    // Row numbers are right-aligned to three characters and scores to four, so 250 shows as '
    // 250'. A readable short date is shown as month name, two-digit day and four-digit year. Text
    // that is no date, or that names a day that does not exist, is shown as stored.
    const TopScoreLists lists = ShowTopScoreList(table, kToday);
    EXPECT_EQ(lists.numbers, (std::vector<std::string>{"  1", "  2", "  3", "  4", "  5", "  6",
                                                       "  7", "  8", "  9", "10"}));
    EXPECT_EQ(lists.names[1], "P2");
    EXPECT_EQ(lists.scores[0], "1000");
    EXPECT_EQ(lists.scores[1], " 250");
    EXPECT_EQ(lists.dates[0], "Mar 05, 2026");
    EXPECT_EQ(lists.dates[1], "Dec 31, 1999");
    EXPECT_EQ(lists.dates[2], "yesterday") << "a date that cannot be read shows as stored";
    EXPECT_EQ(lists.dates[3], "2/29/27") << "no such day";

    TopScoreTable one = Listing({"7"});
    EXPECT_EQ(ShowTopScoreList(one, kToday).numbers, std::vector<std::string>{"  1"});
    EXPECT_EQ(ShowTopScoreList(one, kToday).scores, std::vector<std::string>{"   7"});
    // An empty table gives empty lists throughout.
    EXPECT_EQ(ShowTopScoreList(TopScoreTable{}, kToday), TopScoreLists{});
}

struct DateCase {
    const char* text;
    Date today;
    std::optional<Date> read;
};

// A two-digit year lands in today's century unless that would put it more than a year after today;
// then it goes back one century. With today's year ending in 26, 27 stays in that century but 28
// goes back. A four-digit year is taken as written, and spaces around the text are ignored. A
// missing day, a month outside 1 to 12, empty text, two or four parts, dashes, a three-digit year
// and letters all give no date.
TEST(QuintelTopScoreDates, ShortDatesAreReadBackToFullDates) {
    const DateCase cases[] = {
        {"3/5/26", kToday, Date{2026, 3, 5}},
        {" 12/31/27 ", kToday, Date{2027, 12, 31}},
        {"1/1/28", kToday, Date{1928, 1, 1}},
        {"6/15/94", kToday, Date{1994, 6, 15}},
        {"2/29/24", kToday, Date{2024, 2, 29}},
        {"7/4/2031", kToday, Date{2031, 7, 4}},
        {"1/2/05", Date{2101, 1, 1}, Date{2005, 1, 2}},
        {"2/29/26", kToday, std::nullopt},
        {"13/1/26", kToday, std::nullopt},
        {"0/1/26", kToday, std::nullopt},
        {"", kToday, std::nullopt},
        {"3/5", kToday, std::nullopt},
        {"3/5/26/1", kToday, std::nullopt},
        {"3-5-26", kToday, std::nullopt},
        {"3/5/126", kToday, std::nullopt},
        {"a/b/cc", kToday, std::nullopt},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(ReadShortDate(c.text, c.today), c.read) << '"' << c.text << '"';
    }
    // Writing a date back drops leading zeros and the century.
    EXPECT_EQ(ShortDate(Date{2026, 3, 5}), "3/5/26");
    EXPECT_EQ(ShortDate(Date{2030, 11, 20}), "11/20/30");
}

struct MonthCase {
    const char* lastPlayed;
    Date today;
    const char* player;
    bool refused;
};

// Months are counted by calendar month alone, ignoring days, and a listed deal is refused to the
// same player, names compared without case, until seven have passed. Another player is never
// refused, and neither is an entry whose last-played date is missing or unreadable.
TEST(QuintelTopScoreDates, TheSamePlayerWaitsSevenCalendarMonths) {
    const MonthCase cases[] = {
        {"3/31/26", Date{2026, 9, 1}, "Ann", true},     // March -> September: 6 months
        {"3/31/26", Date{2026, 9, 30}, "ann", true},    // names without regard to case
        {"3/31/26", Date{2026, 10, 1}, "Ann", false},   // March -> October: 7
        {"11/1/25", Date{2026, 1, 31}, "Ann", true},    // November -> January: 2
        {"11/1/25", Date{2026, 6, 1}, "Ann", false},    // November -> June: 7
        {"12/12/26", Date{2026, 12, 12}, "Ann", true},  // the same day
        {"3/31/26", Date{2026, 9, 1}, "Bob", false},    // another player at once
        {"", Date{2026, 9, 1}, "Ann", false},           // no date never refuses
        {"someday", Date{2026, 9, 1}, "Ann", false},
    };
    for (const MonthCase& c : cases) {
        TopScoreEntry entry = Entry("100");
        entry.LastPlayed = c.lastPlayed;
        EXPECT_EQ(PlayedRecently(entry, c.player, c.today), c.refused)
            << c.lastPlayed << " " << c.today.month << "/" << c.today.year << " " << c.player;
    }
    // The days play no part: the last day of one month to the first day of the month two later
    // still counts 2.
    EXPECT_EQ(CalendarMonths(Date{2025, 11, 30}, Date{2026, 1, 1}), 2);
    EXPECT_EQ(CalendarMonths(Date{2026, 3, 1}, Date{2026, 10, 31}), 7);
}

// Builds a section's values: an empty value first, then each entry's six fields. The values are
// read from index 1 on, which is why the count passed to FillFromSection is the size minus one.
std::vector<std::string> Values(const std::vector<std::vector<std::string>>& entries) {
    std::vector<std::string> values{""};
    for (const auto& entry : entries) {
        values.insert(values.end(), entry.begin(), entry.end());
    }
    return values;
}

// The six fields are score, player, date, last played, last player and history, in that order.
std::vector<std::string> Fields(const std::string& score, const std::string& player) {
    return {score, player, "3/1/26", "3/2/26", player, "0001"};
}

TEST(QuintelTopScoreFile, ASectionIsReadSixValuesAnEntryAndWrittenBackTheSame) {
    const std::vector<std::string> values =
        Values({Fields("120", "Ann"), Fields("95", "Bob"), Fields("7", "Cy")});
    TopScoreTable table;
    // A short history is padded with spaces to the full record length. SectionValues writes it
    // back padded, so the round trip differs from the input only in those three history values.
    FillFromSection(table, static_cast<int>(values.size()) - 1, values);
    ASSERT_EQ(table.topCount, 3);
    EXPECT_EQ(table[2].Player, "Bob");
    EXPECT_EQ(table[2].LastPlayed, "3/2/26");
    EXPECT_EQ(table[2].History, "0001" + std::string(96, ' ')) << "padded to 100";
    std::vector<std::string> padded = values;
    // With the leading empty value, entry k's history sits at index 6k.
    for (const std::size_t history : {6U, 12U, 18U}) {
        padded[history] += std::string(96, ' ');
    }
    EXPECT_EQ(SectionValues(table), padded);

    // A longer record is cut; a trailing incomplete entry is left out.
    std::vector<std::string> odd = Values({Fields("5", "Dee")});
    // A history longer than the record is cut to its first 100 characters. The three values after
    // the full entry are too few for another entry, so they are skipped.
    odd[6] = std::string(130, '9');
    odd.insert(odd.end(), {"77", "Eve", "3/1/26"});
    FillFromSection(table, static_cast<int>(odd.size()) - 1, odd);
    ASSERT_EQ(table.topCount, 1);
    EXPECT_EQ(table[1].History, std::string(100, '9'));
}

TEST(QuintelTopScoreFile, DamagedSectionsKeepEveryUsableEntry) {
    // Twelve entries: the ten best are kept, best first, equal scores in file order.
    std::vector<std::vector<std::string>> twelve;
    const char* const scores[] = {"10", "300", "20", "250", "250", "5",
                                  "90", "80",  "70", "60",  "50",  "40"};
    for (int i = 0; i < 12; ++i) {
        twelve.push_back(Fields(scores[i], "P" + std::to_string(i + 1)));
    }
    const std::vector<std::string> many = Values(twelve);
    TopScoreTable table;
    FillFromSection(table, static_cast<int>(many.size()) - 1, many);
    EXPECT_EQ(Scores(table), (std::vector<std::string>{"300", "250", "250", "90", "80", "70", "60",
                                                       "50", "40", "20"}));
    EXPECT_EQ(table[2].Player, "P4");
    EXPECT_EQ(table[3].Player, "P5");

    // A score longer than four characters is no game's: only that entry is left out.
    const std::vector<std::string> longScore =
        Values({Fields("120", "Ann"), Fields("12345", "Bob"), Fields("95", "Cy")});
    FillFromSection(table, static_cast<int>(longScore.size()) - 1, longScore);
    EXPECT_EQ(Scores(table), (std::vector<std::string>{"120", "95"}));
    EXPECT_EQ(table[2].Player, "Cy");

    // Entries 0 and 11 belong to the games in play, not to the file.
    table[0].History = "repeat";
    table[kCurrentGameEntry].History = "current";
    // A count of 0 empties the listing but leaves those two entries as they were.
    FillFromSection(table, 0, {""});
    EXPECT_EQ(table.topCount, 0);
    EXPECT_EQ(table[0].History, "repeat");
    EXPECT_EQ(table[kCurrentGameEntry].History, "current");
}

}  // namespace
}  // namespace vantrell::quintel
