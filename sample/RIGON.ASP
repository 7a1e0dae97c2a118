Bildschirmtexte von RIGON. Eine Zeile #n beginnt Abschnitt n; alle anderen
Zeilen werden ohne Trenner an den Text des Abschnitts angeh„ngt.
#1
BBestellschein-Zeilen|AAllgemeine Angaben|TBildschirm-Gestaltung|
MRubrikenmen bearbeiten|ZZahlung und Datentr„ger|PPreise einer Preisliste|
SStaffeln und HD-Zuschl„ge|DNamen der Preislisten|FDiskettenfarben|
#2
p0|2Ausgabe-Zeile|2Kurzname des Katalogs|2W„hrung|2Schalter 30|2Verschlsseln (0/1)|
2Bestellart (0-2)|2Abfrage (J/N)|2Programm in PRG\|2Schalter 24|2Katalog-Titel|
2Titel-Farbe 1|2Titel-Farbe 2|2Schalter 22|
#3
p2Ausgabe-Zeile des Katalogs; ##.##.#### wird|0zum heutigen Datum.|
#4
p2Kurzname, aus dem die Diskettennamen gebildet werden.|
#5
p2Name der W„hrung, zum Beispiel DM.|
#6
p2Schalter 0, 1 oder 2.|
#7
p2Schalter 0 oder 1.|
#8
p2Bestellart: 0 keine Bestellung, 1 ohne Datentr„ger,|02 vollst„ndige Bestellung.|
#9
p2J oder N.|
#10
p2Fllzeichen|2Fllfarbe|2Rahmenart (1/2)|2Farbe|2Schalter 34|2Farbe 1|2Farbe 2|
0|2Freie Textzeilen:|
#11
p2Zeichen, mit dem der Hintergrund gefllt wird.|
#12
p2Rahmenart 1 oder 2.|
#13
p2Schalter 0, 1 oder 2.|
#14
p2Schalter 0 bis 9.|
#15
p2Datentr„ger, Kopierpreise und Zuschl„ge|0|2Taste Name des Datentr„gers
                         Preis|
#16
p2Auswahlbuchstabe; er muss im Namen vorkommen.|
#17
p2Name des Datentr„gers.|
#18
p2Kopierpreis je Diskette.|
#19
p2Zuschlag berechnen (J/N).|
#20
p2H”he des Zuschlags.|
#21
p0(nicht belegt)|
#22
p0|2Anzahl der Staffeln|0|2Staffel 1 ab|2Staffel 2 ab|2Staffel 3 ab|2Staffel 4 ab|
2Staffel 5 ab|2Staffel 6 ab|2Staffel 7 ab|2Staffel 8 ab|2Staffel 9 ab|0|
2HD-Zuschlag 5¬ Zoll|2HD-Zuschlag 3« Zoll|
#23
p2Untere Stckzahl der Staffel.|
#24
p2Anzahl der Staffeln, 1 bis 9.|
#25
p0|2Namen der zehn Preislisten|
#26
p2Farbe der Disketten, zum Beispiel BLAU.|
#27
0|0Diese Auswahl ist im Katalog nicht belegt.|0|
#28
0|0This choice is not used in the catalog.|0|
#29
 F1=Hilfe  Umschalt-F1=Feldhilfe  RETURN/ESC=Eingabe beenden
#30
BInformationen|OLaufwerk und Verzeichnis|PParameter einstellen|
EBeschreibungen umwandeln|FFeierabend|
#31
AAnleitung zum Programm              RIGON.TXT   |
TTabelle der letzten Umwandlung      RIGON.TAB   |
#32
p0|0|0|2Laufwerk fr den Katalog|2Verzeichnis auf C: oder D:|0|0|0|0|2Externer Editor|
#33
p0Kopfzeilen, Fusszeilen und Adresse des Bestellscheins|
#34
p2L fr linksbndige, R fr rechtsbndige Adresse.|
#35
p0(nicht belegt)|
#36
p2Betrag in der Form ##.##.|
#37
p0(nicht belegt)|
#38
p2Freie Textzeile des Katalogs.|
#39
p2Zuschlag je HD-Diskette.|
#40
p2Programm, das aus dem Ordner PRG\ gestartet wird.|
