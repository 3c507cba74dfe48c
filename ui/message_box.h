#pragma once

#include <string>
#include <string_view>

#include "ui/services.h"

namespace ui {

inline constexpr std::string_view kDefaultMessageTitle = "信息：";

// A task-modal message box through the Dialogs service. style: kMbOk (0) for one OK button,
// kMbYesNo | kMbIconQuestion for a question. Result: kIdOk 0 … kIdNo 6.
int messageBox(std::string_view text, int style = kMbOk, std::string_view title = kDefaultMessageTitle);
// Numbers and truth values are shown as text: 3 → "3", 2.5 → "2.5", true → "真".
int messageBox(long long number, int style = kMbOk, std::string_view title = kDefaultMessageTitle);
int messageBox(int number, int style = kMbOk, std::string_view title = kDefaultMessageTitle);
int messageBox(double number, int style = kMbOk, std::string_view title = kDefaultMessageTitle);
int messageBox(bool value, int style = kMbOk, std::string_view title = kDefaultMessageTitle);
int messageBox(const char* text, int style = kMbOk, std::string_view title = kDefaultMessageTitle);

// The text a number is shown as: integral values without a decimal point, others with up to 15
// significant digits and no trailing zeros.
std::string numberText(double number);

}  // namespace ui
