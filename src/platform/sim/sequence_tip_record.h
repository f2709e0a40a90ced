#pragma once
// What the simulated sequence window shows, for the tests.
#include <string>
#include <vector>

#include "host/host_types.h"

struct SequenceTipRecord {
    bool shown = false;
    WindowHandle view = nullptr;
    std::u16string text;
    std::vector<std::u16string> history; // every text shown, and "(removed)" when it went
    // Off for a program that measures what showing costs (the benchmarks):
    // the history grows with every key.
    bool keepHistory = true;
};

extern SequenceTipRecord sequenceTipRecord;
