#pragma once

#include <string>
#include <string_view>

// The genre a "TCON" text stands for. Version 2.3 refers to the genre table by "(n)" (several
// may follow each other), "(RX)" for Remix and "(CR)" for Cover, followed by an optional text
// that refines them ("((" starts a text that begins with "("); version 2.4 has a list of values
// separated by zero characters, each a number, "RX", "CR" or a text.
//
// Shown: the refining text where there is one, else the names of the references joined with "/";
// a number beyond the table, or anything else, is shown as it stands. "(17)Rock" gives "Rock",
// "(13)" and "13" give "Pop", "(17)(6)" gives "Rock/Grunge".
std::string GenreDisplayText(std::string_view text);

// A version 2.4 list of values as one version 2.3 text: references only become "(n)(m)", any
// text makes the whole the names joined with "/".
std::string Genre24As23(std::string_view values);
