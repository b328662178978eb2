#pragma once

#include <string>

// The longest volume name the primary volume descriptor holds, in characters.
inline constexpr std::size_t kIsoVolumeIdChars = 32;

// The volume name an image gets for a compilation name: the name cut to whole characters within
// 32, characters beyond U+FFFF (which Joliet's UCS-2 cannot hold) as "_", control characters as
// "_", trailing blanks gone; "SONGLOOM" when nothing is left. The mastering library makes the
// primary descriptor's d-characters of it ("ROAD_TRIP") and the Joliet descriptor's first 16
// characters.
std::string IsoVolumeName(const std::string& name);
