// Precompiled for every test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common.h"
