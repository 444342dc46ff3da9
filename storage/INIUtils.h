#pragma once
// Small text and number helpers shared by the streams, sections, entries and controls.
// Lengths and positions count characters (UTF-8 sequences), so a text is never cut
// inside a character.

#include <cstdint>
#include <string>
#include <string_view>

namespace norvane {

int32_t Max(int32_t a, int32_t b);
int32_t Min(int32_t a, int32_t b);
// No limits when both bounds are 0; only the lower one when max < min; only the upper
// one when they are equal and not 0; otherwise clamped to [min, max].
int32_t LimitValue(int32_t value, int32_t minValue, int32_t maxValue);

// Blanks are spaces and tabs; other control characters stay.
std::string TrimBlanks(std::string_view s);
std::string TrimRightBlanks(std::string_view s);
std::string TrimLeftBlanks(std::string_view s);
// Keeps the ASCII letters and digits only.
std::string AlphaNumOnly(std::string_view s);
std::string Replicate(uint8_t count, char ch);
// The text before the first ch (all of s when there is none).
std::string TextBefore(std::string_view s, char ch);
// The text after the first ch (empty when there is none).
std::string TextAfter(std::string_view s, char ch);
// The first count characters; a negative count drops the last -count characters.
std::string LeftText(std::string_view s, int32_t count);
std::string RightText(std::string_view s, int32_t count);
std::string PadRightText(char ch, int32_t width, std::string_view s);
// The n-th (from 1) run of characters that are not delimiters; empty when there is none.
std::string ExtractWord(std::string_view s, int32_t n, std::string_view delimiters);
bool SameTextLower(std::string_view a, std::string_view b);
bool SameLeftText(std::string_view a, std::string_view b, int32_t count);
// Joins store path parts with one backslash.
std::string JoinPath(std::string_view path, std::string_view name);
inline int32_t IfInt(bool condition, int32_t a, int32_t b) { return condition ? a : b; }
inline std::string IfStr(bool condition, std::string a, std::string b) { return condition ? a : b; }
// A short key made from a long name: first four and last four characters and the length.
std::string CompressName(std::string_view s);

}  // namespace norvane
