/*
 * Builds the message for a bad Seq index, such as "pageClips: index 0 is outside 1 … 3", and
 * stops.
 */
#include "content/sequence.h"

#include <string>

#include "content/failure.h"

namespace content::detail {

void reportBadIndex(const char* sequenceName, long long index, std::size_t size) {
  fail(std::string(sequenceName) + ": index " + std::to_string(index) + " is outside 1 … " + std::to_string(size));
}

}  // namespace content::detail
