// What every test of the suite starts from: the crash report, the files and
// texts of the run, the guarded host and the printed seed; and the
// deliverables, each loaded once for the whole run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "call.h"
#include "crash_report.h"
#include "host_guard.h"
#include "world.h"

namespace ko_robust {

// The deliverable at that path, loaded once and kept until the process ends.
Library& library(const char* deliverable);

class Robust : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        install_crash_report();
        env();
        guard_init();
        std::printf("[robust] seed %llu (set KO_ROBUST_SEED to repeat another)\n",
                    static_cast<unsigned long long>(run_seed()));
    }
};

}  // namespace ko_robust
