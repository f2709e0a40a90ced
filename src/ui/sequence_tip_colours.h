#pragma once
// The sequence window in the editor's colours: dark in its dark mode, the
// system's tooltip look in its light mode. Asked of the host when they can
// change (at start-up and when the editor says its dark mode changed), never
// while a sequence is typed.
#include <optional>

#include "engine/sequence_tip.h"
#include "ui/dark_mode_colours.h"

// The editor's dark background, text and edge in dark mode; none in light
// mode, where the window takes the system's tooltip colours.
std::optional<SequenceTipColours> sequenceTipColours(const std::optional<DarkModeColours>& dark);

// Asks the host for its mode and colours and hands the window its own.
void refreshSequenceTipColours();
