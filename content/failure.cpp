#include "content/failure.h"

#include <stdexcept>

namespace content {

void fail(const std::string& message) { throw std::logic_error(message); }

}  // namespace content
