#pragma once
// The whole tool behind its entry point: arguments in UTF-8, the three
// streams, and where the shipped default definitions file lies.
#include <iosfwd>
#include <string>
#include <vector>

int runGlyphon(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
               const std::string& shippedDefinitionsFile);
