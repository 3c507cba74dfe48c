#pragma once

namespace app {

// Click on "超级按钮_中文提示" (a super button working as a check box, already flipped when
// this runs): pressed switches the captions off, not pressed on. The caption on screen stays
// as it is; the next hotspot click follows the switch.
void onToggleTranslation();

// Binds the handler name "onToggleTranslation".
void registerTranslationSwitch();

}  // namespace app
