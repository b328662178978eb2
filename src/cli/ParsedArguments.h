#pragma once

#include <optional>
#include <string>
#include <utility>

// Why a command's arguments do not fit: the problem a person is told before the command's usage
// ("unknown option --bogus"); empty when the usage says enough (a file too many or too few).
struct Misfit {
  std::string problem;
};

// A command's arguments as parsed, or the misfit that stopped the parse.
template <typename Arguments>
class Parsed {
 public:
  // Made from either, so that a parser returns its arguments or a Misfit as they come.
  Parsed(Arguments arguments) : arguments_(std::move(arguments)) {}
  Parsed(Misfit misfit) : misfit_(std::move(misfit)) {}

  explicit operator bool() const { return arguments_.has_value(); }
  const Arguments& operator*() const { return *arguments_; }
  const Arguments* operator->() const { return &*arguments_; }
  const std::string& problem() const { return misfit_.problem; }

 private:
  std::optional<Arguments> arguments_;
  Misfit misfit_;
};

// The misfit of an argument that looks like an option but names none of the command's.
inline Misfit UnknownOption(const std::string& arg) { return Misfit{"unknown option " + arg}; }

// Whether an argument is written as an option ("--target"); "--" alone ends the options where a
// command takes it.
inline bool LooksLikeOption(const std::string& arg) { return arg.starts_with("--") && arg != "--"; }
