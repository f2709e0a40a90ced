// The sequence window of the simulated platform: what it shows, where, kept
// for the tests (platform/sim/sequence_tip_record.h).
#include "engine/sequence_tip.h"

#include "platform/sim/sequence_tip_record.h"

SequenceTipRecord sequenceTipRecord;

void showSequenceTip(WindowHandle view, const std::u16string& text)
{
    sequenceTipRecord.shown = true;
    sequenceTipRecord.view = view;
    sequenceTipRecord.text.assign(text);
    if (sequenceTipRecord.keepHistory) sequenceTipRecord.history.push_back(text);
}

void hideSequenceTip()
{
    if (sequenceTipRecord.shown && sequenceTipRecord.keepHistory) sequenceTipRecord.history.push_back(u"(removed)");
    sequenceTipRecord.shown = false;
    sequenceTipRecord.view = nullptr;
    sequenceTipRecord.text.clear();
}
