// The catalog hand-over file KATALOG.VLX: every setting the catalog program needs (title,
// colours, order-form texts, heading menus, prices, carriers, printer codes, all messages in
// both languages) as fields that each end with byte 255. Written after the conversion.
#pragma once

#include <string>

#include "formats/setup_record.h"

namespace catalog {

struct CalendarDate {
    int day = 0, month = 0, year = 0;
};
// Today's date from the clock (tests fix it through testing/clock.h).
CalendarDate Today();

// Appends one field: the text (a byte 255 inside it, which would end the field early, becomes a
// blank) and the field end 255.
void WriteField(std::string& file, const std::string& text);

// The bytes of the hand-over file from the settings and the message tables (messages 30 and 33
// are set for the order mode first). False when a value does not fit its one-byte form (0..254:
// 255 is the field end); problem then names the setting and its value.
bool HandOverBytes(const formats::SetupRecord& settings, std::string& bytes, std::string& problem);
// The same; cents tells that the problem is an amount whose cents begin with 0.
bool HandOverBytes(const formats::SetupRecord& settings, std::string& bytes, std::string& problem,
                   bool& cents);

// The whole step with its notice box: the file is backed up to <ProgramName>.BAK through COPY
// and replaced in one piece; IdentText is set. False, with the old file untouched and the
// setting shown in a box, when a value does not fit; false too when the file cannot be written.
// Ends with the editor's title screen redrawn.
bool WriteHandOverFile(const formats::SetupRecord& settings, void (*title_screen)());

// An amount text split at its point into its two bytes ("12.50" 12 and 50, " 0.00" 0 and 0);
// false when a part lies outside 0..254, or when the cents begin with 0 (01..09): the second
// byte of 12.05 would be 5, which the catalog program reads as 12.5.
bool AmountBytes(const std::string& amount, std::string& two_bytes);
// A price held as a number, through its shortest decimal text (12.5 gives "12.5").
std::string ShortestDecimal(double value);

}  // namespace catalog
