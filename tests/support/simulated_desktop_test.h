#pragma once
// A test on the simulated desktop that starts from the state at library load
// and leaves that state behind for the next test of the same process. The
// plug-in's delivery window exists, as after the host's start-up: typed
// texts wait for their messages among the posted ones. A test that types
// begins again with start: on a layout, with the engine's hook on the
// desktop and the definitions and rules it gives in force (none unless
// given), or with the shipped default file's (startWithShippedFile).
#include "definitions/definitions_table.h"
#include "engine/delivery_queue.h"
#include "engine/key_intake.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

class SimulatedDesktopTest : public testing::Test {
protected:
    using Rules = std::map<std::u16string, CombiningRule>;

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

    static void start(SimulatedLayout layout, nlohmann::json document = nullptr, Rules rules = {})
    {
        resetEngineState();
        resetSimulatedDesktop(layout);
        simulatedDesktop.hook = keyboardMessageHook;
        openTextDelivery();
        definitions = std::move(document);
        implicitCombiningRules = std::move(rules);
    }

    static void startWithShippedFile(SimulatedLayout layout)
    {
        start(layout);
        ASSERT_TRUE(shipped::loadDefaults());
        ASSERT_TRUE(definitions.is_object());
        ASSERT_FALSE(implicitCombiningRules.empty());
    }
};
