// Word search in the text-file reader: up to three words, the jump to the next line holding any
// of them, and the spans of a line that show the hits highlighted.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace frame {

inline constexpr int kSearchWordLength = 30;

// The search-word box (three fields of 30 characters, F1 help); top or left 0 centres it.
void EnterSearchWords(int top, int left);
// From the line after the cursor to the next line holding a word: it becomes the first line of
// the page; without a hit the reader goes back to line 1. With no words it queues F5.
void SearchNext();

// Start (0-based) and length of every occurrence of each non-empty word in upper_text, word by
// word, each search one position after the previous find.
std::vector<std::pair<int, int>> HitSpans(const std::string& upper_text,
                                          const std::array<std::string, 3>& words);
// True when upper_text holds one of the non-empty words.
bool IsHit(const std::string& upper_text, const std::array<std::string, 3>& words);

}  // namespace frame
