/*
 * Keeps the top-score table in memory. It sorts entries by numeric score, turns them into the file
 * section's flat values and back, shapes the four display lists, reads stored short dates, and
 * records a finished game. Entries 1 to topCount form the list. Entry 11 is scratch room when a
 * score pushes into a full list, and it holds this game's record afterwards. SectionValues and
 * FillFromSection both number values from 1, six per entry, so value 0 is a blank.
 */
#include "QuintelTopScores.h"

#include <algorithm>
#include <cctype>

#include "Format.h"
#include "QuintelState.h"
#include "Text.h"

namespace vantrell::quintel {

namespace {

long long ScoreOf(const TopScoreEntry& entry) {
    return NumericValue(entry.Score);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// "1/2/03" gives "1", "2" and "03". Text with no slash gives one part, and a doubled slash gives
// an empty part, which AllDigits then rejects.
std::vector<std::string_view> SplitAtSlashes(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos;
         slash = text.find('/', start)) {
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A score column shows at most four characters; no game scores more.
bool ScoreFits(const std::string& score) {
    return CharacterCount(score) <= kScoreWidth;
}

}  // namespace

void SortTopScores(TopScoreTable& table) {
    const int n = table.topCount;
    // Compares each entry with the one gap places after it and moves the higher score forward. The
    // index j stops above 0, so entry 0 is never moved. With topCount 11 the gaps are 5, 2 and 1.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = 1; i <= n - gap; ++i) {
            for (int j = i; j > 0 && ScoreOf(table[j + gap]) > ScoreOf(table[j]); j -= gap) {
                std::swap(table[j], table[j + gap]);
            }
        }
    }
}

std::vector<std::string> SectionValues(const TopScoreTable& table) {
    // The leading blank is value 0, so entry i's Score lands at value 6(i-1)+1; for example, entry
    // 2's Score is value 7.
    std::vector<std::string> values{""};
    for (int i = 1; i <= table.topCount; ++i) {
        const TopScoreEntry& e = table[i];
        values.insert(values.end(),
                      {e.Score, e.Player, e.Date, e.LastPlayed, e.LastPlayer, e.History});
    }
    return values;
}

void FillFromSection(TopScoreTable& table, int count, const std::vector<std::string>& values) {
    // An index past the end gives an empty string, so a count larger than the values read yields
    // blank fields instead of faulting.
    const auto value = [&values](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < values.size()
                   ? values[static_cast<std::size_t>(k)]
                   : std::string();
    };
    std::vector<TopScoreEntry> read;
    // With count 13, entries are read from values 1 and 7; value 13 alone does not make a whole
    // entry and is dropped.
    for (int first = 1; first + kFieldsPerEntry - 1 <= count; first += kFieldsPerEntry) {
        TopScoreEntry entry{value(first),     value(first + 1), value(first + 2),
                            value(first + 3), value(first + 4), value(first + 5)};
        entry.History.resize(kRecordLength, ' ');
        if (ScoreFits(entry.Score)) {
            read.push_back(std::move(entry));
        }
    }
    // Ten entries or fewer keep their file order without being sorted.
    if (read.size() > kTopScoreEntries) {
        std::stable_sort(read.begin(), read.end(),
                         [](const auto& a, const auto& b) { return ScoreOf(a) > ScoreOf(b); });
        read.resize(kTopScoreEntries);
    }
    table.topCount = static_cast<int>(read.size());
    for (int i = 1; i <= table.topCount; ++i) {
        table[i] = std::move(read[static_cast<std::size_t>(i - 1)]);
    }
}

TopScoreLists ShowTopScoreList(const TopScoreTable& table, const Date& today) {
    TopScoreLists lists;
    // Numbers "  1" to "  9" cover at most nine entries. "10" is added only when the list holds
    // exactly ten.
    for (int i = 1; i <= std::min(table.topCount, 9); ++i) {
        lists.numbers.push_back("  " + std::to_string(i));
    }
    if (table.topCount == kTopScoreEntries) {
        lists.numbers.push_back("10");
    }
    for (int i = 1; i <= table.topCount; ++i) {
        const TopScoreEntry& entry = table[i];
        lists.names.push_back(entry.Player);
        const std::size_t width = CharacterCount(entry.Score);
        // A score of "85" becomes "  85". A score wider than four characters gets no padding.
        lists.scores.push_back(std::string(kScoreWidth - std::min(width, kScoreWidth), ' ') +
                               entry.Score);
        const std::optional<Date> date = ReadShortDate(entry.Date, today);
        lists.dates.push_back(date ? FormatDate(*date, "MMM dd, YYYY") : entry.Date);
    }
    return lists;
}

std::optional<Date> ReadShortDate(std::string_view text, const Date& today) {
    const std::string trimmed = TrimBlanks(text);
    const std::vector<std::string_view> parts = SplitAtSlashes(trimmed);
    // The month and day must have one or two digits, and the year one, two or four. Any other
    // shape, or any non-digit, gives no date.
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), AllDigits) ||
        parts[0].size() > 2 || parts[1].size() > 2 ||
        (parts[2].size() > 2 && parts[2].size() != 4)) {
        return std::nullopt;
    }
    Date date;
    date.month = static_cast<int>(NumericValue(parts[0]));
    date.day = static_cast<int>(NumericValue(parts[1]));
    date.year = static_cast<int>(NumericValue(parts[2]));
    if (parts[2].size() <= 2) {
        // A short year goes into today's century and moves back a century when that puts it more
        // than one year ahead. So one year past today stays ahead, and two years past falls back
        // 98 years.
        date.year += today.year - today.year % 100;
        if (date.year > today.year + 1) {
            date.year -= 100;
        }
    }
    // The day is checked after the year is resolved, so 2/29 depends on the full year.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

