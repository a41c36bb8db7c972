#pragma once

// The program's help files and the resource pages that hold them, for the
// help viewers of every front end.

// The page under resources/ of a help file named as the program names it
// ("STOIKON.HLP", in any case: "help/stoikon.html"), in the language in use
// where the program has that page ("help/de/stoikon.html"), in English
// otherwise; nullptr for a file the program has not.
const char* HelpPageOf(const char* file);
