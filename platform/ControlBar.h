#pragma once

#include <memory>
#include <vector>

#include "Font.h"
#include "Window.h"

// One element of a control bar.
class TGadget {
 public:
  virtual ~TGadget() = default;
  bool GetEnabled() const { return Enabled; }
  void SetEnabled(bool enabled) { Enabled = enabled; }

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
  unsigned GetCommandId() const { return CommandId; }
  TType GetType() const { return Type; }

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

  // Sends the command of a button gadget, as a click on it does.
  void ClickButton(const TButtonGadget& button);

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  TTileDirection Direction;
  std::unique_ptr<TFont> GadgetFont;
  std::vector<std::unique_ptr<TGadget>> Gadgets;
};
