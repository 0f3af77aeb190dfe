<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>tlp::AdoConnection</name>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>Podczas łączenia z serwerem bazy danych wystąpił błąd.</translation>
    </message>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>Sterownik bazy danych %1 nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht geöffnet werden.</source>
        <translation>Nie można otworzyć połączenia.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Problem z połączeniem z serwerem SQL!</translation>
    </message>
</context>
<context>
    <name>tlp::AdoQuery</name>
    <message>
        <source>%1: Feld &apos;%2&apos; nicht gefunden</source>
        <translation>%1: nie znaleziono pola &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Brak połączenia z serwerem!</translation>
    </message>
    <message>
        <source>Die Anweisung liefert keine Ergebnismenge.</source>
        <translation>Instrukcja nie zwraca zestawu wyników.</translation>
    </message>
    <message>
        <source>%1: Lesezeichen nicht gefunden</source>
        <translation>%1: nie znaleziono zakładki</translation>
    </message>
    <message>
        <source>Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.</source>
        <translation>Baza danych odrzuciła polecenie bez komunikatu o błędzie; połączenie z serwerem bazy danych zostało prawdopodobnie przerwane.</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Adresse: [LF]</source>
        <translation>Błąd podczas odczytu adresu: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettLabels</name>
    <message>
        <source>Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.</source>
        <translation>Nie wczytano żadnego adresu.[LF]Nic nie zostanie wydrukowane.</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formularze w.....: </translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Artikel: [LF]</source>
        <translation>Błąd podczas odczytu artykułów: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelLabels</name>
    <message>
        <source>Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.</source>
        <translation>Brak pojedynczego artykułu do wydruku; nic nie zostanie wydrukowane.</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formularze w.....: </translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;, lfd. Nr. %2.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Nie znaleziono pojedynczego artykułu: nr art. &quot;%1&quot;, nr kol. %2.[LF]Nie można wydrukować etykiety.</translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Nie znaleziono pojedynczego artykułu: nr art. &quot;%1&quot;.[LF]Nie można wydrukować etykiety.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: [LF]</source>
        <translation>Błąd podczas odczytu numerów seryjnych: [LF]</translation>
    </message>
    <message>
        <source>Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3</source>
        <translation>Pozycja %1 (nr art. %2), obliczona liczba skrzyń: %3</translation>
    </message>
    <message>
        <source>Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt und gedruckt werden (höchstens %1):</source>
        <translation>Dla tych pozycji jednostka opakowania daje więcej skrzyń, niż liczy się i drukuje na pozycję (najwyżej %1):</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Verpackungseinheit der Artikel.</source>
        <translation>Sprawdź jednostkę opakowania artykułów.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiLabels</name>
    <message>
        <source>Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Nie udało się w pełni odczytać danych zlecenia.[LF]Nic nie zostanie wydrukowane.</translation>
    </message>
</context>
<context>
    <name>tlp::CloudUpload</name>
    <message>
        <source>Die Datei &quot;[S]&quot; konnte nicht gelesen werden.</source>
        <translation>Nie można odczytać pliku &quot;[S]&quot;.</translation>
    </message>
    <message>
        <source>Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Połączenie z serwerem w chmurze nie powiodło się![LF][LF][S]</translation>
    </message>
    <message>
        <source>Kein Server-Verzeichnis für File-Copy festgelegt.</source>
        <translation>Nie ustawiono folderu serwera do kopiowania plików.</translation>
    </message>
    <message>
        <source>Verbindung erfolgreich!</source>
        <translation>Połączenie nawiązane!</translation>
    </message>
    <message>
        <source>Die Verbindung zum Cloud-Server konnte hergestellt werden.</source>
        <translation>Nawiązano połączenie z serwerem w chmurze.</translation>
    </message>
    <message>
        <source>Verbindung zum Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Połączenie z serwerem nie powiodło się![LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>tlp::ConnectionString</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Brak nazwy bazy danych! Należy ją wpisać w konfiguracji bazy danych!</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Brak nazwy serwera! Należy ją wpisać w konfiguracji bazy danych!</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Uwierzytelnianie Windows (Integrated Security) nie jest dostępne dla Oracle w tym systemie. Ustaw w pliku INI UseSQLUser=1 i wpisz DatabaseUser oraz hasło.</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Uwierzytelnianie Windows (Integrated Security) nie jest dostępne dla SQL Server w tym systemie. Ustaw w pliku INI UseSQLUser=1 i wpisz DatabaseUser oraz hasło.</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei ist nicht angegeben (DatabaseName).</source>
        <translation>Nie podano pliku bazy danych (DatabaseName).</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;%1&quot; existiert nicht.</source>
        <translation>Plik bazy danych &quot;%1&quot; nie istnieje.</translation>
    </message>
    <message>
        <source>Unbekannter Datenbank-Provider &quot;%1&quot;.</source>
        <translation>Nieznany dostawca bazy danych &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tlp::DatabaseState</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Błąd podczas inicjalizacji typu bazy danych. Typ bazy danych &quot;%1&quot; jest niedozwolony. Zmień plik INI.</translation>
    </message>
</context>
<context>
    <name>tlp::DbErrors</name>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operacja przerwana</translation>
    </message>
</context>
<context>
    <name>tlp::FileFunctions</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]existiert nicht, er wird daher neu angelegt!</source>
        <translation>Folder [LF][LF]&quot;[S]&quot;[LF][LF]nie istnieje, dlatego zostanie utworzony!</translation>
    </message>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]konnte nicht angelegt werden!</source>
        <translation>Nie można utworzyć folderu [LF][LF]&quot;[S]&quot;[LF][LF]!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert noch nicht.<byte value="xd"/>
