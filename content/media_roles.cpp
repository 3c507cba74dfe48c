/*
 * Maps clip and picture roles to their asset names, and groups the interchangeable praise,
 * encouragement and wrong clips into sets for random draws. Both name tables are indexed by the
 * enum value, so their entries must stay in enum order. clipFromSet reads the clip from the
 * program's catalogue, so its first call builds that catalogue.
 */
#include "content/media_roles.h"

#include "content/catalogue.h"

#include <cstdio>

namespace content {

namespace {

// Indexed by the ClipRole's value, so the order must match the enum: entry 3 is ExercisePraise1.
constexpr std::array<std::string_view, clipRoleCount> clipRoleNames = {
    "find_instruction",     "practice_instruction", "all_found",
    "exercise_praise_1",    "exercise_praise_2",    "exercise_praise_3",
    "exercise_encourage_1", "exercise_encourage_2", "exercise_encourage_3", "exercise_encourage_4",
    "ordering_praise_1",    "ordering_praise_2",    "ordering_praise_3",
    "ordering_encourage_1", "ordering_encourage_2", "ordering_encourage_3",
    "fillin_praise_1",      "fillin_praise_2",      "fillin_praise_3",
    "fillin_encourage_1",   "fillin_encourage_2",   "fillin_encourage_3",
    "letter_click",         "right",                "wrong_1",              "wrong_2",
    "match_select",         "match_pair",           "match_mismatch",       "match_invalid",
    "background",
};

// Indexed by PictureRole's value, in the enum's order; Design, the last role, maps to the one PNG.
constexpr std::array<std::string_view, pictureRoleCount> pictureAssets = {
    "assets/pictures/trainer.jpg",       "assets/pictures/start_background.jpg",
    "assets/pictures/cover.jpg",         "assets/pictures/loading.gif",
    "assets/pictures/mark_right.jpg",    "assets/pictures/mark_wrong.jpg",
    "assets/pictures/listen.jpg",        "assets/pictures/card_1.jpg",
    "assets/pictures/card_2.jpg",        "assets/pictures/game_fillin.jpg",
    "assets/pictures/game_ordering.jpg", "assets/pictures/game_matching.jpg",
    "assets/pictures/game_letter.jpg",   "assets/pictures/game_challenge.jpg",
    "assets/pictures/flower.gif",        "assets/pictures/design.png",
};

using R = ClipRole;
constexpr ClipRole exercisePraise[] = {R::ExercisePraise1, R::ExercisePraise2, R::ExercisePraise3};
constexpr ClipRole exerciseEncourage[] = {R::ExerciseEncourage1, R::ExerciseEncourage2, R::ExerciseEncourage3,
                                          R::ExerciseEncourage4};
constexpr ClipRole orderingPraise[] = {R::OrderingPraise1, R::OrderingPraise2, R::OrderingPraise3};
constexpr ClipRole orderingEncourage[] = {R::OrderingEncourage1, R::OrderingEncourage2, R::OrderingEncourage3};
constexpr ClipRole fillinPraise[] = {R::FillinPraise1, R::FillinPraise2, R::FillinPraise3};
constexpr ClipRole fillinEncourage[] = {R::FillinEncourage1, R::FillinEncourage2, R::FillinEncourage3};
constexpr ClipRole wrong[] = {R::Wrong1, R::Wrong2};

}  // namespace

std::span<const ClipRole> clipSet(ClipSet set) {
  switch (set) {
    case ClipSet::ExercisePraise: return exercisePraise;
    case ClipSet::ExerciseEncourage: return exerciseEncourage;
    case ClipSet::OrderingPraise: return orderingPraise;
    case ClipSet::OrderingEncourage: return orderingEncourage;
    case ClipSet::FillinPraise: return fillinPraise;
    case ClipSet::FillinEncourage: return fillinEncourage;
    case ClipSet::Wrong: return wrong;
  }
  // Reached only with a value outside the enum; the empty set makes clipFromSet return silence for
  // any n.
  return {};
}

media::Clip clipFromSet(ClipSet set, int n) {
  const auto roles = clipSet(set);
  // n is 1-based: for Wrong, which has two roles, n = 2 picks Wrong2 at index 1 and n = 3 gives an
  // empty clip.
  if (n < 1 || static_cast<std::size_t>(n) > roles.size()) return {};
  return catalogue().clip(roles[static_cast<std::size_t>(n - 1)]);
}

std::string_view clipRoleName(ClipRole role) { return clipRoleNames[static_cast<std::size_t>(role)]; }

std::string clipRoleAsset(ClipRole role) {
  const std::string name(clipRoleName(role));
  // BackgroundMusic also lies after LetterClick in the enum, so it has to be tested first.
  if (role == ClipRole::BackgroundMusic) return "assets/music/" + name + ".wav";
  // The roles from LetterClick through MatchInvalid are effects; every earlier role is a fixed
  // spoken clip.
  if (role >= ClipRole::LetterClick) return "assets/effects/" + name + ".wav";
  return "assets/fixed/" + name + ".wav";
}

std::string_view pictureRoleAsset(PictureRole role) { return pictureAssets[static_cast<std::size_t>(role)]; }

std::string spreadAsset(int pageIndex) {
  char name[40];
  // Index 7 gives "assets/pictures/spread07.jpg"; %02d only pads, and even the longest int leaves
  // the name within the 40 bytes.
  std::snprintf(name, sizeof name, "assets/pictures/spread%02d.jpg", pageIndex);
  return name;
}

}  // namespace content
