/*
 * Connects the top-score table to its ini section through an IniFile. Open must come first,
 * because every other method uses the file object and framework it stores. Read and Write pass
 * values through FillFromSection and SectionValues. A failed write sets the unsaved flag and warns
 * the player only once, until a later write succeeds.
 */
#include "QuintelTopScoresFile.h"

#include "Framework.h"

namespace vantrell::quintel {

void TopScoresFile::Open(Framework& framework) {
    framework_ = &framework;
    file_ = std::make_unique<IniFile>(framework.AppDir(), framework.IniErrors());
    file_->SetINIpath(framework.AppDir());
    file_->SetIniName(kFileName);
    file_->SetSecName(kSection);
}

int TopScoresFile::Read(TopScoreTable& table) {
    int count = 0;
    std::vector<std::string> values;
    file_->ReadSection(count, values);
    if (file_->ErrorState() == 0) {
        FillFromSection(table, count, values);
    } else {
        table.topCount = 0;
    }
    return file_->ErrorState();
}

bool TopScoresFile::Write(const TopScoreTable& table) {
    // The count is six values per entry, matching the values SectionValues numbers from 1.
    file_->WriteSection(table.topCount * kFieldsPerEntry, SectionValues(table), 0);
    unsaved_ = file_->ErrorState() != 0;
    if (unsaved_) {
        TellNotSaved();
    } else {
        // Clearing the flag after a success lets a later failure warn the player again.
        toldNotSaved_ = false;
    }
    return !unsaved_;
}

bool TopScoresFile::Delete() {
    file_->DeleteSection();
    const int result = file_->ErrorState();
    // Codes 3 and 4 count as success because then there is no file or section left to hold a list.
    return result == 0 || result == 3 || result == 4;
}

void TopScoresFile::TellNotSaved() {
    if (toldNotSaved_) {
        return;
    }
    toldNotSaved_ = true;
    const std::string& game = framework_->profile.GameName;
    MessageRequest box;
    box.title = game;
    box.text = "The top scores could not be saved.\r\n\n" + file_->IniFspec() + "\r\n" +
               file_->FailureReason() + "\r\n\nThey are kept while " + game +
               " runs and saved with the next game.";
    box.icon = BoxIcon::Exclamation;
    box.buttons = BoxButtons::Ok;
    framework_->services.ShowMessage(box);
}

}  // namespace vantrell::quintel
