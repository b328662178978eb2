#pragma once

#include <string>

// The files around the store: its lock, and where a damaged one goes. On the local file system,
// as the store itself (SQLite opens its files by name).

// The lock file beside the store: "library.sqlite.lock".
std::string StoreLockPath(const std::string& storePath);
// True when there is no store file (nothing was stored yet).
bool StoreFileMissing(const std::string& storePath);
// The first free name for a damaged store: "library.sqlite.damaged", then ".damaged.1", ...
std::string DamagedStorePath(const std::string& storePath);
// Moves the store and its journal files ("-wal", "-shm") to the first free damaged name, so
// nothing of them is lost and a new store does not take up the old journal. False when the
// store could not be moved (it is then removed, so that a new one can be made).
bool SetStoreAside(const std::string& storePath);
