/*
 * Shows modal message and yes/no boxes, or hands them to hooks set process-wide. AskYesNo prefers
 * the question hook; failing that, a message hook receives the text as information and the answer
 * is No.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "Message.h"
#include "qt1251.h"

namespace versana {
namespace {

// Function-local statics are created on first use, so the hooks exist whatever the order of static
// initialisation.
MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

QuestionHook& Questions() {
  static QuestionHook hook;
  return hook;
}

}  // namespace

bool AskYesNo(const std::string& text1251) {
  if (Questions()) return Questions()(text1251);
  if (Hook()) {
    Hook()(text1251, BoxKind::Information);
    return false;
  }
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), ToQt(text1251),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  // No is the default button, so pressing Enter declines.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void SetQuestionHook(QuestionHook hook) { Questions() = std::move(hook); }

void ShowMessageBox(const std::string& text1251, BoxKind kind) {
  if (Hook()) {
    Hook()(text1251, kind);
    return;
  }
  // Error boxes get the critical icon; every other kind gets none.
  QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QGuiApplication::applicationDisplayName(), ToQt(text1251), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void ShowMessageKey(const std::string& key) { ShowMessageBox(Message(key)); }

// The key's message is looked up, then formatted with arg by FormatMessageOrAsIs before it is
// shown.
void ShowFormattedMessage(const std::string& key, const std::string& arg) {
  ShowMessageBox(FormatMessageOrAsIs(Message(key), arg));
}

void ShowFormattedMessage(const std::string& key, int arg) {
  ShowMessageBox(FormatMessageOrAsIs(Message(key), arg));
}

}  // namespace versana
