#pragma once

#include <memory>

#include <mpg123.h>

// A libmpg123 handle that decodes bytes fed from memory; closed and deleted with the pointer.
struct Mpg123Deleter {
  void operator()(mpg123_handle* handle) const;
};
using Mpg123Handle = std::unique_ptr<mpg123_handle, Mpg123Deleter>;

// A handle ready for feeding with these flags (MPG123_QUIET and MPG123_GAPLESS are always
// added); nullptr when the library cannot make one.
Mpg123Handle OpenMpg123Feed(long flags);
