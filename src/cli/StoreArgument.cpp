/*
 * Opens the catalog at the absolute form of the --store path, or a default-constructed one without
 * it, and reports a non-empty status to err.
 */
#include "cli/StoreArgument.h"

#include "platform/AbsolutePath.h"

std::unique_ptr<LibraryCatalog> OpenStoreArgument(const std::optional<std::string>& store,
                                                  std::ostream& err) {
  auto catalog = store ? std::make_unique<LibraryCatalog>(platform::AbsolutePath(*store))
                       : std::make_unique<LibraryCatalog>();
  if (!catalog->status().empty()) err << "songloom-cli: " << catalog->status() << "\n";
  return catalog;
}
