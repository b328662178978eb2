#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "metadata/ID3v2FrameEdits.h"
#include "metadata/ID3v2TagEdits.h"
#include "metadata/TagWriteResult.h"
#include "platform/FileSystem.h"

// Reads the ID3v2 tag at the start of an MP3 file (versions 2.2, 2.3 and 2.4)
// and writes a version 2.3.0 tag in its place. Texts are UTF-8 inside.
//
// Where a tagger put a new tag in front of an old one, the texts come from the first tag, and
// from those after it for texts the first lacks; the audio starts after the last of them.
class TID3v2 {
 public:
  explicit TID3v2(platform::FileSystem& fs = platform::localFileSystem());

  void Clear();
  // True when the 10 header bytes could be read, whether or not they begin a tag.
  bool LoadTag(const std::string& fileName);
  bool LoadTag(platform::ReadFile& file);
  // Rewrites the file with a new 2.3 tag that holds every frame of its old tags, with the texts
  // that a setter changed since they were loaded (see ReplaceID3v2Tag); the old file is
  // replaced in one step, so a failure leaves it untouched.
  bool StoreTag(const std::string& fileName);
  // StoreTag, telling what failed.
  TagWriteResult WriteTag(const std::string& fileName);
  // WriteTag with other edits beside those of the setters, which go over the same slots.
  TagWriteResult WriteTag(const std::string& fileName, ID3v2TagEdits more);
  // The texts the setters changed since they were loaded, by slot of ID3v2FrameIds. A text is
  // compared without its leading and trailing blanks, so setting what was read changes nothing.
  ID3v2FrameEdits Edits() const;

  void SetTitle(std::string_view text);
  void SetArtist(std::string_view text);
  void SetAlbum(std::string_view text);
  void SetYear(std::string_view text);
  void SetGenre(std::string_view text);
  void SetComment(std::string_view text);

  bool exists() const { return exists_; }
  std::uint8_t versionId() const { return versionId_; }
  // The whole (first) tag with its header; 0 when there is none or it runs past the file's end.
  std::int64_t tagSize() const { return tagSize_; }
  // Where the audio starts: after every tag at the start of the file.
  std::int64_t audioStart() const { return audioStart_; }
  const std::string& title() const { return title_; }
  const std::string& artist() const { return artist_; }
  const std::string& album() const { return album_; }
  std::uint8_t track() const { return track_; }
  const std::string& year() const { return year_; }
  const std::string& genre() const { return genre_; }
  const std::string& comment() const { return comment_; }
  const std::string& composer() const { return composer_; }
  const std::string& encodedBy() const { return encodedBy_; }
  const std::string& copyright() const { return copyright_; }
  const std::string& language() const { return language_; }
  const std::string& link() const { return link_; }

 private:
  platform::FileSystem* fs_;
  bool exists_ = false;
  std::uint8_t versionId_ = 0;
  std::int64_t tagSize_ = 0;
  std::int64_t audioStart_ = 0;
  // The six texts with setters as they were loaded, in the order of the setters.
  std::array<std::string, 6> loaded_;
  std::string title_;
  std::string artist_;
  std::string album_;
  std::uint8_t track_ = 0;
  std::string year_;
  std::string genre_;
  std::string comment_;
  std::string composer_;
  std::string encodedBy_;
  std::string copyright_;
  std::string language_;
  std::string link_;
};
