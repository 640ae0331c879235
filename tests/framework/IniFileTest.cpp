/*
 * Tests IniFile inside one process: the text for each result code, setting the file name, path and
 * section name, where WriteSection puts a section for each placement, how damaged files are
 * reported, deleting sections, the copy engine driven by hand through TMP, and reading with
 * ReadFirst, ReadNext and ReadSection. Each test stores the starting bytes with Store, works on a
 * fresh object from OpenIni and compares the bytes on disk with Content(). Entry lists start at
 * index 1, and the count argument gives how many entries follow. Errors shown to the user are
 * recorded in shown as ShownError values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Files.h"
#include "IniFileFixture.h"

namespace vantrell {
namespace {

const std::string kThree = "[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n\r\n[C]\r\nc1\r\nc2\r\n";

// For example, Quoted("zz", "blank separator line") gives the message for a separator line that
// holds zz.
std::string Quoted(const std::string& line, const std::string& expected) {
    return "Corrupted INI file: Found a line containing \"" + line + "\" where a " + expected +
           " was expected.";
}

// ---- Properties and result texts ----

TEST(IniFileTexts, EveryResultCodeHasItsText) {
    // Codes 0 to 6 and 99 have texts; any other code, such as 7 or -1, gives an empty string.
    const std::pair<int, const char*> texts[] = {
        {0, "Operation completed successfully"},
        {1, "The IniName property needs to be set"},
        {2, "The SectionName property needs to be set"},
        {3, "The INI file has no entries or does not exist"},
        {4, "the specified section could not be found (SectionName property)"},
        {5, "The input array of entries is a fixed array and can't be ReDimensioned.  Use ReDim"},
        {6, "Undetermined error"},
        {99, "ReadNext cancelled- at end-of-file"},
        {7, ""},
        {-1, ""},
    };
    for (const auto& [code, text] : texts) {
        EXPECT_EQ(IniFile::ErrorText(code), text) << code;
    }
}

// SetINIpath adds a missing trailing slash and may be changed again while no name is set; once
// SetIniName has run, later calls to SetIniName and SetINIpath are ignored.
TEST_F(IniFileFixture, NameAndPathAreSetOnce) {
    IniFile ini(folder.Path() + "program", nullptr);
    ini.SetINIpath(folder.Path() + "data");
    EXPECT_EQ(ini.INIpath(), folder.Path() + "data/");
    ini.SetINIpath(folder.Path() + "other/");
    EXPECT_EQ(ini.INIpath(), folder.Path() + "other/");
    // With no name set yet, the full file spec is empty.
    EXPECT_EQ(ini.IniFspec(), "");
    ini.SetIniName("One.ini");
    EXPECT_EQ(ini.IniFspec(), folder.Path() + "other/One.ini");
    ini.SetIniName("Two.ini");
    ini.SetINIpath(folder.Path());
    EXPECT_EQ(ini.IniName(), "One.ini");
    EXPECT_EQ(ini.INIpath(), folder.Path() + "other/");
    EXPECT_EQ(ini.IniFspec(), folder.Path() + "other/One.ini");
}

TEST_F(IniFileFixture, WithoutAPathTheProgramFolderIsUsed) {
    Store("[A]\r\n");
    // The folder without its trailing slash is passed as the program location; INIpath falls back
    // to it and gets the slash added back.
    IniFile ini(folder.Path().substr(0, folder.Path().size() - 1), nullptr);
    ini.SetIniName("Test.ini");
    EXPECT_EQ(ini.INIpath(), folder.Path());
    EXPECT_EQ(ini.IniFspec(), path);
    EXPECT_TRUE(ini.FileFound());

    IniFile missing(folder.Path(), nullptr);
    missing.SetIniName("Missing.ini");
    EXPECT_FALSE(missing.FileFound());
}

// An empty section name is ignored and the previous name stays.
TEST_F(IniFileFixture, SectionNameIsKeptAsItsHeader) {
    auto ini = OpenIni();
    EXPECT_EQ(ini->SecName(), "");
    ini->SetSecName("Players");
    EXPECT_EQ(ini->SecName(), "Players");
    ini->SetSecName("");
    EXPECT_EQ(ini->SecName(), "Players");
    ini->SetSecName("x");
    EXPECT_EQ(ini->SecName(), "x");
}

// Each check has its own code: 1 for every operation while no file name is set; with a name set, 2
// when the operation needs a section name and none is set, and 3 when the file does not exist.
// ReadFirst and ReadNext need no section name, so they give 3.
TEST_F(IniFileFixture, MissingNamesAndFilesGiveTheirCodesWithoutTouchingAnyFile) {
    IniFile unnamed(folder.Path(), nullptr);
    std::vector<std::string> entries = Entries({"kept"});
    // Starts nonzero to show that a failed ReadSection sets count to 0.
    int count = 7;
    unnamed.SetSecName("A");
    unnamed.ReadSection(count, entries);
    EXPECT_EQ(unnamed.ErrorState(), 1);
    EXPECT_EQ(count, 0);
    unnamed.WriteSection(1, entries);
    EXPECT_EQ(unnamed.ErrorState(), 1);
    unnamed.DeleteSection();
    EXPECT_EQ(unnamed.ErrorState(), 1);
    unnamed.ReadFirst(count, entries);
    EXPECT_EQ(unnamed.ErrorState(), 1);
    unnamed.ReadNext(count, entries);
    EXPECT_EQ(unnamed.ErrorState(), 1);

    auto ini = OpenIni();
    ini->ReadSection(count, entries);
    EXPECT_EQ(ini->ErrorState(), 2);
    ini->WriteSection(1, entries);
    EXPECT_EQ(ini->ErrorState(), 2);
    ini->DeleteSection();
    EXPECT_EQ(ini->ErrorState(), 2);
    ini->ReadFirst(count, entries);
    EXPECT_EQ(ini->ErrorState(), 3);
    EXPECT_EQ(ini->ErrorDescrip(), "The INI file has no entries or does not exist");
    ini->SetSecName("A");
    ini->ReadSection(count, entries);
    EXPECT_EQ(ini->ErrorState(), 3);
    ini->DeleteSection();
    EXPECT_EQ(ini->ErrorState(), 3);
    ini->ReadNext(count, entries);
    EXPECT_EQ(ini->ErrorState(), 3);
    // Failed calls leave the caller's entries as they were, and no file is created.
    EXPECT_EQ(entries, Entries({"kept"}));
    EXPECT_FALSE(FileExists(path));
}

// ---- Writing ----

struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // no file when empty
    const char* section;
    std::vector<std::string> entries;  // from entry 1
    int placement;
    std::string after;
};

TEST_F(IniFileFixture, WriteSectionPutsTheSectionWhereItsPlacementSays) {
    // kThree with its final CR LF cut off, so its last line has no line end.
    const std::string noLastLineEnd = kThree.substr(0, kThree.size() - 2);
    // Placements seen here: 0, 2 and any value not listed replace a section in place or append it;
    // 1 replaces in place or puts a new section first; 3 moves the section to the end or appends
    // it; 4 moves it to the front or inserts it there. Every line is written back with CR LF, a
    // lone LF stays inside its line, header matching is exact, and a separator of spaces is
    // accepted but written back empty.
    const WriteCase cases[] = {
        {"new file", std::nullopt, "N", {"n1"}, 0, "[N]\r\nn1\r\n"},
        {"empty file", "", "N", {"n1", "n2"}, 1, "[N]\r\nn1\r\nn2\r\n"},
        {"appended", kThree, "N", {"n1"}, 0, kThree + "\r\n[N]\r\nn1\r\n"},
        {"appended after a last line without its end",
         noLastLineEnd,
         "N",
         {"n1"},
         2,
         noLastLineEnd + "\r\n\r\n[N]\r\nn1\r\n"},
        {"appended after a lone CR", "[A]\r", "N", {}, 0, "[A]\r\r\n[N]\r\n"},
        {"first replaced",
         kThree,
         "A",
         {"x"},
         0,
         "[A]\r\nx\r\n\r\n[B]\r\nb1\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"middle replaced by more entries",
         kThree,
         "B",
         {"x", "", "z"},
         2,
         "[A]\r\na1\r\na2\r\n\r\n[B]\r\nx\r\n\r\nz\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"last replaced by none",
         kThree,
         "C",
         {},
         0,
         "[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n\r\n[C]\r\n"},
        {"inserted first", kThree, "N", {"n1"}, 1, "[N]\r\nn1\r\n\r\n" + kThree},
        {"placement 1 replaces where it stands",
         kThree,
         "B",
         {"x"},
         1,
         "[A]\r\na1\r\na2\r\n\r\n[B]\r\nx\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"placement 3 moves to the end",
         kThree,
         "A",
         {"x"},
         3,
         "[B]\r\nb1\r\n\r\n[C]\r\nc1\r\nc2\r\n\r\n[A]\r\nx\r\n"},
        {"placement 3 appends a missing one", kThree, "N", {}, 3, kThree + "\r\n[N]\r\n"},
        {"placement 3 on the last",
         kThree,
         "C",
         {"x"},
         3,
         "[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n\r\n[C]\r\nx\r\n"},
        {"placement 4 moves the last first",
         kThree,
         "C",
         {"x"},
         4,
         "[C]\r\nx\r\n\r\n[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n"},
        {"placement 4 moves the middle first",
         kThree,
         "B",
         {"x"},
         4,
         "[B]\r\nx\r\n\r\n[A]\r\na1\r\na2\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"placement 4 on the first",
         kThree,
         "A",
         {"x"},
         4,
         "[A]\r\nx\r\n\r\n[B]\r\nb1\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"placement 4 on the only section", "[A]\r\na1\r\n", "A", {"x"}, 4, "[A]\r\nx\r\n"},
        {"placement 3 on the only section", "[A]\r\na1\r\n", "A", {"x"}, 3, "[A]\r\nx\r\n"},
        {"placement 4 inserts a missing one", kThree, "N", {}, 4, "[N]\r\n\r\n" + kThree},
        {"any other placement replaces",
         kThree,
         "B",
         {"x"},
         9,
         "[A]\r\na1\r\na2\r\n\r\n[B]\r\nx\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"any other placement appends", kThree, "N", {}, -5, kThree + "\r\n[N]\r\n"},
        {"lines are rewritten with CR LF, a lone LF stays",
         "[A]\ra\nb\r\r[B]\rb1",
         "B",
         {"x"},
         0,
         "[A]\r\na\nb\r\n\r\n[B]\r\nx\r\n"},
        {"header match is exact",
         "[b]\r\n\r\n[B ]\r\n",
         "B",
         {},
         0,
         "[b]\r\n\r\n[B ]\r\n\r\n[B]\r\n"},
        {"a blank-looking separator of spaces is accepted",
         "[A]\r\n   \r\n[B]\r\nb\r\n",
         "B",
         {},
         0,
         "[A]\r\n\r\n[B]\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(path.c_str());
        if (c.before) {
            Store(*c.before);
        }
        auto ini = OpenIni();
        ini->SetSecName(c.section);
        // Index 0 is the unused slot, so the given entries start at index 1 and count equals their
        // number.
        std::vector<std::string> entries{""};
        entries.insert(entries.end(), c.entries.begin(), c.entries.end());
        ini->WriteSection(static_cast<int>(c.entries.size()), entries, c.placement);
        EXPECT_EQ(ini->ErrorState(), 0);
        EXPECT_EQ(Content(), c.after);
        // FileFound is true after the write even in cases that started with no file.
        EXPECT_TRUE(ini->FileFound());
        EXPECT_FALSE(TempLeft());
    }
    // None of these writes showed an error.
    EXPECT_TRUE(shown.empty());
}

// The second write appends after the first section with one blank separator line.
TEST_F(IniFileFixture, SectionsWrittenOneAfterAnotherAreSeparatedByOneBlankLine) {
    auto ini = OpenIni();
    ini->SetSecName("A");
    ini->WriteSection(1, Entries({"a"}));
    ini->SetSecName("B");
    ini->WriteSection(2, Entries({"b", "c"}));
    EXPECT_EQ(Content(), "[A]\r\na\r\n\r\n[B]\r\nb\r\nc\r\n");
}

TEST_F(IniFileFixture, OnlyTheEntriesUpToCountAreWritten) {
    auto ini = OpenIni();
    ini->SetSecName("A");
    ini->WriteSection(1, Entries({"a", "not written"}));
    EXPECT_EQ(Content(), "[A]\r\na\r\n");
    // Count 3 asks for more entries than the list holds; the write fails with 6 before touching
    // the file.
    ini->WriteSection(3, Entries({"a", "b"}));
    EXPECT_EQ(ini->ErrorState(), 6);
    EXPECT_EQ(Content(), "[A]\r\na\r\n");
    EXPECT_FALSE(TempLeft());
}

// When remove is set the case runs DeleteSection and placement is not used; error is the one
// ShownError the case must record.
struct BrokenCase {
    const char* what;
    std::string before;
    const char* section;
    int placement;
    bool remove;
    ShownError error;
};

// The damage must lie in lines the rewrite has to pass over: a separator holding text before the
// target section, or a first line that is not a valid header when the section goes to the front.
// Reading treats the same text before the first header as a section, yet inserting first rejects
// it. Each case must fail with 6, leave the bytes and no temporary file, and record exactly one
// error.
TEST_F(IniFileFixture, ABrokenFileIsReportedAndLeftAsItWas) {
    const BrokenCase cases[] = {
        {"separator holds text",
         "[A]\r\na1\r\nzz\r\n[B]\r\nb1\r\n",
         "B",
         0,
         false,
         {1, 1, Quoted("zz", "blank separator line")}},
        {"separator holds text, delete",
         "[A]\r\na1\r\nzz\r\n[B]\r\nb1\r\n",
         "B",
         0,
         true,
         {1, 1, Quoted("zz", "blank separator line")}},
        {"separator holds text, moved first",
         "[A]\r\na1\r\nzz\r\n[B]\r\nb1\r\n",
         "B",
         4,
         false,
         {1, 1, Quoted("zz", "blank separator line")}},
        {"separator holds text, moved last",
         "[A]\r\na1\r\nzz\r\n[B]\r\nb1\r\n",
         "B",
         3,
         false,
         {1, 1, Quoted("zz", "blank separator line")}},
        {"text before the first header, inserted first",
         "junk\r\n\r\n[A]\r\n",
         "N",
         1,
         false,
         {5, 1, Quoted("junk", "section name line")}},
        {"short line first, inserted first",
         "[]\r\n\r\n[A]\r\n",
         "N",
         4,
         false,
         {4, 1, Quoted("[]", "section name line")}},
        {"blank line first, inserted first",
         "\r\n[A]\r\n",
         "N",
         1,
         false,
         {4, 1, Quoted("", "section name line")}},
        {"text before the first header, moved first",
         "junk\r\n\r\n[A]\r\nx\r\n",
         "A",
         4,
         false,
         {5, 1, Quoted("junk", "section name line")}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case because each case checks that exactly one error was recorded.
        shown.clear();
        Store(c.before);
        auto ini = OpenIni();
        ini->SetSecName(c.section);
        if (c.remove) {
            ini->DeleteSection();
        } else {
            ini->WriteSection(1, Entries({"new"}), c.placement);
        }
        EXPECT_EQ(ini->ErrorState(), 6);
        EXPECT_EQ(Content(), c.before);
        EXPECT_FALSE(TempLeft());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.error);
    }
}

// Deleting the first section drops the blank line after it; deleting any other drops the blank
// line before it.
TEST_F(IniFileFixture, DeleteSectionRemovesTheSectionAndItsSeparator) {
    const std::pair<const char*, std::string> cases[] = {
        {"A", "[B]\r\nb1\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"B", "[A]\r\na1\r\na2\r\n\r\n[C]\r\nc1\r\nc2\r\n"},
        {"C", "[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n"},
    };
    for (const auto& [section, after] : cases) {
        Store(kThree);
        auto ini = OpenIni();
        ini->SetSecName(section);
        ini->DeleteSection();
        EXPECT_EQ(ini->ErrorState(), 0) << section;
        EXPECT_EQ(Content(), after) << section;
    }
    // The file still holds the last case's result, where C was deleted, so a missing Z gives 4 and
    // the file stays unchanged.
    auto ini = OpenIni();
    ini->SetSecName("Z");
    ini->DeleteSection();
    EXPECT_EQ(ini->ErrorState(), 4);
    EXPECT_EQ(Content(), "[A]\r\na1\r\na2\r\n\r\n[B]\r\nb1\r\n");
}

// The emptied file still exists, so ReadFirst gives 3 and a second delete gives 4, where a missing
// file gave 3. The next write adds no leading blank line.
TEST_F(IniFileFixture, DeletingTheOnlySectionLeavesAnEmptyFileThatIsWrittenAsANewOne) {
    Store("[A]\r\na\r\n");
    auto ini = OpenIni();
    ini->SetSecName("A");
    ini->DeleteSection();
    EXPECT_EQ(ini->ErrorState(), 0);
    EXPECT_EQ(Content(), "");
    EXPECT_TRUE(FileExists(path));
    int count = 5;
    std::vector<std::string> entries;
    ini->ReadFirst(count, entries);
    EXPECT_EQ(ini->ErrorState(), 3);
    ini->DeleteSection();
    EXPECT_EQ(ini->ErrorState(), 4);
    ini->SetSecName("B");
    ini->WriteSection(1, Entries({"b"}), 1);
    EXPECT_EQ(ini->ErrorState(), 0);
    EXPECT_EQ(Content(), "[B]\r\nb\r\n");
}

// The file was removed after the object opened it; the write creates a new file holding only B and
// keeps nothing of the old A.
TEST_F(IniFileFixture, AFileDeletedBehindTheObjectIsWrittenAnew) {
    Store("[A]\r\na\r\n");
    auto ini = OpenIni();
    std::remove(path.c_str());
    ini->SetSecName("B");
    ini->WriteSection(1, Entries({"b"}));
    EXPECT_EQ(ini->ErrorState(), 0);
    EXPECT_EQ(Content(), "[B]\r\nb\r\n");
}

// ---- The copy engine driven step by step ----

TEST_F(IniFileFixture, TheCopyEngineStepsReplaceASection) {
    // Command names match without regard to case. As the result shows, CopyTo 5 copies lines up to
    // and including the [B] header, Skip passes over b1, Insert writes one entry, Nothing leaves
    // the output unchanged, and CopyEnd copies the rest and puts the new file in place.
    Store(kThree);
    auto ini = OpenIni();
    ini->SetSecName("B");
    const auto entries = Entries({"x"});
    EXPECT_EQ(ini->TMP("copyto", 5, 0, entries), 0);
    EXPECT_EQ(ini->TMP("Skip", 0, 0, entries), 0);
    EXPECT_EQ(ini->TMP("INSERT", 0, 1, entries), 0);
    EXPECT_EQ(ini->TMP("Nothing", 0, 0, entries), 0);
    EXPECT_EQ(ini->TMP("CopyEnd", 0, 0, entries), 0);
    EXPECT_EQ(Content(), "[A]\r\na1\r\na2\r\n\r\n[B]\r\nx\r\n\r\n[C]\r\nc1\r\nc2\r\n");
}

// Each case positions the engine with CopyTo and then makes it fail: a Skip that finds a blank
// line or text where a header should be, or a CopyEnd not preceded by a matching position. Each
// must return 6, record one error and leave the file and no temporary file.
TEST_F(IniFileFixture, TheCopyEngineReportsWhatItFindsOutOfPlace) {
    struct StepCase {
        std::string before;
        int line;
        bool skip;
        ShownError error;
    };
    const StepCase cases[] = {
        {"[A]\r\n\r\n\r\n[B]\r\n",
         3,
         true,
         {2, 1, "Corrupted INI file: Found a blank line where a section name line was expected."}},
        {"\r\nx\r\n", 2, true, {3, 1, Quoted("x", "section name line")}},
        {kThree,
         5,
         false,
         {6, 0,
          "INIcopy function COPYEND was called, but variable PositionedForCopyEnd was false."}},
    };
    for (const StepCase& c : cases) {
        // Cleared per case because each case checks for exactly one recorded error.
        shown.clear();
        Store(c.before);
        auto ini = OpenIni();
        ini->SetSecName("N");
        EXPECT_EQ(ini->TMP("CopyTo", c.line, 0, {}), 0);
        const int result = c.skip ? ini->TMP("Skip", 0, 0, {}) : ini->TMP("CopyEnd", 0, 0, {});
        EXPECT_EQ(result, 6);
        EXPECT_EQ(ini->ErrorState(), 6);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.error);
        EXPECT_EQ(Content(), c.before);
        EXPECT_FALSE(TempLeft());
    }
}

// Skip or Insert before any CopyTo, and a CopyTo past the last line, fail with 6 without recording
// an error or touching the file.
TEST_F(IniFileFixture, StepsOutOfOrderFailWithoutABox) {
    Store(kThree);
    auto ini = OpenIni();
    ini->SetSecName("B");
    EXPECT_EQ(ini->TMP("Skip", 0, 0, {}), 6);
    EXPECT_EQ(ini->TMP("Insert", 0, 0, {""}), 6);
    EXPECT_EQ(ini->TMP("CopyTo", 40, 0, {}), 6);  // past the end of the file
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Content(), kThree);
    EXPECT_FALSE(TempLeft());
}

// CopyTo already created the temporary file; destroying the object without CopyEnd removes it and
// leaves the file unchanged.
TEST_F(IniFileFixture, AnUnfinishedRewriteIsDroppedWithTheObject) {
    Store(kThree);
    {
        auto ini = OpenIni();
        ini->SetSecName("B");
        EXPECT_EQ(ini->TMP("CopyTo", 5, 0, {}), 0);
        EXPECT_TRUE(TempLeft());
    }
    EXPECT_FALSE(TempLeft());
    EXPECT_EQ(Content(), kThree);
}

// ---- Reading ----

struct ReadResult {
    int state;
    std::vector<std::string> entries;  // from entry 1
    std::string nextHeader;
    std::string secName;
};

// Records the state after ReadFirst and after each ReadNext, stopping at the first nonzero state;
// the guard caps the list at 20 in case reading never ends. Copying count entries from index 1
// relies on count being 0 after a failed read.
std::vector<ReadResult> ReadAll(IniFile& ini) {
    std::vector<ReadResult> results;
    std::vector<std::string> entries;
    int count = 0;
    ini.ReadFirst(count, entries);
    for (int guard = 0; guard < 20; ++guard) {
        ReadResult result{ini.ErrorState(), {}, ini.NextHeader(), ini.SecName()};
        result.entries.assign(entries.begin() + 1, entries.begin() + 1 + count);
        results.push_back(result);
        if (ini.ErrorState() != 0) {
            break;
        }
        ini.ReadNext(count, entries);
    }
    return results;
}

// Three sections and then the end-of-file result 99. After each read, NextHeader holds the header
// line of the following section, or ~EOF~ after the last one.
TEST_F(IniFileFixture, ReadFirstAndReadNextVisitEverySection) {
    Store(kThree);
    auto ini = OpenIni();
    const auto results = ReadAll(*ini);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].entries, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(results[0].nextHeader, "[B]");
    EXPECT_EQ(results[0].secName, "A");
    EXPECT_EQ(results[1].entries, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(results[2].entries, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(results[2].nextHeader, "~EOF~");
    EXPECT_EQ(results[2].secName, "C");
    EXPECT_EQ(results[3].state, 99);
    EXPECT_EQ(ini->ErrorDescrip(), "ReadNext cancelled- at end-of-file");
}

struct ReadCase {
    const char* what;
    std::string file;
    std::vector<std::vector<std::string>> sections;  // entries of each section read in turn
    int lastState;
};

TEST_F(IniFileFixture, ReadingFollowsTheLineAndSectionRules) {
    // A one-megabyte line, to show that reading sets no line length limit.
    const std::string megabyte(1 << 20, 'm');
    // Only CR ends a line, alone or before LF. A separator holding text is dropped when reading,
    // where a write reports it. A first line that is empty gives 4, while an empty file gives 3.
    const ReadCase cases[] = {
        {"header as the last line", "[A]\r\nx\r\n\r\n[B]", {{"x"}, {}}, 99},
        {"blank line inside a section",
         "[A]\r\nx\r\n\r\ny\r\n\r\n[B]\r\n",
         {{"x", "", "y"}, {}},
         99},
        {"trailing blank lines of the last section are entries",
         "[A]\r\nx\r\n\r\n",
         {{"x", ""}},
         99},
        {"lone CR ends a line, lone LF does not", "[A]\rx\ny\r\rz\r\n", {{"x\ny", "", "z"}}, 99},
        {"separator holding text is dropped", "[A]\r\nx\r\nzz\r\n[B]\r\n", {{"x"}, {}}, 99},
        {"a two-character bracket line is an entry", "[A]\r\n[]\r\n", {{"[]"}}, 99},
        {"binary and NUL bytes",
         std::string("[A]\r\n\0\xff\x01\r\n", 9),
         {{std::string("\0\xff\x01", 3)}},
         99},
        {"a line of a megabyte", "[A]\r\n" + megabyte, {{megabyte}}, 99},
        {"text before the first header is its own section",
         "junk\r\nj2\r\n\r\n[A]\r\na",
         {{"j2"}, {"a"}},
         99},
        {"an empty first line", "\r\n[A]\r\n", {}, 4},
        {"a repeated header is still read through",
         "[A]\r\n1\r\n\r\n[B]\r\n\r\n[A]\r\n2\r\n\r\n[C]",
         {{"1"}, {}, {"2"}, {}},
         99},
        {"an empty file", "", {}, 3},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.file);
        auto ini = OpenIni();
        const auto results = ReadAll(*ini);
        ASSERT_EQ(results.size(), c.sections.size() + 1);
        for (std::size_t n = 0; n < c.sections.size(); ++n) {
            EXPECT_EQ(results[n].state, 0);
            EXPECT_EQ(results[n].entries, c.sections[n]) << n;
        }
        EXPECT_EQ(results.back().state, c.lastState);
        // The failing read sets count to 0, so no entries come back.
        EXPECT_TRUE(results.back().entries.empty());
    }
    EXPECT_TRUE(shown.empty());
}

// The first line is taken as the header by dropping its first and last characters, so junk becomes
// the name un.
TEST_F(IniFileFixture, TextBeforeTheFirstHeaderIsTakenAsItsHeader) {
    Store("junk\r\nj2\r\n\r\n[A]\r\na");
    auto ini = OpenIni();
    int count = 0;
    std::vector<std::string> entries;
    ini->ReadFirst(count, entries);
    EXPECT_EQ(ini->SecName(), "un");
    EXPECT_EQ(ini->NextHeader(), "[A]");
}

// Only [A] matches: neither [a] nor [A ] does. ReadNext then goes on from the section that was
// found.
TEST_F(IniFileFixture, ReadSectionFindsTheExactHeaderAndReadNextGoesOn) {
    Store("[a]\r\nlow\r\n\r\n[A ]\r\nblank\r\n\r\n[A]\r\nx\r\n\r\n[B]\r\ny\r\n");
    auto ini = OpenIni();
    int count = 0;
    std::vector<std::string> entries;
    ini->SetSecName("A");
    ini->ReadSection(count, entries);
    EXPECT_EQ(ini->ErrorState(), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(entries[1], "x");
    ini->ReadNext(count, entries);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(entries[1], "y");
    EXPECT_EQ(ini->SecName(), "B");

    // A missing section gives 4 and count 0; NextHeader then shows the header that was searched
    // for.
    ini->SetSecName("Z");
    ini->ReadSection(count, entries);
    EXPECT_EQ(ini->ErrorState(), 4);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ini->NextHeader(), "[Z]");
    EXPECT_EQ(ini->SecName(), "Z");
}

// A list that is too small is enlarged; a larger one keeps its length, and the slots past count
// keep their old values.
TEST_F(IniFileFixture, TheEntriesListGrowsButNeverShrinks) {
    Store("[A]\r\na\r\nb\r\n");
    auto ini = OpenIni();
    ini->SetSecName("A");
    int count = 0;
    std::vector<std::string> small;
    ini->ReadSection(count, small);
    EXPECT_EQ(small, Entries({"a", "b"}));
    std::vector<std::string> large = Entries({"1", "2", "3", "4"});
    ini->ReadSection(count, large);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(large, Entries({"a", "b", "3", "4"}));
}

// The object keeps no copy of the file, so the second read sees the bytes stored after the first
// one.
TEST_F(IniFileFixture, EveryOperationReadsTheFileAnew) {
    Store("[A]\r\na\r\n");
    auto ini = OpenIni();
    ini->SetSecName("A");
    int count = 0;
    std::vector<std::string> entries;
    ini->ReadSection(count, entries);
    Store("[A]\r\nchanged\r\n");
    ini->ReadSection(count, entries);
    EXPECT_EQ(entries[1], "changed");
}

}  // namespace
}  // namespace vantrell
