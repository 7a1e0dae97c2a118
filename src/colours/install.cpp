// The install item of the main bar: XCOPY of the program disk to a directory the user types,
// then a batch file in that drive's root directory that starts the copied program with this
// run's start options, and a shell script beside it that does the same on the host.
#include "colours/install.h"

#include <cctype>

#include "colours/editor.h"
#include "colours/load_save.h"
#include "formats/dos_names.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/commands.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/launcher.h"
#include "screenkit/kit.h"

namespace colours {

bool IsPlainPath(const std::string& path) {
    if (path.size() < 3 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':') return false;
    for (char ch : path)
        if (ch != '\\' && ch != ':' && ch != '.' &&
            !formats::IsDosNameChar(static_cast<unsigned char>(ch), formats::kUnquotedName))
            return false;
    return true;
}

namespace {

// XCOPY of the disk to target, then the batch file and the script in the target drive's root
// directory, each only when the step before it succeeded: the DOS error of the first step that
// failed (failed names its file), 0 when all are done. The current drive, its directory and
// the program directory stay as they were, so that the manual, the settings and a further
// install still find the program's own disk.
int CopyDisk(const std::string& source, const std::string& target, std::string& failed) {
    const auto& f = frame::F();
    const frame::TrapScope trap;
    const std::string program = target + "\\" + f.ProgramName;
    // The error a failed step left, or a device error when it left none.
    const auto error_of = [](int error) {
        return error != 0 ? error : dos::Number(dos::DosError::DeviceIoError);
    };
    failed = target;
    if (dos::RunCommand("XCOPY " + dos::Quoted(source + "*.*") + " " + dos::Quoted(target + "\\*.*") +
                        " /V > NUL") != 0)
        return error_of(dos::LastCommandError());
    failed = program;
    if (!dos::FileExists(program)) return dos::Number(dos::DosError::FileNotFound);
    const std::string root = target.substr(0, 2) + "\\";
    const std::string options = frame::TrimBoth(f.CommandArgs);
    failed = root + f.ProgramName + ".BAT";
    if (!dos::WriteFile(failed, program + " " + options + "\r\n"))
        return error_of(trap.Caught());
    failed = root + f.ProgramName + ".SH";
    if (!dos::WriteLauncher(failed, program, options))
        return error_of(trap.Caught());
    return 0;
}

}  // namespace

void InstallCopy() {
    auto& f = frame::F();
    if (Ed().InstallSource.empty()) Ed().InstallSource = f.ProgramDir.substr(0, 3);
    const std::string source = Ed().InstallSource;
    std::string target = "C:\\" + f.ProgramName;

    auto& b = frame::Boxes();
    b.BoxText = "10|0    >>> Die Programmdiskette muß <<<    |0    >>> im Laufwerk "_cp + source +
                " liegen ! <<<    |"_cp;
    frame::OpenBox(4, 0, 5, 50, 0x1F, 2);
    b.BoxTitle =
        "\x1e"
        "KOPIER-ZIELPFAD EINGEBEN";
    bool entered = frame::InputLine(12, 0, std::string(40, 'l'), target);
    std::size_t end = target.find_last_not_of(" \\");
    target = end == std::string::npos ? std::string() : target.substr(0, end + 1);
    if (!entered || target.empty()) {
        frame::CloseBox();
        return;
    }
    if (!IsPlainPath(target)) {
        frame::CloseBox();
        WarningBox("Ungültiger Zielpfad !!!"_cp, 40);
        return;
    }
    frame::WaitBox(0, 0, "DER KOPIERVORGANG LÄUFT !!!"_cp);
    std::string failed;
    const int error = CopyDisk(source, target, failed);
    frame::CloseBox();
    frame::CloseBox();
    if (error != 0) {
        const std::string text = frame::Text("KOPIEREN FEHLGESCHLAGEN: ", "COPY FAILED: ") + failed + " - " +
                                 frame::ErrorExplanation(error);
        WarningBox(text.substr(0, 74));
        return;
    }
    // The program goes on from its installed copy: the target drive and its root directory
    // become current, the target the program directory (the manual and the settings from there).
    dos::SetDrive(target[0]);
    dos::RunCommand("CD \\");
    f.ProgramDir = target + "\\";
}

}  // namespace colours
