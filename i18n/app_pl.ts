<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>tlp::IniConfig</name>
    <message>
        <source>INI-Datei %1, [Options] %2: %3</source>
        <translation>Plik INI %1, [Options] %2: %3</translation>
    </message>
</context>
<context>
    <name>tlp::Notices</name>
    <message>
        <source>Hinweis:</source>
        <translation>Wskazówka:</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>UWAGA:</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Błąd </translation>
    </message>
</context>
<context>
    <name>tlp::StartUp</name>
    <message>
        <source>Aufruf ohne /K= (keine INI-Datei angegeben)</source>
        <translation>Uruchomiono bez /K= (nie podano pliku INI)</translation>
    </message>
    <message>
        <source>Datenbanktyp in der INI-Datei unzulässig</source>
        <translation>Nieprawidłowy typ bazy danych w pliku INI</translation>
    </message>
    <message>
        <source>Anmeldung des Benutzers fehlgeschlagen</source>
        <translation>Logowanie użytkownika nie powiodło się</translation>
    </message>
    <message>
        <source>automatischer Druck fehlgeschlagen</source>
        <translation>automatyczny wydruk nie powiódł się</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Hauptfensters</source>
        <translation>Błąd podczas otwierania okna głównego</translation>
    </message>
    <message>
        <source>Programmende mit Fehler</source>
        <translation>Program zakończony z błędem</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!</source>
        <translation>Tego programu nie można uruchomić samodzielnie, tylko z poziomu aplikacji!</translation>
    </message>
    <message>
        <source>INI-Datei nicht gefunden: %1</source>
        <translation>Nie znaleziono pliku INI: %1</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.</source>
        <translation>Logowanie nie powiodło się: nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>TalomirLabelPrint: Ende mit Code %1: %2</source>
        <translation>TalomirLabelPrint: zakończono z kodem %1: %2</translation>
    </message>
    <message>
        <source>keine Verbindung zur Datenbank</source>
        <translation>brak połączenia z bazą danych</translation>
    </message>
</context>
<context>
    <name>tlp::TFrmMainTalomirLabelPrint</name>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Używana baza danych</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Wskazówka</translation>
    </message>
</context>
<context>
    <name>tlp::UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion[LF]im Update-Ordner &quot;[S]&quot;.[LF][LF]Wollen Sie nun ein Update durchführen?</source>
        <translation>W folderze aktualizacji &quot;[S]&quot;[LF]jest nowsza wersja programu.[LF][LF]Czy przeprowadzić teraz aktualizację?</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf des Update-Programms %1&quot;!</source>
        <translation>Błąd podczas uruchamiania programu aktualizacji %1&quot;!</translation>
    </message>
    <message>
        <source>Fehler  beim Aufruf des Update-Programms (%1) %2!</source>
        <translation>Błąd podczas uruchamiania programu aktualizacji (%1) %2!</translation>
    </message>
</context>
<context>
    <name>tlp::UserCfg</name>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>W miejscu pliku znajduje się folder.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>Plik jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>Folder %1 jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).
%3</source>
        <translation>Nie można zapisać pliku %1 (klucz %2).
%3</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>Folder %1 znajduje się na nośniku chronionym przed zapisem.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.</source>
        <translation>Na nośniku folderu %1 nie ma już wolnego miejsca.</translation>
    </message>
</context>
</TS>
