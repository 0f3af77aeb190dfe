<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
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
    <message>
        <source>keine Verbindung zur Datenbank</source>
        <translation>geen verbinding met de database</translation>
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
