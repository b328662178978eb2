#include "compile/DeviceNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metadata/TextCodec.h"

namespace {

const TargetProfile& kFolder = ProfileOf(CompilationTarget::Folder);
const TargetProfile& kDataCd = ProfileOf(CompilationTarget::DataCd);
const TargetProfile& kUsb = ProfileOf(CompilationTarget::UsbStick);
const TargetProfile& kCar = ProfileOf(CompilationTarget::CarStereo);

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct Case {
  std::string prefix, name;
  const TargetProfile* profile;
  std::string expected;
};

void CheckCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile->caption);
    EXPECT_EQ(DeviceSafeName(c.prefix, c.name, *c.profile), c.expected) << c.prefix << c.name;
  }
}

TEST(DeviceNamesTest, Utf16LengthCountsCharactersBeyondTheBasicPlaneTwice) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("Björk"), 5u);
  EXPECT_EQ(Utf16Length("дельфин"), 7u);
  EXPECT_EQ(Utf16Length("東京"), 2u);
  EXPECT_EQ(Utf16Length("𝄞♪"), 3u);
  EXPECT_EQ(Utf16Length("a\xff" "b"), 3u);
}

TEST(DeviceNamesTest, FatReplacesEveryForbiddenCharacter) {
  std::vector<Case> cases;
  for (const std::string bad : {"<", ">", ":", "\"", "/", "\\", "?", "*", "|", "\x01", "\t",
                                "\x1f", "\x7f", "\xc2\x85", "\xc2\x9f"}) {
    cases.push_back({"01 ", "a" + bad + "b.mp3", &kUsb, "01 a_b.mp3"});
    cases.push_back({"01 ", "a" + bad + "b.mp3", &kCar, "01 a_b.mp3"});
    // A plain folder keeps them, but for control characters, which no list could name.
    const bool control = static_cast<unsigned char>(bad[0]) < 0x20 || bad[0] == '\x7f' ||
                         bad[0] == '\xc2';
    cases.push_back({"01 ", "a" + bad + "b.mp3", &kFolder, control ? "01 a_b.mp3" : "01 a" + bad + "b.mp3"});
  }
  // Printable characters FAT allows stay, and so does the prefix.
  cases.push_back({"01 ", "AC-DC; [Live] #1 + 'x' & 100% {ok} ~ é.mp3", &kUsb,
                   "01 AC-DC; [Live] #1 + 'x' & 100% {ok} ~ é.mp3"});
  cases.push_back({"01 ", "What? Why: Who*.mp3", &kUsb, "01 What_ Why_ Who_.mp3"});
  CheckCases(cases);
}

// A disc's long names are UCS-2 and refuse a few characters; the others stay.
TEST(DeviceNamesTest, JolietReplacesItsForbiddenCharactersAndThoseBeyondUcs2) {
  std::vector<Case> cases;
  for (const std::string bad : {"*", "/", ":", ";", "?", "\\", "\x01", "\t", "\x1f", "\x7f",
                                "\xc2\x85", "😀", "𝄞"})
    cases.push_back({"01 ", "a" + bad + "b.mp3", &kDataCd, "01 a_b.mp3"});
  for (const std::string good : {"<", ">", "\"", "|", "&", "é", "東", "\xef\xbf\xbd"})
    cases.push_back({"01 ", "a" + good + "b.mp3", &kDataCd, "01 a" + good + "b.mp3"});
  cases.push_back({"01 ", "Song . .", &kDataCd, "01 Song"});
  CheckCases(cases);
}

TEST(DeviceNamesTest, BytesThatAreNotUtf8BecomeAnUnderscoreOnDevices) {
  CheckCases({
      {"1 ", "a\xff" "b.mp3", &kUsb, "1 a_b.mp3"},
      {"1 ", "a\xff" "b.mp3", &kDataCd, "1 a_b.mp3"},
      {"1 ", "caf\xe9.mp3", &kDataCd, "1 caf_.mp3"},
      {"1 ", "a\xff" "b.mp3", &kFolder, "1 a\xff" "b.mp3"},
  });
}

TEST(DeviceNamesTest, ReservedNamesInAnyCaseAndWithAnyExtensionGetAnUnderscore) {
  CheckCases({
      {"", "con.mp3", &kUsb, "con_.mp3"},
      {"", "Com1.MP3", &kUsb, "Com1_.MP3"},
      {"", "CON", &kUsb, "CON_"},
      {"", "prn.txt", &kCar, "prn_.txt"},
      {"", "aUx.mp3", &kUsb, "aUx_.mp3"},
      {"", "nul.tar.gz", &kUsb, "nul_.tar.gz"},
      {"", "lpt9.mp3", &kUsb, "lpt9_.mp3"},
      {"", "LPT1", &kUsb, "LPT1_"},
      {"", "com5 .mp3", &kUsb, "com5_ .mp3"},
      // Not device names.
      {"", "COM0.mp3", &kUsb, "COM0.mp3"},
      {"", "COM10.mp3", &kUsb, "COM10.mp3"},
      {"", "console.mp3", &kUsb, "console.mp3"},
      {"", "xcon.mp3", &kUsb, "xcon.mp3"},
      // After a position prefix the whole name is an ordinary one.
      {"01 ", "con.mp3", &kUsb, "01 con.mp3"},
      {"7 ", "Com1.MP3", &kCar, "7 Com1.MP3"},
      // Discs and folders have no device names.
      {"", "con.mp3", &kDataCd, "con.mp3"},
      {"", "con.mp3", &kFolder, "con.mp3"},
  });
}

