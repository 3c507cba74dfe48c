#pragma once

// The catalogue's media that belong to no page: fixed clips, effects, music and pictures, each
// named by its role and stored under a name every tool agrees on.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "media/clip.h"

namespace content {

enum class ClipRole {
  FindInstruction,
  PracticeInstruction,
  AllFound,
  ExercisePraise1, ExercisePraise2, ExercisePraise3,
  ExerciseEncourage1, ExerciseEncourage2, ExerciseEncourage3, ExerciseEncourage4,
  OrderingPraise1, OrderingPraise2, OrderingPraise3,
  OrderingEncourage1, OrderingEncourage2, OrderingEncourage3,
  FillinPraise1, FillinPraise2, FillinPraise3,
  FillinEncourage1, FillinEncourage2, FillinEncourage3,
  // synthesized effects
  LetterClick,
  Right,
  Wrong1, Wrong2,
  // the matching game's card effects
  MatchSelect, MatchPair, MatchMismatch, MatchInvalid,
  BackgroundMusic,
};
inline constexpr int clipRoleCount = static_cast<int>(ClipRole::BackgroundMusic) + 1;

// The roles from which a game draws one at random.
enum class ClipSet { ExercisePraise, ExerciseEncourage, OrderingPraise, OrderingEncourage, FillinPraise,
                     FillinEncourage, Wrong };
std::span<const ClipRole> clipSet(ClipSet set);
// The catalogue's clip of entry n (1-based, as the random draw gives it) of `set`; silence for an n
// outside the set, so that a bad draw never reads past its end.
media::Clip clipFromSet(ClipSet set, int n);

// "find_instruction", "exercise_praise_1", "match_invalid", "background", …
std::string_view clipRoleName(ClipRole role);
// "assets/fixed/<role>.wav", "assets/effects/<role>.wav" or "assets/music/background.wav".
std::string clipRoleAsset(ClipRole role);

enum class PictureRole {
  TrainerBackground,
  StartBackground,
  Cover,
  Loading,       // animated GIF
  MarkRight,
  MarkWrong,
  ListenIcon,
  Card1, Card2,
  GameFillin, GameOrdering, GameMatching, GameLetter, GameChallenge,
  Flower,        // animated GIF
  Design,        // the one PNG
};
inline constexpr int pictureRoleCount = static_cast<int>(PictureRole::Design) + 1;

// "assets/pictures/trainer.jpg", "assets/pictures/loading.gif", …
std::string_view pictureRoleAsset(PictureRole role);

// "assets/pictures/spreadNN.jpg" of spread 0–35.
std::string spreadAsset(int pageIndex);

}  // namespace content
