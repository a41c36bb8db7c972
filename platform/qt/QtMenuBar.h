#pragma once

// Private to the Qt side: a frame's menu bar on screen.

#include <QPointer>
#include <string>
#include <vector>

#include "platform/Menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class TFrameWindow;

// Builds a QMenuBar from the frame's TMenu and keeps it following the model.
// Triggered items send their command along the frame's route; the items'
// states are the model's, brought up to date before a popup shows.
class TQtMenuBar {
 public:
  TQtMenuBar(QMenuBar& bar, TFrameWindow& frame);
  ~TQtMenuBar();
  TQtMenuBar(const TQtMenuBar&) = delete;
  TQtMenuBar& operator=(const TQtMenuBar&) = delete;

  // Brings the bar up to date: rebuilt when items came or went, otherwise
  // only checks and grays change.
  void Sync();

 private:
  struct TEntry {
    QAction* Action;
    std::vector<size_t> Path;  // item indexes from the bar down
  };

  void Build(const TMenu& menu);
  void AddItems(const TMenu& menu, QMenu* popup, std::vector<size_t>& path);
  QAction* AddCommand(const TMenu::TItem& item, QMenu* popup);
  void ApplyStates();
  const TMenu::TItem* ItemAt(const std::vector<size_t>& path) const;

  QMenuBar& Bar;
  TFrameWindow& Frame;
  std::string BuiltShape;
  std::vector<TEntry> Entries;
  // Parent of the actions and popups of the current build.
  QPointer<QObject> Generation;
  std::vector<QPointer<QMenu>> Popups;
};
