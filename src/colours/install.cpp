// The install item of the main bar: XCOPY of the program disk to a directory the user types,
// then a batch file in that drive's root directory that starts the copied program with this
// run's start options, and a shell script beside it that does the same on the host.
#include "colours/install.h"

#include <cctype>

#include "colours/load_save.h"
#include "formats/dos_names.h"
#include "frame/boxes.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/commands.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/launcher.h"
#include "platform/dos/paths.h"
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

void InstallCopy() {
    auto& f = frame::F();
    const std::string source = f.ProgramDir.substr(0, 3);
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
    dos::RunCommand("XCOPY " + dos::Quoted(source + "*.*") + " " + dos::Quoted(target + "\\*.*") +
                    " /V > NUL");

    const std::string root = target.substr(0, 2) + "\\";
    dos::SetDrive(target[0]);
    dos::RunCommand("CD \\");
    f.ProgramDir = target + "\\";
    std::string options = frame::TrimBoth(f.CommandArgs);
    std::string line = target + "\\" + f.ProgramName + " " + options;
    dos::WriteFile(root + f.ProgramName + ".BAT", line + "\r\n");
    dos::WriteLauncher(root + f.ProgramName + ".SH", target + "\\" + f.ProgramName, options);
    frame::CloseBox();
    frame::CloseBox();
}

}  // namespace colours
