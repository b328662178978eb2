#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compile/CompilationTargets.h"

// File names fit for the medium a compilation goes to, by the target's name rule.

// The length of UTF-8 text in UTF-16 units, as FAT and Joliet count names: a character beyond
// U+FFFF takes two. A byte that is not valid UTF-8 counts as one.
std::size_t Utf16Length(std::string_view text);

// One name in a folder: the position prefix ("01 "), which the rules never change, and the
// name after it (the source's file name).
struct DeviceNameParts {
  std::string prefix;
  std::string name;
};

// prefix + name fit for the profile's rule, not yet unique in its folder. The rules change only
// the part after the prefix, and look at the final name, after every cut and number, so that
// applying them again changes nothing:
// - Joliet and FAT: bytes that are not UTF-8 become "_"; trailing dots and blanks go; a name
//   longer than the profile's length (prefix included, in UTF-16 units) loses characters from
//   the end of the part before its extension, which stays, and never half a character.
// - Joliet also: * / : ; ? \ and control characters become "_", and so does every character
//   beyond U+FFFF (Joliet names are UCS-2).
// - FAT also: < > : " / \ ? * | and control characters become "_"; a name that is a reserved
//   device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, any case, any extension) gets a "_" after
//   that part.
// - As today: unchanged but for control characters, which become "_" (a line break would split
//   the line of the playlist inside that names the file).
std::string DeviceSafeName(std::string_view prefix, std::string_view name,
                           const TargetProfile& profile);

// A folder's name fit for the profile's rule, as DeviceSafeName makes a file's, without an
// extension: name + suffix, where suffix (" (Disc 2)") is kept whole and name is cut to fit.
// For every rule, As today included, control characters and a leading "." become "_" (an empty
// name is "_"): the folder is neither hidden nor named over two lines.
std::string DeviceSafeFolderName(std::string_view name, std::string_view suffix,
                                 const TargetProfile& profile);

// The names of one folder's files, in order, each made safe and unique in the folder: a name
// already taken without regard to case (as Windows reads a stick or a disc) gets " (2)", " (3)", ...
// before its extension, within the length limit. As today: prefix + name as DeviceSafeName
// makes it.
std::vector<std::string> DeviceFolderNames(std::span<const DeviceNameParts> entries,
                                           const TargetProfile& profile);