<byte value="xd"/>
Soll das Verzeichnis jetzt erstellt werden?</source>
        <translation>Folder %1 jeszcze nie istnieje.<byte value="xd"/>
<byte value="xd"/>
Czy utworzyć folder teraz?</translation>
    </message>
    <message>
        <source>Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;[S]&quot; ist bereits vorhanden.[LF][LF]Soll sie ersetzt werden?</source>
        <translation>Plik &quot;[S]&quot; już istnieje.[LF][LF]Czy go zastąpić?</translation>
    </message>
    <message>
        <source>Das Kopieren 
<byte value="xd"/>von %1 
<byte value="xd"/>nach %2 konnte nicht durchgeführt werden!</source>
        <translation>Nie można wykonać kopiowania 
<byte value="xd"/>z %1 
<byte value="xd"/>do %2!</translation>
    </message>
</context>
<context>
    <name>tlp::FtpClient</name>
    <message>
        <source>Das Ziel-Verzeichnis enthält Steuerzeichen.</source>
        <translation>Folder docelowy zawiera znaki sterujące.</translation>
    </message>
    <message>
        <source>Kein Ziel-Verzeichnis festgelegt.</source>
        <translation>Nie ustawiono folderu docelowego.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname „%1“.</source>
        <translation>Nieprawidłowa nazwa pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Servername „%1“: erwartet wird ein Rechnername oder eine IP-Adresse ohne Protokoll, Port und Pfad.</source>
        <translation>Nieprawidłowa nazwa serwera &quot;%1&quot;: oczekiwana jest nazwa hosta lub adres IP bez protokołu, portu i ścieżki.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) ist unsicher und wird von der TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ oder eine TLS-Version wählen.</source>
        <translation>Wersja protokołu &quot;%1&quot; (%2) jest niebezpieczna i biblioteka TLS jej nie oferuje. Wybierz &quot;sslvSSLv23&quot; lub wersję TLS.</translation>
    </message>
    <message>
        <source>Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ wählen.</source>
        <translation>Typ uwierzytelniania &quot;%1&quot; (AUTH %2) nie jest obsługiwany przez klienta FTP. Wybierz &quot;Auto&quot;, &quot;AuthSSL&quot; lub &quot;AuthTLS&quot;.</translation>
    </message>
    <message>
        <source>Der FTP-Client konnte nicht angelegt werden.</source>
        <translation>Nie można utworzyć klienta FTP.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wird von der TLS-Bibliothek nicht angeboten.</source>
        <translation>Biblioteka TLS nie oferuje wersji protokołu &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>%1 (Server: %2)</source>
        <translation>%1 (serwer: %2)</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers wurde nicht anerkannt: %1</source>
        <translation>Certyfikat serwera nie został uznany: %1</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek oder vom Server abgelehnt: %3</source>
        <translation>Wersja protokołu &quot;%1&quot; (%2) została odrzucona przez bibliotekę TLS lub przez serwer: %3</translation>
    </message>
