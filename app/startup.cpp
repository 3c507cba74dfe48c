#include "app/startup.h"

#include "app/shell_handlers.h"
#include "app/shell_names.h"
#include "content/assets.h"
#include "ui/picture_bytes.h"
#include "ui/windows.h"

namespace app {

void initialiseProgram() {
  ui::setPictureSource([](std::string_view name) { return content::asset(name); });
  registerShellHandlers();
}

void openStartWindow() { ui::loadWindow(names::kStartWindow); }

}  // namespace app
