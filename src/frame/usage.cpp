// --help and --version: answered on standard output before the start-up touches the terminal,
// so that scripts and package tools can ask a program what it is without a full screen.
#include "frame/usage.h"

#include <cstdio>
#include <cstring>

#include "formats/colour_block.h"

namespace frame {

// Answers the two informational arguments. HandleInfoArguments is the way in: it gets the name
// from CommandName, then prints either the text that UsageText builds around that name or the name
// with the version. Its result tells the caller whether an answer was printed; on false nothing
// has been written and the caller can go on with its normal start.
const char kVersion[] = "1.0.0";

namespace {

// The colour editor takes its texts from its data file and has no language switch; it takes
// the screen rows instead.
const char kLanguageSwitches[] = "  /SG  German texts          /SE  English texts\n";
const char kRowSwitches[] = "  /25 /43 /50  screen rows (43 and 50 on a terminal that tall)\n";
const char kCommonSwitches[] =
    "  /M   monochrome display    /D   printing off\n"
    "  /X   Alt-X does not quit   /B   Ctrl-Break (Ctrl-C) does not quit\n"
    "  /SEQ /BIN /VLX  force a read mode of the text reader\n";

}  // namespace

// Two programs have fixed names; any other takes its name from the block, read byte by byte
// because volatile data cannot be handed to the ordinary string functions. A null block gives an
// empty name.
std::string CommandName(Program program, const volatile unsigned char* colour_block) {
    if (program == Program::kRigon) return "rigon";
    if (program == Program::kTallimax) return "tallimax";
    std::string name;
    for (int i = 0; i < formats::kBlockMarkerLength && colour_block; ++i) {
        char c = static_cast<char>(colour_block[formats::kBlockMarker + i]);
        // Only ASCII capitals change: 'T' (84) becomes 't' (116). Digits, blanks and zero bytes go
        // into the name as they are.
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
    return name;
}

std::string UsageText(Program program, const std::string& name) {
    std::string text = "usage: " + name;
    switch (program) {
        case Program::kRigon:
            text +=
                " [FILE] [switches]\n"
                "The set-up editor of the disk catalog: settings, conversion of the description\n"
                "files, hand-over file and installation. With FILE, converts that description\n"
                "file unattended.\n";
            break;
        case Program::kTallimax:
            text +=
                " [switches]\n"
                "The order-line filter: collects the order lines of the description files into\n"
                "TALLIMAX.TXT and shows the result in the text reader.\n";
            break;
        case Program::kTintorax:
            text +=
                " [switches]\n"
                "The menu-colour editor: changes the menu colours and frame styles stored inside\n"
                "the programs' own files.\n";
            break;
    }
    text += "Switches (any order, any case):\n";
    text += program == Program::kTintorax ? kRowSwitches : kLanguageSwitches;
    text += kCommonSwitches;
    text +=
        "  --help  this text          --version  the version\n"
        "Files are looked up in the program's own directory. See " +
        name + "(1).\n";
    return text;
}

bool HandleInfoArguments(Program program, int argc, char** argv, const volatile unsigned char* colour_block) {
    // Exactly one argument counts, so --help followed by a file name gives false. The comparisons
    // below are case-sensitive: --HELP gives false too.
    if (argc != 2 || !argv[1]) return false;
    const std::string name = CommandName(program, colour_block);
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(UsageText(program, name).c_str(), stdout);
    } else if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", name.c_str(), kVersion);
    } else {
        return false;
    }
    // stdio may still hold the text when standard output is a pipe or a file; the flush sends it
    // out before the caller goes on.
    std::fflush(stdout);
    return true;
}

}  // namespace frame
