/*
 * Qt widgets for the input kinds of control, each a ControlWidget subclass. present() copies model
 * properties into the widget. Qt signals carry the pupil's changes back through the deliver
 * functions. A syncing_ flag or a QSignalBlocker keeps changes pushed from the model from being
 * reported back as input. The make functions at the end pick the class for each control.
 */
#include "ui/view/input_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include "ui/view/control_widget.h"

namespace ui::view {
namespace {

// The text colour sets both Text and WindowText so that it applies to entry text and to captions
// alike. Any other property here sets Base, the entry background. Callers pass only TextColour or
// BackgroundColour.
void setColours(QWidget* w, const Control& c, Prop what) {
  QPalette palette = w->palette();
  if (what == Prop::TextColour) {
    palette.setColor(QPalette::Text, qtColour(c.textColour()));
    palette.setColor(QPalette::WindowText, qtColour(c.textColour()));
  } else {
    palette.setColor(QPalette::Base, qtColour(c.backgroundColour()));
  }
  w->setPalette(palette);
}

// Key-down reaches the handler before the box sees the key, as on the platform the designs
// come from; the text it changes then raises content-changed.
template <typename Edit>
class EditBoxView final : public ControlWidget<Edit> {
 public:
  EditBoxView(const Control& c, QWidget* parent) : ControlWidget<Edit>(c, parent) {
    // Read-only is applied once here; present() does not handle it.
    this->setReadOnly(c.readOnly());
    // textChanged fires for programmatic setText and setPlainText as well as for typing; syncing_
    // filters out the former.
    QObject::connect(this, &Edit::textChanged, this, [this] {
      if (!syncing_) deliverContent(this->key(), modelText());
    });
  }

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Content: {
        // Without this flag, every model update of the text would come back as a content-changed
        // event.
        syncing_ = true;
        if constexpr (std::is_same_v<Edit, QLineEdit>) {
          this->setText(qtText(c.content()));
        } else {
          this->setPlainText(qtLines(c.content()));
        }
        syncing_ = false;
        break;
      }
      case Prop::Font: this->setFont(qtFont(c.font())); break;
      case Prop::TextColour:
      case Prop::BackgroundColour: setColours(this, c, what); break;
      default: break;
    }
  }

  // While the pupil types, the caret and paging keys belong to the box even where the box has
  // no use for them (a line has no pages): they must never turn the book's pages underneath.
  bool event(QEvent* e) override {
    // Accepting a ShortcutOverride claims the key for the focused box, so window shortcuts bound
    // to these keys do not fire. Other keys fall through to the normal handling.
    if (e->type() == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(e);
      switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
          e->accept();
          return true;
        default: break;
      }
    }
    return Edit::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    EventArgs args;
    args.keyCode = virtualKey(e->key());
    args.keys = keyBits(e->modifiers());
    // The handler runs before Edit::keyPressEvent changes the text; swapping these two steps would
    // raise content-changed before key-down.
    deliverInput(this->key(), Event::KeyDown, args);
    Edit::keyPressEvent(e);
  }

 private:
  std::string modelText() const {
    if constexpr (std::is_same_v<Edit, QLineEdit>) {
      return this->text().toStdString();
    } else {
      // The multi-line box reports CR LF line ends to the model through modelLines.
      return modelLines(this->toPlainText());
    }
  }

  bool syncing_ = false;
};

class RichEditView final : public ControlWidget<QTextEdit> {
 public:
  // This widget is always read-only and connects no signals, so it never reports input.
  RichEditView(const Control& c, QWidget* parent) : ControlWidget(c, parent) { setReadOnly(true); }

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Content: setPlainText(qtLines(c.content())); break;
      case Prop::Font: setFont(qtFont(c.font())); break;
      case Prop::TextColour:
      case Prop::BackgroundColour: setColours(this, c, what); break;
      default: break;
    }
  }
};

