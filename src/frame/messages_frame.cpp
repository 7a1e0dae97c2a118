// The frame's own entries of the message table: the head and the explanations of the run-time
// error box (entries 0 to 76, each explanation marked by a leading "ƒ"), the reader's texts and
// the help names.
#include "frame/message_texts.h"
#include "platform/cp437.h"

namespace frame {

namespace {

// The reader's key bar; the four words differ between the languages.
std::string ReaderKeyBar(const std::string& print, const std::string& word, const std::string& search,
                         const std::string& leave) {
    return "  [@F1@]INFO [@F4@]" + print + " [@F5@]" + word + " [@F6@]" + search + " [@" + Chr(17) + "@][@" +
           Chr(30) + "@][@" + "«"_cp + "@][@" + Chr(24) + "@] - [@" + Chr(25) + "@][@" + "»"_cp + "@][@" +
           Chr(31) + "@][@" + Chr(16) + "@] [@ESC@]" + leave;
}

}  // namespace

void FillFrameTexts(MessageTables& t) {
    auto set = [&t](int n, const std::string& german, const std::string& english) {
        t.Messages[n] = {german, english};
    };
    set(0, "O0|0FEHLER-NUMMER", "O0|0ERROR-NUMBER");
    set(1, "ƒ<<< KEINE ERKLÄRUNG >>>"_cp, "ƒ<<< NO  EXPLANATION >>>"_cp);
    set(2, "ƒSYNTAX FALSCH"_cp, "ƒSYNTAX ERROR"_cp);
    set(3, ">>> DIE SUCHE LÄUFT <<<"_cp, ">>> THE SEARCH IS RUNNING <<<");
    set(4, "ƒKEINE DATA-ELEMENTE"_cp, "ƒOUT OF DATA"_cp);
    set(5, "ƒILLEGALER FUNKTIONSAUFRUF"_cp, "ƒILLEGAL FUNKTION CALL"_cp);
    set(6, "ƒBEREICHS-ÜBERLAUF"_cp, "ƒARRAY OVERFLOW"_cp);
    set(7, "ƒNICHT GENUG SPEICHER"_cp, "ƒOUT OF MEMORY"_cp);
    set(8, ReaderKeyBar("DRUCK", "WORTE", "SUCHE", "ENDE"), ReaderKeyBar("PRINT", "WORD", "SEARCH", "EXIT"));
    set(9, "ƒINDEX UNZULÄSSIG"_cp, "ƒSUBSCRIPT OUT OF RANGE"_cp);
    set(10, "ƒDOPPELTE BEREICHS-DEFINITION"_cp, "ƒDUPLICATE ARRAY-DEFINITION"_cp);
    set(11, "ƒDIVISION DURCH NULL"_cp, "ƒDIVISION BY ZERO"_cp);
    set(12, "▒1      SUCHWORTE EINGEBEN      |1      F1=INFO / ESC=ENDE      |"_cp,
        "▒1       SEARCHWORD INPUT       |1      F1=INFO / ESC=EXIT      |"_cp);
    set(13, "In nächster Datei weitersuchen ?"_cp, "Do you want to search in the next file ?");
    set(14, "ƒTEXT-SPEICHERPLATZ VOLL"_cp, "ƒOUT OF STRING SPACE"_cp);
    set(15, "ƒSTRING-LÄNGE ZU GROSS"_cp, "ƒSTRING TOO LONG"_cp);
    set(19, "DATEI WIRD GELADEN...", "LODING FILE...");
    set(20, "DATEI WIRD GESPEICHERT...", "SAVING FILE...");
    set(24, "ƒDEVICE-ZEITSPANNE ÜBERSCHRITTEN"_cp, "ƒDEVICE TIME OUT"_cp);
    set(25, "ƒPERIPHERIEPROBLEM"_cp, "ƒDEVICE FAULT"_cp);
    set(27, "ƒKEIN PAPIER IM DRUCKER"_cp, "ƒOUT OF PAPER"_cp);
    set(41, "DATEIMENÜ.HIL"_cp, "FILE MENU.HEL");
    set(42, "EINGABE.HIL", "INPUTS.HEL");
    set(43, "FRAGEN.HIL", "QUESTION.HEL");
    set(44, "HAUPTMENÜ.HIL"_cp, "MAIN MENU.HEL");
    set(45, "INFOS.HIL", "INFORMATION.HEL");
    set(46, "MAUS.HIL", "MOUSE.HEL");
    set(47, "POPUP-MENÜS.HIL"_cp, "POPUP-MENUS.HEL");
    set(48, "START-PARAMETER.HIL", "START-OPTIONS.HEL");
    set(49, "TEXTLESER.HIL", "TEXTLISTER.HEL");
    set(51, "ƒINTERNER FEHLER"_cp, "ƒINTERNAL ERROR"_cp);
    set(52, "ƒUNZULÄSSIGE DATEINUMMER"_cp, "ƒBAD FILE NUMBER"_cp);
    set(53, "ƒDATEI NICHT GEFUNDEN"_cp, "ƒFILE NOT FOUND"_cp);
    set(54, "ƒFALSCHER DATEIZUGRIFF"_cp, "ƒBAD FILE MODE"_cp);
    set(55, "ƒDATEI BEREITS OFFEN"_cp, "ƒFILE ALREADY OPEN"_cp);
    set(57, "ƒGERÄTE I/O-FEHLER"_cp, "ƒDEVICE I/O-ERROR"_cp);
    set(58, "ƒDATEINAME EXISTIERT BEREITS"_cp, "ƒFILE ALREADY EXISTS"_cp);
    set(61, "ƒDER DATENTRÄGER IST VOLL"_cp, "ƒTHE DATAMEDIUM IS FULL"_cp);
    set(62, "ƒDATEIENDE ÜBERSCHRITTEN"_cp, "ƒINPUT PAST END"_cp);
    set(63, "ƒILLEGALE RECORD-NUMMER"_cp, "ƒBAD RECORD NUMBER"_cp);
    set(64, "ƒUNZULÄSSIGER DATEINAME"_cp, "ƒBAD FILE NAME"_cp);
    set(67, "ƒROOT-VERZEICHNIS VOLL"_cp, "ƒTOO MANY FILES"_cp);
    set(68, "ƒPERIPHERIEGERÄT NICHT VERFÜGBAR"_cp, "ƒDEVICE UNAVAILABLE"_cp);
    set(69, "ƒÜBERLAUF DES COM-PUFFERS"_cp, "ƒCOM BUFFER OVERFLOW"_cp);
    set(70, "ƒDISKETTE SCHREIBGESCHÜTZT"_cp, "ƒPERMISSION DENIED"_cp);
    set(71, "ƒKEINE DISKETTE/KLAPPE OFFEN"_cp, "ƒDISK NOT READY"_cp);
    set(72, "ƒSPUR/SEKTOR DEFEKT"_cp, "ƒDISK MEDIA ERROR"_cp);
    set(75, "ƒDATEI GEGEN ZUGRIFF GESPERRT"_cp, "ƒPATH/FILE ACCESS ERROR"_cp);
    set(76, "ƒSUCHWEG EXISTIERT NICHT"_cp, "ƒPATH NOT FOUND"_cp);
}

}  // namespace frame
