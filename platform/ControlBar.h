#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Font.h"
#include "Menu.h"
#include "Window.h"

class TButtonGadget;
class TSeparatorGadget;
class TFrameWindow;
class TControlBarPeer;

// What a peer or a layout does with each kind of gadget.
class TGadgetVisitor {
 public:
  virtual ~TGadgetVisitor() = default;
  virtual void VisitButton(const TButtonGadget& button) = 0;
  virtual void VisitSeparator(const TSeparatorGadget& separator) = 0;
};

// One element of a control bar.
class TGadget {
 public:
  virtual ~TGadget() = default;
  bool GetEnabled() const { return Enabled; }
  void SetEnabled(bool enabled) { Enabled = enabled; }
  // The command the gadget sends, or 0 for one that sends none.
  virtual unsigned GetCommandId() const { return 0; }
  virtual void Accept(TGadgetVisitor& visitor) const = 0;

 private:
  bool Enabled = true;
};

// A picture button that sends a command.
class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive, NonExclusive };
  enum TState { Up, Down, Indeterminate };

  TButtonGadget(int glyphResourceId, unsigned commandId, TType type = Command, bool enabled = false,
                TState state = Up);

  int GetGlyphId() const { return GlyphId; }
  unsigned GetCommandId() const override { return CommandId; }
  TType GetType() const { return Type; }
  void Accept(TGadgetVisitor& visitor) const override { visitor.VisitButton(*this); }

 private:
  int GlyphId;
  unsigned CommandId;
  TType Type;
};

// A gap between buttons.
class TSeparatorGadget : public TGadget {
 public:
  explicit TSeparatorGadget(int size = 6) : Size(size) {}
  int GetSize() const { return Size; }
  void Accept(TGadgetVisitor& visitor) const override { visitor.VisitSeparator(*this); }

 private:
  int Size;
};

// A bar of gadgets along one side of a decorated frame. It owns its gadgets.
class TControlBar : public TWindow {
 public:
  enum TTileDirection { Horizontal, Vertical };

  TControlBar(TWindow* parent, TTileDirection direction = Horizontal, TFont* font = nullptr);
  ~TControlBar() override;

  // Takes ownership; the gadget goes after the last one inserted.
  void Insert(TGadget& gadget);

  const std::vector<std::unique_ptr<TGadget>>& GetGadgets() const { return Gadgets; }
  TTileDirection GetDirection() const { return Direction; }
  const TFont* GetFont() const { return GadgetFont.get(); }

  // The frame whose route the buttons' commands take; set by the frame
  // that the bar decorates.
  void SetFrame(TFrameWindow* frame) { Frame = frame; }
  TFrameWindow* GetFrame() const { return Frame; }

  // Enables each gadget that sends a command as enabled(command) says, and
  // has the peer show the change.
  void EnableButtons(const std::function<bool(unsigned)>& enabled);

  // Sends the command of a button gadget, as a click on it does.
  void ClickButton(const TButtonGadget& button);
  // Clicks the button gadget that sends command, if the bar has one.
  void ClickCommand(unsigned command);
  // The frame's menu item that sends the button's command, which names and
  // describes the button (a reader has no words in its picture); nullptr
  // when there is none.
  const TMenu::TItem* MenuItemOf(const TButtonGadget& button) const;

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  TTileDirection Direction;
  std::unique_ptr<TFont> GadgetFont;
  std::vector<std::unique_ptr<TGadget>> Gadgets;
  TFrameWindow* Frame = nullptr;
  TControlBarPeer* BarPeer = nullptr;  // owned as the window's peer
};
