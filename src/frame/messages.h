// The bilingual message table (140 entries) and the key-label table (26 entries).
#pragma once

#include <array>
#include <string>

namespace frame {

struct MessageTables {
    std::array<std::array<std::string, 2>, 140> Messages;  // [number][language]
    std::array<std::string, 27> KeyLabels;                 // 1..26: two key bytes + label
};

MessageTables& Tables();
// Fills both tables for the running program (the filter leaves the entries it does not need
// empty).
void FillMessages();
// Entry n in the current language.
const std::string& Msg(int n);
// The German or the English of a text that is no entry of the tables, for the language fixed
// at start-up: every choice of a text by language is made here or through the tables.
std::string Text(const std::string& german, const std::string& english);
// The same without a copy, for literals (and for a message when no memory is left).
const char* Text(const char* german, const char* english);

}  // namespace frame
