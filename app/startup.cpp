#include "app/startup.h"

#include "app/shell_handlers.h"
#include "app/shell_names.h"
#include "app/translation_switch.h"
#include "content/assets.h"
#include "reader/continuous_reading.h"
#include "reader/hotspot_exercise.h"
#include "games/fill_in/fill_in_game.h"
#include "games/ordering/ordering_game.h"
#include "games/challenge/challenge_game.h"
#include "games/letters/letter_game.h"
#include "games/summary/summaries.h"
#include "games/matching/matching_game.h"
#include "reader/page_viewer.h"
#include "ui/picture_bytes.h"
#include "ui/windows.h"
#include "vocab/answer_checking.h"
#include "vocab/word_trainer.h"

namespace app {

void initialiseProgram() {
  ui::setPictureSource([](std::string_view name) { return content::asset(name); });
  registerShellHandlers();
  // The page viewer's start step must be the first window-start step.
  reader::installPageViewer();
  // The answer checking's page-change steps must come before the hotspot exercises'.
  vocab::installAnswerChecking();
  registerTranslationSwitch();
  // Last of the page-change steps: the answer checking's (hiding its marks) go before these.
  reader::installHotspotExercises();
  reader::installContinuousReading();
  vocab::installWordTrainer();
  games::ordering::registerOrderingGame();
  games::fill_in::registerFillInGame();
  games::summary::registerHandlers();
  games::letters::registerHandlers();
  games::challenge::registerHandlers();
  games::matching::installMatchingGame();
}

void openStartWindow() { ui::loadWindow(names::kStartWindow); }

}  // namespace app
