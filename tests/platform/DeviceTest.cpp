/*
 * Checks the desktop device's identifier, its options from the environment, locale names, and the
 * digest and Base64 helpers. The identifier tests create a new DesktopDevice on the same folder
 * each time, so whatever persists must come from the files in it. The environment test changes
 * process-wide variables through scoped objects that put the old values back.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "platform/device/DesktopDevice.h"
#include "platform/storage/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Korvane {
namespace {

/// Sets an environment variable while it lives.
class Variable {
public:
    Variable(const char* variableName, const char* value) : name(variableName) {
        // Copied into a string, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value, 1);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Kept as a pointer, so the text must outlive the object; string literals do.
    const char* name;
    // Empty when the variable was not set, which differs from being set to an empty text and makes
    // the destructor unset it.
    std::optional<std::string> before;
};

TEST(DeviceTest, TheIdentifierIsMadeOnceForEachDataFolder) {
    const TemporaryFolder one, other;
    // The folder "new" doesn't exist yet; the device has to create it to keep the identifier.
    const std::string identifier = DesktopDevice({one.Path() / "new"}).UniqueIdentifier();

    EXPECT_EQ(DesktopDevice({one.Path() / "new"}).UniqueIdentifier(), identifier);
    EXPECT_NE(DesktopDevice({other.Path()}).UniqueIdentifier(), identifier);
}

TEST(DeviceTest, TheIdentifierOutlivesAnyDamageToOneOfItsFiles) {
    const LogCapture log;
    const TemporaryFolder folder;
    const std::string identifier = DesktopDevice({folder.Path()}).UniqueIdentifier();
    const std::string sound = ReadFile(folder.Path() / "device.json").value();
    std::string oneDigitOff = sound;
    // Flips the lowest bit of the identifier's first character, so a "4" would become "5". The
    // length stays the same, and the change must still be noticed.
    oneDigitOff[sound.find(identifier)] ^= 1;

    // One wrong character, a file cut short, a value of the wrong type and an empty file.
    for (const std::string& damaged : {oneDigitOff, sound.substr(0, 20), std::string(R"({"id": 7})"), std::string()}) {
        for (const char* name : {"device.json", "device-backup.json"}) {
            // WriteFileAtomically returns something that is true on failure, hence the inverted
            // check.
            ASSERT_FALSE(WriteFileAtomically(folder.Path() / name, damaged));
            EXPECT_EQ(DesktopDevice({folder.Path()}).UniqueIdentifier(), identifier) << damaged;
            // The damaged file is rewritten from the other one, so each pass starts with two sound
            // files. Both hold the same text.
            EXPECT_EQ(ReadFile(folder.Path() / name), sound);
        }
    }
    // Damaged content is set aside under a numbered name, and the first of these is the altered
    // identifier.
    EXPECT_EQ(ReadFile(folder.Path() / "device.json.damaged-1"), oneDigitOff);
    // Four kinds of damage in two files, one warning each.
    EXPECT_EQ(log.warnings.size(), 8u);

    std::filesystem::remove(folder.Path() / "device.json");
    EXPECT_EQ(DesktopDevice({folder.Path()}).UniqueIdentifier(), identifier);
}

TEST(DeviceTest, TheEnvironmentChoosesFolderAndLocale) {
    const Variable home("HOME", "/home/pip"), language("LANG", "en_US.UTF-8");
    {
        // Empty values count as unset: the data folder falls back to HOME and the locale to LANG.
        // The block ends their lives before the same names are set again.
        const Variable data("XDG_DATA_HOME", ""), all("LC_ALL", "");
        EXPECT_EQ(DeviceOptions::FromEnvironment().dataFolder, "/home/pip/.local/share/runvale");
        EXPECT_EQ(DeviceOptions::FromEnvironment().localeName, "en_US.UTF-8");
    }
    const Variable data("XDG_DATA_HOME", "/data"), all("LC_ALL", "ko_KR");
    EXPECT_EQ(DeviceOptions::FromEnvironment().dataFolder, "/data/runvale");
    EXPECT_EQ(DeviceOptions::FromEnvironment().localeName, "ko_KR");
}

TEST(DeviceTest, LocaleNamesGiveLanguageAndCountry) {
    EXPECT_EQ(Locale::Parse("ko_KR.UTF-8"), (Locale{"ko", "KR"}));
    EXPECT_EQ(Locale::Parse("de_DE@euro"), (Locale{"de", "DE"}));
    EXPECT_EQ(Locale::Parse("fr"), (Locale{"fr", ""}));
    // These name no language, so there is no locale at all, whereas "fr" gives one with an empty
    // country.
    for (const char* name : {"", "C", "C.UTF-8", "POSIX"}) EXPECT_EQ(Locale::Parse(name), std::nullopt);

    // The language decides, not the country. A language without an entry gives Unknown, though its
    // name parses.
    EXPECT_EQ(Locale::Parse("ko_US")->ToSystemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(Locale::Parse("fi_FI")->ToSystemLanguage(), SystemLanguage::Unknown);
}

TEST(CryptoTest, DigestsAndEncodingsMatchTheStandards) {
    EXPECT_EQ(Crypto::ToSHA1Hash(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Crypto::ToSHA1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // Inputs of zero to three bytes cover both lengths of padding and none.
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(Crypto::ToBase64(data), text);
        EXPECT_EQ(Crypto::FromBase64(text), data);
    }
    // Three characters don't make a full group of four, and "!" is not in the alphabet; both give
    // no value rather than partial data.
    EXPECT_EQ(Crypto::FromBase64("Zm9"), std::nullopt);
    EXPECT_EQ(Crypto::FromBase64("Z!9v"), std::nullopt);
}

}  // namespace
}  // namespace Korvane
