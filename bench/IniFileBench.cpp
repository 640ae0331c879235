// Reading and rewriting one section in the middle of large section files, and reading
// every section in order. Every operation reads the file anew, so the cost should grow
// in step with the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "IniFile.h"

namespace vantrell {
namespace {

constexpr int kEntriesPerSection = 5;

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantrell-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern + "/";
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

std::string SectionName(int n) {
    return "Player " + std::to_string(n);
}

std::vector<std::string> SectionEntries(int n, const std::string& tag) {
    std::vector<std::string> entries{""};
    for (int e = 1; e <= kEntriesPerSection; ++e) {
        entries.push_back(tag + " entry " + std::to_string(e) + " of " + SectionName(n) + "=" +
                          std::to_string(n * 37 + e));
    }
    return entries;
}

// A file of the given number of sections of five entries; returns its size.
std::size_t WriteSectionFile(const std::string& path, int sections) {
    std::string bytes;
    for (int n = 1; n <= sections; ++n) {
        if (n > 1) {
            bytes += "\r\n";
        }
        bytes += "[" + SectionName(n) + "]\r\n";
        const std::vector<std::string> entries = SectionEntries(n, "stored");
        for (std::size_t e = 1; e < entries.size(); ++e) {
            bytes += entries[e] + "\r\n";
        }
    }
    std::ofstream(path, std::ios::binary) << bytes;
    return bytes.size();
}

struct BenchFile {
    explicit BenchFile(benchmark::State& state) : sections(static_cast<int>(state.range(0))) {
        bytes = WriteSectionFile(folder.Path() + "Bench.ini", sections);
        ini.SetIniName("Bench.ini");
        ini.SetSecName(SectionName(sections / 2));
        state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
        state.SetComplexityN(sections);
    }

    BenchFolder folder;
    int sections;
    std::size_t bytes = 0;
    IniFile ini{folder.Path(), nullptr};
};

void ReadSectionInTheMiddle(benchmark::State& state) {
    BenchFile file(state);
    std::vector<std::string> entries;
    int count = 0;
    for (auto _ : state) {
        file.ini.ReadSection(count, entries);
        if (file.ini.ErrorState() != 0 || count != kEntriesPerSection) {
            state.SkipWithError("the section was not read");
            break;
        }
        benchmark::DoNotOptimize(entries.data());
    }
}

void RewriteSectionInTheMiddle(benchmark::State& state) {
    BenchFile file(state);
    const std::vector<std::string> versions[] = {
        SectionEntries(file.sections / 2, "new"),
        SectionEntries(file.sections / 2, "old"),
    };
    int round = 0;
    for (auto _ : state) {
        file.ini.WriteSection(kEntriesPerSection, versions[round++ % 2], 0);
        if (file.ini.ErrorState() != 0) {
            state.SkipWithError("the section was not written");
            break;
        }
    }
}

// Every section in file order, as the statistics window lists its players: each read
// goes straight to the next section, so the whole walk grows in step with the file.
void ReadEverySectionInOrder(benchmark::State& state) {
    BenchFile file(state);
    std::vector<std::string> entries;
    int count = 0;
    for (auto _ : state) {
        int sections = 0;
        file.ini.ReadFirst(count, entries);
        while (file.ini.ErrorState() == 0) {
            ++sections;
            file.ini.ReadNext(count, entries);
        }
        if (sections != file.sections) {
            state.SkipWithError("not every section was read");
            break;
        }
    }
}

// The floor under a rewrite: the same bytes written to a new file, flushed to the
// disk, renamed over the old one and the folder flushed, with no reading or parsing.
void BareReplaceOfTheSameSize(benchmark::State& state) {
    BenchFile file(state);
    const std::string bytes(file.bytes, 'x');
    const std::string temp = file.folder.Path() + "Bare.tmp";
    const std::string target = file.folder.Path() + "Bench.ini";
    for (auto _ : state) {
        const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const bool written =
            out >= 0 &&
            ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(out) == 0;
        if (out >= 0) {
            ::close(out);
        }
        const int folder = ::open(file.folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        const bool replaced =
            std::rename(temp.c_str(), target.c_str()) == 0 && folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0) {
            ::close(folder);
        }
        if (!written || !replaced) {
            state.SkipWithError("the file was not replaced");
            break;
        }
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (const int sections : {2500, 5000, 10000, 20000}) {
        bench->Arg(sections);
    }
    bench->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(ReadSectionInTheMiddle)->Apply(Sizes);
BENCHMARK(RewriteSectionInTheMiddle)->Apply(Sizes);
BENCHMARK(ReadEverySectionInOrder)->Apply(Sizes);
BENCHMARK(BareReplaceOfTheSameSize)->Apply(Sizes);

}  // namespace
}  // namespace vantrell

BENCHMARK_MAIN();
