#pragma once

namespace ui {

// Once, right after the QApplication exists: maps the designs' Windows faces ("宋体", "黑体") to
// the installed CJK faces for every widget and canvas.
void initialiseApplication();

}  // namespace ui
