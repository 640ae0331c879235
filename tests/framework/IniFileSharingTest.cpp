// Several programs sharing one section file: two real processes rewriting it at once, a
// file made by another program after this one looked, stale temporary files, and a file
// whose permissions or symbolic link a rewrite must keep.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "IniFileFixture.h"

namespace vantrell {
namespace {

// Every section of the file in order, as ReadFirst and ReadNext find them.
std::map<std::string, std::vector<std::string>> AllSections(IniFile& ini,
                                                            std::vector<std::string>* order) {
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string> entries;
    int count = 0;
    ini.ReadFirst(count, entries);
    while (ini.ErrorState() == 0) {
        sections[ini.SecName()].assign(entries.begin() + 1, entries.begin() + 1 + count);
        if (order != nullptr) {
            order->push_back(ini.SecName());
        }
        ini.ReadNext(count, entries);
    }
    EXPECT_EQ(ini.ErrorState(), 99);
    return sections;
}

constexpr int kRounds = 100;
constexpr int kOwnSections = 4;
constexpr int kPlacements[] = {0, 1, 3, 4};

// One writer's work: its own sections, each rewritten many times with every placement,
// and a shared counter that it raises by reading and writing it under the file's lock;
// the counter is written twice (two sections) in one hold of the lock. A fresh file
// object every few rounds looks at the file anew, the first one before it exists.
// Returns the number of failed operations.
int Writer(const std::string& folder, const std::string& tag, int startSignal) {
    char go = 0;
    if (read(startSignal, &go, 1) != 1) {
        return 1;
    }
    int failures = 0;
    std::unique_ptr<IniFile> ini;
    for (int round = 1; round <= kRounds; ++round) {
        if (round % 10 == 1) {
            ini = std::make_unique<IniFile>(folder, nullptr);
            ini->SetIniName("Test.ini");
        }
        const std::string value = std::to_string(round);
        ini->SetSecName(tag + std::to_string(round % kOwnSections));
        ini->WriteSection(2, Entries({tag, value}), kPlacements[round % 4]);
        failures += ini->ErrorState() != 0;

        if (!ini->LockFile()) {
            ++failures;
            continue;
        }
        std::vector<std::string> entries(2);
        int count = 0;
        ini->SetSecName("Counter");
        ini->ReadSection(count, entries);
        const std::string raised = std::to_string(count == 1 ? std::stoi(entries[1]) + 1 : 1);
        ini->WriteSection(1, Entries({raised}), round % 2 == 0 ? 0 : 4);
        failures += ini->ErrorState() != 0;
        ini->SetSecName("Echo");
        ini->WriteSection(1, Entries({raised}), 3);
        failures += ini->ErrorState() != 0;
        ini->UnlockFile();
    }
    return failures;
}

TEST_F(IniFileFixture, TwoProcessesRewritingOneFileKeepEveryChangeOfBoth) {
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> writers;
    for (const char* tag : {"A", "B"}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            _exit(std::min(Writer(folder.Path(), tag, start[0]), 100));
        }
        writers.push_back(child);
    }
    close(start[0]);
    ASSERT_EQ(write(start[1], "gg", 2), 2);  // both start together
    close(start[1]);
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed operations";
    }

    auto ini = OpenIni();
    std::vector<std::string> order;
    const auto sections = AllSections(*ini, &order);
    EXPECT_EQ(sections.size(), order.size()) << "a section appears twice";
    ASSERT_EQ(sections.size(), 2U * kOwnSections + 2);
    for (const std::string tag : {"A", "B"}) {
        for (int k = 0; k < kOwnSections; ++k) {
            // The last round that wrote section k of this writer.
            const int last = kRounds - ((kRounds - k) % kOwnSections);
            const auto found = sections.find(tag + std::to_string(k));
            ASSERT_NE(found, sections.end()) << tag << k;
            EXPECT_EQ(found->second, (std::vector<std::string>{tag, std::to_string(last)}));
        }
    }
    const std::vector<std::string> total{std::to_string(2 * kRounds)};
    EXPECT_EQ(sections.at("Counter"), total);
    EXPECT_EQ(sections.at("Echo"), total);
    EXPECT_FALSE(TempLeft());
    EXPECT_TRUE(shown.empty());
}

TEST_F(IniFileFixture, AFileMadeByAnotherProgramAfterThisOneLookedIsKept) {
    auto late = OpenIni();  // finds no file
    ASSERT_FALSE(late->FileFound());
    auto other = OpenIni();
    other->SetSecName("First");
    other->WriteSection(1, Entries({"1"}));

    late->SetSecName("Second");
    late->WriteSection(1, Entries({"2"}));
    EXPECT_EQ(late->ErrorState(), 0);
    EXPECT_EQ(Content(), "[First]\r\n1\r\n\r\n[Second]\r\n2\r\n");

    // Reading and deleting look again too.
    auto reader = std::make_unique<IniFile>(folder.Path(), nullptr);
    reader->SetIniName("Later.ini");
    WriteWholeFile(folder.File("Later.ini"), "[X]\r\nx\r\n\r\n[Y]\r\ny\r\n");
    std::vector<std::string> entries;
    int count = 0;
    reader->SetSecName("Y");
    reader->ReadSection(count, entries);
    EXPECT_EQ(reader->ErrorState(), 0);
    EXPECT_EQ(count, 1);
    reader->DeleteSection();
    EXPECT_EQ(reader->ErrorState(), 0);
    EXPECT_EQ(ReadWholeFile(folder.File("Later.ini")), "[X]\r\nx\r\n");
}

