<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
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
        <translation>Użycie: TalomirLabelPrint /K=PLIK-INI /U=UŻYTKOWNIK /P=HASŁO /VANTOR|/KADOS TRYB [PRZEŁĄCZNIK]...

Drukuje etykiety i małe formularze z bazy danych systemu ERP, który
uruchamia program z tym wierszem poleceń.

  /K=PLIK          plik INI instalacji, bez &quot;.INI&quot; (wymagany)
  /U=SKRÓT         użytkownik
  /P=HASŁO         hasło
  /VANTOR, /KADOS  rodzaj systemu ERP

Tryb (strona okna):
  /ARTETI          etykiety artykułów
  /ARTFORM         formularze artykułów
  /QRETI           etykiety z kodem QR dla dokumentów artykułów
  /TYPENSCHILD     tabliczki znamionowe zlecenia produkcyjnego
  /AUFTRETI        etykiety zamówienia klienta (paczki, skrzynie)
  /ADRETI          etykiety adresowe

Rekord:
  /ARTNR=NR        numer artykułu
  /LFDNR=NR        numer kolejny egzemplarza artykułu
  /FIRSTNR=NR      pierwszy numer inwentarzowy zakresu
  /LASTNR=NR       ostatni numer inwentarzowy zakresu
  /AUFTRNR=NR      numer zlecenia
  /ADRNR=NR        numer adresu
  /PARTNAME=NAZWA  osoba kontaktowa

Inne przełączniki:
  /AUTOPRINT       drukuj od razu i zakończ (etykiety artykułów)
  /LNG=KOD         język interfejsu: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        pokaż przyciski projektanta szablonów
  /NOSTYLE         bez kolorów z pliku INI
  /FIL=NAZWA       oddział na pasku stanu
  /READONLY        teksty tabliczek znamionowych tylko do odczytu
  /UNATTENDED      komunikaty na standardowe wyjście błędów, odpowiedź Nie na
                   każde pytanie; okno zamyka się samo po uruchomieniu
  --help           ta pomoc
  --version        wersja

Kod wyjścia: 0 normalne zakończenie, 2 bez /K=, 3 nieznany typ bazy danych
w pliku INI, 4 logowanie nie powiodło się, 5 automatyczny wydruk nie powiódł
się (z /UNATTENDED), 6 błąd podczas uruchamiania.</translation>
    </message>
</context>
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
