// TOnlyOpenOnce: keeps the program to one running instance per user and
// display. A second start signals the first, which comes to the front.
#pragma once

#include <QObject>
#include <QByteArray>
#include <QString>
#include <memory>

class QWidget;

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

  // The answer to Activate: restores `window` when it is minimized, to the
  // state it had before (maximized stays maximized), and, when
  // IsAppVisible, raises and activates it. Null does nothing.
  void BringToFront(QWidget* window) const;

  // The socket a second start calls, in a folder only this user can write
  // (see GuardFolder: the runtime folder, else one in the user's cache
  // folder; empty when there is none, and the guard then stays off); its
  // name holds UniqueString and the display, reduced to letters, digits, "-"
  // and "_" (the lock file sits beside it with ".lock").
  QString SocketPath() const;
  static QString InstanceName(const QString& unique_string);
  static QString InstanceFolder();

 signals:
  // Another start asked this instance to come to the front.
  void Activate();

 private:
  void Listen(const QByteArray& socket_path);
  void AcceptConnections();
  static void SignalRunningInstance(const QByteArray& socket_path);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace versana
