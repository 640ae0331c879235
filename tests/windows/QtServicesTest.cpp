#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "EmptyGame.h"
#include "EntryRoutine.h"
#include "Framework.h"
#include "FrameworkStart.h"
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
        ASSERT_EQ(StartFramework(framework, false), 0);
    }
    const std::string before = ReadWholeFile(folder.File("Lanwick.ini"));
    ASSERT_NE(before.find("1SD01C0"), std::string::npos);

    EXPECT_EXIT(
        {
            Framework framework(services, folder.Path());
            FillProfile(framework, GameConstantsFor("Lanwick"));
            StartFramework(framework, false);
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

// A name read from a file is shown as it is: a name that looks like markup (here one that
// would make the box read /dev/zero for ever) is neither rendered nor followed.
TEST(QtServicesMessages, ABoxShowsANameThatLooksLikeMarkupLiterally) {
    QtServices services;
    MessageRequest request;
    request.title = "Lanwick";
    request.text = "Clear the statistics for <img src=/dev/zero><b>Ann</b>.\r\n\nAre you sure?";
    request.icon = BoxIcon::Question;
    request.buttons = BoxButtons::YesNo;
    request.defaultButton = BoxAnswer::No;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(services.ShowMessage(request), BoxAnswer::No);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "Clear the statistics for <img src=/dev/zero><b>Ann</b>.\n\nAre you sure?");
}

}  // namespace
}  // namespace vantrell
