// The installation of a catalog onto its target drive: the copy list, the fit test against
// the free space of the disk in the drive, the change to the next disk, the labels and the disk
// count patched into the hand-over file on the first disk. Output goes to the plain screen
// below the editor's title line.
#include "catalog/install.h"

#include "catalog/testing/install_log.h"
#include "formats/capitals.h"
#include "formats/dos_names.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/commands.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "screenkit/kit.h"

namespace catalog {

namespace {

namespace general = formats::general;
std::vector<std::string> g_printed;  // the lines printed in this run, in order

InstallState g_install;

void Say(const std::string& line) {
    g_printed.push_back(line);
    kit::PrintLine(line, 7);
    kit::Refresh();
}

std::string Drive() {
    return Installation().Target.substr(0, 2);
}

char DriveLetter() {
    return Installation().Target.empty() ? 0 : Installation().Target[0];
}

// Characters that a DOS file name (and a volume label) cannot hold, or that the command line
// would take as an operator or a second argument.
bool ForbiddenInName(unsigned char c) {
    return !formats::IsDosNameChar(c, formats::kNameFromText);
}

bool PlainName(const std::string& name) {
    const std::size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    return formats::AllDosNameChars(base + ext, formats::kNameFromText);
}

// The file of a heading-menu file reference ("DISK0001.KAT|NJ") with its sub-directory.
std::string MenuFile(const std::string& reference) {
    const std::string file = reference.substr(0, reference.find('|'));
    // A blank name leaves just the extension; a name that begins with "." but holds more (a
    // "..\" path) is kept, so that the copy refuses and reports it.
    if (file.empty() || file.rfind('.') == 0) return "";
    const std::string upper = formats::Upper(file);
    auto ends = [&upper](const char* ext) {
        const std::string e = ext;
        return upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".KAT")) return "KAT\\" + file;
    if (ends(".COM") || ends(".EXE")) return "PRG\\" + file;
    if (ends(".PCX")) return "PCX\\" + file;
    return file;
}

long long SourceLength(const std::string& source) {
    const frame::TrapScope trap;
    long long length =
        SafeCatalogPath(source.substr(frame::F().ProgramDir.size())) ? dos::FileLength(source) : 0;
    return length < 0 ? 0 : length;
}

// Disk n in the drive, emptied and labelled; false when the installation stops there.
bool ReadyDisk(const formats::SetupRecord& settings) {
    AskForDisk();
    if (!EmptyUsedDisk()) return false;
    LabelDisk(settings);
    return true;
}

bool NextDisk(const formats::SetupRecord& settings) {
    ++Installation().DiskNumber;
    Say("");
    return ReadyDisk(settings);
}

// 0 when the target holds the source's bytes, else the DOS error to show for the copy.
int CompareCopy(const std::string& source, const std::string& target) {
    const frame::TrapScope trap;
    std::string want, got;
    if (!dos::ReadFile(source, want) || !dos::ReadFile(target, got))
        return trap.Caught() ? trap.Caught() : dos::Number(dos::DosError::DeviceIoError);
    // as a copy that reads back differently
    return got != want ? dos::Number(dos::DosError::DeviceIoError) : 0;
}

// The run-time error box with the target file in front of the error's explanation.
void ShowCopyError(const std::string& target, int error) {
    const std::string text = target + " - " + frame::ErrorExplanation(error);
    frame::F().ErrorText = text.substr(0, 76);
    frame::RaiseError(error);
    frame::F().ErrorText.clear();  // not shown when the caller had armed the trap
}

void SayStopped() {
    Installation().Incomplete = true;
    Say(frame::Text("  Die Installation wurde abgebrochen.", "  The installation was stopped."));
}

// The last field of the first disk's hand-over file becomes the number of disks.
bool RecordDiskCount() {
    const std::string vlx = Installation().Target + "KATALOG.VLX";
    const int disks = Installation().DiskNumber;
    long long length = -1;
    {
        const frame::TrapScope trap;
        length = dos::FileExists(vlx) ? dos::FileLength(vlx) : -1;
    }
    if (length < 2 || disks > 254) {
        Say(std::string(frame::Text("  Nicht da..", "  Missing...")) + vlx);
        return false;
    }
    return dos::WriteAt(vlx, length - 1, std::string(1, static_cast<char>(disks)) + '\xff');
}

}  // namespace

