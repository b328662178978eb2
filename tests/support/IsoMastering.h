#pragma once

#include <cstdint>
#include <string>

// What other programs make of a folder mastered as a disc image, where they are installed.

// Whether genisoimage can be run.
bool GenisoimageAvailable();

// The bytes of the image `genisoimage -J -r` makes of folder (its default padding included);
// -1 when it could not be run.
std::int64_t GenisoimageBytes(const std::string& folder);

// Whether isoinfo can be run.
bool IsoinfoAvailable();

// What `isoinfo <options> -i image` prints; "" when it could not be run.
std::string IsoinfoOutput(const std::string& image, const std::string& options);
