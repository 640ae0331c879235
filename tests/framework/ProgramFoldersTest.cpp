// A game installed in a folder it cannot write, below the launcher: it keeps its files in
// the per-user folder, starting from the ones beside the program, and still finds the
// launcher. Permissions only bind a user other than root, so the checks run in a child
// process that has become the unprivileged user "nobody" when the test runs as root.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "GameFixtures.h"
#include "ProgramFolders.h"
#include "Stats.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropRoot = 77;

// Runs checks in a child process as an unprivileged user; each failed check is a line
// that the child writes to the parent. Returns the lines, or skips the test when the
// child could not give up root.
class AsUnprivilegedUser : public ::testing::Test {
  protected:
    TempFolder folder;

    void SetUp() override { ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0); }
    // Hands the folder to the user the checks run as.
    void HandOver() {
        if (getuid() != 0) {
            return;
        }
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
    }
    template <typename Checks>
    void Run(Checks checks) {
        HandOver();
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            if (getuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                _exit(kCannotDropRoot);
            }
            std::string failures;
            checks([&failures](bool ok, const std::string& what) {
                if (!ok) {
                    failures += what + "\n";
                }
            });
            const ssize_t written = write(report[1], failures.data(), failures.size());
            _exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 1);
        }
        close(report[1]);
        std::string failures;
        char buffer[512];
        for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) {
            failures.append(buffer, static_cast<std::size_t>(got));
        }
        close(report[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kCannotDropRoot) {
            GTEST_SKIP() << "cannot run as an unprivileged user here";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(failures, "");
    }
};

TEST_F(AsUnprivilegedUser, AReadOnlyProgramFolderKeepsItsFilesAndFindsTheLauncher) {
    const std::string launcher = folder.File("launcher/");
    const std::string program = folder.File("launcher/games/lanwick/");
    const std::string perUser = folder.File("home/.local/share/Vantrell/");
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(folder.File("home"));
    WriteWholeFile(launcher + "Lobbrix.EXE", "MZ");
    WriteWholeFile(program + "Lanwick.ini",
                   "[Lanwick]\r\n20261212\r\nAnna\r\nBen\r\n1FD01C0\r\nZZ\r\n12\r\nAnna\r\nDec "
                   "1, 2026\r\n");
    WriteWholeFile(program + "Lanwick.Dat", "[Anna]\r\n3\r\n1\r\n0\r\n20\r\n36\r\n");
    ASSERT_EQ(chmod(program.c_str(), 0555), 0);

    Run([&](auto check) {
        const ProgramFolders folders =
            ChooseProgramFolders(program, perUser, {"Lanwick.ini", "Lanwick.Dat"});
        check(folders.program == program, "program folder " + folders.program);
        check(folders.data == perUser, "data folder " + folders.data);
        check(ReadWholeFile(perUser + "Lanwick.Dat") == ReadWholeFile(program + "Lanwick.Dat"),
              "statistics copied");

        FakeServices services;
        Framework framework(services, folders.data, folders.program);
        check(PrepareGame(framework, GameConstantsFor("Lanwick")) == 0, "started");
        const GameProfile& profile = framework.profile;
        check(profile.LauncherDir == launcher, "launcher at " + profile.LauncherDir);
        check(profile.Player(1).Name == "Anna", "player " + profile.Player(1).Name);
        check(!profile.SoundOn, "settings copied");
        check(profile.BestScore == "12", "best score " + profile.BestScore);
        check(ReadWholeFile(launcher + "VantrellGames2.INI")
                      .find("SACL11NXMCWE0000\r\n" + program + "\r\nLanwick.exe\r\n" + program) !=
                  std::string::npos,
              "the launcher starts the game from its own folder");
        StatsFile stats;
        stats.OpenStats(framework, "Lanwick.Dat", 5);
        StatsValues record;
        stats.ReadStats("Anna", record);
        check(record[1] == "3", "statistics read");

        // A later start finds the per-user files and copies nothing over them.
        WriteWholeFile(perUser + "Lanwick.Dat", "[Anna]\r\n4\r\n1\r\n0\r\n20\r\n40\r\n");
        ChooseProgramFolders(program, perUser, {"Lanwick.ini", "Lanwick.Dat"});
        check(ReadWholeFile(perUser + "Lanwick.Dat").find("\r\n40\r\n") != std::string::npos,
              "the per-user statistics stay");
    });
    chmod(program.c_str(), 0755);
}

TEST_F(AsUnprivilegedUser, WithoutAnyWritableFolderThePlayerIsToldWhy) {
    const std::string program = folder.File("games/");
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(folder.File("home"));
    ASSERT_EQ(chmod(program.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.File("home").c_str(), 0555), 0);
    Run([&](auto check) {
        const ProgramFolders folders = ChooseProgramFolders(
            program, folder.File("home/.local/share/Vantrell"), {"Lanwick.ini"});
        check(folders.data.empty(), "no data folder");
        check(folders.problem == "The program's folder " + program +
                                     " cannot be written, and the folder " +
                                     folder.File("home/.local/share/Vantrell/") +
                                     " cannot be used either: Permission denied.",
              folders.problem);
    });
    chmod(program.c_str(), 0755);
    chmod(folder.File("home").c_str(), 0755);
}

TEST(ProgramFolders, AWritableProgramFolderKeepsTheFiles) {
    TempFolder folder;
    const ProgramFolders folders =
        ChooseProgramFolders(folder.Path(), folder.File("unused"), {"Lanwick.ini"});
    EXPECT_EQ(folders.program, folder.Path());
    EXPECT_EQ(folders.data, folder.Path());
    EXPECT_FALSE(std::filesystem::exists(folder.File("unused")));
}

}  // namespace
}  // namespace vantrell
