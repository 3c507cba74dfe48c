#include <gtest/gtest.h>

#include "ui/fatal.h"

namespace {

// Every test of this executable may expect a fatal error, so the fatal path throws throughout.
class ThrowingFatal : public ::testing::Environment {
 public:
  void SetUp() override { ui::setFatalMode(ui::FatalMode::Throw); }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new ThrowingFatal);

}  // namespace
