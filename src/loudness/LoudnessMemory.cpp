/*
 * Decides which measure results may be stored: a completed measure, or a file that cannot be
 * decoded.
 */
#include "loudness/LoudnessMemory.h"

bool WorthKeeping(const Loudness& result) {
  return result.measured || result.error == kCannotBeDecoded;
}
