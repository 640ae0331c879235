/*
 * Checks how a program folder maps to the folder its data files are read from. InstalledFilesDir
 * returns the sibling share/vantrell-games folder only when it is a real directory, and empty
 * otherwise. RuntimeFilesDir falls back to the program folder itself.
 */
#include "InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace vantrell {
namespace {

TEST(InstallLayoutTest, AProgramBesideAnInstalledFilesFolderIsInstalled) {
    TempFolder root;
    std::filesystem::create_directories(root.File("bin"));
    std::filesystem::create_directories(root.File("share/vantrell-games"));
    EXPECT_EQ(InstalledFilesDir(root.File("bin/")), root.File("share/vantrell-games/"));
    // A program folder given without its trailing slash gives the same result, and every folder
    // returned ends in a slash.
    EXPECT_EQ(InstalledFilesDir(root.File("bin")), root.File("share/vantrell-games/"));
    EXPECT_EQ(RuntimeFilesDir(root.File("bin/")), root.File("share/vantrell-games/"));
}

TEST(InstallLayoutTest, AProgramInItsBuildFolderReadsItsFilesBesideItself) {
    TempFolder root;
    std::filesystem::create_directories(root.File("build/bin"));
    // A file of that name is not the installed folder.
    std::filesystem::create_directories(root.File("build/share"));
    // The empty file stands in the folder's place, so the check must test for a directory and not
    // just for a name.
    WriteWholeFile(root.File("build/share/vantrell-games"), "");
    EXPECT_EQ(InstalledFilesDir(root.File("build/bin/")), "");
    EXPECT_EQ(RuntimeFilesDir(root.File("build/bin/")), root.File("build/bin/"));
    EXPECT_EQ(RuntimeFilesDir(root.File("build/bin")), root.File("build/bin/"));
    EXPECT_EQ(InstalledFilesDir(""), "");
}

}  // namespace
}  // namespace vantrell
