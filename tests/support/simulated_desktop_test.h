#pragma once
// A test on the simulated desktop that starts from the state at library load
// and leaves that state behind for the next test of the same process. The
// plug-in's delivery window exists, as after the host's start-up: typed
// texts wait for their messages among the posted ones.
#include "engine/delivery_queue.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

class SimulatedDesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        resetEngineState();
        resetSimulatedDesktop();
        openTextDelivery(); // as the host's start-up made it
    }
    void TearDown() override
    {
        resetEngineState();
        resetSimulatedDesktop();
    }
};
