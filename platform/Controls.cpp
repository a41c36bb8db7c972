/*
 * Implements dialog controls whose state moves between the object and an on-screen peer. A control
 * joins its dialog's list on construction and leaves it on destruction. Attach carries the state
 * across in both directions, and the getters ask the peer whenever there is one.
 */
#include "Controls.h"

#include <cstring>

#include "Peers.h"

TControl::TControl(TDialog* parent, int id) : Parent(parent), Id(id) {
  if (Parent) Parent->AddControl(this);
}

TControl::~TControl() {
  if (Parent) Parent->RemoveControl(this);
}

TRadioButton::TRadioButton(TDialog* parent, int id) : TControl(parent, id) {}

TRadioButton::~TRadioButton() = default;

void TRadioButton::SetCheck(int check) {
  // Any value other than BF_CHECKED, such as 2, is stored as unchecked.
  Check = check == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED;
  if (Peer) Peer->SetCheck(Check);
}

int TRadioButton::GetCheck() const { return Peer ? Peer->GetCheck() : Check; }

void TRadioButton::Attach(TDialogPeer* dialog) {
  // Must come before Peer is replaced, or the user's choice on screen would be lost.
  if (Peer) Check = Peer->GetCheck();
  Peer = dialog ? dialog->BindRadioButton(GetId()) : nullptr;
  if (Peer) Peer->SetCheck(Check);
}

TEdit::TEdit(TDialog* parent, int id, unsigned textLimit) : TControl(parent, id), TextLimit(textLimit) {}

TEdit::~TEdit() = default;

void TEdit::SetText(const char* text) {
  Text = text;
  if (Peer) Peer->SetText(Text);
}

std::string TEdit::GetText() const { return Peer ? Peer->GetText() : Text; }

void TEdit::Attach(TDialogPeer* dialog) {
  if (Peer) Text = Peer->GetText();
  Peer = dialog ? dialog->BindEdit(GetId(), TextLimit) : nullptr;
  if (Peer) Peer->SetText(Text);
}

void TEdit::Transfer(char* field, TDialog::TTransferDirection direction) {
  if (direction == TDialog::SetData) {
    // The length is bounded so that a field without a NUL is not read past its end.
    SetText(std::string(field, strnlen(field, TextLimit)).c_str());
    return;
  }
  // Leaves room for the NUL: a limit of 15 keeps 14 characters, and the copy writes at most 15
  // bytes.
  std::string text = GetText().substr(0, TextLimit - 1);
  std::memcpy(field, text.c_str(), text.size() + 1);
}

TGlyphButton::TGlyphButton(TDialog* parent, int id, int glyphResourceId, TColor faceColor)
    : TControl(parent, id), Glyph(std::make_unique<TBitmap>(glyphResourceId)), FaceColor(faceColor) {}

void TGlyphButton::Attach(TDialogPeer* dialog) {
  if (dialog) dialog->BindGlyphButton(GetId(), *Glyph, FaceColor);
}
