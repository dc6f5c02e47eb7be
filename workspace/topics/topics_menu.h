// TTopics: the topics of a topical Bible (topics.dat beside the program):
// the "Topics" command and its list, and the submenu of the text's context
// menu naming the topics of a verse. The file is read when first needed; a
// file that cannot be used is reported and nothing else changes.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "topics.h"
#include "topics_host.h"

class QAction;
class QMenu;
class QWidget;

namespace versana {

class TTopicsForm;

class TTopics : public QObject {
  Q_OBJECT

 public:
  // At most this many topics are named in the context menu; the rest are
  // a click away in the list.
  static constexpr std::size_t kMaxMenuTopics = 20;

  // Puts the command (objectName "TopicsMenu", Ctrl+Shift+T) into `menu`
  // before `before` (last when null) and makes the hidden list dialog.
  // `window` is the dialog's parent and the component's; `host` outlives
  // the component.
  TTopics(QWidget* window, TTopicsHost& host, QMenu* menu, QAction* before);
  ~TTopics() override;

  QAction* Command() const { return command_; }
  TTopicsForm* Form() const { return form_; }

  // The topics, read now if not yet; null when the file cannot be used,
  // which is told to the reader when `report` is set.
  const TopicIndex* Index(bool report);

  // The list of every topic, the field holding `typed`; emits TopicChosen
  // for the one the reader takes.
  void CommandClick();
  void ChooseTopic(const QString& typed);
  // The same, listing only the topics `scope` names.
  void ChooseAmong(const std::vector<std::size_t>& scope);

  // Adds the submenu "Topics" (objectName "TopicsContextMenu") to `menu`
  // listing the topics that name the verse (book in the usual 66-book
  // order), its entries opening them; nothing when none does or the file
  // cannot be used (said once, at the command, not at every right click).
  void AddVerseTopics(QMenu* menu, int canonBook, int chapter, int verse);

 signals:
  void TopicChosen(std::size_t topic);

 private:
  QWidget* window_;
  TTopicsHost& host_;
  QAction* command_;
  TTopicsForm* form_;
  std::unique_ptr<TopicIndex> index_;  // null until read whole
  bool tried_ = false;                 // a read was tried (and failed, if index_ is null)
};

}  // namespace versana
