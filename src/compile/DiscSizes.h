#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compile/CompilationOptions.h"
#include "compile/CompilationTargets.h"

// The disc size a target assumes unless told: an 80-minute CD-R for the CD targets, a DVD±R for
// the DVD target (and for the targets without discs, where it means nothing).
DiscSize DefaultDiscSize(CompilationTarget target);

// Whether a target can be given the size: the CD targets take the CD sizes, the DVD target the
// DVD; the targets without discs take none.
bool DiscSizeSuits(DiscSize size, CompilationTarget target);

// The size the options' plan assumes: the one chosen when it suits the target, else the
// target's default.
DiscSize EffectiveDiscSize(const CompilationOptions& options);

// The target's profile with the disc size of the options applied: its bytes, playing time and
// caption.
TargetProfile EffectiveProfile(const CompilationOptions& options);

// As a person reads it beside the disc's name: "80 min", "74 min", "4.7 GB".
std::string_view DiscSizeCaption(DiscSize size);

// As a menu offers it: "80-minute CD-R", "74-minute CD-R", "DVD±R (4.7 GB)".
std::string_view DiscSizeMenuCaption(DiscSize size);

// As the command line takes it: "cd80", "cd74", "dvd".
std::string_view DiscSizeCommandName(DiscSize size);

// The size of a command-line name; nullopt for an unknown one.
std::optional<DiscSize> FindDiscSizeByCommandName(std::string_view name);

// The command-line names: "cd80, cd74, dvd".
std::string DiscSizeCommandNames();
