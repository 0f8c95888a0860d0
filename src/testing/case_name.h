#pragma once

#include <gtest/gtest.h>

#include <string>

namespace quillons {

// Names each case of a parameterised test after the case's own `name` field (letters, digits and
// underscores), so that the list of tests reads as a list of behaviours.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace quillons
