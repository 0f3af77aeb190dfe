<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>tlp::AdoConnection</name>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>Si è verificato un errore durante la connessione al server del database.</translation>
    </message>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>Il driver del database %1 non è installato.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la connessione.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Problema di connessione al server SQL!</translation>
    </message>
</context>
<context>
    <name>tlp::AdoQuery</name>
    <message>
        <source>%1: Feld &apos;%2&apos; nicht gefunden</source>
        <translation>%1: campo &apos;%2&apos; non trovato</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Nessuna connessione al server!</translation>
    </message>
    <message>
        <source>Die Anweisung liefert keine Ergebnismenge.</source>
        <translation>L&apos;istruzione non restituisce alcun set di risultati.</translation>
    </message>
    <message>
        <source>%1: Lesezeichen nicht gefunden</source>
        <translation>%1: segnalibro non trovato</translation>
    </message>
    <message>
        <source>Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.</source>
        <translation>Il database ha rifiutato l&apos;istruzione senza testo di errore; la connessione al server del database è probabilmente interrotta.</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Adresse: [LF]</source>
        <translation>Errore durante la lettura dell&apos;indirizzo: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettLabels</name>
    <message>
        <source>Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.</source>
        <translation>Nessun indirizzo caricato.[LF]Non verrà stampato nulla.</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Moduli in.....: </translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Artikel: [LF]</source>
        <translation>Errore durante la lettura degli articoli: [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelLabels</name>
    <message>
        <source>Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.</source>
        <translation>Non è presente alcun articolo singolo da stampare; non verrà stampato nulla.</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Moduli in.....: </translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;, lfd. Nr. %2.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Articolo singolo non trovato: cod. articolo &quot;%1&quot;, n. progr. %2.[LF]Impossibile stampare l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Articolo singolo non trovato: cod. articolo &quot;%1&quot;.[LF]Impossibile stampare l&apos;etichetta.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: [LF]</source>
        <translation>Errore durante la lettura dei numeri di serie: [LF]</translation>
    </message>
    <message>
        <source>Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3</source>
        <translation>Riga %1 (cod. articolo %2), numero di casse calcolato: %3</translation>
    </message>
    <message>
        <source>Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt und gedruckt werden (höchstens %1):</source>
        <translation>Per queste righe l&apos;unità di imballaggio dà più casse di quante ne vengono contate e stampate per riga (al massimo %1):</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Verpackungseinheit der Artikel.</source>
        <translation>Verificare l&apos;unità di imballaggio degli articoli.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiLabels</name>
    <message>
        <source>Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Impossibile leggere completamente i dati dell&apos;ordine.[LF]Non verrà stampato nulla.</translation>
    </message>
</context>
<context>
    <name>tlp::CloudUpload</name>
    <message>
        <source>Die Datei &quot;[S]&quot; konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file &quot;[S]&quot;.</translation>
    </message>
    <message>
        <source>Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Connessione al server cloud non riuscita![LF][LF][S]</translation>
    </message>
    <message>
        <source>Kein Server-Verzeichnis für File-Copy festgelegt.</source>
        <translation>Nessuna cartella del server impostata per la copia dei file.</translation>
    </message>
    <message>
        <source>Verbindung erfolgreich!</source>
        <translation>Connessione riuscita!</translation>
    </message>
    <message>
        <source>Die Verbindung zum Cloud-Server konnte hergestellt werden.</source>
        <translation>La connessione al server cloud è stata stabilita.</translation>
    </message>
    <message>
        <source>Verbindung zum Server fehlgeschlagen![LF][LF][S]</source>
        <translation>Connessione al server non riuscita![LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>tlp::ConnectionString</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Manca il nome del database! Deve essere inserito nella configurazione del database!</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Manca il nome del server! Deve essere inserito nella configurazione del database!</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>L&apos;autenticazione di Windows (Integrated Security) non è disponibile per Oracle su questo sistema. Impostare UseSQLUser=1 nel file INI e inserire DatabaseUser e la password.</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>L&apos;autenticazione di Windows (Integrated Security) non è disponibile per SQL Server su questo sistema. Impostare UseSQLUser=1 nel file INI e inserire DatabaseUser e la password.</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei ist nicht angegeben (DatabaseName).</source>
        <translation>Il file del database non è specificato (DatabaseName).</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;%1&quot; existiert nicht.</source>
        <translation>Il file del database &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Unbekannter Datenbank-Provider &quot;%1&quot;.</source>
        <translation>Provider di database sconosciuto &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tlp::DatabaseState</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Errore durante l&apos;inizializzazione del tipo di database. Il tipo di database &quot;%1&quot; non è consentito. Modificare il file INI.</translation>
    </message>
</context>
<context>
    <name>tlp::DbErrors</name>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operazione annullata</translation>
    </message>
</context>
<context>
    <name>tlp::FileFunctions</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]existiert nicht, er wird daher neu angelegt!</source>
        <translation>La cartella [LF][LF]&quot;[S]&quot;[LF][LF]non esiste, pertanto verrà creata!</translation>
    </message>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]konnte nicht angelegt werden!</source>
        <translation>Impossibile creare la cartella [LF][LF]&quot;[S]&quot;[LF][LF]!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert noch nicht.<byte value="xd"/>
