// NFC and NFD on Windows: the system's NormalizeString.
#include "engine/normalization.h"

#include <windows.h>

int normalizeNfc(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength)
{
    return NormalizeString(NormalizationC, reinterpret_cast<LPCWSTR>(source), sourceLength,
                           reinterpret_cast<LPWSTR>(destination), destinationLength);
}

int normalizeNfd(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength)
{
    return NormalizeString(NormalizationD, reinterpret_cast<LPCWSTR>(source), sourceLength,
                           reinterpret_cast<LPWSTR>(destination), destinationLength);
}
