#pragma once

// Private to the Qt side: the modal parts of the services.

class QWidget;
class TDialog;
class TQtFonts;

// Builds the dialog's template, binds its control objects by id, runs
// SetupWindow and the modal loop; 1 after OK, 2 after Cancel, Esc or close.
int RunQtDialog(TDialog& dialog, QWidget* owner, TQtFonts& fonts);
// A modal message box with one OK button and the icon of type.
int ShowQtMessageBox(QWidget* owner, const char* text, const char* caption, unsigned type);
