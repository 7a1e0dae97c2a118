// System queries: the country code from the locale (the territory's international dialling
// prefix, as DOS reports its country code), the BIOS video mode, the DOS version, memory and
// the day name.
#include "platform/dos/system.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/dos/state.h"

namespace dos {
namespace {

struct Territory {
    const char* code;  // ISO 3166 territory of a locale name
    int prefix;
};

// Scanned from the top by CountryFromLocale, which upper-cases only the locale's part, so codes
// here must be in capitals to match.
const Territory kTerritories[] = {
    {"US", 1},   {"CA", 1},   {"PR", 1},   {"RU", 7},   {"KZ", 7},   {"EG", 20},  {"ZA", 27},  {"GR", 30},
    {"NL", 31},  {"BE", 32},  {"FR", 33},  {"ES", 34},  {"HU", 36},  {"IT", 39},  {"RO", 40},  {"CH", 41},
    {"AT", 43},  {"GB", 44},  {"DK", 45},  {"SE", 46},  {"NO", 47},  {"PL", 48},  {"DE", 49},  {"PE", 51},
    {"MX", 52},  {"CU", 53},  {"AR", 54},  {"BR", 55},  {"CL", 56},  {"CO", 57},  {"VE", 58},  {"MY", 60},
    {"AU", 61},  {"ID", 62},  {"PH", 63},  {"NZ", 64},  {"SG", 65},  {"TH", 66},  {"JP", 81},  {"KR", 82},
    {"VN", 84},  {"CN", 86},  {"TR", 90},  {"IN", 91},  {"PK", 92},  {"IR", 98},  {"MA", 212}, {"DZ", 213},
    {"TN", 216}, {"NG", 234}, {"KE", 254}, {"PT", 351}, {"LU", 352}, {"IE", 353}, {"IS", 354}, {"AL", 355},
    {"MT", 356}, {"CY", 357}, {"FI", 358}, {"BG", 359}, {"LT", 370}, {"LV", 371}, {"EE", 372}, {"MD", 373},
    {"AM", 374}, {"BY", 375}, {"UA", 380}, {"RS", 381}, {"HR", 385}, {"SI", 386}, {"BA", 387}, {"MK", 389},
    {"CZ", 420}, {"SK", 421}, {"LI", 423}, {"HK", 852}, {"TW", 886}, {"IL", 972}, {"AE", 971}, {"SA", 966},
};

}  // namespace

// Takes the text between the first "_" and the next "." or "@": "de_AT.UTF-8" gives "AT" and so
// 43. A name without "_" such as "C", or a territory not in the table, gives 1.
int CountryFromLocale(const std::string& locale) {
    std::size_t us = locale.find('_');
    if (us == std::string::npos) return 1;
    std::size_t end = locale.find_first_of(".@", us);
    std::string t = locale.substr(us + 1, end == std::string::npos ? std::string::npos : end - us - 1);
    // Changes ASCII letters only, so the result does not depend on the C locale in force.
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    for (const auto& e : kTerritories)
        if (t == e.code) return e.prefix;
    return 1;
}

// The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=de_DE the
// result is 1, not 49.
int CountryCode() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return CountryFromLocale(v);
    }
    return 1;
}

// BIOS text modes: 7 is monochrome, 3 is 80-column colour.
int BiosVideoMode(bool mono) {
    return mono ? 7 : 3;
}
int DosVersion() {
    return 622;
}
// A fixed answer in KB; the host's memory is not asked.
int MemoryKB() {
    return 640;
}

// Today in the host's local time zone, in English whatever the locale.
std::string DayName() {
    // Sunday must stay first, because tm_wday counts from Sunday as 0.
    static const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return kDays[tm.tm_wday % 7];
}

}  // namespace dos
