<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tlp::AdoConnection</name>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while connecting to the database server.</translation>
    </message>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>The database driver %1 is not installed.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht geöffnet werden.</source>
        <translation>The connection could not be opened.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Problem connecting to the SQL Server!</translation>
    </message>
</context>
<context>
    <name>tlp::AdoQuery</name>
    <message>
        <source>%1: Feld &apos;%2&apos; nicht gefunden</source>
        <translation>%1: field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>No connection to the server!</translation>
    </message>
    <message>
        <source>Die Anweisung liefert keine Ergebnismenge.</source>
        <translation>The statement returns no result set.</translation>
    </message>
    <message>
        <source>%1: Lesezeichen nicht gefunden</source>
        <translation>%1: bookmark not found</translation>
    </message>
    <message>
        <source>Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.</source>
        <translation>The database rejected the statement without an error text; the connection to the database server has probably been lost.</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Adresse: [LF]</source>
        <translation>Error while querying the address: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettLabels</name>
    <message>
        <source>Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.</source>
        <translation>No address is loaded.[LF]Nothing will be printed.</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Forms in.....: </translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Artikel: [LF]</source>
        <translation>Error while querying the items: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelLabels</name>
    <message>
        <source>Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.</source>
        <translation>There is no individual item to print; nothing will be printed.</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Forms in.....: </translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;, lfd. Nr. %2.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Individual item not found: article no. &quot;%1&quot;, seq. no. %2.[LF]No label can be printed.</translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Individual item not found: article no. &quot;%1&quot;.[LF]No label can be printed.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: [LF]</source>
        <translation>Error while querying the serial numbers: [LF]</translation>
    </message>
    <message>
        <source>Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3</source>
        <translation>Line %1 (article no. %2), computed number of cases: %3</translation>
    </message>
    <message>
        <source>Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt und gedruckt werden (höchstens %1):</source>
        <translation>For these lines the packaging unit gives more cases than are counted and printed per line (at most %1):</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Verpackungseinheit der Artikel.</source>
        <translation>Please check the packaging unit of the articles.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiLabels</name>
    <message>
        <source>Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>The order data could not be read completely.[LF]Nothing will be printed.</translation>
    </message>
</context>
<context>
    <name>tlp::CloudUpload</name>
    <message>
        <source>Die Datei &quot;[S]&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;[S]&quot; could not be read.</translation>
    </message>
    <message>
        <source>Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Connection to the cloud server failed![LF][LF][S]</translation>
    </message>
    <message>
        <source>Kein Server-Verzeichnis für File-Copy festgelegt.</source>
        <translation>No server folder set for file copy.</translation>
    </message>
    <message>
        <source>Verbindung erfolgreich!</source>
        <translation>Connection successful!</translation>
    </message>
    <message>
        <source>Die Verbindung zum Cloud-Server konnte hergestellt werden.</source>
        <translation>The connection to the cloud server was established.</translation>
    </message>
    <message>
        <source>Verbindung zum Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Connection to the server failed![LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>tlp::ConnectionString</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>The database name is missing! It must be entered in the database configuration!</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>The server name is missing! It must be entered in the database configuration!</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Windows authentication (Integrated Security) is not available for Oracle on this system. Please set UseSQLUser=1 in the INI file and enter DatabaseUser and the password.</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Windows authentication (Integrated Security) is not available for SQL Server on this system. Please set UseSQLUser=1 in the INI file and enter DatabaseUser and the password.</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei ist nicht angegeben (DatabaseName).</source>
        <translation>The database file is not specified (DatabaseName).</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;%1&quot; existiert nicht.</source>
        <translation>The database file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Unbekannter Datenbank-Provider &quot;%1&quot;.</source>
        <translation>Unknown database provider &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tlp::DatabaseState</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Error while initializing the database type. The database type &quot;%1&quot; is not allowed. Please change the INI file.</translation>
    </message>
</context>
<context>
    <name>tlp::DbErrors</name>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operation cancelled</translation>
    </message>
</context>
<context>
    <name>tlp::FileFunctions</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]existiert nicht, er wird daher neu angelegt!</source>
        <translation>The folder [LF][LF]&quot;[S]&quot;[LF][LF]does not exist and will therefore be created!</translation>
    </message>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]konnte nicht angelegt werden!</source>
        <translation>The folder [LF][LF]&quot;[S]&quot;[LF][LF]could not be created!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert noch nicht.<byte value="xd"/>
<byte value="xd"/>
Soll das Verzeichnis jetzt erstellt werden?</source>
        <translation>The folder %1 does not exist yet.<byte value="xd"/>
<byte value="xd"/>
Do you want to create the folder now?</translation>
    </message>
    <message>
        <source>Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Die Datei &quot;[S]&quot; ist bereits vorhanden.[LF][LF]Soll sie ersetzt werden?</source>
        <translation>The file &quot;[S]&quot; already exists.[LF][LF]Do you want to replace it?</translation>
    </message>
    <message>
        <source>Das Kopieren 
