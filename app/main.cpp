#include <QApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/process_control.h"
#include "app/startup.h"
#include "media/audio.h"
#include "ui/application.h"

namespace {

// The only place the shell meets Qt directly: the event loop it runs and ends.
class QtProcessControl final : public app::ProcessControl {
 public:
  void endEventLoop() override { QCoreApplication::quit(); }
  void exitNow(int code) override { app::endProcessNow(code); }
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Decoded pictures are large and short-lived (pages decoded ahead, dropped behind). A fixed
  // threshold keeps every one of them in its own mapping that goes back to the system when freed;
  // glibc's sliding threshold would move them into the heaps, which keep what the pages left.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // Opening a sound device can take a good part of a second; it happens while the windows are
  // built, not on the pupil's first click.
  media::openOutputInBackground();
  QApplication application(argc, argv);
  // Lets a Wayland desktop match the window with the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kelorazeruvovidozuzod.KelorazerUVOvidozuzod"));
  // The start window's close ends the program; a window hidden on the way must not end it first.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::initialiseApplication();
  app::setProcessControl(std::make_unique<QtProcessControl>());
  app::initialiseProgram();
  app::openStartWindow();
  // The picture workers stop with the application object, before Qt's own thread pool goes.
  return QApplication::exec();
}
