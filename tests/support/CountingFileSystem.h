#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/ForwardingFileSystem.h"

// Another file system that counts every file opened for reading or asked for its size: what
// reading a track costs. Walking folders and taking stamps are not counted.
class CountingFileSystem : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;
  int looks = 0;
  std::unique_ptr<platform::ReadFile> openRead(const std::string& path) override {
    ++looks;
    return ForwardingFileSystem::openRead(path);
  }
  std::int64_t fileSize(const std::string& path) override {
    ++looks;
    return ForwardingFileSystem::fileSize(path);
  }
};
