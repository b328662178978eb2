#pragma once

#include <string>
#include <utility>

// The playlist's name: the path of the playlist file it was last saved as or opened from, or a
// name the person typed. Which of the two it is decides how it is shown: a file's path by its
// file name without folder and extension, a typed name whole, as typed.
class PlaylistName {
 public:
  PlaylistName() = default;  // untitled
  static PlaylistName OfFile(std::string path);
  static PlaylistName Typed(std::string text);

  // The path, or the typed text; empty when untitled.
  const std::string& text() const { return text_; }
  bool typed() const { return typed_; }
  bool empty() const { return text_.empty(); }

  // What the caption shows and the compilation is named: a typed name whole, a file's name
  // without folder and extension, "Untitled" for an untitled playlist.
  std::string shown() const;
  // The text the Edit Playlist Name box starts with: shown(), empty when untitled.
  std::string editable() const;
  // The file name the save dialog proposes: a file's path as it is; a typed name as a file name,
  // with the playlist file's extension and "/" replaced.
  std::string proposedFileName() const;

  friend bool operator==(const PlaylistName&, const PlaylistName&) = default;

 private:
  PlaylistName(std::string text, bool typed) : text_(std::move(text)), typed_(typed) {}

  std::string text_;
  bool typed_ = false;
};

// text with every "/" as "_": a name that becomes one file or folder name cannot hold the
// separator.
std::string WithoutSeparators(std::string text);
