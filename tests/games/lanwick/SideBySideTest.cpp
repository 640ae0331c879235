// Programs of the family run side by side in one folder beside the launcher: two Lanwick
// programs and a Topsuit program, each a separate process, start together, play a game
// to its end and close, round after round. Every file must stay whole and hold its own
// sections, and every game of every program must be counted.
// VANTRELL_SIDE_BY_SIDE_ROUNDS sets the number of rounds (scripts/side-by-side runs 100).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "EntryRoutine.h"
#include "FinishingGame.h"
#include "GameFixtures.h"
#include "GameIntf.h"
#include "LanwickHarness.h"
#include "Stats.h"

namespace vantrell::lanwick {
namespace {

bool ShowedAnError(const FakeServices& services) {
    return std::any_of(services.messages.begin(), services.messages.end(),
                       [](const MessageRequest& box) { return box.title == "Vantrell"; });
}

// One program's life in a child process; returns its score, or -1 when it failed.
int RunProgram(const std::string& folder, const std::string& gameName, int round) {
    FakeServices services;
    try {
        Framework framework(services, folder);
        const GameConstants& game = GameConstantsFor(gameName);
        if (PrepareGame(framework, game) != 0) {
            return -1;
        }
        int score = 0;
        if (gameName == "Lanwick") {
            LanwickGame lanwick(framework);
            lanwick.Load();
            lanwick.Click("imgBack");
            const PlayerHands hands{[&](const std::string& source, const std::string& target) {
                                        lanwick.Drop(source, target);
                                    },
                                    [&](const std::string& control) { lanwick.Click(control); }};
            if (!PlayGameToEnd(lanwick, hands)) {
                return -1;
            }
            score = framework.profile.Current().Score;
            // A changed option makes the close write the game INI file too.
            SetOption(framework.profile, round % 2 == 0 ? "F" : "S", 2);
            lanwick.Close();
        } else {
            // Topsuit's window is not built yet: its program here ends one game with a
            // score of its own through the shell every game shares.
            FinishingGame other(framework);
            other.Load();
            std::mt19937 random(static_cast<unsigned>(getpid()));
            score = std::uniform_int_distribution<int>(0, 52)(random);
            other.Finish(score);
            SetOption(framework.profile, round % 2 == 0 ? "F" : "S", 2);
            other.Close();
        }
        return ShowedAnError(services) ? -1 : score;
    } catch (const ProgramEnded&) {
        return -1;
    }
}

struct Played {
    std::string game;
    int score;
};

// Starts the programs together and waits for them; the score of each.
std::vector<Played> PlayOneRound(const std::string& folder, int round) {
    const std::vector<std::string> games = {"Lanwick", "Lanwick", "Topsuit"};
    int start[2];
    int scores[2];
    EXPECT_EQ(pipe(start), 0);
    EXPECT_EQ(pipe(scores), 0);
    std::vector<pid_t> children;
    for (std::size_t n = 0; n < games.size(); ++n) {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            close(scores[0]);
            char go = 0;
            const int score =
                read(start[0], &go, 1) == 1 ? RunProgram(folder, games[n], round) : -1;
            const int line[2] = {static_cast<int>(n), score};
            _exit(write(scores[1], line, sizeof line) == sizeof line ? 0 : 1);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(scores[1]);
    const std::string go(games.size(), 'g');
    EXPECT_EQ(write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    close(start[1]);
    std::vector<Played> played;
    int line[2];
    while (read(scores[0], line, sizeof line) == sizeof line) {
        played.push_back({games[static_cast<std::size_t>(line[0])], line[1]});
    }
    close(scores[0]);
    for (const pid_t child : children) {
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return played;
}

// The sections of a file in order, each with its entries.
std::vector<std::pair<std::string, std::vector<std::string>>> Sections(const std::string& folder,
                                                                       const std::string& name) {
    IniFile file(folder, [](int number, int, const std::string& detail) {
        ADD_FAILURE() << "structural error #" << number << ": " << detail;
    });
    file.SetIniName(name);
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    std::vector<std::string> entries;
    int count = 0;
    file.ReadFirst(count, entries);
    while (file.ErrorState() == 0) {
        sections.push_back({file.SecName(), {entries.begin() + 1, entries.begin() + 1 + count}});
        file.ReadNext(count, entries);
    }
    EXPECT_EQ(file.ErrorState(), 99) << name;
    return sections;
}

std::vector<std::string> Names(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
    std::vector<std::string> names;
    for (const auto& section : sections) {
        names.push_back(section.first);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The statistics a game's scores add up to: games, wins, low, high, total.
std::vector<std::string> Totals(const std::vector<int>& scores) {
    return {std::to_string(scores.size()),
            std::to_string(std::count(scores.begin(), scores.end(), 0)),
            std::to_string(*std::min_element(scores.begin(), scores.end())),
            std::to_string(*std::max_element(scores.begin(), scores.end())),
            std::to_string(std::accumulate(scores.begin(), scores.end(), 0))};
}

void ExpectEveryFileWhole(const std::string& folder,
                          const std::map<std::string, std::vector<int>>& scores) {
    for (const std::string game : {"Lanwick", "Topsuit"}) {
        SCOPED_TRACE(game);
        const auto ini = Sections(folder, game + ".ini");
        ASSERT_EQ(ini.size(), 1U);
        EXPECT_EQ(ini[0].first, game);
        ASSERT_EQ(ini[0].second.size(), 8U);
        const std::string best =
            std::to_string(*std::min_element(scores.at(game).begin(), scores.at(game).end()));
        EXPECT_EQ(ini[0].second[5], best);

        const auto stats = Sections(folder, game + ".Dat");
        ASSERT_EQ(stats.size(), 1U);
        EXPECT_EQ(stats[0].first, "You");
        EXPECT_EQ(stats[0].second, Totals(scores.at(game)));
    }
    const auto games = Sections(folder, "VantrellGames2.INI");
    EXPECT_EQ(Names(games), (std::vector<std::string>{"Lanwick", "Topsuit"}));
    for (const auto& [name, entries] : games) {
        ASSERT_EQ(entries.size(), 8U) << name;
        EXPECT_EQ(entries[0], std::to_string(*std::min_element(scores.at(name).begin(),
                                                               scores.at(name).end())));
    }
    EXPECT_EQ(Names(Sections(folder, "VantrellPlayers.INI")),
              (std::vector<std::string>{"Current Players", "Time Stamp"}));
    EXPECT_EQ(TempFilesIn(folder), 0);
}

TEST(SideBySide, ProgramsPlayedTogetherInOneFolderKeepEveryFileWhole) {
    const char* wanted = std::getenv("VANTRELL_SIDE_BY_SIDE_ROUNDS");
    const int rounds = wanted != nullptr ? std::max(1, std::atoi(wanted)) : 5;
    TempFolder folder;
    WriteWholeFile(folder.File("Lobbrix.EXE"), "MZ");
    std::map<std::string, std::vector<int>> scores;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Played> played = PlayOneRound(folder.Path(), round);
        ASSERT_EQ(played.size(), 3U);
        for (const Played& program : played) {
            ASSERT_GE(program.score, 0) << program.game << " failed";
            scores[program.game].push_back(program.score);
        }
        ExpectEveryFileWhole(folder.Path(), scores);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    std::printf(
        "%d rounds of two Lanwick programs and a Topsuit program: %zu and %zu games "
        "counted, every file whole\n",
        rounds, scores["Lanwick"].size(), scores["Topsuit"].size());
}

}  // namespace
}  // namespace vantrell::lanwick
