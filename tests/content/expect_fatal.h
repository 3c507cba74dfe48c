#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// A programming error must stop with a message that names the problem.
#define EXPECT_FATAL(statement, fragment)                                                   \
  do {                                                                                       \
    try {                                                                                    \
      statement;                                                                             \
      ADD_FAILURE() << "no fatal error from: " #statement;                                   \
    } catch (const std::exception& e) {                                                      \
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();        \
    }                                                                                        \
  } while (false)
