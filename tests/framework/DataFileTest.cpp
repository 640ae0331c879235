/*
 * Tests IsValidFileName and OpenDataFile, which opens a file for a mode word given in any case and
 * reports through a status out-parameter: 0, kBadFileName, kReplaceDeclined or an error number.
 * Replacing a file that exists is confirmed with a Yes/No box only when the confirm word asks for
 * it. WriteDataLine ends each line with CRLF, and ReadDataLine ends lines at CRLF or a lone CR.
 * Each test works in a temporary folder and reads the boxes FakeServices recorded; an unknown mode
 * word ends the program.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFile.h"
#include "FakeServices.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

TEST(IsValidFileName, RejectsTheCharactersThatCannotStandInAName) {
    const std::pair<std::string, bool> cases[] = {
        {"/home/anna/Vantrell/VANTRELL_CASINO.DAT", true},
        {"Casino.dat", true},
        {"a:b.dat", true},
        {"", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [path, valid] : cases) {
        EXPECT_EQ(IsValidFileName(path), valid) << path;
    }
    // Each character is put in the middle of a name to be refused; '/' is not among them and
    // stands in valid paths.
    for (const char bad : std::string("*[]+=|;<>?\\")) {
        EXPECT_FALSE(IsValidFileName(std::string("/tmp/a") + bad + "b")) << bad;
    }
}

class OpenDataFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeServices services;
    const std::string path = folder.File("VANTRELL_CASINO.DAT");
    // 99 is not a status any case expects, so a call that left status unset would fail its check.
    int status = 99;
};

TEST_F(OpenDataFileTest, ABadNameOpensNothing) {
    // The bad name is caught before any file is opened or any box shown.
    DataFile file = OpenDataFile(services, folder.File("a?b"), "WRITE", 0, "CONFIRM", status);
    EXPECT_EQ(status, kBadFileName);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenDataFileTest, EveryWriteWordReplacesTheContent) {
    for (const char* word : {"REPLACEFILE", "write", "Output"}) {
        WriteWholeFile(path, "old contents\r\n");
        // An empty confirm word asks nothing, so the old contents are replaced at once.
        DataFile file = OpenDataFile(services, path, word, 0, "", status);
        ASSERT_EQ(status, 0) << word;
        EXPECT_EQ(file.mode, DataFileMode::Write);
        EXPECT_TRUE(WriteDataLine(file, "Anna"));
        EXPECT_TRUE(WriteDataLine(file, "-250"));
        file.Close();
        EXPECT_EQ(ReadWholeFile(path), "Anna\r\n-250\r\n") << word;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenDataFileTest, ReplacingAskedForIsConfirmedFirst) {
    WriteWholeFile(path, "old\r\n");
    services.answers = {BoxAnswer::No};
    DataFile declined = OpenDataFile(services, path, "output", 0, "confirm", status);
    // The word "confirm" works in lower case too; declining leaves the file untouched and opens
    // nothing.
    EXPECT_EQ(status, kReplaceDeclined);
    EXPECT_FALSE(declined.IsOpen());
    EXPECT_EQ(ReadWholeFile(path), "old\r\n");
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageRequest& box = services.messages[0];
    EXPECT_EQ(box.title, "Replace File?");
    EXPECT_EQ(box.text, "Replace contents of " + path + "?");
    EXPECT_EQ(box.icon, BoxIcon::Question);
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);

    services.answers = {BoxAnswer::Yes};
    DataFile accepted = OpenDataFile(services, path, "REPLACEFILE", 0, "CONFIRM", status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(accepted.IsOpen());
    accepted.Close();
    // Accepting empties the file even though nothing is written.
    EXPECT_EQ(ReadWholeFile(path), "");

    // Nothing to replace, nothing asked; reading never asks.
    std::remove(path.c_str());
    DataFile fresh = OpenDataFile(services, path, "WRITE", 0, "CONFIRM", status);
    EXPECT_EQ(status, 0);
    DataFile reading = OpenDataFile(services, path, "READ", 0, "CONFIRM", status);
    EXPECT_EQ(status, 0);
    // The two boxes are those from the declined and accepted cases above; no new box appeared.
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(OpenDataFileTest, ReadWordsReadLinesEndedByCrLfOrALoneCr) {
    WriteWholeFile(path, "Anna\r\n100000\rBen\nx\r\n");
    for (const char* word : {"READFILE", "Read", "input"}) {
        DataFile file = OpenDataFile(services, path, word, 0, "", status);
        ASSERT_EQ(status, 0) << word;
        EXPECT_EQ(file.mode, DataFileMode::Read);
        std::string line;
        std::vector<std::string> lines;
        while (ReadDataLine(file, line)) {
            lines.push_back(line);
        }
        // A lone LF does not end a line, so "Ben\nx" stays one line.
        EXPECT_EQ(lines, (std::vector<std::string>{"Anna", "100000", "Ben\nx"}));
    }
}

TEST_F(OpenDataFileTest, AppendWritesAtTheEnd) {
    WriteWholeFile(path, "Anna\r\n");
    DataFile file = OpenDataFile(services, path, "APPEND", 0, "CONFIRM", status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(WriteDataLine(file, "5"));
    file.Close();
    EXPECT_EQ(ReadWholeFile(path), "Anna\r\n5\r\n");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OpenDataFileTest, RandomAndBinaryReadAndWriteAndCreateTheFile) {
    DataFile records = OpenDataFile(services, path, "random", 8, "", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(records.mode, DataFileMode::Random);
    EXPECT_EQ(records.recordLength, 8);
    // 16 bytes are two records of length 8.
    ASSERT_EQ(std::fwrite("12345678abcdefgh", 1, 16, records.file.get()), 16u);
    records.Close();

    // Binary mode opens the file for reading and writing without emptying it, so the second record
    // can be read and the first byte overwritten.
    DataFile bytes = OpenDataFile(services, path, "BINARY", 0, "", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(bytes.mode, DataFileMode::Binary);
    char record[8];
    ASSERT_EQ(std::fseek(bytes.file.get(), 8, SEEK_SET), 0);
    ASSERT_EQ(std::fread(record, 1, 8, bytes.file.get()), 8u);
    EXPECT_EQ(std::string(record, 8), "abcdefgh");
    ASSERT_EQ(std::fseek(bytes.file.get(), 0, SEEK_SET), 0);
    ASSERT_EQ(std::fwrite("X", 1, 1, bytes.file.get()), 1u);
    bytes.Close();
    EXPECT_EQ(ReadWholeFile(path), "X2345678abcdefgh");
}

TEST_F(OpenDataFileTest, AFailedOpenGivesTheErrorNumber) {
    // A missing file gives 53, a missing folder 76, and opening a folder as a file 75.
    const std::pair<std::string, int> cases[] = {
        {folder.File("missing.dat"), 53},
        {folder.File("no folder/x.dat"), 76},
        {folder.Path(), 75},
    };
    for (const auto& [where, number] : cases) {
        DataFile file = OpenDataFile(services, where, "READ", 0, "", status);
        EXPECT_EQ(status, number) << where;
        EXPECT_FALSE(file.IsOpen());
    }
}

TEST_F(OpenDataFileTest, AnUnknownModeWordEndsTheProgram) {
    try {
        OpenDataFile(services, path, "MODIFY", 0, "", status);
        FAIL() << "the program went on";
    } catch (const ProgramEnded& ended) {
        // ProgramEnded carries exit code 1, and no box is shown first.
        EXPECT_EQ(ended.exitCode, 1);
    }
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vantrell
