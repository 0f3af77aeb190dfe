<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>tlp::AdoConnection</name>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>Er is een fout opgetreden bij het verbinden met de databaseserver.</translation>
    </message>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>Het databasestuurprogramma %1 is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht geöffnet werden.</source>
        <translation>De verbinding kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Probleem bij het verbinden met de SQL-server!</translation>
    </message>
</context>
<context>
    <name>tlp::AdoQuery</name>
    <message>
        <source>%1: Feld &apos;%2&apos; nicht gefunden</source>
        <translation>%1: veld &apos;%2&apos; niet gevonden</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Geen verbinding met de server!</translation>
    </message>
    <message>
        <source>Die Anweisung liefert keine Ergebnismenge.</source>
        <translation>De instructie levert geen resultatenset op.</translation>
    </message>
    <message>
        <source>%1: Lesezeichen nicht gefunden</source>
        <translation>%1: bladwijzer niet gevonden</translation>
    </message>
    <message>
        <source>Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.</source>
        <translation>De database heeft de opdracht zonder fouttekst geweigerd; de verbinding met de databaseserver is waarschijnlijk verbroken.</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Adresse: [LF]</source>
        <translation>Fout bij het opvragen van het adres: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettLabels</name>
    <message>
        <source>Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.</source>
        <translation>Er is geen adres geladen.[LF]Er wordt niets afgedrukt.</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulieren in.....: </translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Artikel: [LF]</source>
        <translation>Fout bij het opvragen van de artikelen: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelLabels</name>
    <message>
        <source>Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.</source>
        <translation>Er is geen afzonderlijk artikel om af te drukken; er wordt niets afgedrukt.</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulieren in.....: </translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;, lfd. Nr. %2.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Afzonderlijk artikel niet gevonden: art.nr. &quot;%1&quot;, volgnr. %2.[LF]Er kan geen etiket worden afgedrukt.</translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Afzonderlijk artikel niet gevonden: art.nr. &quot;%1&quot;.[LF]Er kan geen etiket worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: [LF]</source>
        <translation>Fout bij het opvragen van de serienummers: [LF]</translation>
    </message>
    <message>
        <source>Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3</source>
        <translation>Regel %1 (art.nr. %2), berekend aantal kisten: %3</translation>
    </message>
    <message>
        <source>Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt und gedruckt werden (höchstens %1):</source>
        <translation>Voor deze regels geeft de verpakkingseenheid meer kisten dan er per regel worden geteld en afgedrukt (hoogstens %1):</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Verpackungseinheit der Artikel.</source>
        <translation>Controleer de verpakkingseenheid van de artikelen.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiLabels</name>
    <message>
        <source>Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>De ordergegevens konden niet volledig worden gelezen.[LF]Er wordt niets afgedrukt.</translation>
    </message>
</context>
<context>
    <name>tlp::CloudUpload</name>
    <message>
        <source>Die Datei &quot;[S]&quot; konnte nicht gelesen werden.</source>
        <translation>Het bestand &quot;[S]&quot; kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Verbinding met de cloudserver mislukt![LF][LF][S]</translation>
    </message>
    <message>
        <source>Kein Server-Verzeichnis für File-Copy festgelegt.</source>
        <translation>Geen servermap ingesteld voor het kopiëren van bestanden.</translation>
    </message>
    <message>
        <source>Verbindung erfolgreich!</source>
        <translation>Verbinding geslaagd!</translation>
    </message>
    <message>
        <source>Die Verbindung zum Cloud-Server konnte hergestellt werden.</source>
        <translation>De verbinding met de cloudserver is tot stand gebracht.</translation>
    </message>
    <message>
        <source>Verbindung zum Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Verbinding met de server mislukt![LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>tlp::ConnectionString</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>De databasenaam ontbreekt! Deze moet in de databaseconfiguratie worden ingevuld!</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>De servernaam ontbreekt! Deze moet in de databaseconfiguratie worden ingevuld!</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Windows-verificatie (Integrated Security) is op dit systeem niet beschikbaar voor Oracle. Stel in het INI-bestand UseSQLUser=1 in en vul DatabaseUser en het wachtwoord in.</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>Windows-verificatie (Integrated Security) is op dit systeem niet beschikbaar voor SQL Server. Stel in het INI-bestand UseSQLUser=1 in en vul DatabaseUser en het wachtwoord in.</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei ist nicht angegeben (DatabaseName).</source>
        <translation>Het databasebestand is niet opgegeven (DatabaseName).</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;%1&quot; existiert nicht.</source>
        <translation>Het databasebestand &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>Unbekannter Datenbank-Provider &quot;%1&quot;.</source>
        <translation>Onbekende databaseprovider &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tlp::DatabaseState</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Fout bij het initialiseren van het databasetype. Het databasetype &quot;%1&quot; is niet toegestaan. Pas het INI-bestand aan.</translation>
    </message>
</context>
<context>
    <name>tlp::DbErrors</name>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Bewerking afgebroken</translation>
    </message>
</context>
<context>
    <name>tlp::FileFunctions</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]existiert nicht, er wird daher neu angelegt!</source>
        <translation>De map [LF][LF]&quot;[S]&quot;[LF][LF]bestaat niet en wordt daarom aangemaakt!</translation>
    </message>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]konnte nicht angelegt werden!</source>
        <translation>De map [LF][LF]&quot;[S]&quot;[LF][LF]kon niet worden aangemaakt!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert noch nicht.<byte value="xd"/>