</context>
<context>
    <name>tlp::GridCaptions</name>
    <message>
        <source>AdrNr.</source>
        <translation>Nr adr.</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Nazwa skrócona</translation>
    </message>
    <message>
        <source>Name/Firma</source>
        <translation>Nazwa/Firma</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>Nr kol.</translation>
    </message>
    <message>
        <source>Inventar-Nr</source>
        <translation>Nr inwentarzowy</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zus.Info2</source>
        <translation>Inf. dod. 2</translation>
    </message>
    <message>
        <source>Zus.Info1</source>
        <translation>Inf. dod. 1</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Alt.Inv.Nr</source>
        <translation>Stary nr inw.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Nr art.</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Muss in Packstück</source>
        <translation>Musi być w paczce</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Nazwa wydarzenia</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Miejsce wydarzenia</translation>
    </message>
    <message>
        <source>Auftr.
Menge</source>
        <translation>Ilość
zlecona</translation>
    </message>
    <message>
        <source>Fremd-
Menge</source>
        <translation>Ilość
obca</translation>
    </message>
    <message>
        <source>Reserve-
Menge</source>
        <translation>Ilość
rezerwy</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jedn.</translation>
    </message>
    <message>
        <source>Verp.
Einheit</source>
        <translation>Jedn.
opak.</translation>
    </message>
    <message>
        <source>Anzahl
Kisten</source>
        <translation>Liczba
skrzyń</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Rozdz.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>KisteNr</source>
        <translation>Nr skrzyni</translation>
    </message>
    <message>
        <source>Verp_Einheit</source>
        <translation>Jedn. opak.</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>Nr inw.</translation>
    </message>
    <message>
        <source>SerienNr</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Nr kol.</translation>
    </message>
</context>
<context>
    <name>tlp::LabelErrors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>tlp::Messages</name>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Wybór</translation>
    </message>
</context>
<context>
    <name>tlp::ParamStore</name>
    <message>
        <source>Beim Lesen des Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Podczas odczytu parametru &quot;%1&quot; wystąpił błąd!</translation>
    </message>
    <message>
        <source>Beim Lesen des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Podczas odczytu parametru Text1 &quot;%1&quot; wystąpił błąd!</translation>
    </message>
    <message>
        <source>Beim Lesen des Int1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Podczas odczytu parametru Int1 &quot;%1&quot; wystąpił błąd!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Podczas zapisu parametru Text1 &quot;%1&quot; wystąpił błąd!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Int1-Parameters + &quot;[s]&quot; ist ein Fehler aufgetreten!</source>
        <translation>Podczas zapisu parametru Int1 &quot;[s]&quot; wystąpił błąd!</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileDocument</name>
    <message>
        <source>Der Text lässt sich in der Kodierung der Datei nicht speichern.</source>
        <translation>Tekstu nie można zapisać w kodowaniu pliku.</translation>
    </message>
    <message>
        <source>Ungültiger Abschnittsname &quot;%1&quot;.</source>
        <translation>Nieprawidłowa nazwa sekcji &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel &quot;%1&quot;.</source>
        <translation>Nieprawidłowy klucz &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält einen Zeilenumbruch.</source>
        <translation>Wartość dla &quot;%1&quot; zawiera znak nowego wiersza.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält Zeichen, die die Datei (ANSI, Codepage %2) nicht speichern kann.</source>
        <translation>Wartość dla &quot;%1&quot; zawiera znaki, których plik (ANSI, strona kodowa %2) nie może zapisać.</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Kein Dateiname für die INI-Datei angegeben.</source>
        <translation>Nie podano nazwy pliku INI.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>tlp::QrConfig</name>
    <message>
        <source>Server-Verzeichnis</source>
        <translation>Folder serwera</translation>
    </message>
</context>
<context>
    <name>tlp::QrLabels</name>
    <message>
        <source>Formulare in </source>
        <translation>Formularze w </translation>
    </message>
    <message>
        <source>Cloud-Server nicht festgelegt!</source>
        <translation>Nie ustawiono serwera w chmurze!</translation>
    </message>
    <message>
        <source>Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die notwendigen Angeben machen.</source>
        <translation>Nie ustawiono serwera w chmurze! Wprowadź wymagane dane w konfiguracji.</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen!</source>
        <translation>Błąd podczas przesyłania!</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen.</source>
        <translation>Nie można przesłać pliku! Sprawdź dane w konfiguracji.</translation>
    </message>
</context>
<context>
    <name>tlp::QtMessageService</name>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation>Ukryj szczegóły</translation>
    </message>