<byte value="xd"/>von %1 
<byte value="xd"/>nach %2 konnte nicht durchgeführt werden!</source>
        <translation>Copying 
<byte value="xd"/>from %1 
<byte value="xd"/>to %2 could not be carried out!</translation>
    </message>
</context>
<context>
    <name>tlp::FtpClient</name>
    <message>
        <source>Das Ziel-Verzeichnis enthält Steuerzeichen.</source>
        <translation>The target folder contains control characters.</translation>
    </message>
    <message>
        <source>Kein Ziel-Verzeichnis festgelegt.</source>
        <translation>No target folder set.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname „%1“.</source>
        <translation>Invalid file name &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Servername „%1“: erwartet wird ein Rechnername oder eine IP-Adresse ohne Protokoll, Port und Pfad.</source>
        <translation>Invalid server name &quot;%1&quot;: a host name or an IP address without protocol, port and path is expected.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) ist unsicher und wird von der TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ oder eine TLS-Version wählen.</source>
        <translation>The protocol version &quot;%1&quot; (%2) is insecure and is not offered by the TLS library. Please choose &quot;sslvSSLv23&quot; or a TLS version.</translation>
    </message>
    <message>
        <source>Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ wählen.</source>
        <translation>The auth type &quot;%1&quot; (AUTH %2) is not supported by the FTP client. Please choose &quot;Auto&quot;, &quot;AuthSSL&quot; or &quot;AuthTLS&quot;.</translation>
    </message>
    <message>
        <source>Der FTP-Client konnte nicht angelegt werden.</source>
        <translation>The FTP client could not be created.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wird von der TLS-Bibliothek nicht angeboten.</source>
        <translation>The protocol version &quot;%1&quot; (%2) is not offered by the TLS library.</translation>
    </message>
    <message>
        <source>%1 (Server: %2)</source>
        <translation>%1 (server: %2)</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers wurde nicht anerkannt: %1</source>
        <translation>The server&apos;s certificate was not accepted: %1</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek oder vom Server abgelehnt: %3</source>
        <translation>The protocol version &quot;%1&quot; (%2) was rejected by the TLS library or by the server: %3</translation>
    </message>
</context>
<context>
    <name>tlp::GridCaptions</name>
    <message>
        <source>AdrNr.</source>
        <translation>Addr. No.</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Name/Firma</source>
        <translation>Name/Company</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>Seq. No.</translation>
    </message>
    <message>
        <source>Inventar-Nr</source>
        <translation>Inventory No.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zus.Info2</source>
        <translation>Add. info 2</translation>
    </message>
    <message>
        <source>Zus.Info1</source>
        <translation>Add. info 1</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>Alt.Inv.Nr</source>
        <translation>Old inv. No.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Article No.</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Muss in Packstück</source>
        <translation>Must be packed</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Event name</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Event venue</translation>
    </message>
    <message>
        <source>Auftr.
Menge</source>
        <translation>Order
qty</translation>
    </message>
    <message>
        <source>Fremd-
Menge</source>
        <translation>Ext.
qty</translation>
    </message>
    <message>
        <source>Reserve-
Menge</source>
        <translation>Reserve
qty</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Verp.
Einheit</source>
        <translation>Pack.
unit</translation>
    </message>
    <message>
        <source>Anzahl
Kisten</source>
        <translation>No. of
cases</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Sect.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>KisteNr</source>
        <translation>Case No.</translation>
    </message>
    <message>
        <source>Verp_Einheit</source>
        <translation>Pack. unit</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>Inv. No.</translation>
    </message>
    <message>
        <source>SerienNr</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Seq. No.</translation>
    </message>
</context>
<context>
    <name>tlp::LabelErrors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>tlp::Messages</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
</context>
<context>
    <name>tlp::ParamStore</name>
    <message>
        <source>Beim Lesen des Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while reading the parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while reading the Text1 parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Int1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while reading the Int1 parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while writing the Text1 parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Int1-Parameters + &quot;[s]&quot; ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while writing the Int1 parameter &quot;[s]&quot;!</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileDocument</name>
    <message>
        <source>Der Text lässt sich in der Kodierung der Datei nicht speichern.</source>
        <translation>The text cannot be saved in the file&apos;s encoding.</translation>
    </message>
    <message>
        <source>Ungültiger Abschnittsname &quot;%1&quot;.</source>
        <translation>Invalid section name &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel &quot;%1&quot;.</source>
        <translation>Invalid key &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält einen Zeilenumbruch.</source>
        <translation>The value for &quot;%1&quot; contains a line break.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält Zeichen, die die Datei (ANSI, Codepage %2) nicht speichern kann.</source>
        <translation>The value for &quot;%1&quot; contains characters that the file (ANSI, code page %2) cannot store.</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Kein Dateiname für die INI-Datei angegeben.</source>
        <translation>No file name given for the INI file.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>tlp::QrConfig</name>
    <message>
        <source>Server-Verzeichnis</source>
        <translation>Server folder</translation>
    </message>
