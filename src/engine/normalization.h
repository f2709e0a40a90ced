#pragma once
// The engine's normalisation service (Unicode NFC, and NFD for the look-up
// of the keys that type a character), with the calling convention of the
// system's NormalizeString: with destinationLength 0 it returns an estimate
// of the units needed; otherwise it writes the result and returns its
// length. A result of 0 or less reports failure.
int normalizeNfc(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength);
int normalizeNfd(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength);