<byte value="xd"/>
Soll das Verzeichnis jetzt erstellt werden?</source>
        <translation>La cartella %1 non esiste ancora.<byte value="xd"/>
<byte value="xd"/>
Creare la cartella adesso?</translation>
    </message>
    <message>
        <source>Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;[S]&quot; ist bereits vorhanden.[LF][LF]Soll sie ersetzt werden?</source>
        <translation>Il file &quot;[S]&quot; esiste già.[LF][LF]Sostituirlo?</translation>
    </message>
    <message>
        <source>Das Kopieren 
<byte value="xd"/>von %1 
<byte value="xd"/>nach %2 konnte nicht durchgeführt werden!</source>
        <translation>Impossibile eseguire la copia 
<byte value="xd"/>da %1 
<byte value="xd"/>a %2!</translation>
    </message>
</context>
<context>
    <name>tlp::FtpClient</name>
    <message>
        <source>Das Ziel-Verzeichnis enthält Steuerzeichen.</source>
        <translation>La cartella di destinazione contiene caratteri di controllo.</translation>
    </message>
    <message>
        <source>Kein Ziel-Verzeichnis festgelegt.</source>
        <translation>Nessuna cartella di destinazione impostata.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname „%1“.</source>
        <translation>Nome file non valido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Servername „%1“: erwartet wird ein Rechnername oder eine IP-Adresse ohne Protokoll, Port und Pfad.</source>
        <translation>Nome server non valido &quot;%1&quot;: è previsto un nome host o un indirizzo IP senza protocollo, porta e percorso.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) ist unsicher und wird von der TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ oder eine TLS-Version wählen.</source>
        <translation>La versione del protocollo &quot;%1&quot; (%2) non è sicura e non è offerta dalla libreria TLS. Scegliere &quot;sslvSSLv23&quot; o una versione TLS.</translation>
    </message>
    <message>
        <source>Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ wählen.</source>
        <translation>Il tipo di autenticazione &quot;%1&quot; (AUTH %2) non è supportato dal client FTP. Scegliere &quot;Auto&quot;, &quot;AuthSSL&quot; o &quot;AuthTLS&quot;.</translation>
    </message>
    <message>
        <source>Der FTP-Client konnte nicht angelegt werden.</source>
        <translation>Impossibile creare il client FTP.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wird von der TLS-Bibliothek nicht angeboten.</source>
        <translation>La versione del protocollo &quot;%1&quot; (%2) non è offerta dalla libreria TLS.</translation>
    </message>
    <message>
        <source>%1 (Server: %2)</source>
        <translation>%1 (server: %2)</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers wurde nicht anerkannt: %1</source>
        <translation>Il certificato del server non è stato riconosciuto: %1</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek oder vom Server abgelehnt: %3</source>
        <translation>La versione del protocollo &quot;%1&quot; (%2) è stata rifiutata dalla libreria TLS o dal server: %3</translation>
    </message>
