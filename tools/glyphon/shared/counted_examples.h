#pragma once
// One kind of finding in a report: how many, and the first few examples,
// written as one line ("2 things, the first: a; b").
#include <cstddef>
#include <string>
#include <vector>

class CountedExamples {
public:
    CountedExamples(std::string one, std::string many) : one(std::move(one)), many(std::move(many)) {}

    void add(std::string example);
    // Appends the line, unless nothing was added.
    void appendLine(std::vector<std::string>& report) const;
    std::size_t size() const { return count; }

private:
    static constexpr std::size_t examplesShown = 3;
    std::string one, many;
    std::vector<std::string> examples;
    std::size_t count = 0;
};
