/*
 * Checks that a fresh Engine can create an object.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(CoreSmoke, Builds) { eng::Engine e; EXPECT_NE(e.CreateObject("a"), nullptr); }
