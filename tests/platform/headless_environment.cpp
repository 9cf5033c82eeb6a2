// Every platform test runs in headless mode.
#include <gtest/gtest.h>

#include "platform/headless.h"

namespace {

class Headless_Environment : public ::testing::Environment {
 public:
  void SetUp() override { headless_enable(); }
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new Headless_Environment);

}  // namespace
