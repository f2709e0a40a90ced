#include "ui/sequence_tip_colours.h"

std::optional<SequenceTipColours> sequenceTipColours(const std::optional<DarkModeColours>& dark)
{
    if (!dark) return std::nullopt;
    return SequenceTipColours{dark->background, dark->text, dark->edge};
}

void refreshSequenceTipColours() { setSequenceTipColours(sequenceTipColours(hostDarkModeColours())); }
