#pragma once

#include <optional>
#include <string>
#include <string_view>

// Addresses in playlist lines: players write local files as file:// addresses, and streams as
// web addresses.

// The path a file address names, its escapes ("%20") decoded: "file:///music/a%20b.mp3" and
// "file://localhost/music/a%20b.mp3" both give "/music/a b.mp3"; a Windows drive keeps its
// letter ("file:///C:/x.mp3" gives "C:/x.mp3"). Nothing for a line that is no file address.
std::optional<std::string> FileUriPath(std::string_view line);

// True for an address of another scheme than file ("http://", "mms://", ...): no file.
bool IsWebAddress(std::string_view line);

// A line that begins the way a file address does ("file:/", any case).
bool StartsLikeFileUri(std::string_view line);

// The file address of a full path: every byte but letters, digits, "-._~" and "/" escaped.
std::string FileUri(std::string_view path);
