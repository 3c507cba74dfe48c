#include "ui/fatal.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace ui {
namespace {
FatalMode currentMode = FatalMode::EndProgram;
}

void setFatalMode(FatalMode mode) { currentMode = mode; }
FatalMode fatalMode() { return currentMode; }

void fatal(std::string_view text) {
  if (currentMode == FatalMode::Throw) throw FatalError(std::string(text));
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
  // Headless runs (tests, CI) have nobody to close the box: the text on stderr must do.
  const bool screen = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
                      QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                      QGuiApplication::platformName() != QStringLiteral("minimal");
  if (screen) {
    QMessageBox::critical(nullptr, QStringLiteral("程序错误"),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  // No unwinding: the windows and the audio threads are in an unknown state.
  std::_Exit(3);
}

}  // namespace ui
