// TTopicsForm: the list of topics, narrowed as the reader types; Enter, a
// double click or OK takes the topic selected.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "topic_filter.h"

namespace versana {

class TTopicsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTopicsForm(QWidget* parent);

  // The topics to list; `index` must outlive the dialog's use of it. The
  // list is refilled at the next Show.
  void SetIndex(const TopicIndex& index);
  // Only these topics are listed (every one when empty); in force until
  // changed.
  void SetScope(std::vector<std::size_t> scope);
  // The typed text put in the field and the list narrowed to it.
  void SetFilterText(const QString& typed);
  // The topic chosen by the last accept; -1 when none.
  long ChosenTopic() const { return chosen_; }
  // The list narrowed to the field's text (each keystroke runs this).
  void FilterChanged();

  QLabel* FilterLabel;
  QLineEdit* FilterEdit;
  QListWidget* TopicList;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Take();
  bool FormKeyPress(char32_t character);
  bool eventFilter(QObject* watched, QEvent* event) override;

  const TopicIndex* index_ = nullptr;
  std::unique_ptr<TTopicFilter> filter_;
  QStringList names_;  // every topic's name as shown, by topic number
  long chosen_ = -1;
};

}  // namespace versana
