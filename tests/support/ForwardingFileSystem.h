/*
 * Passes every file-system operation unchanged to another FileSystem held by reference. Subclasses
 * override only the operations they change or watch, and call inner() to reach the wrapped system
 * for the real work. Results, null returns and failures of the wrapped system come back as they
 * are, so a wrapper that overrides nothing behaves exactly like the system it wraps.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// Another file system passed through whole: a base for test file systems that change or watch a
// few of its operations and leave the rest alone.
class ForwardingFileSystem : public platform::FileSystem {
 public:
  // The wrapped system is not owned: it must outlive this object and every file handle opened
  // through it.
  explicit ForwardingFileSystem(platform::FileSystem& inner) : inner_(inner) {}

  std::unique_ptr<platform::ReadFile> openRead(const std::string& path) override {
    return inner_.openRead(path);
  }
  std::unique_ptr<platform::ReadFile> openReadFromDisk(const std::string& path) override {
    return inner_.openReadFromDisk(path);
  }
  std::unique_ptr<platform::WriteFile> createFile(const std::string& path) override {
    return inner_.createFile(path);
  }
  std::unique_ptr<platform::WriteFile> createNewFile(const std::string& path) override {
    return inner_.createNewFile(path);
  }
  bool fileExists(const std::string& path) override { return inner_.fileExists(path); }
  bool directoryExists(const std::string& path) override { return inner_.directoryExists(path); }
  std::int64_t fileSize(const std::string& path) override { return inner_.fileSize(path); }
  // Forwarded like the rest, so a subclass that changes writes but not stamps still reports the
  // inner system's stamps.
  std::optional<platform::FileStamp> fileStamp(const std::string& path) override {
    return inner_.fileStamp(path);
  }
  bool rename(const std::string& from, const std::string& to) override {
    return inner_.rename(from, to);
  }
  bool remove(const std::string& path) override { return inner_.remove(path); }
  bool createDirectory(const std::string& path) override { return inner_.createDirectory(path); }
  bool copyFile(const std::string& from, const std::string& to) override {
    return inner_.copyFile(from, to);
  }
  // The caller's buffer and both open files go straight to the inner system, so any wrapping of
  // those files by a subclass stays in effect during the copy.
  bool copyFileContent(platform::ReadFile& from, platform::WriteFile& to,
                       std::vector<char>& buffer) override {
    return inner_.copyFileContent(from, to, buffer);
  }
  bool flushFile(const std::string& path) override { return inner_.flushFile(path); }
  bool flushFolder(const std::string& path) override { return inner_.flushFolder(path); }
  bool copyPermissions(const std::string& from, const std::string& to) override {
    return inner_.copyPermissions(from, to);
  }
  bool copyTimes(const std::string& from, const std::string& to) override {
    return inner_.copyTimes(from, to);
  }
  std::int64_t freeSpace(const std::string& path) override { return inner_.freeSpace(path); }
  bool listDirectory(const std::string& path, std::vector<platform::DirEntry>& entries) override {
    return inner_.listDirectory(path, entries);
  }
  std::optional<platform::FolderIdentity> folderIdentity(const std::string& path) override {
    return inner_.folderIdentity(path);
  }
  bool directoryAccessRefused(const std::string& path) override {
    return inner_.directoryAccessRefused(path);
  }
  // Link targets come from the inner system; overriding other path operations does not change what
  // this returns.
  std::string linkTarget(const std::string& path) override { return inner_.linkTarget(path); }

 protected:
  // Protected so that only subclasses can bypass their own overrides and reach the wrapped system.
  platform::FileSystem& inner() { return inner_; }

 private:
  platform::FileSystem& inner_;
};
