#pragma once

#include <string>
#include <string_view>

// The manual page of songloom-cli in man(7) format, made from the commands' own help so that the
// two never differ: every command with its usage, what it does and its options, then the files
// it reads and its exit status.
std::string CliManPage(std::string_view version, std::string_view date);

// text made safe as running text of a manual page: backslashes and hyphens escaped, and a line
// that would start with a control character ('.', '\'') guarded.
std::string RoffText(std::string_view text);
