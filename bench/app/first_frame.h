// The end of a start-up as the user sees it: the first frame that holds the
// text, handed to the display and drawn there. Shared by the start-up
// bench's two children (the reader and the bare window), so both are timed
// to the same point.
//
// The watcher notes the text's first paint, lets the window's expose that
// caused it finish (painting and handing the frame over), then waits for
// one round trip to the X server, which has drawn the frame once it answers.
// It then prints "painted" and ends the event loop. Whatever either program
// does after its first frame (a second expose, work queued for after the
// first paint) is not counted, unless a second widget is named with
// AlsoWaitFor: then the run ends at the first frame after that widget, too,
// has painted while its `ready` test held.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

#ifdef VERSANA_BENCH_X11
// From Xlib, declared here: its header's macros clash with Qt's event names.
extern "C" int XSync(struct _XDisplay* display, int discard);
#endif

// Both children's window size: the frame drawn, and so the display's work,
// is as large in each.
inline const QSize kStartupWindowSize(1000, 700);

class FirstFrame : public QObject {
 public:
  // `text` is the widget whose first paint counts; `window` its top-level
  // window. Call Watch() right after showing the window.
  FirstFrame(QWidget* text, QWidget* window) : text_(text), window_(window) {
    text_->installEventFilter(this);
  }

  // The run ends only once `other` has also painted while `ready()` held:
  // for a pane whose content comes just after the text's first frame.
  void AlsoWaitFor(QWidget* other, std::function<bool()> ready) {
    other_ = other;
    ready_ = std::move(ready);
    other_->installEventFilter(this);
  }

  // The window has its handle once shown; its exposes come later.
  void Watch() {
    if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_) return false;
    if (watched == text_ && event->type() == QEvent::Paint) {
      painted_ = true;
      FinishOnceDrawn();
    } else if (watched == other_ && event->type() == QEvent::Paint) {
      if (ready_()) otherPainted_ = true;
      FinishOnceDrawn();
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
      // Handled here, so that what follows sees the frame handed over.
      watched->event(event);
      if (Complete()) Finish();
      return true;
    }
    return false;
  }

 private:
  bool Complete() const { return painted_ && (other_ == nullptr || otherPainted_); }

  // A paint after the first expose is a repaint of its own, handed over by
  // the time the event loop next runs.
  void FinishOnceDrawn() {
    if (other_ == nullptr || !Complete() || exposed_) return;
    if (window_->windowHandle() != nullptr && window_->windowHandle()->isExposed()) {
      exposed_ = true;
      QMetaObject::invokeMethod(this, [this] { if (!done_) Finish(); }, Qt::QueuedConnection);
    }
  }

  void Finish() {
    done_ = true;
#ifdef VERSANA_BENCH_X11
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
      XSync(x11->display(), 0);
#endif
    std::printf("painted\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  QWidget* text_;
  QWidget* window_;
  QWidget* other_ = nullptr;
  std::function<bool()> ready_;
  bool painted_ = false;
  bool otherPainted_ = false;
  bool exposed_ = false;
  bool done_ = false;
};
