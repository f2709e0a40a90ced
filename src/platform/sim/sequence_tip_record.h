#pragma once
// What the simulated sequence window shows, for the tests.
#include <optional>
#include <string>
#include <vector>

#include "engine/sequence_tip.h"
#include "host/host_types.h"

struct SequenceTipRecord {
    bool shown = false;
    WindowHandle view = nullptr;
    std::u16string text;
    std::vector<std::u16string> history; // every text shown, and "(removed)" when it went
    // Off for a program that measures what showing costs (the benchmarks):
    // the history grows with every key.
    bool keepHistory = true;
    std::optional<SequenceTipColours> colours; // as last given; none: the system's tooltip colours
    std::size_t colourChanges = 0;             // how many times colours were given
    bool closed = false;                       // closeSequenceTip ran
};

extern SequenceTipRecord sequenceTipRecord;
