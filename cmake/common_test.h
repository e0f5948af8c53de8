// Precompiled for every test.
#define GTEST_HAS_PTHREAD 1  // as its CMake package does

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common.h"
