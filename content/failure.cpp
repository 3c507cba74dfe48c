/*
 * Hands every content failure to the user interface's fatal report.
 */
#include "content/failure.h"

#include "ui/fatal.h"

namespace content {

void fail(const std::string& message) { ui::fatal(message); }

}  // namespace content