<byte value="xd"/>
Soll das Verzeichnis jetzt erstellt werden?</source>
        <translation>De map %1 bestaat nog niet.<byte value="xd"/>
<byte value="xd"/>
Wilt u de map nu aanmaken?</translation>
    </message>
    <message>
        <source>Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Die Datei &quot;[S]&quot; ist bereits vorhanden.[LF][LF]Soll sie ersetzt werden?</source>
        <translation>Het bestand &quot;[S]&quot; bestaat al.[LF][LF]Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Das Kopieren 
<byte value="xd"/>von %1 
<byte value="xd"/>nach %2 konnte nicht durchgeführt werden!</source>
        <translation>Het kopiëren 
<byte value="xd"/>van %1 
<byte value="xd"/>naar %2 kon niet worden uitgevoerd!</translation>
    </message>
</context>
<context>
    <name>tlp::FtpClient</name>
    <message>
        <source>Das Ziel-Verzeichnis enthält Steuerzeichen.</source>
        <translation>De doelmap bevat stuurtekens.</translation>
    </message>
    <message>
        <source>Kein Ziel-Verzeichnis festgelegt.</source>
        <translation>Geen doelmap ingesteld.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname „%1“.</source>
        <translation>Ongeldige bestandsnaam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Servername „%1“: erwartet wird ein Rechnername oder eine IP-Adresse ohne Protokoll, Port und Pfad.</source>
        <translation>Ongeldige servernaam &quot;%1&quot;: verwacht wordt een hostnaam of een IP-adres zonder protocol, poort en pad.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) ist unsicher und wird von der TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ oder eine TLS-Version wählen.</source>
        <translation>De protocolversie &quot;%1&quot; (%2) is onveilig en wordt door de TLS-bibliotheek niet aangeboden. Kies &quot;sslvSSLv23&quot; of een TLS-versie.</translation>
    </message>
    <message>
        <source>Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ wählen.</source>
        <translation>Het verificatietype &quot;%1&quot; (AUTH %2) wordt niet ondersteund door de FTP-client. Kies &quot;Auto&quot;, &quot;AuthSSL&quot; of &quot;AuthTLS&quot;.</translation>
    </message>
    <message>
        <source>Der FTP-Client konnte nicht angelegt werden.</source>
        <translation>De FTP-client kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wird von der TLS-Bibliothek nicht angeboten.</source>
        <translation>De protocolversie &quot;%1&quot; (%2) wordt door de TLS-bibliotheek niet aangeboden.</translation>
    </message>
    <message>
        <source>%1 (Server: %2)</source>
        <translation>%1 (server: %2)</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers wurde nicht anerkannt: %1</source>
        <translation>Het certificaat van de server is niet geaccepteerd: %1</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek oder vom Server abgelehnt: %3</source>
        <translation>De protocolversie &quot;%1&quot; (%2) is geweigerd door de TLS-bibliotheek of door de server: %3</translation>
    </message>
