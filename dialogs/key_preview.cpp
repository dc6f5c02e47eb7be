#include "key_preview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace versana {
namespace {

class KeyPreviewFilter : public QObject {
 public:
  KeyPreviewFilter(QObject* parent, std::function<bool(char32_t)> formKeyPress)
      : QObject(parent), formKeyPress_(std::move(formKeyPress)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool isKey =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // A drop-down list is a window of its own; it keeps Enter and Esc.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!isKey || widget == nullptr || widget->window() != parent())
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const char32_t character = DialogKeyCharacter(*key);
    if (character == 0) return false;
    // Claiming the shortcut stage keeps a line edit's own Esc handling and
    // any shortcut from taking the key before the form has seen it.
    if (event->type() == QEvent::ShortcutOverride) {
      key->accept();
      return true;
    }
    return formKeyPress_(character);
  }

 private:
  std::function<bool(char32_t)> formKeyPress_;
};

}  // namespace

char32_t DialogKeyCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      return 0;
  }
}

void InstallKeyPreview(QWidget* form, std::function<bool(char32_t)> formKeyPress) {
  auto* filter = new KeyPreviewFilter(form, std::move(formKeyPress));
  form->installEventFilter(filter);
  for (QWidget* child : form->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace versana
