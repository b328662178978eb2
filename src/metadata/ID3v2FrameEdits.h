#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "metadata/ID3v2Frame.h"

// Texts to set in a tag, by the slots of ID3v2FrameIds (UTF-8). A slot without a value is left
// as it is; an empty text removes its frame.
using ID3v2FrameEdits = std::array<std::optional<std::string>, 12>;

// Sets the edited texts in the frames and changes nothing else:
// - a text frame is replaced where the first of its id stood (any later ones of the id go); a
//   new one goes after the handled frames of the slots before it;
// - the comment is the frame the reader shows (the last "COMM" without a description, else the
//   last "COMM"): its language and description stay; the other "COMM" frames are kept; cleared
//   beside other comments, it stays with an empty text, so that none of them shows instead;
// - a year written as a date ("2020-05-01", "2020-05-01T20:15") also sets "TDAT" and "TIME",
//   which version 2.3 keeps apart; a year alone leaves them.
// A text goes out as Latin-1 when every character fits, else as UTF-16 with a byte-order mark.
void ApplyFrameEdits(ID3v2FrameList& frames, const ID3v2FrameEdits& edits);

// A user text ("TXXX") to set by its description; an empty value removes it.
struct UserTextEdit {
  std::string description;
  std::string value;
};
using UserTextEdits = std::vector<UserTextEdit>;

// Sets each user text: the frames of its description (compared ignoring ASCII case, as players
// read them) go, and one new frame takes the place of the first of them, or goes last.
void ApplyUserTextEdits(ID3v2FrameList& frames, const UserTextEdits& edits);

// A text of a frame outside the slots ("TPOS", "TPE2") to set by its id; an empty text removes it.
struct FrameTextEdit {
  std::string id;
  std::string text;
};
using FrameTextEdits = std::vector<FrameTextEdit>;

// Sets each text as a text of the slots is set; a new frame goes after the frames of the slots.
void ApplyFrameTextEdits(ID3v2FrameList& frames, const FrameTextEdits& edits);

// The index of the "COMM" frame the reader shows, or -1.
int ShownCommentIndex(const ID3v2FrameList& frames);
