#pragma once

#include <initializer_list>
#include <vector>

// Well-known command and result identifiers.
inline constexpr unsigned IDOK = 1;
inline constexpr unsigned IDCANCEL = 2;
inline constexpr unsigned CM_EXIT = 24340;

// Asks whether one command is available; the enabler of the window that
// handles the command answers with Enable.
class TCommandEnabler {
 public:
  explicit TCommandEnabler(unsigned id) : CommandId(id) {}

  unsigned GetId() const { return CommandId; }
  void Enable(bool enable = true) {
    IsEnabled = enable;
    WasAnswered = true;
  }
  bool Enabled() const { return IsEnabled; }
  bool Answered() const { return WasAnswered; }

 private:
  unsigned CommandId;
  bool IsEnabled = false;
  bool WasAnswered = false;
};

// Something that commands are offered to: windows and the application.
class TCommandTarget {
 public:
  virtual ~TCommandTarget() = default;

  // Runs this target's handler of id; false when it has none.
  virtual bool EvCommand(unsigned id);
  // Whether this target has a handler for id.
  virtual bool HasCommand(unsigned id) const;
  // Lets this target's enabler of ce's command answer; false when it has none.
  virtual bool EvCommandEnable(TCommandEnabler& ce);
};

// A class's table of command handlers and enablers, kept in the order given.
// Each class looks in its own table and then passes on to the table it chains to.
template <class T>
class TResponseTable {
 public:
  struct Command {
    unsigned Id;
    void (T::*Handler)();
  };
  struct Enabler {
    unsigned Id;
    void (T::*Handler)(TCommandEnabler&);
  };

  TResponseTable(std::initializer_list<Command> commands, std::initializer_list<Enabler> enablers = {})
      : Commands(commands), Enablers(enablers) {}

  bool Dispatch(T& target, unsigned id) const {
    for (const Command& entry : Commands) {
      if (entry.Id == id) {
        (target.*entry.Handler)();
        return true;
      }
    }
    return false;
  }

  bool Has(unsigned id) const {
    for (const Command& entry : Commands) {
      if (entry.Id == id) return true;
    }
    return false;
  }

  bool DispatchEnable(T& target, TCommandEnabler& ce) const {
    for (const Enabler& entry : Enablers) {
      if (entry.Id == ce.GetId()) {
        (target.*entry.Handler)(ce);
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<Command> Commands;
  std::vector<Enabler> Enablers;
};
