#pragma once

#include <memory>
#include <string>

#include "IniFile.h"
#include "QuintelTopScores.h"

namespace vantrell {
class Framework;
}

namespace vantrell::quintel {

// The top-score list's file, "QuintelPriv.ini" in the program's folder, with its one
// section "High Scores". Every change rewrites the file through a temporary copy, so a
// failed write leaves the list the file held before.
class TopScoresFile {
  public:
    static constexpr const char* kFileName = "QuintelPriv.ini";
    static constexpr const char* kSection = "High Scores";

    void Open(Framework& framework);
    bool IsOpen() const { return file_ != nullptr; }
    const IniFile& File() const { return *file_; }

    // Reads the section into entries 1 to topCount and returns the file's result code
    // (0 read; 3 or 4 no file or no section). On any result but 0, topCount is 0.
    int Read(TopScoreTable& table);
    // Writes entries 1 to topCount as the section. When that fails the player is told
    // once why; the list stays in memory and the next write tries again. True when
    // written.
    bool Write(const TopScoreTable& table);
    // Removes the section; errors are ignored. True when the file no longer holds a list.
    bool Delete();
    // Whether the list in memory holds changes the file lacks.
    bool HasUnsavedChanges() const { return unsaved_; }
    void SetUnsavedChanges(bool unsaved) { unsaved_ = unsaved; }

    // Holds the file against other programs' changes between a read and a write.
    bool Lock() { return file_ && file_->LockFile(); }
    void Unlock() { file_->UnlockFile(); }

    // Tests only: see IniFile::SetFileStepHookForTest.
    void SetFileStepHookForTest(FileStepGate::Hook hook) {
        file_->SetFileStepHookForTest(std::move(hook));
    }

  private:
    void TellNotSaved();

    Framework* framework_ = nullptr;
    std::unique_ptr<IniFile> file_;
    bool unsaved_ = false;
    bool toldNotSaved_ = false;
};

}  // namespace vantrell::quintel
