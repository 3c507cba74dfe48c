#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/page_source.h"

namespace contentgen {

// One recording to make. Book clips are named by the key of their text, fixed clips by role.
struct ClipJob {
  enum class Kind { Book, Fixed };
  Kind kind = Kind::Book;
  std::string name;
  std::string voice;  // "en" or "zh"
  std::string text;

  bool operator==(const ClipJob&) const = default;
};

// 8 lower-case hex digits of the FNV-1a hash of the spoken text: the clip's file name, the same
// one the program looks up (content/clip_names.h).
std::string clipKey(std::string_view spokenText);

// One job per distinct spoken text of the pages, in order of first use. Throws
// std::runtime_error when two different texts hash to the same key.
std::vector<ClipJob> bookClips(const std::vector<content::SourcePage>& pages);

// "<role> | <voice> | <text>" lines; '#' lines and blank lines are skipped. Throws
// std::runtime_error naming the line for a malformed line, an unknown voice or a repeated role.
std::vector<ClipJob> fixedClips(std::string_view clipsFile);

}  // namespace contentgen
