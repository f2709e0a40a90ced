#include "ui/about_text.h"

#include <chrono>

#include "host/host_context.h"
#include "ui/module_version.h"

std::u16string aboutText;

namespace {

std::u16string decimal(unsigned value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string twoDigits(unsigned value)
{
    return std::u16string{static_cast<char16_t>(u'0' + value / 10 % 10), static_cast<char16_t>(u'0' + value % 10)};
}

} // namespace

// Built by appending only: GCC 12 warns wrongly (-Wrestrict) on a literal + a temporary string.
std::u16string versionSentence(const ProductVersion& version)
{
    std::u16string sentence = u"This is version ";
    sentence += decimal(version.major);
    sentence += u'.';
    sentence += decimal(version.minor);
    if (version.build != 0 || version.revision != 0) {
        sentence += u'.';
        sentence += decimal(version.build);
    }
    if (version.revision != 0) {
        sentence += u'.';
        sentence += decimal(version.revision);
    }
    // The 32-bit editor loads only x86 plug-ins, the 64-bit one only x64 ones.
    sentence += sizeof(void*) == 4 ? u" (x86).\n\n" : u" (x64).\n\n";
    return sentence;
}

std::u16string buildTimeSentence(std::uint32_t linkTime)
{
    // The calendar of the standard library, not the C library's locale-dependent formatting.
    using namespace std::chrono;
    static const char16_t* const months[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                             u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    const sys_seconds time{seconds{static_cast<std::int64_t>(linkTime)}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    std::u16string sentence = u"Build time: ";
    sentence += decimal(static_cast<unsigned>(static_cast<int>(date.year())));
    sentence += u' ';
    sentence += months[static_cast<unsigned>(date.month()) - 1];
    sentence += u' ';
    sentence += twoDigits(static_cast<unsigned>(date.day()));
    sentence += u" at ";
    sentence += twoDigits(static_cast<unsigned>(clock.hours().count()));
    sentence += u':';
    sentence += twoDigits(static_cast<unsigned>(clock.minutes().count()));
    sentence += u':';
    sentence += twoDigits(static_cast<unsigned>(clock.seconds().count()));
    sentence += u" UTC.";
    return sentence;
}

std::u16string composeAboutText(const std::optional<ProductVersion>& version, std::uint32_t linkTime)
{
    std::u16string text = version ? versionSentence(*version) : std::u16string();
    return text + buildTimeSentence(linkTime);
}

const std::u16string& builtAboutText()
{
    if (aboutText.empty()) {
        aboutText = composeAboutText(moduleProductVersion(host.moduleInstance), moduleLinkTime(host.moduleInstance));
    }
    return aboutText;
}
