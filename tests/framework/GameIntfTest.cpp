/*
 * Tests the option helpers on a GameProfile: one-based character access to its Settings and
 * GameString, and repair of a stored option string against the defaults. It also covers the checks
 * that read the player-count code held at characters 5 to 7 of Attributes.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "Framework.h"
#include "GameIntf.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// Positions count from 1 and the returned character is upper-cased; position 0 or one past the end
// gives an empty string.
TEST(SettingsOptions, GetOptionUpperCasesAndIsEmptyPastTheEnd) {
    GameProfile profile;
    profile.Settings = "1sd01c0";
    EXPECT_EQ(GetOption(profile, 2), "S");
    EXPECT_EQ(GetOption(profile, 7), "0");
    EXPECT_EQ(GetOption(profile, 8), "");
    EXPECT_EQ(GetOption(profile, 0), "");
}

// Only the first character of the value is written, upper-cased, over the existing character, so
// xy at position 7 leaves X.
TEST(SettingsOptions, SetOptionNeverGrowsTheString) {
    GameProfile profile;
    profile.Settings = "1SD01C0";
    SetOption(profile, "xy", 7);
    EXPECT_EQ(profile.Settings, "1SD01CX");
    SetOption(profile, "f", 2);
    EXPECT_EQ(profile.Settings, "1FD01CX");
}

// Unlike SetOption, writing one past the end appends, so the two-character GameString becomes
// three long.
TEST(SettingsOptions, SetGameOptionAppendsPastTheEnd) {
    GameProfile profile;
    profile.GameString = "ZZ";
    SetGameOption(profile, "s", 3);
    EXPECT_EQ(profile.GameString, "ZZS");
    SetGameOption(profile, "s", 1);
    EXPECT_EQ(profile.GameString, "SZS");
    EXPECT_EQ(GetGameOption(profile, 3), "S");
}

struct RepairCase {
    std::string stored;
    std::string defaults;
    std::string settings;
    std::string gameString;
};

// Settings always takes the defaults' length: a short stored string is completed from the
// defaults' tail and a long one is cut. GameString keeps a longer stored string whole but is
// completed the same way when shorter. Stored bytes are kept as they are, whatever their values.
TEST(SettingsOptions, LengthRepair) {
    const RepairCase cases[] = {
        {"1SD", "1SD01C0", "1SD01C0", "1SD01C0"},
        {"2F", "1SD01C0", "2FD01C0", "2FD01C0"},
        {"1SD01C0ABC", "1SD01C0", "1SD01C0", "1SD01C0ABC"},
        {"ZZZZ", "ZZ", "ZZ", "ZZZZ"},
        {"Z", "ZZ", "ZZ", "ZZ"},
        {"", "ZZ", "ZZ", "ZZ"},
        {std::string("\x01\xff[", 3), "1SD01C0", std::string("\x01\xff[01C0", 7),
         std::string("\x01\xff[01C0", 7)},
    };
    for (const RepairCase& c : cases) {
        EXPECT_EQ(RepairedSettings(c.stored, c.defaults), c.settings) << c.stored;
        EXPECT_EQ(RepairedGameString(c.stored, c.defaults), c.gameString) << c.stored;
    }
}

struct PlayerCountCase {
    std::string attributes;
    std::string settings;
    std::string expected;
};

// Each case builds a fresh Framework so no state carries over. The first Settings character is
// rewritten from the code: 11N yields 1 even from X, and 22N yields 2 from 1.
TEST(SettingsOptions, FixPlayerCount) {
    const PlayerCountCase cases[] = {
        {"SACL11NXMCWE0000", "2SD01C0", "1SD01C0"}, {"SACL12AXMCWE0000", "1SD01C0", "2SD01C0"},
        {"SACL12NXMCWE0000", "2SD01C0", "2SD01C0"}, {"SACL11AXMCWE0000", "1SD01C0", "2SD01C0"},
        {"SACL22NXMCWE0000", "1SD01C0", "2SD01C0"}, {"SACL12NXMCWE0000", "9SD01C0", "2SD01C0"},
        {"SACL11NXMCWE0000", "XSD01C0", "1SD01C0"},
    };
    for (const PlayerCountCase& c : cases) {
        FakeServices services;
        Framework framework(services, "/nowhere/");
        framework.profile.Attributes = c.attributes;
        framework.profile.Settings = c.settings;
        FixPlayerCount(framework);
        EXPECT_EQ(framework.profile.Settings, c.expected) << c.attributes << " " << c.settings;
    }
}

TEST(SettingsOptions, CheckAttrsAcceptsTheSevenCodesAndEndsOnOthers) {
    for (const char* code : {"11N", "11A", "11C", "12N", "12A", "12C", "22N"}) {
        FakeServices services;
        Framework framework(services, "/nowhere/");
        framework.profile.GameName = "Lanwick";
        framework.profile.Attributes = std::string("SACL") + code + "XMCWE0000";
        EXPECT_NO_THROW(CheckAttrs(framework)) << code;
    }
    // An unlisted code such as 21N shows exactly one error box naming the game and the code, then
    // throws ProgramEnded.
    FakeServices services;
    Framework framework(services, "/nowhere/");
    framework.profile.GameName = "Lanwick";
    framework.profile.Attributes = "SACL21NXMCWE0000";
    EXPECT_THROW(CheckAttrs(framework), ProgramEnded);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Unexpected error encountered in Lanwick\r\n\r\nError #12 in GameIntf Module\r\n\n"
              "Error:  Inconsistent state attributes \"nxm\" were detected.  Attributes are: 21N");
}

}  // namespace
}  // namespace vantrell
