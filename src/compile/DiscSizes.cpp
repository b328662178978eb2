/*
 * Lists the disc sizes a person can choose, with their captions, command names and capacities, and
 * matches them to a compilation's target. EffectiveProfile is the path the options take: it keeps
 * the chosen size if it suits the target, else takes the target's default, and writes that size's
 * caption and capacity into a copy of the target's profile.
 */
#include "compile/DiscSizes.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::int64_t kSectorBytes = 2'048;
constexpr std::int64_t kMsPerMinute = 60'000;

struct DiscSizeRow {
  DiscSize size;
  std::string_view commandName;
  std::string_view caption;
  std::string_view menuCaption;
  // Counted in 2,048-byte sectors: 360,000 sectors make 737,280,000 bytes.
  std::int64_t sectors;
  std::int64_t minutes;  // an audio CD's playing time; 0 for a DVD
};

constexpr std::array<DiscSizeRow, 3> kSizes = {{
    {DiscSize::Cd80, "cd80", "80 min", "80-minute CD-R", 360'000, 80},
    {DiscSize::Cd74, "cd74", "74 min", "74-minute CD-R", 333'000, 74},
    {DiscSize::Dvd, "dvd", "4.7 GB", "DVD±R (4.7 GB)", 2'295'104, 0},
}};

const DiscSizeRow& RowOf(DiscSize size) {
  for (const DiscSizeRow& row : kSizes)
    if (row.size == size) return row;
  // A size missing from the table falls back to the first row, the 80-minute CD.
  return kSizes.front();
}

bool IsCdTarget(CompilationTarget target) {
  return target == CompilationTarget::AudioCd || target == CompilationTarget::DataCd;
}

}  // namespace

DiscSize DefaultDiscSize(CompilationTarget target) {
  return IsCdTarget(target) ? DiscSize::Cd80 : DiscSize::Dvd;
}

bool DiscSizeSuits(DiscSize size, CompilationTarget target) {
  // A CD target takes either CD size, the DVD target only the DVD size, and any other target none.
  if (IsCdTarget(target)) return size != DiscSize::Dvd;
  return target == CompilationTarget::Dvd && size == DiscSize::Dvd;
}

DiscSize EffectiveDiscSize(const CompilationOptions& options) {
  // A size that does not suit the target, such as a DVD on a CD target, is ignored in favour of
  // the target's default.
  if (options.disc && DiscSizeSuits(*options.disc, options.target)) return *options.disc;
  return DefaultDiscSize(options.target);
}

TargetProfile EffectiveProfile(const CompilationOptions& options) {
  TargetProfile profile = ProfileOf(options.target);
  // A target that is not a disc keeps its profile untouched, with no disc caption.
  if (!profile.disc) return profile;
  const DiscSizeRow& row = RowOf(EffectiveDiscSize(options));
  profile.discCaption = row.caption;
  // An audio CD counts time, a data disc bytes; each keeps only the measure it had.
  if (profile.discMs > 0) profile.discMs = row.minutes * kMsPerMinute;
  // A 4.7 GB DVD becomes 2,295,104 × 2,048 = 4,700,372,992 bytes.
  if (profile.discBytes > 0) profile.discBytes = row.sectors * kSectorBytes;
  return profile;
}

std::string_view DiscSizeCaption(DiscSize size) { return RowOf(size).caption; }

std::string_view DiscSizeMenuCaption(DiscSize size) { return RowOf(size).menuCaption; }

std::string_view DiscSizeCommandName(DiscSize size) { return RowOf(size).commandName; }

std::optional<DiscSize> FindDiscSizeByCommandName(std::string_view name) {
  // Names must match exactly; anything else gives nullopt.
  for (const DiscSizeRow& row : kSizes)
    if (row.commandName == name) return row.size;
  return std::nullopt;
}

std::string DiscSizeCommandNames() {
  std::string names;
  for (const DiscSizeRow& row : kSizes)
    names += (names.empty() ? "" : ", ") + std::string(row.commandName);
  return names;
}
