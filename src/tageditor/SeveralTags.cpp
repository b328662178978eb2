/*
 * Merges the tags of several files into one editor view and splits what was typed back into one
 * input per file. SeveralFilesView gathers each file's value of every field, and Shared turns each
 * gathered list into the common value or kDifferentText. InputForFile later puts each file's own
 * value back into any field that still reads kDifferentText. Both field groups go through the same
 * templates by way of member-pointer lists.
 */
#include "tageditor/SeveralTags.h"

#include <algorithm>

#include "tracks/TrackTexts.h"

namespace {

// The value every file has, or kDifferentText.
std::string Shared(const std::vector<std::string>& values) {
  // With no files there is nothing to share, so the field is empty rather than kDifferentText.
  if (values.empty()) return {};
  const bool same = std::all_of(values.begin(), values.end(),
                                [&](const std::string& value) { return value == values.front(); });
  return same ? values.front() : kDifferentText;
}

// The fields of the texts and of the fields below them, each reached in any instance.
template <typename Fields>
using FieldList = std::vector<std::string Fields::*>;

// A field takes part in both merging and splitting only when it is listed here; fields left out
// keep their default value in the view.
const FieldList<TagTexts> kTextFields = {&TagTexts::title, &TagTexts::artist, &TagTexts::album,
                                         &TagTexts::year,  &TagTexts::genre,  &TagTexts::comment};
const FieldList<MoreTagFields> kMoreFields = {
    &MoreTagFields::track,     &MoreTagFields::trackTotal,  &MoreTagFields::disc,
    &MoreTagFields::discTotal, &MoreTagFields::albumArtist, &MoreTagFields::composer};

// Each listed field is gathered across all files and reduced: titles "A" and "A" give "A", while
// "A" and "B" give kDifferentText.
template <typename Fields>
Fields SharedFields(const std::vector<Fields>& each, const FieldList<Fields>& fields) {
  Fields shared;
  for (const auto field : fields) {
    std::vector<std::string> values;
    for (const Fields& one : each) values.push_back(one.*field);
    shared.*field = Shared(values);
  }
  return shared;
}

// Starts from the typed values and replaces each listed field still equal to kDifferentText with
// this file's own value, so untouched fields leave every file as it was.
template <typename Fields>
Fields FieldsFor(const Fields& typed, const Fields& own, const FieldList<Fields>& fields) {
  Fields result = typed;
  for (const auto field : fields) {
    if (typed.*field == kDifferentText) result.*field = own.*field;
  }
  return result;
}

}  // namespace

TagEditorView SeveralFilesView(const std::vector<TagEditSource>& sources) {
  TagEditorView view;
  std::int64_t size = 0;
  double duration = 0.0;
  std::vector<std::string> bitrates;
  std::vector<TagTexts> texts;
  std::vector<MoreTagFields> more;
  for (const TagEditSource& source : sources) {
    size += source.info.size;
    duration += source.info.duration;
    // The rates are compared as text, so "128 kbps" in every file shows once and any mix shows
    // kDifferentText.
    bitrates.push_back(std::to_string(source.info.bitrate) + " kbps");
    texts.push_back(TagTextsOf(source.info));
    more.push_back(source.extras.fields);
  }
  view.edtFile = std::to_string(sources.size()) + " files";
  view.lblSize = "Size:          " + SizeText(size);
  view.lblDuration = "Duration:    " + DurationText(duration);
  view.lblBitrate = "Bitrate:       " + Shared(bitrates);
  view.texts = SharedFields(texts, kTextFields);
  view.more = SharedFields(more, kMoreFields);
  // For no files this is true without calling front(), and the next line's guard keeps front()
  // from running.
  const bool sameCover = std::all_of(sources.begin(), sources.end(), [&](const TagEditSource& s) {
    return s.extras.cover == sources.front().extras.cover;
  });
  if (!sources.empty() && sameCover) view.cover = sources.front().extras.cover;
  view.coverDiffers = !sameCover;
  return view;
}

// The cover change is passed unchanged to every file.
TagEditorInput InputForFile(const TagEditorInput& typed, const TagEditSource& source) {
  return {FieldsFor(typed.texts, TagTextsOf(source.info), kTextFields),
          FieldsFor(typed.more, source.extras.fields, kMoreFields), typed.cover};
}