InstallState& Installation() {
    return g_install;
}

const std::vector<std::string>& PrintedLines() {
    return g_printed;
}

std::string InstallTarget(const formats::SetupRecord& settings) {
    const std::string& drive_setting = settings.GeneralSettings[general::kCatalogDrive];
    const std::string& dir_setting = settings.GeneralSettings[general::kCatalogDirectory];
    const std::string drive = formats::Upper(drive_setting.substr(0, 2));
    if (drive < "C:") return drive + "\\";
    const std::string dir = dir_setting.empty() ? "\\" : dir_setting;
    return drive + dir;
}

bool FloppyTarget() {
    return Drive() < "C:";
}

std::string DiskLabel(const formats::SetupRecord& settings, int disk_number) {
    std::string name;
    const std::string& short_name = settings.GeneralSettings[general::kShortName];
    for (char c : short_name.substr(0, 8))
        if (!ForbiddenInName(static_cast<unsigned char>(c))) name += c;
    return formats::Upper(name) + "-" + frame::ZeroPad(disk_number, 2);
}

bool SafeCatalogPath(const std::string& relative_path) {
    const std::size_t slash = relative_path.find('\\');
    std::string name = relative_path;
    if (slash != std::string::npos) {
        const std::string dir = relative_path.substr(0, slash);
        if (dir != "KAT" && dir != "PRG" && dir != "PCX") return false;
        name = relative_path.substr(slash + 1);
    }
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos && PlainName(name);
}

std::vector<std::string> CopyList(const formats::SetupRecord& s) {
    std::string program = s.GeneralSettings[general::kProgramFile];
    std::erase(program, ' ');
    std::vector<std::string> list = {"KATALOG.EXE", "KATALOG.VLX",     "KATALOG.ANL",       "KATALOG.GUI",
                                     "KATALOG.HIL", "KATALOG.HEL",     "KATALOG.MEN",       "KATALOG.PIC",
                                     "KATALOG.END", "PRG\\" + program, "PRG\\LUMINOSA.EXE", "PCX\\START.PCX"};
    const std::size_t fixed = list.size();
    const int blocks = std::min(s.ItemCounts[0], formats::kBlockEntries);
    auto add = [&list](const std::string& reference) {
        std::string file = MenuFile(reference);
        if (!file.empty()) list.push_back(file);
    };
    for (int g = 1; g <= blocks; ++g) {
        add(s.FileReferences[0][g]);
        for (int e = 1; e <= std::min(s.ItemCounts[g], formats::kBlockEntries); ++e)
            add(s.FileReferences[g][e]);
    }
    // Exchange sort: each entry against every later one, swapped when greater.
    for (std::size_t i = fixed; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i] > list[j]) std::swap(list[i], list[j]);
    return list;
}

void AskForDisk() {
    if (!FloppyTarget()) return;
    const int n = Installation().DiskNumber;
    const std::string number = frame::Str(n);
    Say(frame::Text("  Bitte die ", "  Please insert disk ") +
        number.substr(number.size() >= 2 ? number.size() - 2 : 0) +
        frame::Text(". Diskette ins Laufwerk (", " into drive (") + Drive() +
        frame::Text(") einlegen !!! (RETURN=START)", ") !!! (RETURN=START)"));
    Say("");
    frame::WaitForKey(kit::key::kReturn);
    // On a disk set the stand-in now holds disk n: its own directory and its own free space.
    if (dos::IsDiskSet(DriveLetter())) dos::SetDiskInDrive(DriveLetter(), n);
}

bool EmptyUsedDisk() {
    if (!FloppyTarget() || !dos::DiskHoldsFiles(DriveLetter())) return true;
    const std::string number = frame::Str(Installation().DiskNumber);
    frame::QuestionBox(0, 0, "4",
                       frame::Text("Die Diskette", "Disk") + number +
                           frame::Text(" im Laufwerk (", " in drive (") + Drive() +
                           frame::Text(") enthält schon Dateien. Alle löschen ?"_cp,
                                       ") already holds files. Delete them all ?"));
    if (frame::F().LastKeyUpper != "J") return false;
    Say(frame::Text("  Lösche Diskette..."_cp, "  Emptying disk...") + number);
    return dos::EmptyDisk(DriveLetter());
}

