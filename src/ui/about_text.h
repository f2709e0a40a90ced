#pragma once
// The About dialog's text: what version this is and when it was linked. Built
// from the library's own version resource and link time stamp the first time
// the dialog opens, and kept for every later showing.
#include <cstdint>
#include <optional>
#include <string>

// The product version of a version resource: four 16-bit numbers.
struct ProductVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
    std::uint16_t revision = 0;
};

// "This is version 2.0 (x64).\n\n": major.minor, then .build when build or
// revision is not 0, then .revision when revision is not 0, then the edition
// of Notepad++ the library is built for: "(x86)" in the 32-bit build.
std::u16string versionSentence(const ProductVersion& version);

// "Build time: 1970 Jan 01 at 00:00:00 UTC." for a link time stamp (seconds
// since 1970-01-01 00:00:00 UTC, unsigned 32 bits); English month names
// whatever the user's language.
std::u16string buildTimeSentence(std::uint32_t linkTime);

// The version sentence (left out when there is no version) and the build-time sentence.
std::u16string composeAboutText(const std::optional<ProductVersion>& version, std::uint32_t linkTime);

// Empty at load; filled by builtAboutText and never rebuilt.
extern std::u16string aboutText;

// aboutText, built from the library's module on first use.
const std::u16string& builtAboutText();
