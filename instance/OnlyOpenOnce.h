// TOnlyOpenOnce: keeps the program to one running instance per user and
// display. A second start signals the first, which comes to the front.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace versana {

class TOnlyOpenOnce : public QObject {
  Q_OBJECT

 public:
  explicit TOnlyOpenOnce(QObject* parent = nullptr);
  ~TOnlyOpenOnce() override;

  QString UniqueString;  // empty: the application name is used
  bool IsAppVisible = true;

  // Acts as the designed component does when loaded: returns false when
  // another instance runs (it has been signalled; the caller ends with exit
  // code 0), true when this is the only instance (it now listens).
  bool Loaded();

 signals:
  // Another start asked this instance to come to the front.
  void Activate();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace versana
