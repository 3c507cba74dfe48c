/*
 * Runs one test of this executable in a child process and reports how it ended. It also installs a
 * check that fails the process when picture workers are still running as the application object is
 * destroyed.
 */
#include "ui/testing/own_process.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include "ui/pictures/picture_jobs.h"

namespace ui::testing {

OwnProcessRun runTestInOwnProcess(std::string_view testName, int timeLimitMs) {
  QProcess process;
  // Merged channels let output hold stdout and stderr together in arrival order.
  process.setProcessChannelMode(QProcess::MergedChannels);
  const QString filter = QStringLiteral("--gtest_filter=") + QString::fromUtf8(testName.data(), static_cast<qsizetype>(testName.size()));
  QElapsedTimer clock;
  clock.start();
  process.start(QCoreApplication::applicationFilePath(), {filter, QStringLiteral("--gtest_also_run_disabled_tests")});
  OwnProcessRun run;
  run.ended = process.waitForFinished(timeLimitMs);
  run.elapsedMs = clock.elapsed();
  if (!run.ended) {
    process.kill();
    // Waiting after the kill lets readAll collect what the child wrote before it died.
    process.waitForFinished();
  }
  run.output = process.readAll().toStdString();
  if (!run.ended) run.output += "\n(still running after " + std::to_string(timeLimitMs) + " ms: killed)\n";
  // exitCode stays -1 for a crash or a kill.
  if (run.ended && process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  return run;
}

bool OwnProcessRun::passed() const {
  // A zero exit code is not enough; gtest's summary must also report exactly one passed test.
  return ended && exitCode == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos;
}

void expectPictureWorkersStoppedWhenTheApplicationGoes() {
  QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
    if (!pictureJobs().running()) return;
    std::fputs("picture workers still running as the application object went\n", stderr);
    std::fflush(nullptr);
    // _Exit ends at once without destructors or atexit handlers, so the parent sees code 3.
    std::_Exit(3);
  });
}

}  // namespace ui::testing
