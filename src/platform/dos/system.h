// What the programs ask of the system: country, video mode, DOS version, memory, ports, today.
#pragma once

#include <string>

namespace dos {

int CountryCode();  // from LC_ALL, LC_MESSAGES, LANG: the territory's dialling prefix
int CountryFromLocale(const std::string& locale);  // "de_AT.UTF-8" -> 43; no territory -> 1
int BiosVideoMode(bool mono);                      // the byte at 0040:0049: 7 monochrome, 3 colour text
int BiosVideoMode();                               // for the kit's terminal (kit::IsMono)
int DosVersion();                                  // 622
int MemoryKB();                                    // 640
int PrinterCount();
int SerialCount();
std::string DayName();  // English day name of today

}  // namespace dos
