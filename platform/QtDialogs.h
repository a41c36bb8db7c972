#pragma once

// Private to the platform: the modal parts of the services on Qt.

class QWidget;
class TDialog;

// Builds the dialog's template, binds its control objects by id, runs
// SetupWindow and the modal loop; 1 after OK, 2 after Cancel, Esc or close.
int RunQtDialog(TDialog& dialog, QWidget* owner);
// A modal message box with one OK button and the icon of type.
int ShowQtMessageBox(QWidget* owner, const char* text, const char* caption, unsigned type);
// The program's help viewer: HELP_CONTENTS opens a help file's contents,
// HELP_QUIT closes that file's viewer.
bool QtWinHelp(QWidget* owner, const char* file, unsigned command);
