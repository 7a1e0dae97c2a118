// Writes KATALOG.VLX, the file from which the catalog program takes all its settings. The
// fields are assembled in memory first, so that a value that does not fit its byte form stops
// the step before anything on disk changes, and the file is then replaced in one piece.
#include "catalog/handover.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "catalog/testing/clock.h"
#include "formats/capitals.h"
#include "formats/catalog_record.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/commands.h"
#include "platform/dos/files.h"

namespace catalog {

namespace {

namespace general = formats::general;

CalendarDate g_fixed_date;

constexpr int kMaxByte = 254;  // 255 would read as the end of the field

const char* kIdentification = "VLX-004-V18  KATALOG.EXE  Version 1.8E";

std::string Cut(const std::string& text, std::size_t width) {
    return text.substr(0, width);
}

std::string Fit(const std::string& text, std::size_t width) {
    std::string out = Cut(text, width);
    out.resize(width, ' ');
    return out;
}

std::string TwoDigits(int n) {
    return frame::ZeroPad(n, 2);
}

// Cents 01 to 09 (or 001 ...) behind the point: their byte would read back as a tenth (12.05
// as 12.5).
bool CentsLost(const std::string& amount) {
    const std::size_t point = amount.find('.');
    const std::string cents =
        point == std::string::npos ? std::string() : frame::TrimBoth(amount.substr(point + 1));
    return cents.size() > 1 && cents[0] == '0' && frame::Val(cents) > 0;
}

// The text with every byte 255, which would end its field early, made a blank.
std::string Blanked(std::string text) {
    std::replace(text.begin(), text.end(), formats::kRecordEnd, ' ');
    return text;
}

// The fields in file order, with the first value that did not fit remembered.
class Writer {
  public:
    std::string bytes;
    std::string problem;
    bool cents = false;  // the problem is an amount whose cents begin with 0

