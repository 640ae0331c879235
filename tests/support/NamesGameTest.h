#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeServices.h"
#include "Framework.h"
#include "TempFolder.h"

namespace vantrell {

// A started game (Quintel's profile) with the given player attributes code, settings and
// current names, in a temporary folder: the ground of the player-names tests.
class NamesGameTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;

    void Start(const std::string& code, const std::string& settings, const std::string& name1,
               const std::string& name2);
};

}  // namespace vantrell
