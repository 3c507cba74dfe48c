#pragma once

namespace app {

// The program's title: the start window's caption and the text scrolled in the toolbar.
inline constexpr const char* kProgramTitle = "KelorazerUVOvidozuzod";

}  // namespace app
