/*
 * Opens feed-mode libmpg123 handles, initialising the library once, and closes them through the
 * deleter.
 */
#include "loudness/Mpg123Feed.h"

#include <mutex>

void Mpg123Deleter::operator()(mpg123_handle* handle) const {
  mpg123_close(handle);
  mpg123_delete(handle);
}

Mpg123Handle OpenMpg123Feed(long flags) {
  static std::once_flag initialised;
  // call_once runs mpg123_init only once, even when several threads open handles together.
  std::call_once(initialised, [] { mpg123_init(); });
  int error = MPG123_OK;
  Mpg123Handle handle(mpg123_new(nullptr, &error));
  if (!handle) return nullptr;
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | flags, 0.0);
  if (mpg123_open_feed(handle.get()) != MPG123_OK) return nullptr;
  return handle;
}
