#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ui/fatal.h"

// A programming error must stop with a message that names the problem (under test the fatal path
// throws; see fatal_mode.cpp).
#define EXPECT_FATAL(statement, fragment)                                                   \
  do {                                                                                       \
    try {                                                                                    \
      statement;                                                                             \
      ADD_FAILURE() << "no fatal error from: " #statement;                                   \
    } catch (const ui::FatalError& e) {                                                      \
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();        \
    }                                                                                        \
  } while (false)