class CheckBoxView final : public ControlWidget<QCheckBox> {
 public:
  CheckBoxView(const Control& c, QWidget* parent) : ControlWidget(c, parent) {
    // clicked() comes only from the pupil, after the box has toggled.
    QObject::connect(this, &QCheckBox::clicked, this, [this](bool on) { deliverChecked(key(), on); });
  }

 protected:
  void present(const Control& c, Prop what) override {
    switch (what) {
      case Prop::Caption: setText(qtText(c.caption())); break;
      case Prop::Checked: {
        // Blocks the box's signals while the model's value is applied, so no toggle is reported
        // back as input.
        QSignalBlocker quiet(this);
        setChecked(c.checked());
        break;
      }
      case Prop::Font: setFont(qtFont(c.font())); break;
      case Prop::TextColour: setColours(this, c, what); break;
      default: break;
    }
  }
};

class ComboBoxView final : public ControlWidget<QComboBox> {
 public:
  ComboBoxView(const Control& c, QWidget* parent) : ControlWidget(c, parent) {
    // currentIndexChanged also fires on setCurrentIndex, clear and addItem; syncing_ silences all
    // of those during present().
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
      if (!syncing_) deliverSelection(key(), index);
    });
  }

 protected:
  void present(const Control& c, Prop what) override {
    // The flag covers the whole switch, not just one case. Example: rebuilding the items with
    // currentIndex 2 goes through −1 after clear and 0 after the first addItem, then 2, and none
    // of these is delivered.
    syncing_ = true;
    switch (what) {
      case Prop::Items:
        clear();
        for (const ComboItem& item : c.items()) addItem(qtText(item.text));
        setCurrentIndex(c.currentIndex());
        break;
      case Prop::CurrentIndex: setCurrentIndex(c.currentIndex()); break;
      case Prop::Font: setFont(qtFont(c.font())); break;
      default: break;
    }
    syncing_ = false;
  }

 private:
  bool syncing_ = false;
};

class ButtonView final : public ControlWidget<QPushButton> {
 public:
  ButtonView(const Control& c, QWidget* parent) : ControlWidget(c, parent) {
    // A click carries no arguments: coordinates and key bits stay at their defaults.
    QObject::connect(this, &QPushButton::clicked, this, [this] { deliverInput(key(), Event::Clicked, {}); });
  }

 protected:
  void present(const Control& c, Prop what) override {
    if (what == Prop::Caption) setText(qtText(c.caption()));
    if (what == Prop::Font) setFont(qtFont(c.font()));
  }
};

class ProcessBarView final : public ControlWidget<QProgressBar> {
 public:
  ProcessBarView(const Control& c, QWidget* parent) : ControlWidget(c, parent) { setTextVisible(false); }

 protected:
  void present(const Control& c, Prop what) override {
    if (what != Prop::Progress) return;
    // The range is set before the value so that a position valid only in the new range is not
    // refused against the old one.
    setRange(c.minimum(), c.maximum());
    setValue(c.position());
  }
};

}  // namespace

QWidget* makeEditBox(const Control& c, QWidget* parent) {
  // multiLine selects a QPlainTextEdit; anything else gets a one-line QLineEdit.
  if (c.multiLine()) return new EditBoxView<QPlainTextEdit>(c, parent);
  return new EditBoxView<QLineEdit>(c, parent);
}
QWidget* makeRichEdit(const Control& c, QWidget* parent) { return new RichEditView(c, parent); }
QWidget* makeCheckBox(const Control& c, QWidget* parent) { return new CheckBoxView(c, parent); }
QWidget* makeComboBox(const Control& c, QWidget* parent) { return new ComboBoxView(c, parent); }
QWidget* makeButton(const Control& c, QWidget* parent) { return new ButtonView(c, parent); }
QWidget* makeProcessBar(const Control& c, QWidget* parent) { return new ProcessBarView(c, parent); }

}  // namespace ui::view
