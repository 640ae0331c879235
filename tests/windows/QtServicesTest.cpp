#include <gtest/gtest.h>

#include "EmptyGame.h"
#include "EntryRoutine.h"
#include "Framework.h"
#include "GameFixtures.h"
#include "GameIntf.h"
#include "GameWindow.h"
#include "QtServices.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// An error report ends the program without saving anything: the main window's close
// handler, which would write the changed options to the game INI file, must not run.
TEST(QtServicesDeathTest, EndingTheProgramSavesNothing) {
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    QtServices services;
    {
        Framework framework(services, folder.Path());
        FillProfile(framework, GameConstantsFor("Lanwick"));
        ASSERT_EQ(framework.StartFramework(false), 0);
    }
    const std::string before = ReadWholeFile(folder.File("Lanwick.ini"));
    ASSERT_NE(before.find("1SD01C0"), std::string::npos);

    EXPECT_EXIT(
        {
            Framework framework(services, folder.Path());
            FillProfile(framework, GameConstantsFor("Lanwick"));
            framework.StartFramework(false);
            DeriveOptions(framework, GameConstantsFor("Lanwick"));
            GameWindow window(framework, std::make_unique<EmptyGame>(framework));
            window.Start();
            window.show();
            SetOption(framework.profile, "F", 2);
            services.EndProgram(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick.ini")), before);
}

}  // namespace
}  // namespace vantrell
