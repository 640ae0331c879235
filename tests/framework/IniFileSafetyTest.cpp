/*
 * Runs every kind of rewrite (replace, append, insert first, move last, move first, new file,
 * delete) while a test hook on IniFile's numbered file steps either fails one chosen step or ends
 * the process there, then checks the bytes left on disk. Rewrites() supplies each case's starting
 * bytes, the action and the expected result. Prepare resets the folder before every attempt, and
 * ExpectOldOrNew accepts only the old or the new content. The step number rises by one per attempt
 * until no hook call reaches it, or until the child finishes, so every step is tried once.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "IniFileFixture.h"

namespace vantrell {
namespace {

// A change to the file, with the bytes before and after it.
struct Rewrite {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    std::string before;  // no file when empty
    std::function<void(IniFile&)> run;
    std::string after;
};

// Three sections with one or two entries each, a blank separator line between them, CR LF endings
// and no blank line at the end.
const std::string kFile = "[A]\r\na1\r\n\r\n[B]\r\nb1\r\nb2\r\n\r\n[C]\r\nc1\r\n";

// The closure rewrites the named section with the two entries new1 and new2 (count 2), using the
// given placement.
std::function<void(IniFile&)> Write(const char* section, int placement) {
    return [=](IniFile& ini) {
        ini.SetSecName(section);
        ini.WriteSection(2, Entries({"new1", "new2"}), placement);
    };
}

// The expected bytes show how each placement works: 0 replaces in place or appends, 1 puts a new
// section first, 3 moves the section to the end and 4 moves it to the front.
std::vector<Rewrite> Rewrites() {
    return {
        {"replace", kFile, Write("B", 0),
         "[A]\r\na1\r\n\r\n[B]\r\nnew1\r\nnew2\r\n\r\n[C]\r\nc1\r\n"},
        {"append", kFile, Write("N", 0), kFile + "\r\n[N]\r\nnew1\r\nnew2\r\n"},
        {"insert first", kFile, Write("N", 1), "[N]\r\nnew1\r\nnew2\r\n\r\n" + kFile},
        {"move last", kFile, Write("A", 3),
         "[B]\r\nb1\r\nb2\r\n\r\n[C]\r\nc1\r\n\r\n[A]\r\nnew1\r\nnew2\r\n"},
        {"move first", kFile, Write("C", 4),
         "[C]\r\nnew1\r\nnew2\r\n\r\n[A]\r\na1\r\n\r\n[B]\r\nb1\r\nb2\r\n"},
        {"new file", "", Write("N", 0), "[N]\r\nnew1\r\nnew2\r\n"},
        {"delete", kFile,
         [](IniFile& ini) {
             ini.SetSecName("B");
             ini.DeleteSection();
         },
         "[A]\r\na1\r\n\r\n[C]\r\nc1\r\n"},
    };
}

class IniFileSafety : public IniFileFixture {
  protected:
    // Both the target file and the fixed-name IniFile.TMP are removed, so an attempt never sees
    // leftovers from the one before.
    void Prepare(const Rewrite& rewrite) {
        std::remove(path.c_str());
        std::remove(folder.File("IniFile.TMP").c_str());
        if (!rewrite.before.empty()) {
            Store(rewrite.before);
        }
    }
    bool Exists() const { return FileExists(path); }
    // The file is whole: as it was before, or as the rewrite makes it.
    void ExpectOldOrNew(const Rewrite& rewrite) {
        const std::string content = Content();
        // When the case starts with no file and the process ended before one was created, having
        // no file counts as the old state.
        if (rewrite.before.empty() && !Exists()) {
            return;
        }
        EXPECT_TRUE(content == rewrite.before || content == rewrite.after) << content;
    }
};

TEST_F(IniFileSafety, AFailureAtAnyStepLeavesTheFileAsItWas) {
    for (const Rewrite& rewrite : Rewrites()) {
        SCOPED_TRACE(rewrite.what);
        // Starts true so the loop runs at least once; after each pass it is true only if the hook
        // saw the failing step.
        bool reached = true;
        int step = 1;
        for (; reached && step < 100; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            Prepare(rewrite);
            auto ini = OpenIni();
            reached = false;
            // Fails only the call numbered step; on a pass where no call has that number the
            // rewrite runs to the end and the loop stops.
            ini->SetFileStepHookForTest([&](int n) {
                reached = reached || n == step;
                return n != step;
            });
            rewrite.run(*ini);
            if (ini->ErrorState() == 0) {
                // Only a step after the new file was in place may fail unseen.
                EXPECT_EQ(Content(), rewrite.after);
            } else {
                // Error 6 must come from the injected failure and must leave the old bytes, and no
                // file when there was none.
                EXPECT_TRUE(reached);
                EXPECT_EQ(ini->ErrorState(), 6);
                EXPECT_EQ(Exists(), !rewrite.before.empty());
                EXPECT_EQ(Content(), rewrite.before);
            }
            EXPECT_FALSE(TempLeft());
        }
        // The loop ends one past the first step number that was never reached, so a value above 5
        // means steps 1 to 4 all ran and failed in turn.
        EXPECT_GT(step, 5);
        EXPECT_EQ(Content(), rewrite.after);
        EXPECT_TRUE(shown.empty());
    }
}

// Exit codes the parent reads; 1 means the rewrite finished with a nonzero error state.
constexpr int kKilled = 42;
constexpr int kFinished = 43;

TEST_F(IniFileSafety, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    for (const Rewrite& rewrite : Rewrites()) {
        SCOPED_TRACE(rewrite.what);
        int status = 0;
        int step = 1;
        for (; step < 100; ++step) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            Prepare(rewrite);
            // Each attempt runs in a child process, so _exit in the hook stops the rewrite mid-way
            // like a kill, without running the IniFile destructor.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                auto ini = OpenIni();
                ini->SetFileStepHookForTest([step](int n) {
                    if (n == step) {
                        _exit(kKilled);
                    }
                    return true;
                });
                rewrite.run(*ini);
                _exit(ini->ErrorState() == 0 ? kFinished : 1);
            }
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            ExpectOldOrNew(rewrite);
            // The child finished, so step is past the last hook call and every earlier step has
            // been tried.
            if (WEXITSTATUS(status) == kFinished) {
                break;
            }
            ASSERT_EQ(WEXITSTATUS(status), kKilled);

            // Only when the kill left the old bytes is the rewrite repeated here; it must give
            // exactly the new bytes and remove any temporary file the child left.
            if (Content() != rewrite.before) {
                continue;
            }
            // A temporary file left behind does not stop the next rewrite.
            auto ini = OpenIni();
            rewrite.run(*ini);
            EXPECT_EQ(ini->ErrorState(), 0);
            EXPECT_EQ(Content(), rewrite.after);
            EXPECT_FALSE(TempLeft());
        }
        // Same bound as in the failure test: at least four steps were killed in turn.
        EXPECT_GT(step, 5);
        EXPECT_EQ(Content(), rewrite.after);
    }
}

}  // namespace
}  // namespace vantrell
