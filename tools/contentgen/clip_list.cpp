/*
 * Builds the list of recordings. Book clips come from each hotspot's spoken text, named by its
 * hash, with repeats across pages merged. Two different texts that share a hash are an error.
 * Fixed clips come from the pipe-separated lines of the clips file, each checked for its role,
 * voice and text, and errors name the line number.
 */
#include "tools/contentgen/clip_list.h"

#include "content/clip_names.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <set>

namespace contentgen {

namespace {

// Strips spaces and tabs at both ends and a carriage return at the end, so CRLF lines parse like
// LF ones.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void failAt(int line, const std::string& problem) {
  throw std::runtime_error("clips.txt line " + std::to_string(line) + ": " + problem);
}

}  // namespace

std::string clipKey(std::string_view spokenText) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(content::fnv1a32(spokenText)));
  return digits;
}

std::vector<ClipJob> bookClips(const std::vector<content::SourcePage>& pages) {
  std::vector<ClipJob> jobs;
  std::map<std::string, std::string> textOfKey;
  for (const auto& page : pages) {
    for (const auto& hotspot : page.hotspots) {
      const std::string& text = hotspot.spokenText();
      const std::string key = clipKey(text);
      const auto [it, added] = textOfKey.emplace(key, text);
      // The same text met again is a repeat and is skipped. A different text under an existing key
      // would give two recordings one file name, so it stops the run.
      if (!added && it->second != text) {
        throw std::runtime_error("\"" + text + "\" and \"" + it->second + "\" share the key " + key);
      }
      if (added) jobs.push_back({ClipJob::Kind::Book, key, "en", text});
    }
  }
  return jobs;
}

std::vector<ClipJob> fixedClips(std::string_view file) {
  std::vector<ClipJob> jobs;
  std::set<std::string> roles;
  int lineNumber = 0;
  while (!file.empty()) {
    // On a last line without a newline, find gives npos, substr takes the rest, and remove_prefix
    // empties the view to end the loop.
    const auto end = file.find('\n');
    std::string_view line = trim(file.substr(0, end));
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    ++lineNumber;
    // A UTF-8 byte order mark is dropped only on the first line, and before the comment check, so
    // a leading # there is still seen.
    if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.empty() || line.front() == '#') continue;
    const auto first = line.find('|');
    // second stays npos when there is no first bar, so one check catches lines with zero or one
    // bar. Any further bar stays in the text.
    const auto second = first == std::string_view::npos ? first : line.find('|', first + 1);
    if (second == std::string_view::npos) failAt(lineNumber, "expected <role> | <voice> | <text>");
    ClipJob job{ClipJob::Kind::Fixed, std::string(trim(line.substr(0, first))),
                std::string(trim(line.substr(first + 1, second - first - 1))),
                std::string(trim(line.substr(second + 1)))};
    if (job.name.empty() || job.text.empty()) failAt(lineNumber, "empty role or text");
    for (char c : job.name) {
      // the role becomes a file name
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
        failAt(lineNumber, "role " + job.name + " may hold only letters, digits and _");
      }
    }
    if (job.voice != "en" && job.voice != "zh") failAt(lineNumber, "voice must be en or zh");
    if (!roles.insert(job.name).second) failAt(lineNumber, "role " + job.name + " appears twice");
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace contentgen
