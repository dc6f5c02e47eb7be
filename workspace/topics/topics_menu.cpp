/*
 * Implements the topics component. Index reads topics.dat from the host's folder and keeps the
 * index once a read succeeds. ChooseTopic and ChooseAmong load that index into the one list dialog
 * made at construction and emit TopicChosen for the accepted topic. AddVerseTopics fills a context
 * submenu whose entries emit the same signal directly. TopicsWait gates only the two list
 * commands, not the submenu. tried_ lets a right click skip a file that already failed, while each
 * command reads it again.
 */
#include "topics_menu.h"

#include <QMenu>
#include <QWidget>

#include "Message.h"
#include "command_builders.h"
#include "message_box.h"
#include "qt1251.h"
#include "shown_path.h"
#include "topics_form.h"

namespace versana {

TTopics::TTopics(QWidget* window, TTopicsHost& host, QMenu* menu, QAction* before)
    : QObject(window), window_(window), host_(host) {
  setObjectName("Topics");
  // The command opens the list with an empty field, through CommandClick.
  command_ = AddMenuItem(menu, "TopicsMenu", Qt::CTRL | Qt::SHIFT | Qt::Key_T, nullptr, before);
  connect(command_, &QAction::triggered, this, &TTopics::CommandClick);
  // The dialog is made once, hidden, and reused by every command; as a child of window it is
  // deleted by Qt with the window, so the defaulted destructor only releases index_.
  form_ = new TTopicsForm(window);
}

TTopics::~TTopics() = default;

const TopicIndex* TTopics::Index(bool report) {
  if (index_ != nullptr) return index_.get();
  // Each command tries again (the file may have been put back); a right
  // click after a failed read does not.
  if (tried_ && !report) return nullptr;
  // Set before loading, so a failed read stops later silent retries from the context menu.
  tried_ = true;
  const std::string path = host_.TopicsFolder() + "topics.dat";
  auto index = std::make_unique<TopicIndex>();
  std::size_t line = 0;
  const TopicsStatus status = index->Load(path, DefaultFileSystem(), &line);
  if (status == TopicsStatus::Ok) {
    // index_ takes the index only when Load reports Ok, so a partly read file is never kept.
    index_ = std::move(index);
    return index_.get();
  }
  // A silent failure is reported at the next command, which reads the file again.
  if (!report) return nullptr;
  switch (status) {
    case TopicsStatus::Unreadable:
      ShowFormattedMessage("TopicsUnreadable", ShownPath(path));
      break;
    case TopicsStatus::TooLarge:
      ShowFormattedMessage("FileTooLarge", ShownPath(path));
      break;
    // Every status other than Unreadable and TooLarge is reported as a damaged file.
    default:
      ShowFormattedMessage("TopicsDamaged", ShownPath(path));
      break;
  }
  return nullptr;
}

void TTopics::CommandClick() { ChooseTopic(QString()); }

void TTopics::ChooseTopic(const QString& typed) {
  if (host_.TopicsWait()) return;
  const TopicIndex* index = Index(true);
  if (index == nullptr) return;
  form_->SetIndex(*index);
  form_->SetScope({});
  form_->SetFilterText(typed);
  // Cancel, or an accept with no topic (ChosenTopic -1), emits nothing.
  if (form_->exec() != QDialog::Accepted || form_->ChosenTopic() < 0) return;
  emit TopicChosen(static_cast<std::size_t>(form_->ChosenTopic()));
}

void TTopics::ChooseAmong(const std::vector<std::size_t>& scope) {
  if (host_.TopicsWait()) return;
  const TopicIndex* index = Index(true);
  if (index == nullptr) return;
  form_->SetIndex(*index);
  form_->SetScope(scope);
  form_->SetFilterText(QString());
  const bool taken = form_->exec() == QDialog::Accepted && form_->ChosenTopic() >= 0;
  // The scope is cleared whatever the outcome, so the next plain command lists every topic; taken
  // was decided before this.
  form_->SetScope({});
  if (taken) emit TopicChosen(static_cast<std::size_t>(form_->ChosenTopic()));
}

void TTopics::AddVerseTopics(QMenu* menu, int canonBook, int chapter, int verse) {
  // A book number below 1 adds nothing and does not touch the file.
  if (canonBook < 1) return;
  // Index(false): an earlier failed read is neither retried nor reported here.
  const TopicIndex* index = Index(false);
  if (index == nullptr) return;
  const std::vector<std::size_t> topics = index->TopicsNaming(canonBook, chapter, verse);
  if (topics.empty()) return;
  menu->addSeparator();
  QMenu* submenu = menu->addMenu(ToQt(Message("TopicsSubmenu")));
  submenu->setObjectName("TopicsContextMenu");
  // With 25 topics, entries 0..19 are named and a "more" entry follows.
  for (std::size_t i = 0; i < topics.size() && i < kMaxMenuTopics; ++i) {
    const std::size_t topic = topics[i];
    // "&" in a name is a letter of it, not a key.
    QString name = ToQt(index->Name(topic));
    name.replace('&', QStringLiteral("&&"));
    QAction* entry = submenu->addAction(name);
    // topic is captured by value, so each entry emits its own number.
    connect(entry, &QAction::triggered, this, [this, topic] { emit TopicChosen(topic); });
  }
  if (topics.size() > kMaxMenuTopics) {
    submenu->addSeparator();
    QAction* more = submenu->addAction(ToQt(Message("TopicsMore")));
    more->setObjectName("MoreTopics");
    // The whole vector is copied into the lambda, so the list shows all 25 topics, those already
    // named in the menu included.
    connect(more, &QAction::triggered, this, [this, topics] { ChooseAmong(topics); });
  }
}

}  // namespace versana
