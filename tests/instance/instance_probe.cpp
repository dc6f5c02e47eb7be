// A stand-in for the program's start: constructs the guard and says what
// happened. Usage: instance_probe <unique string|--empty> [application name]
// Prints "first" or "second"; a first instance then prints "activated" for
// every signal and ends when its standard input closes. With
// PROBE_START_AT_MS set (milliseconds since the epoch) the probe waits until
// then before the guard acts, so that probes started one after another meet
// the guard at the same moment.
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "OnlyOpenOnce.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  app.setApplicationName(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("instance_probe"));
  const qint64 startAt = qEnvironmentVariable("PROBE_START_AT_MS").toLongLong();
  const qint64 wait = startAt - QDateTime::currentMSecsSinceEpoch();
  if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
  versana::TOnlyOpenOnce guard;
  const QString unique = QString::fromLocal8Bit(argv[1]);
  guard.UniqueString = unique == "--empty" ? QString() : unique;
  if (!guard.Loaded()) {
    std::printf("second\n");
    return 0;
  }
  std::printf("first\n");
  std::fflush(stdout);
  QObject::connect(&guard, &versana::TOnlyOpenOnce::Activate, [] {
    std::printf("activated\n");
    std::fflush(stdout);
  });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[64];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) app.quit();
  });
  return app.exec();
}