TEST(DeviceNamesTest, FatDropsTrailingDotsAndBlanks) {
  CheckCases({
      {"01 ", "Song.", &kUsb, "01 Song"},
      {"01 ", "Song. . ", &kUsb, "01 Song"},
      {"01 ", "Song ", &kCar, "01 Song"},
      {"01 ", "...", &kUsb, "01 _"},
      {"", "Road Trip.", &kUsb, "Road Trip"},
      // Inside the name they are allowed.
      {"01 ", "Song .mp3", &kUsb, "01 Song .mp3"},
      {"01 ", "Mr. Big..mp3", &kUsb, "01 Mr. Big..mp3"},
      {"01 ", "Song. ", &kDataCd, "01 Song"},
  });
}

TEST(DeviceNamesTest, LongNamesAreCutBeforeTheirExtensionInWholeCharacters) {
  CheckCases({
      // FAT: 255 units, the prefix counted.
      {"01 ", Repeat("a", 300) + ".mp3", &kUsb, "01 " + Repeat("a", 248) + ".mp3"},
      {"01 ", Repeat("a", 248) + ".mp3", &kUsb, "01 " + Repeat("a", 248) + ".mp3"},
      {"01 ", Repeat("д", 300) + ".mp3", &kUsb, "01 " + Repeat("д", 248) + ".mp3"},
      {"01 ", Repeat("東", 300) + ".MP3", &kUsb, "01 " + Repeat("東", 248) + ".MP3"},
      {"01 ", Repeat("𝄞", 200) + ".mp3", &kUsb, "01 " + Repeat("𝄞", 124) + ".mp3"},
      // Room for 249 units: a character of two never goes in half.
      {"1 ", Repeat("𝄞", 200) + ".mp3", &kUsb, "1 " + Repeat("𝄞", 124) + ".mp3"},
      // Joliet and the car: 64 units.
      {"01 ", Repeat("a", 100) + ".mp3", &kDataCd, "01 " + Repeat("a", 57) + ".mp3"},
      {"01 ", Repeat("ü", 100) + ".flac", &kCar, "01 " + Repeat("ü", 56) + ".flac"},
      {"001 ", Repeat("𝄞", 40) + ".mp3", &kCar, "001 " + Repeat("𝄞", 28) + ".mp3"},
      {"01 ", Repeat("a", 57) + ".mp3", &kDataCd, "01 " + Repeat("a", 57) + ".mp3"},
      // A cut leaves no blank or dot dangling before the extension.
      {"01 ", Repeat("a", 56) + " b c.mp3", &kDataCd, "01 " + Repeat("a", 56) + ".mp3"},
      {"01 ", Repeat("a", 55) + ". b.mp3", &kCar, "01 " + Repeat("a", 55) + ".mp3"},
      // No extension: the end is cut.
      {"01 ", Repeat("a", 100), &kCar, "01 " + Repeat("a", 61)},
      {"01 ", "Mr. " + Repeat("a", 100), &kCar, "01 Mr. " + Repeat("a", 57)},
      // A plain folder keeps any length.
      {"01 ", Repeat("a", 300) + ".mp3", &kFolder, "01 " + Repeat("a", 300) + ".mp3"},
  });
  // Mixed widths: whole characters of the name's start, filling the limit but for a unit when a
  // character of two does not fit.
  const std::string mixed = Repeat("яё𝄞x", 200);
  // (Joliet has no characters beyond U+FFFF.)
  for (const TargetProfile* profile : {&kUsb, &kCar}) {
    const std::string name = DeviceSafeName("0001 ", mixed + ".mp3", *profile);
    const std::size_t limit = static_cast<std::size_t>(profile->nameUnits);
    EXPECT_GE(Utf16Length(name), limit - 1) << profile->caption;
    EXPECT_LE(Utf16Length(name), limit) << profile->caption;
    ASSERT_TRUE(name.ends_with(".mp3")) << name;
    EXPECT_TRUE(mixed.starts_with(name.substr(5, name.size() - 9))) << name;
    EXPECT_EQ(SanitizeUtf8(name), name);
  }
}

TEST(DeviceNamesTest, FolderNamesHaveNoExtensionAndKeepTheirSuffixWhole) {
  struct FolderCase {
    std::string name, suffix;
    const TargetProfile* profile;
    std::string expected;
  };
  const FolderCase cases[] = {
      {"Road Trip", " (Disc 2)", &kUsb, "Road Trip (Disc 2)"},
      {"Best: Of?", "", &kUsb, "Best_ Of_"},
      {"Best: Of?", " (Disc 1)", &kFolder, "Best: Of? (Disc 1)"},
      {"con", "", &kCar, "con_"},
      {"Vol. 2.", " (Disc 1)", &kUsb, "Vol. 2 (Disc 1)"},
      {"Vol.2", " (Disc 1)", &kDataCd, "Vol.2 (Disc 1)"},
      {Repeat("a", 100) + ".mp3", " (Disc 1)", &kDataCd, Repeat("a", 55) + " (Disc 1)"},
      {Repeat("a", 100), "", &kFolder, Repeat("a", 100)},
  };
  for (const FolderCase& c : cases)
    EXPECT_EQ(DeviceSafeFolderName(c.name, c.suffix, *c.profile), c.expected) << c.name;
}

