<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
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
        <translation>Gebruik: TalomirLabelPrint /K=INI-BESTAND /U=GEBRUIKER /P=WACHTWOORD /VANTOR|/KADOS MODUS [SCHAKELAAR]...

Drukt etiketten en kleine formulieren af uit de database van het ERP-systeem
dat het programma met deze opdrachtregel start.

  /K=BESTAND       INI-bestand van de installatie, zonder &quot;.INI&quot; (verplicht)
  /U=KORTE-NAAM    gebruiker
  /P=WACHTWOORD    wachtwoord
  /VANTOR, /KADOS  soort ERP-systeem

Modus (de pagina van het venster):
  /ARTETI          artikeletiketten
  /ARTFORM         artikelformulieren
  /QRETI           QR-code-etiketten voor artikeldocumenten
  /TYPENSCHILD     typeplaatjes van een productieorder
  /AUFTRETI        etiketten van een klantorder (colli, kisten)
  /ADRETI          adresetiketten

Record:
  /ARTNR=NR        artikelnummer
  /LFDNR=NR        volgnummer van het afzonderlijke artikel
  /FIRSTNR=NR      eerste inventarisnummer van een bereik
  /LASTNR=NR       laatste inventarisnummer van een bereik
  /AUFTRNR=NR      ordernummer
  /ADRNR=NR        adresnummer
  /PARTNAME=NAAM   contactpersoon

Overige schakelaars:
  /AUTOPRINT       direct afdrukken en afsluiten (artikeletiketten)
  /LNG=CODE        taal van de interface: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        knoppen voor de sjabloonontwerper tonen
  /NOSTYLE         zonder de kleuren van het INI-bestand
  /FIL=NAAM        filiaal in de statusbalk
  /READONLY        teksten van typeplaatjes alleen-lezen
  /UNATTENDED      meldingen naar standaardfout, elke vraag met Nee
                   beantwoord; het venster sluit na de start vanzelf
  --help           deze hulp
  --version        versie

Afsluitstatus: 0 normaal einde, 2 zonder /K=, 3 onbekend databasetype in het
INI-bestand, 4 aanmelden mislukt, 5 automatisch afdrukken mislukt
(met /UNATTENDED), 6 fout bij het starten.</translation>
    </message>
</context>
<context>
    <name>tlp::IniConfig</name>
    <message>
        <source>INI-Datei %1, [Options] %2: %3</source>
        <translation>INI-bestand %1, [Options] %2: %3</translation>
    </message>
</context>
<context>
    <name>tlp::Notices</name>
    <message>
        <source>Hinweis:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>LET OP:</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Fout </translation>
    </message>
</context>
<context>
    <name>tlp::StartUp</name>
    <message>
        <source>Aufruf ohne /K= (keine INI-Datei angegeben)</source>
        <translation>Gestart zonder /K= (geen INI-bestand opgegeven)</translation>
    </message>
    <message>
        <source>Datenbanktyp in der INI-Datei unzulässig</source>
        <translation>Ongeldig databasetype in het INI-bestand</translation>
    </message>
    <message>
        <source>Anmeldung des Benutzers fehlgeschlagen</source>
        <translation>Aanmelding van de gebruiker mislukt</translation>
    </message>
    <message>
        <source>automatischer Druck fehlgeschlagen</source>
        <translation>automatisch afdrukken mislukt</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Hauptfensters</source>
        <translation>Fout bij het openen van het hoofdvenster</translation>
    </message>
    <message>
        <source>Programmende mit Fehler</source>
        <translation>Programma beëindigd met een fout</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!</source>
        <translation>Dit programma kan niet zelfstandig worden gestart, alleen vanuit de applicatie!</translation>
    </message>
    <message>
        <source>INI-Datei nicht gefunden: %1</source>
        <translation>INI-bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.</source>
        <translation>Aanmelden mislukt: gebruikersnaam of wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>TalomirLabelPrint: Ende mit Code %1: %2</source>
        <translation>TalomirLabelPrint: beëindigd met code %1: %2</translation>
    </message>
</context>
<context>
    <name>tlp::TFrmMainTalomirLabelPrint</name>
    <message>
        <source>Beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Filiaal</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Programmaversie</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Gebruikte database</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>tlp::UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion[LF]im Update-Ordner &quot;[S]&quot;.[LF][LF]Wollen Sie nun ein Update durchführen?</source>
        <translation>Er staat een nieuwere programmaversie[LF]in de updatemap &quot;[S]&quot;.[LF][LF]Wilt u nu bijwerken?</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf des Update-Programms %1&quot;!</source>
        <translation>Fout bij het starten van het updateprogramma %1&quot;!</translation>
    </message>
    <message>
        <source>Fehler  beim Aufruf des Update-Programms (%1) %2!</source>
        <translation>Fout bij het starten van het updateprogramma (%1) %2!</translation>
    </message>
</context>
<context>
    <name>tlp::UserCfg</name>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>Op de plaats van het bestand staat een map.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>Het bestand is schrijfbeveiligd.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>De map %1 is schrijfbeveiligd.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).
%3</source>
        <translation>Het bestand %1 kan niet worden geschreven (sleutel %2).
%3</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>De map %1 staat op een schrijfbeveiligde schijf.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.</source>
        <translation>Er is geen vrije ruimte meer op de schijf van de map %1.</translation>
    </message>
</context>
</TS>
