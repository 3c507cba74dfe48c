#include <QApplication>
#include <QLabel>

#include "app/app_info.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(app::kProgramTitle);
  window.setWindowTitle(app::kProgramTitle);
  window.resize(800, 600);
  window.show();
  return application.exec();
}
