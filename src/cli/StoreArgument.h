#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "library/LibraryCatalog.h"

// The library of `--store PATH` (made when absent); without one, a library that lasts this run.
// The store's status line, when it has one, goes to err.
std::unique_ptr<LibraryCatalog> OpenStoreArgument(const std::optional<std::string>& store,
                                                  std::ostream& err);
