#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/design.h"
#include "ui/design_parser.h"
#include "ui/fatal.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kHome = 36;
constexpr int kPageUp = ui::kKeyPageUp;

// Window-wide keys on a small window: two page keys and F11 go to handlers, Escape clicks the
// exit button; the edit box and the drop-down list are there to hold the focus.
constexpr const char* kKeyForm =
    "window KeyForm rect=0,0,400,300 key.PageDown=onPageKey key.Right=onPageKey key.F11=onF11 "
    "escape=超级按钮_退出\n"
    "SuperBtn 超级按钮_下一页 rect=10,10,60,30 on.clicked=onNext\n"
    "SuperBtn 超级按钮_退出 rect=80,10,60,30 on.clicked=onExit\n"
    "ComboBox 组合框_课程 rect=10,50,120,24 item=1:\"Unit 1\" item=2:\"Unit 2\" index=0 on.selectionChanged=onUnit\n"
    "EditBox 编辑框_答案 rect=10,80,120,24 on.keyDown=onAnswerKey\n";

class KeyboardTest : public UiTest {
 protected:
  void SetUp() override {
    ui::registerDesign(ui::parseDesign(kKeyForm, "KeyForm"));
    for (const char* name : {"onPageKey", "onF11", "onNext", "onExit", "onUnit", "onAnswerKey"}) logging(name);
    ASSERT_TRUE(ui::loadWindow("KeyForm"));
  }
  ui::WindowId form() const { return ui::windowId("KeyForm"); }
  ui::ControlRef at(const std::string& name) { return ui::controlNamed(form(), name); }
};

TEST_F(KeyboardTest, AWindowKeyRunsItsHandlerWhateverControlWithoutTextHasTheFocus) {
  struct Case {
    const char* focus;  // nullptr: nothing has the focus
    int key;
    Names expected;
  };
  const Case cases[] = {
      {nullptr, ui::kKeyPageDown, {"onPageKey KeyForm 0,0 k0 c34"}},
      {nullptr, ui::kKeyRight, {"onPageKey KeyForm 0,0 k0 c39"}},
      {nullptr, ui::kKeyF11, {"onF11 KeyForm 0,0 k0 c122"}},
      // A focused button would move the focus on with an arrow key; the window gets it first.
      {"超级按钮_下一页", ui::kKeyRight, {"onPageKey KeyForm 0,0 k0 c39"}},
      // A focused drop-down list would change its choice with the paging keys.
      {"组合框_课程", ui::kKeyPageDown, {"onPageKey KeyForm 0,0 k0 c34"}},
      {"组合框_课程", ui::kKeyRight, {"onPageKey KeyForm 0,0 k0 c39"}},
      // Unbound keys do nothing at all.
      {nullptr, kPageUp, {}},
      {nullptr, ui::kKeyLeft, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus ? c.focus : "no focus") + " key " + std::to_string(c.key));
    log.clear();
    if (c.focus != nullptr) ui::setFocus(at(c.focus));
    pupil.pressKey(form(), c.key);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(ui::control(at("组合框_课程")).currentIndex(), 0);
  }
}

TEST_F(KeyboardTest, AnEditBoxKeepsItsCaretAndPagingKeysButNotEscapeOrF11) {
  const ui::ControlRef box = at("编辑框_答案");
  pupil.type(box, "ab");
  log.clear();
  for (int key : {ui::kKeyLeft, ui::kKeyRight, kHome, ui::kKeyPageDown}) pupil.pressKey(box, key);
  // Each key reached the box (its key-down), none the window.
  EXPECT_EQ(log, (Names{"onAnswerKey 编辑框_答案 0,0 k0 c37", "onAnswerKey 编辑框_答案 0,0 k0 c39",
                        "onAnswerKey 编辑框_答案 0,0 k0 c36", "onAnswerKey 编辑框_答案 0,0 k0 c34"}));
  // Home moved the caret to the front: what is typed next lands there.
  pupil.type(box, "c");
  EXPECT_EQ(ui::control(box).content(), "cab");
  log.clear();
  pupil.pressKey(box, ui::kKeyF11);
  pupil.pressKey(box, ui::kKeyEscape);
  EXPECT_EQ(log, (Names{"onF11 KeyForm 0,0 k0 c122", "onExit 超级按钮_退出 0,0 k0 c0"}));
}

TEST_F(KeyboardTest, EscapeClicksTheExitButtonOnlyWhileThePupilCouldClickIt) {
  pupil.pressKey(form(), ui::kKeyEscape);
  EXPECT_EQ(log, (Names{"onExit 超级按钮_退出 0,0 k0 c0"}));
  log.clear();
  ui::control(at("超级按钮_退出")).setDisabled(true);
  pupil.pressKey(form(), ui::kKeyEscape);
  ui::control(at("超级按钮_退出")).setDisabled(false);
  ui::control(at("超级按钮_退出")).setVisible(false);
  pupil.pressKey(form(), ui::kKeyEscape);
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyboardTest, EscapeThatClosesTheWindowClosesItOnce) {
  ui::registerHandler("onExit", [&](const ui::EventArgs&) {
    log.push_back("exit");
    ui::closeWindow(ui::eventSource().window);
  });
  pupil.pressKey(form(), ui::kKeyEscape);
  EXPECT_FALSE(ui::isLoaded(form()));
  EXPECT_EQ(log, (Names{"exit"}));
}

TEST(KeyDesignTest, BadKeyBindingsAreDesignErrorsNamingTheLine) {
  ui::testing::TestServices services;
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"window W key.PageDwn=nextPage\n", "bad 第1行：未知的按键：key.PageDwn"},
      {"window W key.F11=\n", "bad 第1行：按键没有处理子程序：key.F11"},
      {"window W escape=超级按钮_退出\nSuperBtn 超级按钮_返回 rect=0,0,10,10\n",
       "bad：escape 指向的组件不存在：超级按钮_退出"},
  };
  for (const Case& c : cases) {
    try {
      ui::parseDesign(c.text, "bad");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ui::FatalError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
