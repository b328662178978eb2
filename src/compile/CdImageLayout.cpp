/*
 * Turns a sector count into the "mm:ss:ff" text of CD sheets, 75 frames a second: 4,575 sectors is
 * "01:01:00".
 */
#include "compile/CdImageLayout.h"

#include <cstdio>

#include "compile/AudioCdLayout.h"

std::string SectorsMsf(std::int64_t sectors) {
  const long long frames = sectors % kCdSectorsPerSecond;
  const long long seconds = sectors / kCdSectorsPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 60, seconds % 60, frames);
  return text;
}