// Every target's folder is seen and named on one line: control characters and a leading dot
// become "_".
TEST(DeviceNamesTest, FolderNamesAreVisibleAndOnOneLineForEveryTarget) {
  struct FolderCase {
    std::string name, expected;
  };
  const FolderCase cases[] = {
      {"Road\nTrip", "Road_Trip"}, {"a\tb\r", "a_b_"}, {"\x7f\xc2\x85x", "__x"}, {".", "_"},
      {".hidden", "_hidden"},      {"", "_"},
  };
  for (const TargetProfile& profile : TargetProfiles())
    for (const FolderCase& c : cases)
      EXPECT_EQ(DeviceSafeFolderName(c.name, "", profile), c.expected) << profile.caption;
}

// The rules judge the final name: a number or a cut that makes a device name is seen to, and
// a name the rules made stays as it is when they are applied again.
TEST(DeviceNamesTest, FolderNamesAreFinalAfterTheirNumberAndCut) {
  struct FolderCase {
    std::string name, suffix;
    const TargetProfile* profile;
    std::string expected;
  };
  const std::string blanks(70, ' ');
  const FolderCase cases[] = {
      // A second "COM" compilation on a stick.
      {"COM", "1", &kUsb, "COM_1"},
      {"lpt", "9", &kCar, "lpt_9"},
      {"COM", "10", &kUsb, "COM10"},
      {"CON" + blanks + "x", "", &kCar, "CON_"},
      {"LPT1" + blanks + "x", "", &kCar, "LPT1_"},
      {"AUX" + blanks + "x", " (Disc 2)", &kCar, "AUX (Disc 2)"},
      // Discs have no device names.
      {"COM", "1", &kDataCd, "COM1"},
  };
  for (const FolderCase& c : cases) {
    const std::string once = DeviceSafeFolderName(c.name, c.suffix, *c.profile);
    EXPECT_EQ(once, c.expected) << c.name;
    EXPECT_EQ(DeviceSafeFolderName(once, "", *c.profile), once) << c.name;
  }
  for (const std::string& name : {"CON" + blanks + "x.mp3", std::string("nul . .mp3"), "LPT1" + blanks})
    for (const TargetProfile* profile : {&kUsb, &kCar, &kDataCd}) {
      const std::string once = DeviceSafeName("", name, *profile);
      EXPECT_EQ(DeviceSafeName("", once, *profile), once) << name << " on " << profile->caption;
    }
}

TEST(DeviceNamesTest, NamesInAFolderAreMadeUnique) {
  struct FolderCase {
    const TargetProfile* profile;
    std::vector<DeviceNameParts> entries;
    std::vector<std::string> expected;
  };
  const std::string longA = Repeat("a", 300);
  const FolderCase cases[] = {
      {&kUsb, {{"", "a.mp3"}, {"", "A.MP3"}, {"", "a.Mp3"}},
       {"a.mp3", "A (2).MP3", "a (3).Mp3"}},
      // FAT compares beyond ASCII without regard to case too.
      {&kCar, {{"", "Björk.mp3"}, {"", "BJÖRK.mp3"}}, {"Björk.mp3", "BJÖRK (2).mp3"}},
      // Two names that only the rules make equal.
      {&kUsb, {{"1 ", "a?.mp3"}, {"1 ", "a*.mp3"}, {"1 ", "a_.mp3"}},
       {"1 a_.mp3", "1 a_ (2).mp3", "1 a_ (3).mp3"}},
      // Names cut to the same length: the suffix still fits.
      {&kDataCd, {{"1 ", longA + "x.mp3"}, {"1 ", longA + "y.mp3"}},
       {"1 " + Repeat("a", 58) + ".mp3", "1 " + Repeat("a", 54) + " (2).mp3"}},
      // Windows reads a disc without regard to case too.
      {&kDataCd, {{"", "a.mp3"}, {"", "A.MP3"}, {"", "a.mp3"}}, {"a.mp3", "A (2).MP3", "a (3).mp3"}},
      // A plain folder names its copies as it always did.
      {&kFolder, {{"1 ", "a?.mp3"}, {"2 ", "A.mp3"}}, {"1 a?.mp3", "2 A.mp3"}},
      // A name that is all extension keeps it when made unique.
      {&kCar, {{"1 ", ".mp3"}, {"1 ", ".MP3"}}, {"1 .mp3", "1  (2).MP3"}},
      {&kUsb, {}, {}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.profile->caption);
    EXPECT_EQ(DeviceFolderNames(c.entries, *c.profile), c.expected);
  }
}

}  // namespace