</context>
<context>
    <name>tlp::GridCaptions</name>
    <message>
        <source>AdrNr.</source>
        <translation>Adresnr.</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>Name/Firma</source>
        <translation>Naam/Bedrijf</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>Volgnr.</translation>
    </message>
    <message>
        <source>Inventar-Nr</source>
        <translation>Inventarisnr.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zus.Info2</source>
        <translation>Extra info 2</translation>
    </message>
    <message>
        <source>Zus.Info1</source>
        <translation>Extra info 1</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Alt.Inv.Nr</source>
        <translation>Oud inv.nr.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Art.nr.</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message>
        <source>Muss in Packstück</source>
        <translation>Moet in collo</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>Ordernr.</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Evenementnaam</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Evenementlocatie</translation>
    </message>
    <message>
        <source>Auftr.
Menge</source>
        <translation>Order-
aantal</translation>
    </message>
    <message>
        <source>Fremd-
Menge</source>
        <translation>Extern
aantal</translation>
    </message>
    <message>
        <source>Reserve-
Menge</source>
        <translation>Reserve-
aantal</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Verp.
Einheit</source>
        <translation>Verp.-
eenheid</translation>
    </message>
    <message>
        <source>Anzahl
Kisten</source>
        <translation>Aantal
kisten</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Hfst.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>KisteNr</source>
        <translation>Kistnr.</translation>
    </message>
    <message>
        <source>Verp_Einheit</source>
        <translation>Verp.-eenheid</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>Inv.nr.</translation>
    </message>
    <message>
        <source>SerienNr</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Volgnr.</translation>
    </message>
</context>
<context>
    <name>tlp::LabelErrors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>tlp::Messages</name>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Keuze</translation>
    </message>
</context>
<context>
    <name>tlp::ParamStore</name>
    <message>
        <source>Beim Lesen des Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Er is een fout opgetreden bij het lezen van parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Er is een fout opgetreden bij het lezen van Text1-parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Int1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Er is een fout opgetreden bij het lezen van Int1-parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Er is een fout opgetreden bij het schrijven van Text1-parameter &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Int1-Parameters + &quot;[s]&quot; ist ein Fehler aufgetreten!</source>
        <translation>Er is een fout opgetreden bij het schrijven van Int1-parameter &quot;[s]&quot;!</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileDocument</name>
    <message>
        <source>Der Text lässt sich in der Kodierung der Datei nicht speichern.</source>
        <translation>De tekst kan niet in de codering van het bestand worden opgeslagen.</translation>
    </message>
    <message>
        <source>Ungültiger Abschnittsname &quot;%1&quot;.</source>
        <translation>Ongeldige sectienaam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel &quot;%1&quot;.</source>
        <translation>Ongeldige sleutel &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält einen Zeilenumbruch.</source>
        <translation>De waarde voor &quot;%1&quot; bevat een regeleinde.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält Zeichen, die die Datei (ANSI, Codepage %2) nicht speichern kann.</source>
        <translation>De waarde voor &quot;%1&quot; bevat tekens die het bestand (ANSI, codetabel %2) niet kan opslaan.</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Kein Dateiname für die INI-Datei angegeben.</source>
        <translation>Geen bestandsnaam opgegeven voor het INI-bestand.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>tlp::QrConfig</name>
    <message>
        <source>Server-Verzeichnis</source>
        <translation>Servermap</translation>
    </message>
</context>
<context>
    <name>tlp::QrLabels</name>
    <message>
        <source>Formulare in </source>
        <translation>Formulieren in </translation>
    </message>
    <message>
        <source>Cloud-Server nicht festgelegt!</source>
        <translation>Cloudserver niet ingesteld!</translation>
    </message>
    <message>
        <source>Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die notwendigen Angeben machen.</source>
        <translation>U hebt de cloudserver niet ingesteld! Vul de benodigde gegevens in de configuratie in.</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen!</source>
        <translation>Fout bij het uploaden!</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen.</source>
        <translation>Het bestand kon niet worden geüpload! Controleer de gegevens in de configuratie.</translation>
    </message>
</context>
<context>
    <name>tlp::QtMessageService</name>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation>Details weergeven</translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation>Details verbergen</translation>
    </message>
