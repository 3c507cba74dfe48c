/*
 * Shows a modal message box for a style word and turns the pupil's answer into a result code. The
 * low four bits of the style choose the buttons and the next four bits the icon, through
 * buttonsFor and iconFor. messageBox builds the QMessageBox over the active window, runs it, and
 * hands the clicked button and the style to resultOf.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/services.h"

namespace ui {
namespace {

QMessageBox::StandardButtons buttonsFor(int style) {
  // Only the low nibble counts, so icon bits never change the buttons; kMbOk and any unlisted
  // value give a lone Ok.
  switch (style & 0xF) {
    case kMbOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case kMbAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case kMbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case kMbRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconFor(int style) {
  // Only bits 0xF0 count; an unlisted value there shows no icon.
  switch (style & 0xF0) {
    case kMbIconStop: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconExclamation: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int resultOf(QMessageBox::StandardButton button, int style) {
  switch (button) {
    case QMessageBox::Ok: return kIdOk;
    case QMessageBox::Cancel: return kIdCancel;
    case QMessageBox::Abort: return kIdAbort;
    case QMessageBox::Retry: return kIdRetry;
    case QMessageBox::Ignore: return kIdIgnore;
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    // No standard button was clicked: a Yes/No box answers No, an Ok-only box Ok, and every other
    // layout Cancel.
    default:
      // Closed from the title bar: the box's escape answer.
      if ((style & 0xF) == kMbYesNo) return kIdNo;
      return (style & 0xF) == kMbOk ? kIdOk : kIdCancel;
  }
}

class MessageBoxDialogs final : public Dialogs {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override {
    QMessageBox box(iconFor(style), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsFor(style), QApplication::activeWindow());
    // Task-modal and system-modal come to the same here: the program is one process.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // A box closed without a click has a null clickedButton, which maps to no standard button and
    // so reaches resultOf's default.
    return resultOf(box.standardButton(box.clickedButton()), style);
  }
};

}  // namespace

std::unique_ptr<Dialogs> makeMessageBoxDialogs() { return std::make_unique<MessageBoxDialogs>(); }

}  // namespace ui
