// The test host's own tests share this fixture: a fresh host with one
// stereo tone file written for the items to play.
#pragma once

#include <string>

#include "host_fixture.h"

namespace ko_test {

class TestHost : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        stereo_ = dir_ / "stereo.wav";
        ASSERT_TRUE(sim_write_tone(stereo_.c_str(), "wav", 44100, 2, 1.0, 100.0, 0.5));
    }
    TempDir dir_;
    std::string stereo_;
};

}  // namespace ko_test