</context>
<context>
    <name>tlp::ReportMachinery</name>
    <message>
        <source>Kein Formular ausgewählt!</source>
        <translation>Geen formulier geselecteerd!</translation>
    </message>
    <message>
        <source>Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!</source>
        <translation>U hebt geen formulier geselecteerd, er kan niets worden afgedrukt!</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulieren in.....: </translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet.
Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Geen printer geïnstalleerd.
Richt een printer in het systeem in.</translation>
    </message>
    <message>
        <source>Kein Drucker ausgewählt!</source>
        <translation>Geen printer geselecteerd!</translation>
    </message>
    <message>
        <source>Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.</source>
        <translation>U hebt geen printer geselecteerd, er wordt niets afgedrukt. Selecteer een printer.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet!</source>
        <translation>Geen printer ingesteld!</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Er is geen printer ingesteld, er wordt niets afgedrukt. Stel een printer in het systeem in.</translation>
    </message>
</context>
<context>
    <name>tlp::Scramble</name>
    <message>
        <source>&quot;%1&quot; ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)</source>
        <translation>&quot;%1&quot; is geen bytewaarde (0 tot 255, hexadecimaal met $ of 0x)</translation>
    </message>
</context>
<context>
    <name>tlp::SqlRun</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Ongeldige instructie &quot;[S]&quot; in een query![LF][LF]Stuur deze melding naar de support![LF][LF]Deze instructie wordt genegeerd!</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Fout: [S][LF][LF]OPMERKING voor de beheerder:[LF]Time-outafhandeling: zie de programmaparameters[LF]Bestand -&gt; Beheeropties -&gt; Programmaparameters en instellingen[LF]-&gt;Beheerfuncties-&gt;Time-outafhandeling[LF][LF]Verhoog de time-out, bijv. met 60 seconden.</translation>
    </message>
    <message>
        <source> SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist möglicherweise ein Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]</source>
        <translation> ZEER BELANGRIJK! Waarschuw DIRECT TALOMIR.[LF][LF]Bij het uitvoeren van ExecSQL is mogelijk een fout opgetreden:[LF][LF]WHERE-clausule ontbreekt![LF]SQL-instructie is afgebroken:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Server!</source>
        <translation>Geen verbinding met de server!</translation>
    </message>
    <message>
        <source>Tabelle: %1</source>
        <translation>Tabel: %1</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Geen verbinding met de server!</translation>
    </message>
</context>
<context>
    <name>tlp::SqliteFunctions</name>
    <message>
        <source>Keine SQLite-Verbindung.</source>
        <translation>Geen SQLite-verbinding.</translation>
    </message>
    <message>
        <source>Die SQLite-Verbindung ist nicht geöffnet.</source>
        <translation>De SQLite-verbinding is niet geopend.</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: </source>
        <translation>Fout bij het opvragen van de serienummers: </translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Inventar-Nummer: </source>
        <translation>Fout bij het opvragen van het inventarisnummer: </translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildLabels</name>
    <message>
        <source>Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?</source>
        <translation>U hebt geen serienummer gemarkeerd.[LF]Wilt u nu alle serienummers markeren en afdrukken?</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder von Artikel &quot;%1&quot; konnten nicht gelesen werden.[LF]Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.</source>
        <translation>De teksten voor de typeplaatjes van artikel &quot;%1&quot; konden niet worden gelezen.[LF]Ze worden niet opgeslagen, zodat de opgeslagen teksten behouden blijven.</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>De teksten voor de typeplaatjes konden niet worden gelezen.[LF]Er wordt niets afgedrukt.</translation>
    </message>
    <message>
        <source>Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann erneut.</source>
        <translation>De opgeslagen teksten voor de typeplaatjes zijn nu gelezen en worden weergegeven; uw invoer is niet overgenomen.[LF]Controleer de teksten en druk daarna opnieuw af.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.</source>
        <translation>Het typeplaatje inv.nr. %1 (serienr. %2) is afgedrukt maar niet in de productieorder vastgelegd; het afdrukken is daar gestopt.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck wurde dort abgebrochen.</source>
        <translation>Het typeplaatje inv.nr. %1 (serienr. %2) is niet afgedrukt; het afdrukken is daar gestopt.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>Het andere gemarkeerde typeplaatje is niet afgedrukt.</numerusform>
            <numerusform>De %n andere gemarkeerde typeplaatjes zijn niet afgedrukt.</numerusform>
        </translation>
    </message>
</context>
</TS>