void LabelDisk(const formats::SetupRecord& settings) {
    if (!FloppyTarget()) return;
    const int n = Installation().DiskNumber;
    Say(frame::Text("  Schreibe Disknummer...", "  Writing disk number...") + frame::Str(n));
    dos::RunCommand("LABEL " + Drive() + " " + DiskLabel(settings, n));
}

bool CopyCatalogFile(const std::string& relative_path) {
    const std::string source = frame::F().ProgramDir + relative_path;
    bool exists = false;
    {
        const frame::TrapScope trap;
        exists = SafeCatalogPath(relative_path) && dos::ProbeFile(source) && !trap.Caught();
    }
    if (!exists) {
        Say(frame::Text("  Nicht da..", "  Missing...") + source);
        Installation().Incomplete = true;
        return true;
    }
    Say(frame::Text("  Kopiere...", "  Copying...") + source);
    const std::size_t slash = relative_path.find('\\');
    const std::string sub = slash == std::string::npos ? std::string() : relative_path.substr(0, slash + 1);
    const int status = dos::RunCommand("XCOPY " + dos::Quoted(source) + " " +
                                       dos::Quoted(Installation().Target + sub + "*.*") + " /V >NUL");
    const std::string target = Installation().Target + relative_path;
    int error = status == 0 ? CompareCopy(source, target) : dos::LastCommandError();
    if (status != 0 && error == 0) error = dos::Number(dos::DosError::DeviceIoError);
    if (error == 0) return true;
    ShowCopyError(target, error);
    return false;
}

void InstallCatalog(const formats::SetupRecord& settings, const EditorHooks& editor) {
    InstallState& st = Installation();
    st = InstallState{};
    g_printed.clear();
    st.Target = InstallTarget(settings);
    frame::QuestionBox(0, 0, "4",
                       frame::Text("Den Katalog im Laufwerk [", "Build the catalog on drive [") + st.Target +
                           frame::Text("] anlegen ?", "] ?"));
    if (frame::F().LastKeyUpper == "J") {
        Say("");
        Say(frame::Text("  Der Katalog wird im Laufwerk [", "  The catalog is built on drive [") + st.Target +
            frame::Text("] angelegt...", "]..."));
        Say("");
        Say("");
        st.DiskNumber = 1;
        bool done = dos::SetDrive(DriveLetter()) && ReadyDisk(settings);
        if (done) {
            const std::vector<std::string> list = CopyList(settings);
            for (std::size_t i = 0; done && i < list.size(); ++i) {
                if (i > 0 && list[i] == list[i - 1]) continue;
                const long long free = dos::DiskFree(DriveLetter());
                long long length = SourceLength(frame::F().ProgramDir + list[i]);
                // A file going into a folder the disk does not hold yet also needs the folder.
                const std::size_t slash = list[i].find('\\');
                if (slash != std::string::npos && !dos::DirExists(st.Target + list[i].substr(0, slash)))
                    length += dos::NewDirectoryCost(DriveLetter());
                // A hard disk is one disk: a file too big for it fails in its copy.
                if (length > free && FloppyTarget()) done = NextDisk(settings);
                done = done && CopyCatalogFile(list[i]);
            }
        }
        if (!done) SayStopped();
        if (done) {
            const int disks = st.DiskNumber;
            if (disks > 1) {
                Say("");
                Say("  ACHTUNG - ACHTUNG - ACHTUNG");
                Say("");
                Say("");
                st.DiskNumber = 1;
                AskForDisk();
                st.DiskNumber = disks;
            }
            if (!RecordDiskCount()) st.Incomplete = true;
        }
        // The vendor reads which files are not there, or that the installation stopped, before
        // the title screen covers the list.
        if (st.Incomplete && (!FloppyTarget() || !done)) {
            Say("");
            Say(frame::Text("  Nicht alle Dateien sind angekommen. Weiter mit einer Taste...",
                            "  Not every file arrived. Press a key to go on..."));
            frame::WaitForKey("");
        }
    }
    const std::string& dir = frame::F().ProgramDir;
    if (!dir.empty()) dos::SetDrive(dir[0]);
    editor.TitleScreen();
    frame::QuestionBox(0, 0, "4",
                       frame::Text("Soll KATALOG.EXE gleich aufgerufen werden ?", "Start KATALOG.EXE now ?"));
    if (frame::F().LastKeyUpper == "J") {
        editor.StartCatalogAtEnd();
        frame::EndProgram();
    }
}

}  // namespace catalog