</context>
<context>
    <name>tlp::QrLabels</name>
    <message>
        <source>Formulare in </source>
        <translation>Forms in </translation>
    </message>
    <message>
        <source>Cloud-Server nicht festgelegt!</source>
        <translation>Cloud server not set!</translation>
    </message>
    <message>
        <source>Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die notwendigen Angeben machen.</source>
        <translation>You have not set the cloud server! Please enter the required details in the configuration.</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen!</source>
        <translation>Upload failed!</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen.</source>
        <translation>The file could not be uploaded! Please check the details in the configuration.</translation>
    </message>
</context>
<context>
    <name>tlp::QtMessageService</name>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation>Hide details</translation>
    </message>
</context>
<context>
    <name>tlp::ReportMachinery</name>
    <message>
        <source>Kein Formular ausgewählt!</source>
        <translation>No form selected!</translation>
    </message>
    <message>
        <source>Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!</source>
        <translation>You have not selected a form; nothing can be printed!</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Forms in.....: </translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet.
Bitte richten Sie einen Drucker im System ein.</source>
        <translation>No printer installed.
Please set up a printer in the system.</translation>
    </message>
    <message>
        <source>Kein Drucker ausgewählt!</source>
        <translation>No printer selected!</translation>
    </message>
    <message>
        <source>Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.</source>
        <translation>You have not selected a printer; nothing is printed. Please select a printer.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet!</source>
        <translation>No printer set up!</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im System ein.</source>
        <translation>No printer is set up; nothing is printed. Please set up a printer in the system.</translation>
    </message>
</context>
<context>
    <name>tlp::Scramble</name>
    <message>
        <source>&quot;%1&quot; ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)</source>
        <translation>&quot;%1&quot; is not a byte value (0 to 255, hexadecimal with $ or 0x)</translation>
    </message>
</context>
<context>
    <name>tlp::SqlRun</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Illegal statement &quot;[S]&quot; in a query![LF][LF]Please send this message to support![LF][LF]This statement will be ignored!</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Error: [S][LF][LF]NOTE for the administrator:[LF]For timeout handling see the program parameters[LF]File -&gt; Admin options -&gt; Program parameters and settings[LF]-&gt;Admin functions-&gt;Timeout handling[LF][LF]Increase the timeout, e.g. by 60 seconds.</translation>
    </message>
    <message>
        <source> SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist möglicherweise ein Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]</source>
        <translation> VERY IMPORTANT! Please notify TALOMIR IMMEDIATELY.[LF][LF]An error may have occurred while executing ExecSQL:[LF][LF]WHERE clause missing![LF]SQL statement was cancelled:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Server!</source>
        <translation>No connection to the server!</translation>
    </message>
    <message>
        <source>Tabelle: %1</source>
        <translation>Table: %1</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>No connection to the server!</translation>
    </message>
</context>
<context>
    <name>tlp::SqliteFunctions</name>
    <message>
        <source>Keine SQLite-Verbindung.</source>
        <translation>No SQLite connection.</translation>
    </message>
    <message>
        <source>Die SQLite-Verbindung ist nicht geöffnet.</source>
        <translation>The SQLite connection is not open.</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: </source>
        <translation>Error while querying the serial numbers: </translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Inventar-Nummer: </source>
        <translation>Error while querying the inventory number: </translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildLabels</name>
    <message>
        <source>Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?</source>
        <translation>You have not marked any serial number.[LF]Do you want to mark all of them now and print?</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder von Artikel &quot;%1&quot; konnten nicht gelesen werden.[LF]Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.</source>
        <translation>The texts for the type plates of article &quot;%1&quot; could not be read.[LF]They are not saved, so that the stored texts are kept.</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>The texts for the type plates could not be read.[LF]Nothing is printed.</translation>
    </message>
    <message>
        <source>Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann erneut.</source>
        <translation>The stored texts for the type plates have now been read and are shown; your entries were not taken over.[LF]Please check the texts and then print again.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.</source>
        <translation>The type plate inv. no. %1 (serial no. %2) was printed but not recorded in the production order; printing stopped there.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck wurde dort abgebrochen.</source>
        <translation>The type plate inv. no. %1 (serial no. %2) was not printed; printing stopped there.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>The other marked type plate was not printed.</numerusform>
            <numerusform>The other %n marked type plates were not printed.</numerusform>
        </translation>
    </message>
</context>
</TS>
