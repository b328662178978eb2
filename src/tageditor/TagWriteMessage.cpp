/*
 * Turns a tag write result into text shown to the person: a one-sentence reason, and a full error
 * message that names the file.
 */
#include "tageditor/TagWriteMessage.h"

std::string TagWriteReason(TagWriteResult result) {
  switch (result) {
    case TagWriteResult::Written:
      return "";
    case TagWriteResult::FileMissing:
      return "The file does not exist.";
    case TagWriteResult::FileUnreadable:
      return "The file cannot be read.";
    case TagWriteResult::EmptyFile:
      return "The file holds no tag and no audio.";
    case TagWriteResult::TagTooLarge:
      return "The tag is too large.";
    case TagWriteResult::FolderNotWritable:
      return "Its folder is not writable.";
    case TagWriteResult::DiskFull:
      return "The disk is full.";
    case TagWriteResult::NotWritten:
      return "The new file could not be written.";
    case TagWriteResult::NotReplaced:
      return "The file could not be replaced.";
  }
  // Reached only for a value outside the cases above, which gets no reason.
  return "";
}

std::string TagWriteErrorText(const std::string& path, TagWriteResult result) {
  // For example, "a.mp3" with DiskFull gives: Cannot write the tag of file "a.mp3". The disk is
  // full. The file is unchanged.
  return "Cannot write the tag of file \"" + path + "\". " + TagWriteReason(result) +
         " The file is unchanged.";
}
