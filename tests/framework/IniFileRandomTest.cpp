/*
 * Randomized tests that drive IniFile through a fixed-seed Dice. The first test mirrors every
 * write, delete and read in a Model: a plain list of sections plus the current and next header the
 * object should remember. After each step the file bytes must equal what the model would write.
 * The second stores arbitrary bytes, including bare CR or LF, NUL and very long lines, and judges
 * reads by ReadByRules, a line splitter applying the header rules. It also checks that failures
 * never change the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Files.h"
#include "IniFileFixture.h"

namespace vantrell {
namespace {

// The next header the model expects after the last section has been read.
constexpr const char* kEndOfFile = "~EOF~";

// Seeded mt19937 wrapper, so each seed replays the same sequence of choices.
class Dice {
  public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // Uniform in 0 to n-1; n must be at least 1, so Pick needs a non-empty vector.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
    }

  private:
    std::mt19937 engine_;
};

// Needs more than two characters, so [] alone is not a header while [A] is.
bool LooksLikeHeader(const std::string& line) {
    return line.size() > 2 && line.front() == '[' && line.back() == ']';
}

// An entry the class can store: no CR, and not a header.
std::string RandomEntry(Dice& dice) {
    // Pieces include brackets, LF, NUL and a non-text byte, but never CR, which SplitLines treats
    // as the end of a line.
    const std::vector<std::string> pieces = {
        "a", "b", " ", "[", "]", "\n", std::string(1, '\0'), "\xff", "=", "Anna"};
    // Draws again until the result is not header-shaped, so [a] is rejected while [ or a] is kept.
    for (;;) {
        std::string entry;
        const int length = dice.Below(6);
        for (int n = 0; n < length; ++n) {
            entry += dice.Pick(pieces);
        }
        if (!LooksLikeHeader(entry)) {
            return entry;
        }
    }
}

// Slot 0 is the unused entry, followed by zero to four random entries.
std::vector<std::string> RandomEntries(Dice& dice) {
    std::vector<std::string> entries{""};
    const int count = dice.Below(5);
    for (int n = 0; n < count; ++n) {
        entries.push_back(RandomEntry(dice));
    }
    return entries;
}

// Names include a lone bracket and an embedded LF, so unusual headers are written and read too.
const std::vector<std::string> kNames = {"A", "B", "Players", "x y", "[", "n\nm", "C"};
const std::vector<int> kPlacements = {0, 1, 2, 3, 4, 5, -1};

// ---- Well-formed files against a plain list of sections ----

struct Section {
    std::string header;
    std::vector<std::string> entries;  // from entry 1
};

// What the file should hold and what the object should remember.
struct Model {
    // False until a file exists; until then reads and deletes expect state 3.
    bool fileFound = false;
    std::vector<Section> sections;
    // header is the bracketed current section name; nextHeader is what NextHeader should report.
    std::string header;
    std::string nextHeader;

    // Builds the exact bytes: each header and entry ends in CRLF and one empty line separates
    // sections. So [A] with x, then [B], gives [A] CRLF x CRLF CRLF [B] CRLF, and no sections give
    // empty bytes.
    std::string Bytes() const {
        std::string bytes;
        for (const Section& section : sections) {
            if (!bytes.empty()) {
                bytes += "\r\n";
            }
            bytes += section.header + "\r\n";
            for (const std::string& entry : section.entries) {
                bytes += entry + "\r\n";
            }
        }
        return bytes;
    }
    std::vector<Section>::iterator Find(const std::string& wanted) {
        return std::find_if(sections.begin(), sections.end(),
                            [&](const Section& s) { return s.header == wanted; });
    }
};

struct ReadOutcome {
    int state = 0;
    std::vector<std::string> entries;
};

class IniFileRandom : public IniFileFixture {
  protected:
    Model model;

    void Write(IniFile& ini, Dice& dice) {
        const std::vector<std::string> entries = RandomEntries(dice);
        const int placement = dice.Pick(kPlacements);
        // count excludes the unused slot 0.
        const int count = static_cast<int>(entries.size()) - 1;
        SCOPED_TRACE("write " + model.header + " placement " + std::to_string(placement));
        ini.WriteSection(count, entries, placement);
        Section written{model.header, {entries.begin() + 1, entries.end()}};
        // With no file or no sections, the file holds just this section. An existing section moves
        // to the end for placement 3 or the start for 4, and is otherwise replaced in place; a new
        // one goes first for 1 or 4 and last otherwise.
        if (!model.fileFound || model.sections.empty()) {
            model.sections = {written};
            model.fileFound = true;
        } else if (auto at = model.Find(model.header); at != model.sections.end()) {
            if (placement == 3 || placement == 4) {
                model.sections.erase(at);
                model.sections.insert(
                    placement == 3 ? model.sections.end() : model.sections.begin(), written);
            } else {
                *at = written;
            }
        } else if (placement == 1 || placement == 4) {
            model.sections.insert(model.sections.begin(), written);
        } else {
            model.sections.push_back(written);
        }
        EXPECT_EQ(ini.ErrorState(), 0);
    }

    // Expects state 3 with no file and 4 when the section is absent; in both cases the model is
    // unchanged.
    void Delete(IniFile& ini) {
        SCOPED_TRACE("delete " + model.header);
        ini.DeleteSection();
        int expected = 0;
        if (!model.fileFound) {
            expected = 3;
        } else if (auto at = model.Find(model.header); at == model.sections.end()) {
            expected = 4;
        } else {
            model.sections.erase(at);
        }
        EXPECT_EQ(ini.ErrorState(), expected);
    }

    // What reading the section at (or the first one, with first) gives.
    ReadOutcome ReadFrom(std::vector<Section>::iterator at) {
        // A missing section gives state 4 and leaves header and nextHeader as they were. A found
        // one becomes current, and the following section's header, or kEndOfFile, becomes next.
        if (at == model.sections.end()) {
            return {4, {}};
        }
        model.header = at->header;
        const auto next = at + 1;
        model.nextHeader = next == model.sections.end() ? kEndOfFile : next->header;
        return {0, at->entries};
    }

    void Read(IniFile& ini, int kind) {
        const char* names[] = {"ReadSection", "ReadFirst", "ReadNext"};
        SCOPED_TRACE(std::string(names[kind]) + " " + model.header + " after " + model.nextHeader);
        // The kept slot and a count of -1 show whether a read that finds nothing still writes
        // count and leaves entries alone.
        std::vector<std::string> entries = {"", "kept"};
        int count = -1;
        ReadOutcome expected;
        if (kind == 0) {
            ini.ReadSection(count, entries);
        } else if (kind == 1) {
            ini.ReadFirst(count, entries);
        } else {
            ini.ReadNext(count, entries);
        }
        // Expected state, in order: 3 without a file, 99 for ReadNext past the last section, and 3
        // when there are no sections, which also clears nextHeader. Otherwise the kind picks the
        // section: ReadSection first sets nextHeader to its own header, so a miss leaves that, and
        // ReadFirst, or ReadNext with no next header, reads the first section.
        if (!model.fileFound) {
            expected.state = 3;
        } else if (kind == 2 && model.nextHeader == kEndOfFile) {
            expected.state = 99;
        } else if (model.sections.empty()) {
            expected.state = 3;
            model.nextHeader.clear();
        } else if (kind == 0) {
            model.nextHeader = model.header;
            expected = ReadFrom(model.Find(model.header));
        } else if (kind == 1 || model.nextHeader.empty()) {
            expected = ReadFrom(model.sections.begin());
        } else {
            expected = ReadFrom(model.Find(model.nextHeader));
        }
        EXPECT_EQ(ini.ErrorState(), expected.state);
        ASSERT_EQ(count, static_cast<int>(expected.entries.size()));
        // Only the first count slots after slot 0 are compared, so the vector may be longer than
        // the entries read.
        ASSERT_GE(entries.size(), expected.entries.size() + 1);
        EXPECT_EQ(std::vector<std::string>(entries.begin() + 1, entries.begin() + 1 + count),
                  expected.entries);
        if (count == 0) {
            EXPECT_EQ(entries[1], "kept");
        }
        EXPECT_EQ(ini.NextHeader(), model.nextHeader);
        // SecName holds the name without brackets.
        EXPECT_EQ("[" + ini.SecName() + "]", model.header);
    }
};

TEST_F(IniFileRandom, WritesDeletesAndReadsAgreeWithAListOfSections) {
    // Eight seeds, each starting from a removed file; with chance two in three a file of up to
    // four distinct sections is stored first.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Dice dice(seed);
        std::remove(path.c_str());
        model = Model{};
        if (!dice.OneIn(3)) {
            for (int n = dice.Below(5); n > 0; --n) {
                const std::string header = "[" + dice.Pick(kNames) + "]";
                if (model.Find(header) == model.sections.end()) {
                    std::vector<std::string> entries = RandomEntries(dice);
                    model.sections.push_back({header, {entries.begin() + 1, entries.end()}});
                }
            }
            Store(model.Bytes());
            model.fileFound = true;
        }
        auto ini = OpenIni();
        model.header = "[A]";
        ini->SetSecName("A");
        for (int step = 0; step < 60; ++step) {
            // Values 0 and 1 write, and 2 deletes or reads with ReadSection half the time each.
            // Values 3, 4 and 5 read with ReadSection, ReadFirst and ReadNext, and 0 to 2 first
            // switch to a random name.
            const int what = dice.Below(6);
            if (what <= 2) {
                const std::string name = dice.Pick(kNames);
                ini->SetSecName(name);
                model.header = "[" + name + "]";
            }
            if (what <= 1) {
                Write(*ini, dice);
            } else if (what == 2 && dice.OneIn(2)) {
                Delete(*ini);
            } else {
                Read(*ini, what == 2 ? 0 : what - 3);
            }
            // After every step the file must equal the model's bytes, be absent while the model
            // has no file, and have no temporary file beside it.
            ASSERT_EQ(Content(), model.Bytes()) << "step " << step;
            if (!model.fileFound) {
                ASSERT_FALSE(FileExists(path));
            }
            ASSERT_FALSE(TempLeft());
        }
        EXPECT_TRUE(shown.empty());
    }
}

// ---- Files of any content ----

std::string RandomFile(Dice& dice) {
    // One file in three is raw bytes from a twelve-character alphabet whose explicit length keeps
    // the NUL. The rest are lines with CRLF, CR, LF or no endings, and an occasional
    // 70000-character line.
    std::string bytes;
    if (dice.OneIn(3)) {
        const std::string alphabet("[]AB \r\n\0\xff=x", 12);
        for (int n = dice.Below(200); n > 0; --n) {
            bytes +=
                alphabet[static_cast<std::size_t>(dice.Below(static_cast<int>(alphabet.size())))];
        }
        return bytes;
    }
    const std::vector<std::string> lines = {"[A]", "[B]",  "",     "  ",        "x",   "[]",
                                            "[A",  "junk", "[A] ", "[Players]", "y\nz"};
    const std::vector<std::string> ends = {"\r\n", "\r\n", "\r\n", "\r", "\n", ""};
    for (int n = dice.Below(20); n > 0; --n) {
        bytes += dice.OneIn(15) ? std::string(70000, 'L') : dice.Pick(lines);
        bytes += dice.Pick(ends);
    }
    return bytes;
}

// Ends a line at CR or CRLF, keeps a bare LF inside the line, and adds a final unterminated piece,
// so x CR CR y gives x, an empty line and y.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        if (bytes[n] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (n + 1 < bytes.size() && bytes[n + 1] == '\n') {
                ++n;
            }
        } else {
            line += bytes[n];
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

// Reading the section headed wanted (the first section when empty), by the rules alone.
ReadOutcome ReadByRules(const std::string& bytes, const std::string& wanted) {
    // Empty bytes give state 3. A wanted header absent from the lines, or an empty first line when
    // reading the first section, gives 4.
    if (bytes.empty()) {
        return {3, {}};
    }
    const std::vector<std::string> lines = SplitLines(bytes);
    std::size_t at = 0;
    if (!wanted.empty()) {
        at =
            static_cast<std::size_t>(std::find(lines.begin(), lines.end(), wanted) - lines.begin());
    }
    if (at == lines.size() || lines[at].empty()) {
        return {4, {}};
    }
    ReadOutcome outcome;
    // Entries run up to the next header-shaped line. If one is reached, the last entry is taken as
    // the separator and dropped: [A], x, empty, [B] gives x, while [A], x, [B] gives nothing.
    for (++at; at < lines.size() && !LooksLikeHeader(lines[at]); ++at) {
        outcome.entries.push_back(lines[at]);
    }
    if (at < lines.size() && !outcome.entries.empty()) {
        outcome.entries.pop_back();
    }
    return outcome;
}

TEST_F(IniFileFixture, FilesOfAnyContentNeverLoseDataOrCrash) {
    // Twelve seeds of arbitrary files, thirty random operations each, with the section name
    // switched before every one.
    for (unsigned seed = 100; seed < 112; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Dice dice(seed);
        Store(RandomFile(dice));
        auto ini = OpenIni();
        for (int step = 0; step < 30; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::string before = Content();
            const std::string name = dice.Pick(kNames);
            const std::string header = "[" + name + "]";
            ini->SetSecName(name);
            shown.clear();
            std::vector<std::string> entries = RandomEntries(dice);
            int count = static_cast<int>(entries.size()) - 1;
            const int what = dice.Below(4);
            if (what == 0) {
                ini->WriteSection(count, entries, dice.Pick(kPlacements));
                // A successful write must read back by the rules with exactly the entries written.
                if (ini->ErrorState() == 0) {
                    const ReadOutcome back = ReadByRules(Content(), header);
                    EXPECT_EQ(back.state, 0);
                    EXPECT_EQ(back.entries,
                              std::vector<std::string>(entries.begin() + 1, entries.end()));
                }
            } else if (what == 1) {
                ini->DeleteSection();
                // Deletion may succeed, miss the section with state 4, or end in state 6.
                EXPECT_TRUE(ini->ErrorState() == 0 || ini->ErrorState() == 4 ||
                            ini->ErrorState() == 6);
            } else {
                const bool first = what == 2;
                first ? ini->ReadFirst(count, entries) : ini->ReadSection(count, entries);
                // Reads are judged against the bytes before the call and must not change the file.
                const ReadOutcome expected = ReadByRules(before, first ? "" : header);
                EXPECT_EQ(ini->ErrorState(), expected.state);
                ASSERT_EQ(count, static_cast<int>(expected.entries.size()));
                EXPECT_EQ(
                    std::vector<std::string>(entries.begin() + 1, entries.begin() + 1 + count),
                    expected.entries);
                EXPECT_EQ(Content(), before);
            }
            // Any failing call leaves the file as it was.
            if (ini->ErrorState() != 0) {
                EXPECT_EQ(Content(), before);
            }
            // An error box appears only with state 6, numbered 1 to 5, at most one per call, and
            // the file remains with no temporary file beside it.
            for (const ShownError& error : shown) {
                EXPECT_EQ(ini->ErrorState(), 6);
                EXPECT_GE(error.number, 1);
                EXPECT_LE(error.number, 5);
            }
            EXPECT_LE(shown.size(), 1u);
            EXPECT_TRUE(FileExists(path));
            EXPECT_FALSE(TempLeft());
        }
    }
}

}  // namespace
}  // namespace vantrell
