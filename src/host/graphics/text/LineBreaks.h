#pragma once

/// Takes room but draws nothing, and may hang beyond the end of a line.
bool IsBlank(char32_t character);

/// Whether a line may end between two characters without splitting a word. Chinese and Japanese break
/// between any two that their punctuation allows; Korean, like the alphabets, at spaces and hyphens.
bool CanBreakBetween(char32_t before, char32_t after);
