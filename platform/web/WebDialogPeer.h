#pragma once

// Private to the browser side: dialogs and message boxes on the page.

class TDialog;
class TWindow;

// Runs dialog as a modal <dialog> element built from its template, its
// control objects bound to the elements while it runs; 1 after OK, 2 after
// Cancel, Esc or the close box.
int RunWebDialog(TDialog& dialog);
