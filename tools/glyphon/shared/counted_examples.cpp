#include "shared/counted_examples.h"

void CountedExamples::add(std::string example)
{
    if (examples.size() < examplesShown) examples.push_back(std::move(example));
    ++count;
}

void CountedExamples::appendLine(std::vector<std::string>& report) const
{
    if (count == 0) return;
    std::string line = std::to_string(count) + " " + (count == 1 ? one : many);
    if (!examples.empty()) {
        line += count > examples.size() ? ", the first: " : ": ";
        for (std::size_t i = 0; i < examples.size(); ++i) line += (i == 0 ? "" : "; ") + examples[i];
    }
    report.push_back(std::move(line));
}
