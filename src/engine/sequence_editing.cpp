#include "engine/sequence_editing.h"

#include "engine/key_codes.h"

SequenceEdit sequenceEditOf(std::uint64_t eventKeyCode, std::uint64_t glyphonKeyCode)
{
    if ((eventKeyCode & (hotkeyControl | hotkeyAlt)) != 0) {
        return SequenceEdit::none;
    }
    const std::uint64_t key = eventKeyCode & 0xFF;
    const std::uint64_t glyphonVirtualKey = glyphonKeyCode & 0xFF;
    if (key == VK_ESCAPE && glyphonVirtualKey != VK_ESCAPE) {
        return SequenceEdit::abandon;
    }
    if (key == VK_BACK && glyphonVirtualKey != VK_BACK) {
        return SequenceEdit::takeBack;
    }
    return SequenceEdit::none;
}
