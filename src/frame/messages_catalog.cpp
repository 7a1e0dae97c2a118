// The entries of the message table that only the catalog program shows: rigon writes all 140
// entries of both languages into the catalog's hand-over file. Entry 39 is the catalog's
// program menu; entry 78 comes from rigon's screen texts and stays empty here.
#include "frame/message_texts.h"
#include "platform/cp437.h"

namespace frame {

void FillCatalogTexts(MessageTables& t) {
    auto set = [&t](int n, const std::string& german, const std::string& english) {
        t.Messages[n] = {german, english};
    };
    set(39, "AAnleitungen|BBildschirmschoner|DDrucker|HHilfe|IInstallation|SSysteminformationen|TTextmodus|",
        "IInstructions|SScreen saver|PPrinter|HHelp|NInstallation|YSystem information|TText mode|");
    set(16, "MIT (RETURN) EIN VERZEICHNIS WEITER GEHEN"_cp, "WITH (RETURN) GOTO THE NEXT DIRECTORY"_cp);
    set(17, "MIT (RETURN) EIN VERZEICHNIS ZURÜCK GEHEN"_cp, "WITH (RETURN) GOTO ONE DIRECTORY BACK"_cp);
    set(18, "MIT (RETURN) ZUM VERZEICHNIS ANFANG GEHEN"_cp, "WITH (RETURN) GOTO THE MAIN DIRECTORY"_cp);
    set(32, "DSUCH-DURCHLAUF|"_cp, "SSTART SEARCH|"_cp);
    set(40, "MMS-DOS  aufrufen|PPROGRAMM beenden|"_cp, "MMS-DOS      call|PPROGRAM     exit|"_cp);
    set(77, "|0|0ALTE BESTELLISTE LADEN ?|0|0"_cp, "|0|0LOADING OLD ORDERLIST ?|0|0"_cp);
    set(79, "═|fBestellung    fertigen|"_cp, "═|F = Hake order|"_cp);
    set(80, "0|0KEINE BESTELLISTE VORHANDEN|0|"_cp, "0|0NO ORDERLIST AVAILABLE|0|"_cp);
    set(81, "Dzum Drucker|Azum Laufwerk A:\\|Bzum Laufwerk B:\\|"_cp,
        "Pto Printer|Ato drive A:\\|Bto drive B:\\|"_cp);
    set(82, "DER BESTELLSCHEIN WIRD GESCHRIEBEN !"_cp, "ORDER FORM WILL BE WRITEN !"_cp);
    set(83, "UNTERSCHRIFT: <<bei Minderjährigen der Erziehungsberechtigte>>"_cp,
        "SIGUATURE:                       << for minors the guardian >>"_cp);
    set(84, "BESTELLISTE WIRKLICH LÖSCHEN ?"_cp, "ORDER LIST DELETING REALLY ?"_cp);
    set(85, "EEPSON kompatible Drucker|HHP    kompatible Drucker|"_cp,
        "EEPSON compatible printer|HHP    compatible printer|"_cp);
    set(86, "PROGRAMM-VERSCHIEBUNG STARTEN ?"_cp, "START PROGRAM RELOCATION ?"_cp);
    set(87, "KOPIERVORGANG LÄUFT !"_cp, "COPY PROCEDURE IS RUNNING !"_cp);
    set(88,
        "0|"_cp + "0*** HERZLICH WILLKOMMEN IN DIESEM KATALOG-SYSTEM ***|"_cp + "0|"_cp +
            "0Bitte geben Sie in der folgenden Eingabemaske|"_cp +
            "0Ihre persönlichen Daten einmalig ein.|"_cp + "0|"_cp +
            "0Ihre Daten werden in der Datei [C:\\KATALOG.DAT]|"_cp +
            "0gespeichert und stehen bei jedem erneuten|"_cp +
            "0Katalog-Aufruf automatisch zur Verfügung.|"_cp + "0|"_cp +
            "0Solange Sie diese Datei nicht löschen, werden|"_cp +
            "0Ihre Daten auch von Katalog-Updates wiedererkannt.|"_cp + "0|"_cp +
            "0Eine spätere Änderung Ihrer Daten ist im Hauptmenü|"_cp +
            "0(BESTELLUNG) unter (EMPFÄNGERDATEN SETZEN) möglich.|"_cp + "0|"_cp,
        "0|"_cp + "0*** HEARTILY WELCOME TO THIS CATALOG SYSTEM ***|"_cp + "0|"_cp +
            "0Please feed your personal particulars single|"_cp + "0into the following input mask.|"_cp +
            "0|"_cp + "0Your particular facts will be stored in the file|"_cp +
            "0[C:\\KATALOG.DAT] and will be made available at|"_cp + "0every catalog calling.|"_cp + "0|"_cp +
            "0As long as you dont't delete this file, your|"_cp + "0particulars will be recognized.|"_cp +
            "0|"_cp + "0A later change of your particulars is possible then |"_cp +
            "0in the main menu (ORDER) under (SET ACCEPTOR DATA)."_cp);
    set(89, "^AKTUELLER DATENTRÄGER"_cp, "^CURRENT DATA CARRIER"_cp);
    set(90, "Staffel ##   ab  #####  Disk's        "_cp, "Stagger ##   of  #####   disk's       "_cp);
    set(91, "Zuschlag für 5¼ Zoll HD-Disk's        "_cp, "Extra pay for 5¼ inch HD disk's       "_cp);
    set(92, "Zuschlag für 3½ Zoll HD-Disk's        "_cp, "Extra pay for 3½ inch HD disk's       "_cp);
    set(93, "   POS.  STÜCK  BEZEICHNUNG"_cp, "   POS.  PIECE  TERM"_cp);
    set(97, "KUNDEN-NR.: "_cp, "CLIENT NO.: "_cp);
    set(98, "TELEFON "_cp, "PHONE   "_cp);
    set(99, "TELEFAX "_cp, "FAX     "_cp);
    set(100, "GEBURTSTAG "_cp, "BIRTHDAY   "_cp);
    set(101, "BESTELLUNG"_cp, "ORDER     "_cp);
    set(102, " SEITE "_cp, " PAGE  "_cp);
    set(103, "BITTE DIE NÄCHSTE KATALOGDISKETTE EINLEGEN"_cp, "PLEASE MOUINT THE NEXT CATALOG DISK"_cp);
    set(104, "ERGÄNZEN ?"_cp, "ADD ?"_cp);
    set(105, "AKTUALISIEREN ?"_cp, "UPDATE ?"_cp);
    set(106, "ARTIKELÜBERNAHME!"_cp, "TAKE OVER ARTICLE"_cp);
    set(107, "STÜCK"_cp, "PIECE"_cp);
    set(108, "DIE BESTELLISTE WIRD GESICHERT !!!"_cp, "THE ORDER LIST WILL BE SAVED !!!"_cp);
    set(109, "IInlandsbestellung|AAuslandsbestellung|"_cp, "IInland order|AAbroad order|"_cp);
    set(110,
        "≡ PERSÖNLICHE BESTELLERDATEN        DATEI = C:\\KATALOG.DAT |"_cp + Chr(27) +
            "2Kunden-Nummer|2Vorname  / Firma|2Nachname / Zusatz|"_cp +
            "2Straße + Nummer|2Landeskürzel|2Postleitzahl|2Ort|2Geburtstag|"_cp +
            "2Landes-Vorwahl|2Orts  -Vorwahl|2Telefon-Nummer|2Telefax-Nummer|"_cp +
            "2BANKEINZUG|2Bankname|2Bankleitzahl|2Konto -Nummer|"_cp +
            "2KREDITKARTE|2Karten-Name|2Karten-Nummer|2Karten-Datum|"_cp,
        "≡ PERSONAL ORER FACTS                FILE = C:\\KATALOG.DAT |"_cp + Chr(27) +
            "2Customer number|2First name / Company|2Last  name / Addition|"_cp +
            "2Street + number|2Country grammalogue|2Zip code|2City|2Birthday|"_cp +
            "2Country dialling code|2Local   dialling code|2Phone number|2Fax   number|"_cp +
            "2BANK ENTRY|2Name of the bank|2Bank code|2Account number|"_cp +
            "2CREDIT CARD|2Card name|2Card number|2Card date|"_cp);
    set(111, "^KOSTEN ÜBERSICHT"_cp, "^PAY SUMMARY"_cp);
    set(112, "DATENTRÄGER FÜR PD/SW-KOPIEN"_cp, "DATA CARRIER FOR PD/SW-COPIES"_cp);
    set(113, "0|0|0WENN NEUES BLATT BEREIT, BITTE MIT (ESC) BESTÄTIGEN|0|0|"_cp,
        "0|0|0WHEN NEW PAPER IS READY PLEASE CONFIRM WITH (ESC)|0|0|"_cp);
    set(114, "  PD/SW-Disketten  ##### * (Staffel ## = ##.##)"_cp,
        "  PD/SW-Disks      ##### * (Stagger ## = ##.##)"_cp);
    set(115, "  HD-Zuschläge     ##### * (HD-Zuschlag  ##.##)"_cp,
        "  HD extra pay     ##### * (HD extra     ##.##)"_cp);
    set(116, "  Artikel          #####                       "_cp,
        "  Article          #####                       "_cp);
    set(117, "ZAHLUNGSWEISE/VERSANDKOSTEN"_cp, "MODE OF PAYMENT/FORWARDING COST"_cp);
    set(118, " F1 = HILFE                             ESC = EINGABEENDE "_cp,
        " F1 = HELP                             ESC = END OF INPUT "_cp);
    set(121, "  Bank-Name   : "_cp, "  Bank name   : "_cp);
    set(122, "  Bankleitzahl: "_cp, "  Bank number : "_cp);
    set(123, "  Kontonummer : "_cp, "  Account no. : "_cp);
    set(124, "  Karten-Nr. "_cp, "  Card - No. "_cp);
    set(125, "KOSTEN-BERECHNUNG"_cp, "COST-CALCULATION"_cp);
    set(126, "<<< NÄCHSTE SEITE FOLGT >>>"_cp, "<<<  NEXT PAGE FOLLOWS  >>>"_cp);
    set(127, "Mindermengen-Zuschlag"_cp, "Minority amount charge"_cp);
    set(128, "0|0Der Mindestbestellwert ist noch nicht erreicht !!!|0|"_cp,
        "0|0The minimum order value is not reached yet !!!|0|"_cp);
    set(129, "MINDESTBESTELLWERT"_cp, "MINIMUM ORDER VALUE"_cp);
    set(130, " (Versandzuschlag)"_cp, " (Forwarding charge)"_cp);
    set(131, "TTreiber|SSchnittstelle|PPapierzufuhr|"_cp, "DDriver|IInterface|PPaper feeding|"_cp);
    set(132, " Endlospapier| Einzelblatt-Einzug| Einzelblatt manuell|"_cp,
        " Continuous form paper| Single-sheed feeder| Single-sheed manual|"_cp);
    set(133, "NICHT AKZEPTIERT"_cp, "    NOT ACCEPTED"_cp);
    set(134, "      AKZEPTIERT"_cp, "        ACCEPTED"_cp);
    set(135, "BANKEINZUG"_cp, "BANK ENTRY"_cp);
    set(136, "KREDITKARTE"_cp, "CREDIT CARD"_cp);
    set(137, "ENDBETRAG                                      "_cp,
        "TOTAL                                          "_cp);
    set(138, "ENDBETRAG INKLUSIVE GESETZLICHE MEHRWERTSTEUER "_cp,
        "TOTAL LEGAL VALUE-ADDED TAX INCLUDED           "_cp);
    set(139, "ENDBETRAG ZUZÜGLICH GESETZLICHE MEHRWERTSTEUER "_cp,
        "TOTAL PLUS LEGAL VALUE_ADDED TAX               "_cp);
}

}  // namespace frame
