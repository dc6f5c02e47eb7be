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
// first paint) is not counted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <cstdio>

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

  // The window has its handle once shown; its exposes come later.
  void Watch() {
    if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_) return false;
    if (watched == text_ && event->type() == QEvent::Paint) {
      painted_ = true;
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
      // Handled here, so that what follows sees the frame handed over.
      watched->event(event);
      if (painted_) Finish();
      return true;
    }
    return false;
  }

 private:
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
  bool painted_ = false;
  bool done_ = false;
};
