<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tlp::CommandLine</name>
    <message>
        <source>Aufruf: TalomirLabelPrint /K=INI-DATEI /U=BENUTZER /P=PASSWORT /VANTOR|/KADOS MODUS [SCHALTER]...

Druckt Etiketten und kleine Formulare aus der Datenbank der Warenwirtschaft,
die das Programm mit dieser Befehlszeile startet.

  /K=DATEI         INI-Datei der Installation, ohne &quot;.INI&quot; (Pflicht)
  /U=KURZNAME      Benutzer
  /P=PASSWORT      Passwort
  /VANTOR, /KADOS  Art der Warenwirtschaft

Modus (die Seite des Fensters):
  /ARTETI          Artikel-Etiketten
  /ARTFORM         Artikel-Formulare
  /QRETI           QR-Code-Etiketten für Artikeldokumente
  /TYPENSCHILD     Typenschilder eines Fertigungsauftrags
  /AUFTRETI        Etiketten eines Kundenauftrags (Packstücke, Kisten)
  /ADRETI          Adress-Etiketten

Datensatz:
  /ARTNR=NR        Artikelnummer
  /LFDNR=NR        laufende Nummer des Einzelartikels
  /FIRSTNR=NR      erste Inventarnummer eines Bereichs
  /LASTNR=NR       letzte Inventarnummer eines Bereichs
  /AUFTRNR=NR      Auftragsnummer
  /ADRNR=NR        Adressnummer
  /PARTNAME=NAME   Ansprechpartner

Weitere Schalter:
  /AUTOPRINT       sofort drucken und beenden (Artikel-Etiketten)
  /LNG=CODE        Sprache der Oberfläche: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        Schaltflächen für den Vorlagen-Designer zeigen
  /NOSTYLE         ohne die Farben der INI-Datei
  /FIL=NAME        Filiale in der Statusleiste
  /READONLY        Typenschild-Texte nur lesen
  /UNATTENDED      Meldungen auf die Standardfehlerausgabe, jede Frage mit Nein
                   beantwortet; das Fenster schließt sich nach dem Start selbst
  --help           diese Hilfe
  --version        Version

Exit-Status: 0 normales Ende, 2 ohne /K=, 3 unbekannte Datenbankart in der
INI-Datei, 4 Anmeldung fehlgeschlagen, 5 automatischer Druck fehlgeschlagen
(mit /UNATTENDED), 6 Fehler beim Start.</source>
        <translation>Usage: TalomirLabelPrint /K=INI-FILE /U=USER /P=PASSWORD /VANTOR|/KADOS MODE [SWITCH]...

Prints labels and small forms from the database of the ERP system
that starts the program with this command line.

  /K=FILE          INI file of the installation, without &quot;.INI&quot; (required)
  /U=SHORTNAME     user
  /P=PASSWORD      password
  /VANTOR, /KADOS  kind of ERP system

Mode (the page of the window):
  /ARTETI          article labels
  /ARTFORM         article forms
  /QRETI           QR code labels for article documents
  /TYPENSCHILD     type plates of a production order
  /AUFTRETI        labels of a customer order (packages, cases)
  /ADRETI          address labels

Record:
  /ARTNR=NO        article number
  /LFDNR=NO        running number of the article item
  /FIRSTNR=NO      first inventory number of a range
  /LASTNR=NO       last inventory number of a range
  /AUFTRNR=NO      order number
  /ADRNR=NO        address number
  /PARTNAME=NAME   contact person

More switches:
  /AUTOPRINT       print at once and exit (article labels)
  /LNG=CODE        language of the interface: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        show the buttons for the template designer
  /NOSTYLE         without the colours of the INI file
  /FIL=NAME        branch in the status bar
  /READONLY        type plate texts read-only
  /UNATTENDED      messages to standard error, every question answered with
                   No; the window closes by itself after the start
  --help           this help
  --version        version

Exit status: 0 normal end, 2 without /K=, 3 unknown database type in the
INI file, 4 login failed, 5 automatic print failed (with /UNATTENDED),
6 error during the start.</translation>
    </message>
</context>
<context>
    <name>tlp::IniConfig</name>
    <message>
        <source>INI-Datei %1, [Options] %2: %3</source>
        <translation>INI file %1, [Options] %2: %3</translation>
    </message>
</context>
<context>
    <name>tlp::Notices</name>
    <message>
        <source>Hinweis:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION:</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Error </translation>
    </message>
</context>
<context>
    <name>tlp::StartUp</name>
    <message>
        <source>Aufruf ohne /K= (keine INI-Datei angegeben)</source>
        <translation>Started without /K= (no INI file given)</translation>
    </message>
    <message>
        <source>Datenbanktyp in der INI-Datei unzulässig</source>
        <translation>Invalid database type in the INI file</translation>
    </message>
    <message>
        <source>Anmeldung des Benutzers fehlgeschlagen</source>
        <translation>User login failed</translation>
    </message>
    <message>
        <source>automatischer Druck fehlgeschlagen</source>
        <translation>automatic printing failed</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Hauptfensters</source>
        <translation>Error opening the main window</translation>
    </message>
    <message>
        <source>Programmende mit Fehler</source>
        <translation>Program ended with an error</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!</source>
        <translation>This program cannot be started on its own, only from within the application!</translation>
    </message>
    <message>
        <source>INI-Datei nicht gefunden: %1</source>
        <translation>INI file not found: %1</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.</source>
        <translation>Login failed: the user name or password is incorrect.</translation>
    </message>
    <message>
        <source>TalomirLabelPrint: Ende mit Code %1: %2</source>
        <translation>TalomirLabelPrint: ended with code %1: %2</translation>
    </message>
</context>
<context>
    <name>tlp::TFrmMainTalomirLabelPrint</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>tlp::UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion[LF]im Update-Ordner &quot;[S]&quot;.[LF][LF]Wollen Sie nun ein Update durchführen?</source>
        <translation>A newer program version is available[LF]in the update folder &quot;[S]&quot;.[LF][LF]Do you want to update now?</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf des Update-Programms %1&quot;!</source>
        <translation>Error starting the update program %1&quot;!</translation>
    </message>
    <message>
        <source>Fehler  beim Aufruf des Update-Programms (%1) %2!</source>
        <translation>Error starting the update program (%1) %2!</translation>
    </message>
</context>
<context>
    <name>tlp::UserCfg</name>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>There is a folder where the file should be.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>The folder %1 is read-only.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).
%3</source>
        <translation>The file %1 cannot be written (key %2).
%3</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>The folder %1 is on a read-only drive.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.</source>
        <translation>There is no free space left on the drive of the folder %1.</translation>
    </message>
</context>
</TS>
