// The tabs kept across restarts: the settings store keeps every open tab as
// a line (TabCount, CurrentTab, Tab1..TabN); the next start brings them back.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "kept_tab.h"
#include "store_keeper.h"

namespace versana {

class TSettingsStore;

class TKeptTabs : public QObject {
  Q_OBJECT

 public:
  // At most `maxTabs` tabs are read and kept.
  TKeptTabs(int maxTabs, QObject* parent);

  // Reads the tabs the last run kept; a store written before tabs were
  // kept has none.
  void Load(const TSettingsStore& store);
  // The tabs read, decoded, to bring back; there are none afterwards.
  TKeptStart Take();
  // How many tabs were read and not taken yet.
  std::size_t Count() const { return lines_.size(); }

  // `tabs` (the kept forms of the open tabs, in order) and the index of the
  // current one, as the store keeps them.
  void Keep(const std::vector<std::string>& tabs, int current, TStoreKeeper::Values& values) const;
  // Once `changed` is written to `store`: the tabs of a run that had more
  // than this one are removed, so they never come back.
  void DropStale(const TStoreKeeper::Values& changed, TSettingsStore& store) const;

 private:
  int maxTabs_;
  std::vector<std::string> lines_;
  int current_ = 0;
};

}  // namespace versana
