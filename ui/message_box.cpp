/*
 * Routes each messageBox overload to the Dialogs service after turning its value into text, and
 * returns the service's answer unchanged.
 */
#include "ui/message_box.h"

#include <cmath>
#include <cstdio>

namespace ui {

int messageBox(std::string_view text, int style, std::string_view title) {
  return services().dialogs->messageBox(std::string(text), style, std::string(title));
}

int messageBox(const char* text, int style, std::string_view title) {
  return messageBox(std::string_view(text), style, title);
}

int messageBox(long long number, int style, std::string_view title) {
  return messageBox(std::string_view(std::to_string(number)), style, title);
}

int messageBox(int number, int style, std::string_view title) {
  return messageBox(static_cast<long long>(number), style, title);
}

int messageBox(double number, int style, std::string_view title) {
  return messageBox(std::string_view(numberText(number)), style, title);
}

// A bool shows as one of the two truth strings, not as 1 or 0.
int messageBox(bool value, int style, std::string_view title) {
  return messageBox(std::string_view(value ? "真" : "假"), style, title);
}

// Integral values below 1e15 go through long long, so 3.0 gives "3" and -0.0 gives "0".
// Fractional, huge or non-finite values use %.15g: 0.1 gives "0.1", and infinity gives "inf".
std::string numberText(double number) {
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
    return std::to_string(static_cast<long long>(number));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}

}  // namespace ui