std::string ShortDate(const Date& date) {
    return FormatDate(date, "m/d/yy");
}

int CalendarMonths(const Date& from, const Date& to) {
    // Days are ignored, so going from month 12 to month 1 of the next year counts as 1.
    return 12 * to.year + to.month - (12 * from.year + from.month);
}

bool PlayedRecently(const TopScoreEntry& entry, const std::string& player, const Date& today) {
    if (!EqualsIgnoringCase(player, entry.LastPlayer)) {
        return false;
    }
    const std::optional<Date> played = ReadShortDate(entry.LastPlayed, today);
    // Differences of 0 to 6 months count. A LastPlayed later than today gives a negative number
    // and also counts.
    return played && CalendarMonths(*played, today) < 7;
}

bool RecordScore(TopScoreTable& table, int score, const std::string& player,
                 const std::string& today, const std::string& record, int slot) {
    TopScoreEntry& current = table[kCurrentGameEntry];
    // The record goes into entry 11 first, so it is there even when the score does not enter the
    // list.
    current.History = record;
    const TopScoreEntry entered{std::to_string(score), player, today, today, player, record};
    // A list with room always takes the score, at topCount + 1 (at most 10), and leaves entry 11
    // alone.
    if (table.topCount < kTopScoreEntries) {
        ++table.topCount;
        table[table.topCount] = entered;
        SortTopScores(table);
        return true;
    }
    // A score only equal to the tenth does not enter.
    if (score > ScoreOf(table[kTopScoreEntries])) {
        current = entered;
        // Counting entry 11 as listed lets the sort take it in; the lowest of the eleven ends up
        // there.
        table.topCount = kCurrentGameEntry;
        SortTopScores(table);
        // The entry that dropped out sits in entry 11: it takes this game's record back, so
        // that a repeat still deals the game just played.
        table[kCurrentGameEntry].History = record;
        table.topCount = kTopScoreEntries;
        return true;
    }
    // Slot 0, or any unlisted slot, makes this return false and change nothing.
    return MarkPlayed(table, slot, player, today);
}

bool MarkPlayed(TopScoreTable& table, int slot, const std::string& player,
                const std::string& today) {
    // The guard keeps entries 0 and 11 from being marked.
    if (!table.IsListed(slot)) {
        return false;
    }
    table[slot].LastPlayed = today;
    table[slot].LastPlayer = player;
    return true;
}

}  // namespace vantrell::quintel
