#pragma once

// The on-screen side of the model objects, one interface per role; a role
// that extends another extends its interface. The installed services make
// the peers (Services.h). A model object without a peer keeps working: its
// state is all in the model, and the peer only shows it.

#include <memory>
#include <string>

#include "Color.h"
#include "DC.h"
#include "Geometry.h"

class TBitmap;

class TWindowPeer {
 public:
  virtual ~TWindowPeer() = default;

  // The window asked for a repaint (TWindow::IsInvalid, IsErasePending): at
  // its next paint the peer erases when an erase is pending and runs
  // TWindow::PaintInvalid.
  virtual void Invalidate() = 0;
  virtual void Show(int cmdShow) = 0;
  virtual TRect ClientRect() const = 0;
  // The window's picture grew, or the view it is shown through changed:
  // the peer shows it anew.
  virtual void PictureChanged() = 0;
  // Gives the window the keyboard focus, now or, for a hidden one, when it
  // is next shown.
  virtual void TakeFocus() = 0;
  // A screen reader speaks text (TWindow::Announce) where the peer shows it.
  virtual void Announce(const std::string& text) = 0;
  // The window's title changed: the name a reader gives it follows.
  virtual void TitleChanged() = 0;
};

// A frame: the model changed and the screen follows.
class TFramePeer : public TWindowPeer {
 public:
  virtual void SyncMenu() = 0;
  virtual void SyncClient() = 0;
  virtual void SyncIcon() = 0;
  virtual void SyncDecorations() = 0;
  // The frame has closed: its window goes.
  virtual void Close() = 0;
};

class TControlBarPeer : public TWindowPeer {
 public:
  // The gadgets' enabled states changed.
  virtual void SyncGadgets() = 0;
};

// The on-screen control of a dialog's radio button while the dialog runs.
class TRadioButtonPeer {
 public:
  virtual ~TRadioButtonPeer() = default;
  virtual void SetCheck(int check) = 0;
  virtual int GetCheck() const = 0;
};

class TEditPeer {
 public:
  virtual ~TEditPeer() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

// A dialog on screen, built from its template. Control objects bind to the
// template's controls by id; a bind returns nullptr when the template has no
// such control.
class TDialogPeer {
 public:
  virtual ~TDialogPeer() = default;
  virtual std::unique_ptr<TRadioButtonPeer> BindRadioButton(int id) = 0;
  // The edit takes at most textLimit - 1 characters.
  virtual std::unique_ptr<TEditPeer> BindEdit(int id, unsigned textLimit) = 0;
  // Pixels of faceColor in glyph take the button's own face colour.
  virtual void BindGlyphButton(int id, const TBitmap& glyph, TColor faceColor) = 0;
  // Ends the modal run with result.
  virtual void End(int result) = 0;
};

// The application's message loop.
class TMessageLoopPeer {
 public:
  virtual ~TMessageLoopPeer() = default;
  // Handles messages until Quit; returns its exit code.
  virtual int Run() = 0;
  virtual void Quit(int exitCode) = 0;
};
