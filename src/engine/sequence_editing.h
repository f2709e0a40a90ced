#pragma once
// Which presses edit a running sequence: Escape abandons it, Backspace
// takes back its last token (the key intake carries the edit out). Ctrl+[
// and Ctrl+H, which give the same characters, stay tokens, and a key the
// user chose as the Glyphon key keeps that role, so only the other of the
// two edits.
#include <cstdint>

enum class SequenceEdit { none, abandon, takeBack };

// What a fresh press does by its event key code (the Glyphon key setting's
// encoding), given that setting.
SequenceEdit sequenceEditOf(std::uint64_t eventKeyCode, std::uint64_t glyphonKeyCode);