</context>
<context>
    <name>tlp::ReportMachinery</name>
    <message>
        <source>Kein Formular ausgewählt!</source>
        <translation>Nie wybrano formularza!</translation>
    </message>
    <message>
        <source>Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!</source>
        <translation>Nie wybrano formularza, nie można niczego wydrukować!</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formularze w.....: </translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet.
Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Brak zainstalowanej drukarki.
Skonfiguruj drukarkę w systemie.</translation>
    </message>
    <message>
        <source>Kein Drucker ausgewählt!</source>
        <translation>Nie wybrano drukarki!</translation>
    </message>
    <message>
        <source>Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.</source>
        <translation>Nie wybrano drukarki, nic nie zostanie wydrukowane. Wybierz drukarkę.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet!</source>
        <translation>Brak skonfigurowanej drukarki!</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Nie skonfigurowano żadnej drukarki, nic nie zostanie wydrukowane. Skonfiguruj drukarkę w systemie.</translation>
    </message>
</context>
<context>
    <name>tlp::Scramble</name>
    <message>
        <source>&quot;%1&quot; ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)</source>
        <translation>&quot;%1&quot; nie jest wartością bajtu (0 do 255, szesnastkowo z $ lub 0x)</translation>
    </message>
</context>
<context>
    <name>tlp::SqlRun</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Niedozwolona instrukcja &quot;[S]&quot; w zapytaniu![LF][LF]Wyślij ten komunikat do pomocy technicznej![LF][LF]Ta instrukcja zostanie zignorowana!</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Błąd: [S][LF][LF]UWAGA dla administratora:[LF]Obsługa limitu czasu – patrz parametry programu[LF]Plik -&gt; Opcje administratora -&gt; Parametry i ustawienia programu[LF]-&gt;Funkcje administratora-&gt;Obsługa limitu czasu[LF][LF]Zwiększ limit czasu, np. o 60 sekund.</translation>
    </message>
    <message>
        <source> SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist möglicherweise ein Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]</source>
        <translation> BARDZO WAŻNE! Natychmiast powiadom TALOMIR.[LF][LF]Podczas wykonywania ExecSQL mógł wystąpić błąd:[LF][LF]Brak klauzuli WHERE![LF]Instrukcja SQL została przerwana:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Server!</source>
        <translation>Brak połączenia z serwerem!</translation>
    </message>
    <message>
        <source>Tabelle: %1</source>
        <translation>Tabela: %1</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Brak połączenia z serwerem!</translation>
    </message>
</context>
<context>
    <name>tlp::SqliteFunctions</name>
    <message>
        <source>Keine SQLite-Verbindung.</source>
        <translation>Brak połączenia SQLite.</translation>
    </message>
    <message>
        <source>Die SQLite-Verbindung ist nicht geöffnet.</source>
        <translation>Połączenie SQLite nie jest otwarte.</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: </source>
        <translation>Błąd podczas odczytu numerów seryjnych: </translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Inventar-Nummer: </source>
        <translation>Błąd podczas odczytu numeru inwentarzowego: </translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildLabels</name>
    <message>
        <source>Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?</source>
        <translation>Nie zaznaczono żadnego numeru seryjnego.[LF]Czy zaznaczyć teraz wszystkie i wydrukować?</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder von Artikel &quot;%1&quot; konnten nicht gelesen werden.[LF]Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.</source>
        <translation>Nie udało się odczytać tekstów tabliczek znamionowych artykułu &quot;%1&quot;.[LF]Nie są one zapisywane, aby zachować zapisane teksty.</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Nie udało się odczytać tekstów tabliczek znamionowych.[LF]Nic nie zostanie wydrukowane.</translation>
    </message>
    <message>
        <source>Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann erneut.</source>
        <translation>Zapisane teksty tabliczek znamionowych zostały teraz odczytane i są wyświetlane; wprowadzone dane nie zostały przejęte.[LF]Sprawdź teksty, a następnie wydrukuj ponownie.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.</source>
        <translation>Tabliczka znamionowa nr inw. %1 (nr seryjny %2) została wydrukowana, ale nie odnotowana w zleceniu produkcyjnym; drukowanie zostało tam przerwane.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck wurde dort abgebrochen.</source>
        <translation>Tabliczka znamionowa nr inw. %1 (nr seryjny %2) nie została wydrukowana; drukowanie zostało tam przerwane.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>Pozostała %n zaznaczona tabliczka znamionowa nie została wydrukowana.</numerusform>
            <numerusform>Pozostałe %n zaznaczone tabliczki znamionowe nie zostały wydrukowane.</numerusform>
            <numerusform>Pozostałych %n zaznaczonych tabliczek znamionowych nie wydrukowano.</numerusform>
        </translation>
    </message>
</context>
</TS>
