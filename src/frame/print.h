// Printing a range of a line list on the printer port of the settings, with page handling for
// continuous paper and single sheets and recovery from a printer out of paper.
#pragma once

#include <string>
#include <vector>

namespace frame {

inline constexpr int kPrintWidth = 80;

// The printer settings of the program: the interface digit ("" or "1" LPT1:, "2" LPT2:, ...) and
// the paper feed ("" or "1" continuous paper, "2" single sheets fed automatically, "3" by hand).
struct PrinterSettings {
    std::string Interface;
    std::string PaperFeed;
};
PrinterSettings& Printer();
void ResetPrinter();

int PrinterPort();  // 1 for LPT1:
int PageLength();   // 72 continuous, 65 single sheets

// The line as sent: records expanded, "⌐", "¬" and "|" as blanks in every mode, cut or padded
// to 80.
std::string PrintText(const std::string& line, int mode);

// Prints lines first to last (numbered from 1) after the question; final_form_feed ends with a
// form feed. mode: the read mode the lines were cut in.
void PrintLines(const std::vector<std::string>& lines, int first, int last, bool final_form_feed,
                int mode = 0);

}  // namespace frame
