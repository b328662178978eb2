// Writes what is made from songloom-cli's own usage at build time: its manual page
// (`man VERSION DATE OUT`) or its bash completion (`bash-completion OUT`).
#include <fstream>
#include <iostream>
#include <string>

#include "cli/BashCompletion.h"
#include "cli/ManPage.h"

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  std::string text;
  if (kind == "man" && argc == 5)
    text = CliManPage(argv[2], argv[3]);
  else if (kind == "bash-completion" && argc == 3)
    text = BashCompletionScript();
  else {
    std::cerr << "usage: songloom-cli-docs man VERSION DATE OUT | bash-completion OUT\n";
    return 2;
  }
  std::ofstream out(argv[argc - 1], std::ios::binary);
  out << text;
  return out.flush() ? 0 : 1;
}
