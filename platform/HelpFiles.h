#pragma once

// The program's help files and the resource pages that hold them, for the
// help viewers of every front end.

// The page under resources/ of a help file named as the program names it
// ("STOIKON.HLP", in any case: "help/stoikon.html"); nullptr for a file
// the program has not.
const char* HelpPageOf(const char* file);
