#pragma once

#include <memory>
#include <string>

#include "Bitmap.h"
#include "Color.h"

class TDialog;
class QWidget;

// Check states of a radio button.
inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

// A control of a dialog, bound by id to the template's control when the
// dialog runs. Its state lives in the object while the dialog is not on
// screen, and in the on-screen control while it is. The dialog owns it.
class TControl {
 public:
  TControl(TDialog* parent, int id);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int GetId() const { return Id; }

  // Binding to the on-screen control; done by the dialog services.
  virtual void Bind(QWidget* widget);

 protected:
  QWidget* Widget = nullptr;

 private:
  TDialog* Parent;
  int Id;
};

// An automatic radio button: checking one unchecks the others of its group.
class TRadioButton : public TControl {
 public:
  TRadioButton(TDialog* parent, int id);

  void SetCheck(int check);
  int GetCheck() const;
  void Bind(QWidget* widget) override;

 private:
  int Check = BF_UNCHECKED;
};

// A one-line edit that takes at most textLimit - 1 characters.
class TEdit : public TControl {
 public:
  TEdit(TDialog* parent, int id, unsigned textLimit);

  unsigned GetTextLimit() const { return TextLimit; }
  void SetText(const char* text);
  std::string GetText() const;
  void Bind(QWidget* widget) override;

 private:
  unsigned TextLimit;
  std::string Text;
};

// A push button that shows a glyph bitmap beside its template text; pixels
// of the face colour take the system's button-face colour.
class TGlyphButton : public TControl {
 public:
  TGlyphButton(TDialog* parent, int id, int glyphResourceId, TColor faceColor = TColor::LtGray);

  const TBitmap& GetGlyph() const { return *Glyph; }
  TColor GetFaceColor() const { return FaceColor; }
  void Bind(QWidget* widget) override;

 private:
  std::unique_ptr<TBitmap> Glyph;
  TColor FaceColor;
};
