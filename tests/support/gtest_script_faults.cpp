// In a GoogleTest program a fault of the dialog script fails the running test at once.
#include <gtest/gtest.h>

#include "support/scripted_prompts.h"

namespace vertan::testing {

void ReportScriptFault(const std::string& fault) {
    ADD_FAILURE() << fault;
}

}  // namespace vertan::testing
