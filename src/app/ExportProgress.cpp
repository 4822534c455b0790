#include "app/ExportProgress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

namespace ulvo {

namespace {
constexpr int Steps = 1000;
constexpr int PollMilliseconds = 50;
constexpr int ShownAfter = 400;  // milliseconds
}  // namespace

WorkOutcome RunWithProgress(QWidget* owner, const QString& label, const ProgressWork& work, std::string& error) {
  std::atomic<int> share{0};
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  bool ok = false;
  std::string failure;

  QProgressDialog dialog(label, QString(), 0, Steps, owner);
  dialog.setObjectName(QStringLiteral("exportProgress"));
  dialog.setWindowTitle(QStringLiteral("Ulvo"));
  auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), &dialog);
  dialog.setCancelButton(cancel);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(ShownAfter);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setValue(0);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });

  std::thread worker([&] {
    ok = work(
        [&](double done) {
          share = static_cast<int>(std::clamp(done, 0.0, 1.0) * Steps);
          return !cancelled.load();
        },
        failure);
    finished = true;
  });

  QEventLoop loop;
  QTimer poll;
  poll.setInterval(PollMilliseconds);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (finished) {
      loop.quit();
      return;
    }
    // Only a new value: the same one again would put off the dialog's showing.
    const int now = std::min(share.load(), Steps - 1);
    if (!cancelled && now != dialog.value()) dialog.setValue(now);
  });
  poll.start();
  loop.exec();
  worker.join();
  dialog.reset();
  if (cancelled) return WorkOutcome::Cancelled;
  if (!ok) {
    error = failure;
    return WorkOutcome::Failed;
  }
  return WorkOutcome::Done;
}

}  // namespace ulvo