    void Text(const std::string& text) { WriteField(bytes, text); }
    void Coded(const std::string& text) { WriteField(bytes, formats::CatalogSubstitution(Blanked(text))); }
    void Bytes(const std::string& raw) { WriteField(bytes, raw); }
    // One byte from a number; what = the setting's name for the message.
    void Byte(double value, const std::string& what, const std::string& shown) {
        std::string b;
        if (FitByte(value, b, what, shown)) Bytes(b);
    }
    bool FitByte(double value, std::string& out, const std::string& what, const std::string& shown) {
        if (!(value >= 0 && value <= kMaxByte)) {
            Refuse(what, shown);
            return false;
        }
        out += static_cast<char>(static_cast<int>(value));
        return true;
    }
    void Amount(const std::string& amount, const std::string& what) {
        std::string two;
        if (AmountBytes(amount, two)) {
            Bytes(two);
            return;
        }
        if (problem.empty()) cents = CentsLost(amount);
        Refuse(what, amount);
    }
    void Refuse(const std::string& what, const std::string& shown) {
        if (problem.empty()) problem = what + " = \"" + frame::TrimBoth(shown) + "\"";
    }
};

std::string Setting(int n) {
    return frame::Text("Einstellung ", "setting ") + std::to_string(n);
}

// Messages 30 (the catalog's main menu bar) and 33 (its order sub-menu) for the order mode.
void SetOrderMenus(int order_mode) {
    auto& m = frame::Tables().Messages;
    std::string german = " @R@UBRIKEN  @G@ESAMTSUCHE  @B@ESTELLUNG  @P@ROGRAMM  @F@EIERABEND ";
    std::string english = " @H@EADINGS  @S@EARCHOVERALL  @O@RDER  @P@ROGRAM  @F@INISH ";
    std::string sub_german, sub_english;
    if (order_mode == 2) {
        sub_german = "EEmpfängerdaten  setzen|DDatenträgerart  wählen|ZZahlungsweise   wählen|"_cp +
                     "═|KKopierpreise  anzeigen|WBestell-Wert  anzeigen|"_cp +
                     "═|bBestelliste bearbeiten|vBestelliste vernichten|"_cp +
                     "═|aBestellung    ausgeben|"_cp;
        sub_english = "EE = Set acceptor data|DD = Choose data carrier|ZZ = Choose payment way|"_cp +
                      "═|KK = Display copy price|WW = Display order value|"_cp +
                      "═|BB = Work on order list|VV = Delete order|"_cp + "═|AA = Order output|"_cp;
    } else if (order_mode == 1) {
        sub_german = "EEmpfängerdaten  setzen|ZZahlungsweise   wählen|"_cp + "═|WBestell-Wert  anzeigen|"_cp +
                     "═|bBestelliste bearbeiten|vBestelliste vernichten|"_cp +
                     "═|aBestellung    ausgeben|"_cp;
        sub_english = "EE = Set acceptor data|ZZ = Choose payment way|"_cp +
                      "═|WW = Display order value|"_cp + "═|BB = Work on order list|VV = Delete order|"_cp +
                      "═|AA = Order output|"_cp;
    } else {
        auto drop = [](std::string& text, const std::string& item) {
            for (std::size_t p; (p = text.find(item)) != std::string::npos;) text.erase(p, item.size());
        };
        drop(german, " @B@ESTELLUNG ");
        drop(english, " @O@RDER ");
    }
    m[30] = {german, english};
    m[33] = {sub_german, sub_english};
}

std::string IssueLine(const std::string& setting) {
    std::string line = frame::TrimBoth(Cut(setting, 40));
    const CalendarDate d = Today();
    const std::string date = TwoDigits(d.day) + "." + TwoDigits(d.month) + "." + frame::ZeroPad(d.year, 4);
    const std::string placeholder = "##.##.####";
    for (std::size_t p = 0; (p = line.find(placeholder, p)) != std::string::npos; p += date.size())
        line.replace(p, placeholder.size(), date);
    return line;
}

// Order-form lines: three blanks, the line cut to 74 and right-trimmed, "|".
std::string FormLines(const formats::SetupRecord& s, int first, int count) {
    const auto& g = s.GeneralSettings;
    std::string out;
    for (int n = first; n < first + count; ++n) out += "   " + frame::TrimRight(Cut(g[n], 74)) + "|";
    return out;
}

std::string ColourList(const formats::SetupRecord& s, int first, int last) {
    const auto& c = s.DiskColours;
    std::string out;
    for (int n = first; n <= last && !c[n].empty(); ++n) out += " " + c[n] + "|";
    return out;
}

bool Named(const std::string& text) {
    return !frame::TrimBoth(text).empty();
}

void WriteHeadingMenus(const formats::SetupRecord& s, Writer& w) {
    w.Byte(s.ItemCounts[0], frame::Text("Hauptmenü, Einträge"_cp, "main menu, items"),
           std::to_string(s.ItemCounts[0]));
    w.Coded(s.MenuStrings[0]);
    const int blocks = std::min(s.ItemCounts[0], formats::kMenuBlocks - 1);
    for (int g = 1; g <= blocks; ++g) {
        const int items = std::min(s.ItemCounts[g], formats::kBlockEntries);
        w.Byte(items, frame::Text("Untermenü ", "sub-menu ") + std::to_string(g), std::to_string(items));
        w.Coded(s.MenuStrings[g]);
        w.Coded(g <= formats::kBlockEntries ? s.FileReferences[0][g] : std::string());
        for (int e = 1; e <= items; ++e) w.Coded(s.FileReferences[g][e]);
    }
}

void WritePrices(const formats::SetupRecord& s, Writer& w) {
    std::string names;
    int named = 0;
    for (int l = 1; l <= formats::kPriceListCount; ++l)
        if (Named(s.PriceLists[l][0])) {
            names += " " + s.PriceLists[l][0] + "|";
            ++named;
        }
    w.Coded(names);
    w.Byte(named, "", "");
    const double tiers = frame::Val(s.TierTable[0]);
    const std::string tier_name = frame::Text("Staffeln (Anzahl)", "tiers (count)");
    if (tiers > formats::kPriceEntries - 1) w.Refuse(tier_name + " 0..9", s.TierTable[0]);
    w.Byte(tiers, tier_name, s.TierTable[0]);
    const std::string hd = frame::Text("HD-Zuschlag ", "HD surcharge ");
    w.Amount(s.TierTable[10], hd + "1");
    w.Amount(s.TierTable[11], hd + "2");
    const int count = std::clamp(static_cast<int>(tiers), 0, formats::kPriceEntries - 1);
    for (int t = 1; t <= count; ++t) w.Text(frame::TrimLeft(s.TierTable[t]));
    for (int l = 1; l <= formats::kPriceListCount; ++l) {
        if (!Named(s.PriceLists[l][0])) continue;
        for (int t = 1; t <= count; ++t) {
            const std::string& price = s.PriceLists[l][t];
            const std::string what = frame::Text("Preisliste ", "price list ") + std::to_string(l) +
                                     frame::Text(", Staffel ", ", tier ") + std::to_string(t);
            const double value = frame::Val(price);
            if (value < 0 || value > kMaxByte + 1)
                w.Refuse(what, price);
            else
                w.Amount(ShortestDecimal(value), what);
        }
    }
}

void WriteCarriers(const formats::SetupRecord& s, Writer& w) {
    std::string menu;
    for (int r = 1; r <= formats::kCarrierRows; ++r) {
        const auto& row = s.CarrierTable[r];
        if (row[formats::kCarrierName].empty()) continue;
        menu += row[formats::kCarrierKey] + Fit(row[formats::kCarrierName], 44) + " » "_cp +
                row[formats::kCarrierPrice] + " " + s.GeneralSettings[general::kCurrency] + "|";
    }
    w.Coded(menu);
    w.Amount(s.ExtraChargeFlag == "J" ? s.ExtraChargeAmount : " 0.00",
             frame::Text("Zuschlag", "extra charge"));
    for (int r = 1; r <= formats::kCarrierRows; ++r)
        w.Amount(s.CarrierTable[r][formats::kCarrierPrice],
                 frame::Text("Kopierpreis ", "copy price ") + std::to_string(r));
}

}  // namespace

CalendarDate Today() {
    if (g_fixed_date.year != 0) return g_fixed_date;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (const std::tm* t = std::localtime(&now)) local = *t;
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void SetToday(const CalendarDate& date) {
    g_fixed_date = date;
}

void WriteField(std::string& file, const std::string& text) {
    for (char c : text) file += c == formats::kRecordEnd ? ' ' : c;
    file += formats::kRecordEnd;
}

std::string ShortestDecimal(double value) {
    // The prices are single-precision numbers; their shortest text is the one that reads back
    // to the same single (2.55 stays "2.55").
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

bool AmountBytes(const std::string& amount, std::string& two_bytes) {
    const std::size_t point = amount.find('.');
    const std::string units = amount.substr(0, point);
    const std::string digits = point == std::string::npos ? std::string() : amount.substr(point + 1);
    const double whole = frame::Val(units);
    const double fraction = frame::Val(digits);
    if (frame::TrimBoth(units).find('-') != std::string::npos || CentsLost(amount)) return false;
    if (!(whole >= 0 && whole < kMaxByte + 1) || !(fraction >= 0 && fraction < kMaxByte + 1)) return false;
    two_bytes = std::string(1, static_cast<char>(static_cast<int>(whole))) +
                static_cast<char>(static_cast<int>(fraction));
    return true;
}

bool HandOverBytes(const formats::SetupRecord& settings, std::string& bytes, std::string& problem) {
    bool cents = false;
    return HandOverBytes(settings, bytes, problem, cents);
}

bool HandOverBytes(const formats::SetupRecord& s, std::string& bytes, std::string& problem, bool& cents) {
    const auto& g = s.GeneralSettings;
    Writer w;

    w.Text("\n\n " + Fit(kIdentification, 47) + "Katalog-Daten (C) " + frame::ZeroPad(Today().year, 4) +
           " \n\x1a");
    w.Bytes(std::string(8, '\x01') + '\x19');
    for (int n : {general::kCurrency, general::kAddressAlignment, general::kSwitch30, general::kScrambleFlag,
                  general::kOrderMode, general::kYesNoSwitch, general::kSwitch22, general::kProgramFile,
                  general::kSwitch24, general::kAmount25, general::kAmount26})
        w.Text(g[n]);
    for (int n : {0, 1, 2}) w.Text(s.CatalogTitle[n]);
    for (const char* code :
         {"\x0f", "\x12", "\x0e", "\x14", "\x1b(s16.67H", "\x1b(s10H", "\x1b(s5H", "\x1b(s10H"})
        w.Bytes(code);
    w.Coded(IssueLine(g[general::kIssueLine]));
    w.Text(formats::Upper(frame::TrimBoth(Cut(g[general::kShortName], 8))));

    std::string look;
    const std::string& fill_setting = g[general::kFillCharacter];
    const double fill = fill_setting.empty() ? 32 : static_cast<unsigned char>(fill_setting[0]);
    bool fits = w.FitByte(fill, look, Setting(general::kFillCharacter), fill_setting);
    for (int n : {general::kFillColour, general::kScreenColour})
        fits = w.FitByte(frame::Val(g[n]), look, Setting(n), g[n]) && fits;
    look += frame::TrimBoth(g[general::kFrameStyle]) == "2" ? "\x0b\x03" : "\x03\x11";
    if (fits) w.Bytes(look);

    const bool ordering = s.OrderMode > 0;
    w.Coded(ordering ? FormLines(s, general::kHeaderLines, general::kHeaderLineCount) : "");
    w.Coded(ordering ? FormLines(s, general::kFooterLines, general::kFooterLineCount) : "");
    // The address lines with an empty field between each two.
    for (int i = 0; i < general::kAddressLineCount; ++i) {
        if (i > 0) w.Coded("");
        w.Coded(ordering ? Cut(frame::TrimLeft(g[general::kAddressLines + i]), 35) : "");
    }

    WriteHeadingMenus(s, w);
    w.Coded(s.OrderMode == 2 ? ColourList(s, 1, 10) : "");
    w.Coded(s.OrderMode == 2 ? ColourList(s, 11, 20) : "");
    WritePrices(s, w);
    WriteCarriers(s, w);

    std::string block;
    for (int i = 0; i < general::kFreeTextLineCount; ++i)
        block += "1" + Fit(g[general::kFreeTextLines + i], 72) + "|";
    block = Blanked(std::move(block));
    formats::PackLine(block);
    w.Bytes(block);
    for (int n : {general::kScreenColour2, general::kScreenColour1, general::kSwitch34})
        w.Byte(frame::Val(g[n]), Setting(n), g[n]);

    SetOrderMenus(s.OrderMode);
    const frame::MessageTables& t = frame::Tables();
    w.Text(frame::Str(26));
    for (int k = 1; k <= 26; ++k) w.Text(t.KeyLabels[k]);
    w.Text(frame::Str(139));
    for (int n = 0; n <= 139; ++n) {
        w.Coded(t.Messages[n][0]);
        w.Coded(t.Messages[n][1]);
    }
    w.Bytes("\x01");

    problem = w.problem;
    cents = w.cents;
    if (!problem.empty()) return false;
    bytes = std::move(w.bytes);
    return true;
}

bool WriteHandOverFile(const formats::SetupRecord& settings, void (*title_screen)()) {
    frame::FrameState& f = frame::F();
    const std::string dir = f.ProgramDir;
    const std::string name = f.ProgramName.empty() ? "KATALOG" : f.ProgramName;
    frame::WaitBox(0, 0,
                   "[" + name +
                       frame::Text(".VLX] wird gesichert und neu geschrieben...",
                                   ".VLX] is being backed up and written anew..."));
    std::string bytes, problem;
    bool cents = false;
    const bool fits = HandOverBytes(settings, bytes, problem, cents);
    bool written = false;
    if (fits) {
        {
            const frame::TrapScope trap;  // no previous file: nothing to back up, and nothing to report
            dos::RunCommand("COPY " + dos::Quoted(dir + name + ".VLX") + " " +
                            dos::Quoted(dir + name + ".BAK") + " /V >NUL");
        }
        written = dos::WriteFile(dir + name + ".VLX", bytes);
        if (written) f.IdentText = kIdentification;
    }
    frame::CloseBox();
    if (!fits) {
        const std::string head = cents ? frame::Text("Betrag mit Cent 01..09 kann nicht geschrieben werden:",
                                                     "Amount with cents 01..09 cannot be written:")
                                       : frame::Text("Wert passt nicht in ein Byte (0..254):",
                                                     "Value does not fit one byte (0..254):");
        const std::string tail =
            "[" + name + frame::Text(".VLX] bleibt unverändert."_cp, ".VLX] is left as it was.");
        const std::size_t width = std::max({head.size(), tail.size(), problem.size()}) + 4;
        frame::InfoBox(0, 0, static_cast<int>(std::min<std::size_t>(width, 78)),
                       "0|0" + head + "|0" + problem + "|0|0" + tail + "|0|");
    }
    title_screen();
    return written;
}

}  // namespace catalog