</context>
<context>
    <name>tlp::GridCaptions</name>
    <message>
        <source>AdrNr.</source>
        <translation>N. indir.</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Name/Firma</source>
        <translation>Nome/Ditta</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>N. progr.</translation>
    </message>
    <message>
        <source>Inventar-Nr</source>
        <translation>N. inventario</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Zus.Info2</source>
        <translation>Info agg. 2</translation>
    </message>
    <message>
        <source>Zus.Info1</source>
        <translation>Info agg. 1</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Alt.Inv.Nr</source>
        <translation>Vecchio n. inv.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>Cod. articolo</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Muss in Packstück</source>
        <translation>Da imballare</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>N. ordine</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Nome evento</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Luogo evento</translation>
    </message>
    <message>
        <source>Auftr.
Menge</source>
        <translation>Qtà
ordine</translation>
    </message>
    <message>
        <source>Fremd-
Menge</source>
        <translation>Qtà
esterna</translation>
    </message>
    <message>
        <source>Reserve-
Menge</source>
        <translation>Qtà
riserva</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Verp.
Einheit</source>
        <translation>Unità
imball.</translation>
    </message>
    <message>
        <source>Anzahl
Kisten</source>
        <translation>Numero
casse</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Cap.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>KisteNr</source>
        <translation>N. cassa</translation>
    </message>
    <message>
        <source>Verp_Einheit</source>
        <translation>Unità imball.</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>N. inv.</translation>
    </message>
    <message>
        <source>SerienNr</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>N. progr.</translation>
    </message>
</context>
<context>
    <name>tlp::LabelErrors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>tlp::Messages</name>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selezione</translation>
    </message>
</context>
<context>
    <name>tlp::ParamStore</name>
    <message>
        <source>Beim Lesen des Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Si è verificato un errore durante la lettura del parametro &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Si è verificato un errore durante la lettura del parametro Text1 &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Lesen des Int1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Si è verificato un errore durante la lettura del parametro Int1 &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Si è verificato un errore durante la scrittura del parametro Text1 &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Beim Schreiben des Int1-Parameters + &quot;[s]&quot; ist ein Fehler aufgetreten!</source>
        <translation>Si è verificato un errore durante la scrittura del parametro Int1 &quot;[s]&quot;!</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileDocument</name>
    <message>
        <source>Der Text lässt sich in der Kodierung der Datei nicht speichern.</source>
        <translation>Il testo non può essere salvato nella codifica del file.</translation>
    </message>
    <message>
        <source>Ungültiger Abschnittsname &quot;%1&quot;.</source>
        <translation>Nome di sezione non valido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel &quot;%1&quot;.</source>
        <translation>Chiave non valida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält einen Zeilenumbruch.</source>
        <translation>Il valore di &quot;%1&quot; contiene un a capo.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält Zeichen, die die Datei (ANSI, Codepage %2) nicht speichern kann.</source>
        <translation>Il valore di &quot;%1&quot; contiene caratteri che il file (ANSI, tabella codici %2) non può memorizzare.</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Kein Dateiname für die INI-Datei angegeben.</source>
        <translation>Nessun nome specificato per il file INI.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>tlp::QrConfig</name>
    <message>
        <source>Server-Verzeichnis</source>
        <translation>Cartella del server</translation>
    </message>
</context>
<context>
    <name>tlp::QrLabels</name>
    <message>
        <source>Formulare in </source>
        <translation>Moduli in </translation>
    </message>
    <message>
        <source>Cloud-Server nicht festgelegt!</source>
        <translation>Server cloud non impostato!</translation>
    </message>
    <message>
        <source>Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die notwendigen Angeben machen.</source>
        <translation>Non è stato impostato il server cloud! Inserire i dati necessari nella configurazione.</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen!</source>
        <translation>Errore durante il caricamento!</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen.</source>
        <translation>Impossibile caricare il file! Verificare i dati nella configurazione.</translation>
    </message>
</context>
<context>
    <name>tlp::QtMessageService</name>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation>Nascondi dettagli</translation>
    </message>
