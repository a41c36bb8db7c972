#pragma once

#include <memory>
#include <string>

#include "Bitmap.h"
#include "Color.h"
#include "Dialog.h"

class TDialogPeer;
class TRadioButtonPeer;
class TEditPeer;

// Check states of a radio button.
inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

// A control of a dialog, bound by id to the template's control while the
// dialog runs on screen. Its state lives in the object while the dialog is
// not on screen, and in the on-screen control while it is. The dialog owns it.
class TControl {
 public:
  TControl(TDialog* parent, int id);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int GetId() const { return Id; }

  // Binds to the dialog's control on screen; nullptr takes the state back
  // into the object. Done by the dialog.
  virtual void Attach(TDialogPeer* dialog) = 0;

  // The bytes this control takes in the dialog's transfer buffer, and the
  // copy between its field there and the control.
  virtual unsigned TransferSize() const { return 0; }
  virtual void Transfer(char* /*field*/, TDialog::TTransferDirection /*direction*/) {}

 private:
  TDialog* Parent;
  int Id;
};

// An automatic radio button: checking one unchecks the others of its group.
class TRadioButton : public TControl {
 public:
  TRadioButton(TDialog* parent, int id);
  ~TRadioButton() override;

  void SetCheck(int check);
  int GetCheck() const;
  void Attach(TDialogPeer* dialog) override;

 private:
  int Check = BF_UNCHECKED;
  std::unique_ptr<TRadioButtonPeer> Peer;
};

// A one-line edit that takes at most textLimit - 1 characters; its field in
// the transfer buffer is textLimit bytes.
class TEdit : public TControl {
 public:
  TEdit(TDialog* parent, int id, unsigned textLimit);
  ~TEdit() override;

  unsigned GetTextLimit() const { return TextLimit; }
  void SetText(const char* text);
  std::string GetText() const;
  void Attach(TDialogPeer* dialog) override;
  unsigned TransferSize() const override { return TextLimit; }
  void Transfer(char* field, TDialog::TTransferDirection direction) override;

 private:
  unsigned TextLimit;
  std::string Text;
  std::unique_ptr<TEditPeer> Peer;
};

// A push button that shows a glyph bitmap beside its template text; pixels
// of the face colour take the system's button-face colour.
class TGlyphButton : public TControl {
 public:
  TGlyphButton(TDialog* parent, int id, int glyphResourceId, TColor faceColor = TColor::LtGray);

  const TBitmap& GetGlyph() const { return *Glyph; }
  TColor GetFaceColor() const { return FaceColor; }
  void Attach(TDialogPeer* dialog) override;

 private:
  std::unique_ptr<TBitmap> Glyph;
  TColor FaceColor;
};