TEST_F(IniFileFixture, StaleTemporaryFilesDoNotStopAWrite) {
    // A program that ended in the middle of a rewrite left its temporary file.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string stale =
        folder.File("Test.ini.IniFile-" + std::to_string(gone) + "-0badc0de.TMP");
    WriteWholeFile(stale, "[Half");
    // One of a program still running stays; so does the name the old versions used, here
    // even a folder.
    const std::string running =
        folder.File("Test.ini.IniFile-" + std::to_string(getppid()) + "-0000beef.TMP");
    WriteWholeFile(running, "[Busy]\r\n");
    ASSERT_EQ(mkdir(folder.File("IniFile.TMP").c_str(), 0755), 0);

    for (const char* before : {"", "[A]\r\na\r\n"}) {
        SCOPED_TRACE(before);
        std::remove(path.c_str());
        if (*before != '\0') {
            Store(before);
        }
        WriteWholeFile(stale, "[Half");
        auto ini = OpenIni();
        ini->SetSecName("B");
        ini->WriteSection(1, Entries({"b"}));
        EXPECT_EQ(ini->ErrorState(), 0);
        EXPECT_EQ(Content(), std::string(before) + (*before ? "\r\n" : "") + "[B]\r\nb\r\n");
        EXPECT_FALSE(FileExists(stale));
        EXPECT_TRUE(FileExists(running));
    }
    EXPECT_EQ(TempFilesIn(folder.Path()), 1);
}

TEST_F(IniFileFixture, ARewriteKeepsThePermissionsAndWritesThroughALink) {
    Store("[A]\r\na\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    auto ini = OpenIni();
    ini->SetSecName("A");
    ini->WriteSection(1, Entries({"changed"}));
    ASSERT_EQ(ini->ErrorState(), 0);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604U);

    // Test.ini leads through a second link to the file kept in another folder.
    ASSERT_EQ(mkdir(folder.File("kept").c_str(), 0755), 0);
    WriteWholeFile(folder.File("kept/Real.ini"), "[A]\r\na\r\n");
    ASSERT_EQ(symlink("Real.ini", folder.File("kept/Link.ini").c_str()), 0);
    std::remove(path.c_str());
    ASSERT_EQ(symlink("kept/Link.ini", path.c_str()), 0);
    auto linked = OpenIni();
    linked->SetSecName("B");
    linked->WriteSection(1, Entries({"b"}));
    ASSERT_EQ(linked->ErrorState(), 0);
    linked->SetSecName("A");
    linked->DeleteSection();
    ASSERT_EQ(linked->ErrorState(), 0);
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(lstat(folder.File("kept/Link.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadWholeFile(folder.File("kept/Real.ini")), "[B]\r\nb\r\n");
    EXPECT_EQ(TempFilesIn(folder.Path()) + TempFilesIn(folder.File("kept/")), 0);
}

TEST_F(IniFileFixture, ReadingOnGoesStraightToTheNextSectionAndCopesWithAChangedFile) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", "[A]\r\na\r\n\r\n[B]\r\nb\r\n\r\n[C]\r\nc\r\n"},
        {"lone CR", "[A]\ra\r\r[B]\rb\r\r[C]\rc\r"},
        {"LF inside lines", "[A]\r\na\nx\r\n\r\n[B]\r\nb\n[C]\r\n\r\n[C]\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.bytes);
        auto ini = OpenIni();
        std::vector<std::string> order;
        AllSections(*ini, &order);
        EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    }

    // The file changes between two reads: the next section is found where it is now.
    Store("[A]\r\na\r\n\r\n[B]\r\nb\r\n\r\n[C]\r\nc\r\n");
    auto ini = OpenIni();
    std::vector<std::string> entries;
    int count = 0;
    ini->ReadFirst(count, entries);
    Store("[Z]\r\nz1\r\nz2\r\n\r\n[A]\r\na\r\n\r\n[B]\r\nb\r\n\r\n[C]\r\nc\r\n");
    ini->ReadNext(count, entries);
    EXPECT_EQ(ini->SecName(), "B");
    ini->ReadNext(count, entries);
    EXPECT_EQ(ini->SecName(), "C");
    ini->ReadNext(count, entries);
    EXPECT_EQ(ini->ErrorState(), 99);
}

TEST_F(IniFileFixture, AFailedWriteSaysWhy) {
    Store("[A]\r\na\r\n");
    auto ini = OpenIni();
    ini->SetFileStepHookForTest([](int) {
        errno = ENOSPC;
        return false;
    });
    ini->SetSecName("A");
    ini->WriteSection(1, Entries({"b"}));
    EXPECT_EQ(ini->ErrorState(), 6);
    EXPECT_EQ(ini->FailureReason(), "No space left on device");
    EXPECT_EQ(Content(), "[A]\r\na\r\n");

    ini->SetFileStepHookForTest(nullptr);
    ini->WriteSection(1, Entries({"b"}));
    EXPECT_EQ(ini->FailureReason(), "");
    Store("[A]\r\na\r\nx\r\n[B]\r\n");
    ini->SetSecName("B");
    ini->WriteSection(1, Entries({"b"}));
    EXPECT_EQ(ini->FailureReason(), "The file is damaged.");
    EXPECT_EQ(shown.size(), 1U);
}

}  // namespace
}  // namespace vantrell