</context>
<context>
    <name>tlp::ReportMachinery</name>
    <message>
        <source>Kein Formular ausgewählt!</source>
        <translation>Nessun modulo selezionato!</translation>
    </message>
    <message>
        <source>Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!</source>
        <translation>Non è stato selezionato alcun modulo, non è possibile stampare nulla!</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Moduli in.....: </translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet.
Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Nessuna stampante installata.
Configurare una stampante nel sistema.</translation>
    </message>
    <message>
        <source>Kein Drucker ausgewählt!</source>
        <translation>Nessuna stampante selezionata!</translation>
    </message>
    <message>
        <source>Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.</source>
        <translation>Non è stata selezionata alcuna stampante, non viene stampato nulla. Selezionare una stampante.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet!</source>
        <translation>Nessuna stampante configurata!</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Non è configurata alcuna stampante, non viene stampato nulla. Configurare una stampante nel sistema.</translation>
    </message>
</context>
<context>
    <name>tlp::Scramble</name>
    <message>
        <source>&quot;%1&quot; ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)</source>
        <translation>&quot;%1&quot; non è un valore byte (da 0 a 255, esadecimale con $ o 0x)</translation>
    </message>
</context>
<context>
    <name>tlp::SqlRun</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Istruzione non consentita &quot;[S]&quot; in una query![LF][LF]Inviare questo messaggio all&apos;assistenza![LF][LF]Questa istruzione verrà ignorata!</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Errore: [S][LF][LF]NOTA per l&apos;amministratore:[LF]Per la gestione del timeout vedere i parametri del programma[LF]File -&gt; Opzioni amministratore -&gt; Parametri e impostazioni del programma[LF]-&gt;Funzioni amministratore-&gt;Gestione timeout[LF][LF]Aumentare il timeout, ad es. di 60 secondi.</translation>
    </message>
    <message>
        <source> SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist möglicherweise ein Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]</source>
        <translation> MOLTO IMPORTANTE! Avvisare SUBITO TALOMIR.[LF][LF]Durante l&apos;esecuzione di ExecSQL potrebbe essersi verificato un errore:[LF][LF]Clausola WHERE mancante![LF]L&apos;istruzione SQL è stata annullata:[LF][LF][S]</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Server!</source>
        <translation>Nessuna connessione al server!</translation>
    </message>
    <message>
        <source>Tabelle: %1</source>
        <translation>Tabella: %1</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Nessuna connessione al server!</translation>
    </message>
</context>
<context>
    <name>tlp::SqliteFunctions</name>
    <message>
        <source>Keine SQLite-Verbindung.</source>
        <translation>Nessuna connessione SQLite.</translation>
    </message>
    <message>
        <source>Die SQLite-Verbindung ist nicht geöffnet.</source>
        <translation>La connessione SQLite non è aperta.</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: </source>
        <translation>Errore durante la lettura dei numeri di serie: </translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Inventar-Nummer: </source>
        <translation>Errore durante la lettura del numero di inventario: </translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildLabels</name>
    <message>
        <source>Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?</source>
        <translation>Non è stato contrassegnato alcun numero di serie.[LF]Contrassegnarli tutti adesso e stampare?</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder von Artikel &quot;%1&quot; konnten nicht gelesen werden.[LF]Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.</source>
        <translation>Non è stato possibile leggere i testi per le targhette dell&apos;articolo &quot;%1&quot;.[LF]Non vengono salvati, affinché i testi memorizzati restino invariati.</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Non è stato possibile leggere i testi per le targhette.[LF]Non viene stampato nulla.</translation>
    </message>
    <message>
        <source>Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann erneut.</source>
        <translation>I testi memorizzati per le targhette sono stati letti ora e vengono visualizzati; i dati inseriti non sono stati acquisiti.[LF]Verificare i testi e stampare di nuovo.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.</source>
        <translation>La targhetta n. inv. %1 (n. di serie %2) è stata stampata ma non registrata nell&apos;ordine di produzione; la stampa si è interrotta lì.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck wurde dort abgebrochen.</source>
        <translation>La targhetta n. inv. %1 (n. di serie %2) non è stata stampata; la stampa si è interrotta lì.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>L&apos;altra targhetta contrassegnata non è stata stampata.</numerusform>
            <numerusform>Le altre %n targhette contrassegnate non sono state stampate.</numerusform>
        </translation>
    </message>
</context>
</TS>
