#pragma once
// A test on the simulated desktop that starts from the state at library load
// and leaves that state behind for the next test of the same process.
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

class SimulatedDesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        resetEngineState();
        resetSimulatedDesktop();
    }
    void TearDown() override
    {
        resetEngineState();
        resetSimulatedDesktop();
    }
};
