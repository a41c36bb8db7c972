#pragma once

// Private to the browser side: the page as the peers see it. Each call
// passes on to the page's script (web/*.js, the object Stoikon.page), which
// builds and updates the real browser parts; structures go as JSON. The
// calls that wait (an event, a dialog's answer, a message box) suspend the
// program through Asyncify until the page answers.

#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace WebPage {

// Waits until the page is ready for the program: its face loaded, its
// parts set up.
void WaitUntilReady();
// The language the program speaks, as HTML writes it ("pt-BR"), and the
// translations of its catalogue by their English texts, for the page's
// own texts (web/texts.js).
void UseLanguage(const std::string& language, const std::string& json);
// Hands the page one of the program's resource files (resources/PATH).
void AddResource(const std::string& path, std::string_view bytes);

// What the page sends the program, the next of it waiting in the page's one
// input queue (web/queue.js).
struct TEvent {
  enum TKind { None, Command, Gadget, Key, Click, Press, ViewChanged };
  TKind Kind = None;
  int Args[4] = {};
};
TEvent NextEvent();

void ShowFrame(bool shown, const std::string& title);
void SetIcon(const std::string& resourcePath);
void SetMenu(const std::string& json);
void SetAccelerators(const std::string& json);
void SetControlBar(const std::string& json);
void ShowWindow(int window, bool shown);
void SetWindowTitle(int window, const std::string& title);
void SetPicture(int window, const std::string& json);
void SetItems(int window, const std::string& json);
void Focus(int window);
void Announce(const std::string& text);
void SetScreen(const std::string& json);
// The program's page has ended with its exit code.
void Ended(int exitCode);

// A template dialog: open, its controls read and set by template id, the
// id of the button the user pressed (OK, Cancel; Cancel for Esc and the
// close box), closed when the dialog object ends it, then taken away.
void OpenDialog(const std::string& json);
void SetDialogCheck(int control, int check);
int DialogCheck(int control);
void SetDialogText(int control, const std::string& text);
std::string DialogText(int control);
void LimitDialogText(int control, int maxLength);
// The dialog units that the control (by its index in the template) needs to
// show text on one line; the dialog and its controls at the places of a
// layout for their texts ({"box": [...], "controls": [[...], ...]}).
int DialogTextUnits(int control, const std::string& text);
void PlaceDialog(const std::string& json);
void SetDialogGlyph(int control, const std::string& json);
int DialogAnswer();
void EndDialog(int result);
void RemoveDialog();

// A modal message box with one OK button; returns once it is answered.
void MessageBox(const std::string& text, const std::string& caption, unsigned type);
void Beep();
void UseThreeDLook();
// Opens a help page of the site in a browser tab of its own, or closes it.
void ShowHelp(const std::string& page, bool shown);

// Text width in CSS pixels in a canvas font ("14px \"Liberation Sans\"").
double TextWidth(const std::string& font, const std::string& text);
TSize ClientSize();
TSize ViewportSize();
double DevicePixelRatio();

// The view choices kept in the browser's storage; false when none are.
bool LoadView(int& zoomPercent, bool& fitToWindow, bool& highContrast);
void SaveView(int zoomPercent, bool fitToWindow, bool highContrast);
void CopyPicture(const std::string& json);
void PrintPicture(const std::string& json);

void Sleep(int milliseconds);

}  // namespace WebPage
