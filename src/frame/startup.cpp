// The start of every program: kit, frame state, language, monochrome mode, window 0, the
// program's data file and the message tables, in that order, then the program's main code. The
// one way out of a program, the ProgramExit token, is caught here.
#include "frame/startup.h"

#include <array>
#include <cstdio>
#include <new>

#include "formats/capitals.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/messages.h"
#include "frame/usage.h"
#include "platform/cp437.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/temp_files.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

using formats::kBlockSize;
// Country codes that choose German; the search is a substring search, so 3 and 4 match too.
constexpr const char* kGermanCountries = " 31 39 41 43 45 48 49";

std::string RawTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}

// What every end of a run does: the temporary files still there go, the catalog is free
// again, the terminal is given back.
void EndRun() {
    dos::RemoveTempFiles();
    dos::ReleaseCatalogLock();
    kit::KitShutdown();
}

}  // namespace

// The data file must exist (except in the colour editor); its bytes go to the field reader,
// which each program empties in its own way.
void ReadDataFile() {
    auto& f = F();
    std::string name = f.ProgramDir + f.ProgramName + ".VLX";
    if (f.program != Program::kTintorax) {
        ArmTrap();
        dos::ProbeFile(name);
        if (TrapCaught()) {
            std::vector<std::string> lines = {"FILE IS MISSUNG / DATEI NICHT VORHANDEN", "", name + " ???"};
            for (const auto& line : lines) kit::PrintLine(line, 7);
            kit::KitAfterExit(kit::CursorRow() - 1);
            throw ProgramExit{kExitNoDataFile};
        }
        f.ErrorTrap = 0;
    }
    f.FieldSeparator = Chr(255);
    f.FieldBuffer.clear();
    dos::ReadFile(name, f.FieldBuffer);
    switch (f.program) {
        case Program::kRigon:  // rigon writes this file itself and never reads it back
            f.FieldBuffer.clear();
            break;
        case Program::kTallimax: {  // the catalog's identification text: characters 4 to 43
            std::string first = NextField();
            f.IdentText = first.size() > 3 ? TrimRight(first.substr(3, 40)) : std::string();
            f.FieldSeparator = "|";
            f.FieldBuffer.clear();
            break;
        }
        case Program::kTintorax:  // the colour editor's main code takes its texts from the buffer
            break;
    }
}

std::string CommandLineFrom(const std::string& tail) {
    std::string out;
    for (char ch : formats::Upper(tail))
        if (ch != ' ' && ch != ',' && ch != ';') out += ch;
    return out + "/";
}

int LanguageFor(int country_code, const std::string& command_line) {
    int language = 0;
    if (std::string(kGermanCountries).find(Str(country_code)) == std::string::npos) language = 1;
    // Whole switches only: the loader's /SEQ must not switch the texts to English.
    if (command_line.find("/SG/") != std::string::npos) language = 0;
    if (command_line.find("/SE/") != std::string::npos) language = 1;
    return language;
}

void StartUp(Program program, int argc, char** argv, const unsigned char* colour_block) {
    auto& f = F();
    f.program = program;
    f.Ending = false;
    f.ExitStatus = kExitDone;
    f.ErrorTrap = 0;
    Boxes() = BoxState{};
    InstallErrorTrap();

    // The program's name, then the kit (which clears the screen).
    std::string block(reinterpret_cast<const char*>(colour_block), kBlockSize);
    f.ProgramName = program == Program::kTintorax
                        ? block.substr(formats::kBlockMarker, formats::kBlockMarkerLength)
                        : "KATALOG";
    kit::KitInit();
    kit::WindowStackInit();

    // The character sets.
    f.EscChar = Chr(27);
    f.AllChars.clear();
    for (int c = 0; c < 256; ++c) f.AllChars += static_cast<char>(c);
    f.ControlChars = f.AllChars.substr(0, 32);

    // The colour block and its shadow settings.
    f.ColourBlock = block;
    f.ShadowSide = static_cast<unsigned char>(block[formats::kBlockShadowSide]);
    f.ShadowWidth = static_cast<unsigned char>(block[formats::kBlockShadowWidth]);

    // The current directory and the program's own.
    dos::Init(argc > 0 ? argv[0] : "");
    dos::SetTempTag(CommandName(program, colour_block));
    f.CurrentDir = kit::GetCurrentDrive() + kit::GetCurrentDir();
    f.ProgramDir = kit::GetProgramDir();

    // The command tail, as given and as the switches are searched in.
    f.CommandArgs = RawTail(argc, argv);
    f.CommandLine = CommandLineFrom(f.CommandArgs);
    f.FieldSeparator = program == Program::kTintorax ? Chr(255) : "|";
    f.TextColour = 7;

    // The rows the program started with, given back to children and at the end.
    f.StartRows = f.ScreenRows = kit::GetScreenRows();

    // The language; the colour editor takes its texts from its data file and chooses none.
    f.Language = program == Program::kTintorax ? 0 : LanguageFor(kit::GetCountryCode(), f.CommandLine);

    // The printable characters.
    f.PrintableChars = f.AllChars.substr(32, 223);

    // Monochrome: a monochrome adapter, the switch /M or video mode 7.
    f.MonoDisplay = kit::IsMono() || HasWholeSwitch("/M") || kit::GetVideoMode() == 7 ? 1 : 0;

    // Window 0 is the whole screen with its frame outside it.
    f.Windows[0] = WindowRect{0, 0, f.ScreenRows + 2, 82};
    SelectWindow(0);

    // Blinking off (bright backgrounds) is the kit's default; there is no mode-control register to write.

    // The program's data file.
    if (program == Program::kTintorax) f.IdentText = "VLX-005-V11 " + f.ProgramName + ".EXE Version 1.1";
    ReadDataFile();

    // The message and key-label tables.
    FillMessages();

    // The catalog's lock: one instance of the program writes it at a time.
    TakeCatalog(CommandName(program, colour_block));
}

int RunProgram(Program program, int argc, char** argv, const volatile unsigned char* colour_block,
               void (*main_code)()) {
    std::array<unsigned char, kBlockSize> block{};
    for (int i = 0; i < kBlockSize; ++i) block[i] = colour_block[i];
    int status = kExitDone;
    try {
        try {
            StartUp(program, argc, argv, block.data());
            if (main_code) main_code();
            EndProgram();
        } catch (const std::bad_alloc&) {
            // What wanted the memory has been unwound, so there is room again to say so in
            // the error box and to leave as Alt-X does (the settings are saved).
            F().ExitStatus = kExitOutOfMemory;
            if (!F().Ending) {
                RaiseError(dos::DosError::OutOfMemory);
                EndProgram();
            }
            throw ProgramExit{kExitOutOfMemory};
        }
    } catch (const ProgramExit& e) {
        status = e.status;
    } catch (const std::bad_alloc&) {
        // Not even the leaving found memory: the terminal back, then one line.
        kit::KitShutdown();
        std::fputs(Text("NICHT GENUG SPEICHER (FEHLER-NUMMER 7)\n", "OUT OF MEMORY (ERROR-NUMBER 7)\n"),
                   stderr);
        return kExitOutOfMemory;
    } catch (...) {
        EndRun();
        throw;
    }
    EndRun();
    return status;
}

}  // namespace frame
