<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tlp::AdrEtikettPage</name>
    <message>
        <source>Adress-Etiketten</source>
        <translation>Address labels</translation>
    </message>
    <message>
        <source>Adresse drucken</source>
        <translation>Print address</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Search for an address</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Adr.Nr.:</source>
        <translation>Addr. no.:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Kurzname:</source>
        <translation>Short name:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Adresse suchen:</source>
        <translation>Search for an address:</translation>
    </message>
    <message>
        <source>Nummer, Kurzname oder Name</source>
        <translation>Number, short name or name</translation>
    </message>
    <message>
        <source>Anzahl Etiketten:</source>
        <translation>Number of labels:</translation>
    </message>
    <message>
        <source>Adresse übernehmen</source>
        <translation>Use this address</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Contact person:</translation>
    </message>
    <message>
        <source>Abteilung:</source>
        <translation>Department:</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelPage</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Show preview</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Open the designer to edit the selected template</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Refresh the list of templates shown (e.g. when a new one has been added).</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Anderen Einzel-Artikel suchen</source>
        <translation>Search for another individual item</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Einzel-Artikel</source>
        <translation>Individual item</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Article no.:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Inventar-Nr.:</source>
        <translation>Inventory no.:</translation>
    </message>
    <message>
        <source>Serien-Nr.:</source>
        <translation>Serial no.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Alle Einzelteile</source>
        <translation>All items</translation>
    </message>
    <message>
        <source>Nur dieses Einzelteil</source>
        <translation>This item only</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Bild des ausgewählten Formulars</source>
        <translation>Picture of the selected template</translation>
    </message>
    <message>
        <source>Zusammenstellen</source>
        <translation>Collate</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Sort order:</translation>
    </message>
    <message>
        <source>Inventar-Nr.</source>
        <translation>Inventory no.</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>Seq. no.</translation>
    </message>
    <message>
        <source>Sortierung festlegen</source>
        <translation>Choose the sort order</translation>
    </message>
    <message>
        <source>Markieren Sie die gewünschten Teile:</source>
        <translation>Select the items you want:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alle Positionen markieren</source>
        <translation>Select all rows</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Keine Positionen markieren</source>
        <translation>Deselect all rows</translation>
    </message>
    <message>
        <source>Markiert:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Number range</translation>
    </message>
    <message>
        <source>Einzel-Artikel suchen</source>
        <translation>Search for an individual item</translation>
    </message>
    <message>
        <source>Inventar-Nr. von:</source>
        <translation>Inventory no. from:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Umgekehrte Reihenfolge verwenden!</source>
        <translation>Use reverse order!</translation>
    </message>
    <message>
        <source>Pause nach jeder Seite</source>
        <translation>Pause after each page</translation>
    </message>
    <message>
        <source>Wartet nach jeder gedruckten Seite eine Sekunde.</source>
        <translation>Waits one second after each printed page.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sie können hiermit Etiketten innerhalb eines Nummernkreises von &lt;b&gt;Inventarnummern&lt;/b&gt; drucken.&lt;/p&gt;&lt;p&gt;Den Nummernkreis dazu können Sie frei wählen.&lt;/p&gt;&lt;p&gt;Es werden nur &lt;b&gt;vorhandene&lt;/b&gt; Inventarnummern gedruckt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Here you can print labels for a range of &lt;b&gt;inventory numbers&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;You can choose the range freely.&lt;/p&gt;&lt;p&gt;Only &lt;b&gt;existing&lt;/b&gt; inventory numbers are printed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wählen Sie das Etikett und den Drucker &lt;b&gt;rechts&lt;/b&gt; aus!</source>
        <translation>Choose the label and the printer on the &lt;b&gt;right&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Etiketten für Artikel</source>
        <translation>Article labels</translation>
    </message>
    <message>
        <source>Artikel-Etikett</source>
        <translation>Item label</translation>
    </message>
    <message>
        <source>Mehrfach-Druck</source>
        <translation>Multiple print</translation>
    </message>
    <message>
        <source>Seriendruck</source>
        <translation>Range print</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelSearch</name>
    <message>
        <source>ArtNr</source>
        <translation>Article no.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Seq. no.</translation>
    </message>
    <message>
        <source>InventarNr</source>
        <translation>Inv. no.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Alt.InvNr</source>
        <translation>Old inv. no.</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Mfr.</translation>
    </message>
    <message>
        <source>HerstellerBez</source>
        <translation>Mfr. description</translation>
    </message>
    <message>
        <source>Disponierbar</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>AktStandort</source>
        <translation>Current location</translation>
    </message>
    <message>
        <source>AdrNummer</source>
        <translation>Address no.</translation>
    </message>
    <message>
        <source>Eigentuemer</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>ZusInfo1</source>
        <translation>Add. info 1</translation>
    </message>
    <message>
        <source>ZusInfo2</source>
        <translation>Add. info 2</translation>
    </message>
    <message>
        <source>Einz.art.</source>
        <translation>Indiv. item</translation>
    </message>
    <message>
        <source>AnlagenNr</source>
        <translation>Asset no.</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>AnschDatum</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>ProjektNr</source>
        <translation>Project no.</translation>
    </message>
    <message>
        <source>ProjektBez</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>StatusNr</source>
        <translation>Status no.</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>AuftrPos</source>
        <translation>Order line</translation>
    </message>
    <message>
        <source>AuftrUntPos</source>
        <translation>Order subline</translation>
    </message>
    <message>
        <source>LiefSchNr</source>
        <translation>Delivery note no.</translation>
    </message>
    <message>
        <source>LiefPosNr</source>
        <translation>Delivery note line</translation>
    </message>
    <message>
        <source>DatVon</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>ZeitVon</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>DatBis</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>ZeitBis</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>BetriebsStd</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>KENNZ1</source>
        <translation>Code 1</translation>
    </message>
    <message>
        <source>KENNZ2</source>
        <translation>Code 2</translation>
    </message>
    <message>
        <source>KENNZ3</source>
        <translation>Code 3</translation>
    </message>
    <message>
        <source>KENNZ4</source>
        <translation>Code 4</translation>
    </message>
    <message>
        <source>KENNZ5</source>
        <translation>Code 5</translation>
    </message>
    <message>
        <source>Letzte Wart.</source>
        <translation>Last service</translation>
    </message>
    <message>
        <source>BeschAuftr</source>
        <translation>Purch. order</translation>
    </message>
    <message>
        <source>VDE-Prüf. am</source>
        <translation>VDE test on</translation>
    </message>
    <message>
        <source>VDE-Prüfer</source>
        <translation>VDE tester</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ZEITWERT</source>
        <translation>Current value</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiPage</name>
    <message>
        <source>Auftragsetiketten</source>
        <translation>Order labels</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Show preview</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Refresh the list of templates shown (e.g. when a new one has been added).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Open the designer to edit the selected template</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Seitenauswahl für den Druck, z.B. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</source>
        <translation>Pages to print, e.g. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</translation>
    </message>
    <message>
        <source>Drucker-Fenster einblenden</source>
        <translation>Show the print dialog</translation>
    </message>
    <message>
        <source>Auftrag:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Formular:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Anzahl Packstücke:</source>
        <translation>Number of packages:</translation>
    </message>
    <message>
        <source>(incl. No-Case-Artikel)</source>
        <translation>(incl. articles without case)</translation>
    </message>
    <message>
        <source>Anzahl Cases:</source>
        <translation>Number of cases:</translation>
    </message>
    <message>
        <source>(NurCase-Artikel)</source>
        <translation>(case articles only)</translation>
    </message>
    <message>
        <source>Auch Positionen mit Nicht-Case-Artikeln</source>
        <translation>Also lines with articles without case</translation>
    </message>
    <message>
        <source>Positionen mit Cases:</source>
        <translation>Lines with cases:</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Kisten, die aus dem ZL gefahren wurden:</source>
        <translation>Cases moved out of the central warehouse:</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Auftr.Nr.:</source>
        <translation>Order no.:</translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>VA-Name:</source>
        <translation>Event name:</translation>
    </message>
    <message>
        <source>Ordner der Formulare öffnen</source>
        <translation>Open the forms folder</translation>
    </message>
</context>
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Note: %n record would be shown.[LF]This may take some time. You should narrow your selection[LF]so that fewer records are shown.[LF][LF]Do you want to continue anyway?</numerusform>
            <numerusform>Note: %n records would be shown.[LF]This may take some time. You should narrow your selection[LF]so that fewer records are shown.[LF][LF]Do you want to continue anyway?</numerusform>
        </translation>
    </message>
    <message>
        <source>Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.</source>
        <translation>No printer is selected. The list was not printed.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; kann nicht geöffnet werden. Die Liste wurde nicht gedruckt.</source>
        <translation>The printer &quot;%1&quot; cannot be opened. The list was not printed.</translation>
    </message>
</context>
<context>
    <name>tlp::MenuPage</name>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Hiermit können Sie Reports drucken, exportieren.&lt;br&gt;&lt;br&gt;Wählen Sie aus welche Daten Sie drucken wollen:</source>
        <translation>Here you can print and export reports.&lt;br&gt;&lt;br&gt;Choose the data you want to print:</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Kontakt-Adressen und Ansprechpartner</source>
        <translation>Contact addresses and contact persons</translation>
    </message>
    <message>
        <source>Eine andere Tabelle</source>
        <translation>Another table</translation>
    </message>
</context>
<context>
    <name>tlp::PageKit</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>tlp::QrPages</name>
    <message>
        <source>QR-Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>QR-Code-Etiketten drucken</source>
        <translation>Print QR code labels</translation>
    </message>
    <message>
        <source>Zurück zum Menü</source>
        <translation>Back to the menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und drucken</source>
        <translation>Create the label, upload and print</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und anzeigen</source>
        <translation>Create the label, upload and show</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Cloud-Zugang konfigurieren</source>
        <translation>Configure cloud access</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Open the designer to edit the selected template</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Refresh the list of templates shown (e.g. when a new one has been added).</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Article no.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Alle Dokumente</source>
        <translation>All documents</translation>
    </message>
    <message>
        <source>Nur dieses Dokument</source>
        <translation>This document only</translation>
    </message>
    <message>
        <source>Das Dokument &lt;b&gt;wurde schon&lt;/b&gt; in die Cloud hochgeladen. Mit dieser Option können Sie das Dokument &lt;b&gt;neu hochladen&lt;/b&gt;.</source>
        <translation>The document &lt;b&gt;has already been&lt;/b&gt; uploaded to the cloud. With this option you can &lt;b&gt;upload it again&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Dokument neu hochladen</source>
        <translation>Upload the document again</translation>
    </message>
    <message>
        <source>Cloud-Server</source>
        <translation>Cloud server</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zurück ohne zu speichern</source>
        <translation>Back without saving</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>FTP-Verbindung testen</source>
        <translation>Test the FTP connection</translation>
    </message>
    <message>
        <source>Optionen speichern</source>
        <translation>Save options</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die Dokumente auf einem Smartphone/Tablet anzeigen will.&lt;/p&gt;&lt;p&gt;Die Protokolle können per &lt;b&gt;FTP hochgeladen&lt;/b&gt; oder per &lt;b&gt;File-Copy kopiert&lt;/b&gt; werden. Wenn Sie FTP verwenden, muss der Server einen &lt;B&gt;FTP&lt;/B&gt;-Zugriff zulassen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Here you set up the cloud server the article documents (PDF files) are uploaded to. This is needed to show the documents on a smartphone or tablet.&lt;/p&gt;&lt;p&gt;The documents can be &lt;b&gt;uploaded by FTP&lt;/b&gt; or &lt;b&gt;copied as files&lt;/b&gt;. If you use FTP, the server must allow &lt;B&gt;FTP&lt;/B&gt; access.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Upload-Methode:</source>
        <translation>Upload method:</translation>
    </message>
    <message>
        <source>FTP-Upload</source>
        <translation>FTP upload</translation>
    </message>
    <message>
        <source>File-Copy</source>
        <translation>File copy</translation>
    </message>
    <message>
        <source>Cloud-Server:</source>
        <translation>Cloud server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>FTP-Benutzer:</source>
        <translation>FTP user:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Beispiel: /dokumente/artikel&lt;br&gt;&lt;b&gt;Achtung! Groß- und Kleinschreibung beachten!&lt;/b&gt;</source>
        <translation>Example: /documents/articles&lt;br&gt;&lt;b&gt;Caution! Upper and lower case matter!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Server-Verzeichnis:</source>
        <translation>Server folder:</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Beispiel: \\server\freigabe\dokumente</source>
        <translation>Example: \\server\share\documents</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>SSL-Version:</source>
        <translation>SSL version:</translation>
    </message>
    <message>
        <source>Auth.-Type:</source>
        <translation>Auth. type:</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgGridHarcopy</name>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Anzahl Spalten:</source>
        <translation>Number of columns:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgSuchMArtEinz</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nur am Lager</source>
        <translation>In stock only</translation>
    </message>
    <message>
        <source>Nur ausgegeben</source>
        <translation>Issued only</translation>
    </message>
    <message>
        <source>Nur in Reparatur</source>
        <translation>In repair only</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Select item</translation>
    </message>
    <message>
        <source>Die Suche bezieht sich auf die rechts angezeigte Sortierspalte (Klick auf eine Spaltenüberschrift).
Platzhalter: &quot;%&quot;</source>
        <translation>The search applies to the sort column shown on the right (click a column heading).
Wildcard: &quot;%&quot;</translation>
    </message>
    <message>
        <source>Legt fest, ab welcher Stellenanzahl die Suche beginnt</source>
        <translation>Sets from how many characters the search starts</translation>
    </message>
    <message>
        <source>Stellenanzahl ändern</source>
        <translation>Change the number of characters</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>from character:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Sortierung wählen durch Klick auf die Tabellen-Überschrift</source>
        <translation>Choose the sort order by clicking a column heading</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Die angezeigte Liste drucken oder kopieren</source>
        <translation>Print or copy the list shown</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markierten Datensatz übernehmen</source>
        <translation>Use the selected record</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswahl abbrechen</source>
        <translation>Cancel the selection</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Error in the query<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschilderPage</name>
    <message>
        <source>Typenschilder</source>
        <translation>Type plates</translation>
    </message>
    <message>
        <source>Typenschilder drucken</source>
        <translation>Print type plates</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Show preview</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Refresh the list of templates shown (e.g. when a new one has been added).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Open the designer to edit the selected template</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Formularname:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>Kopien:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Benutzter Drucker:</source>
        <translation>Printer used:</translation>
    </message>
    <message>
        <source>Fertigungs-Auftrag:</source>
        <translation>Production order:</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Serienummern:</source>
        <translation>Serial numbers:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alle Seriennummern markieren</source>
        <translation>Select all serial numbers</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Keine Seriennummer markieren</source>
        <translation>Deselect all serial numbers</translation>
    </message>
    <message>
        <source>Markierung mit Strg+Linke Maustaste setzen/entfernen!</source>
        <translation>Select or deselect with Ctrl+left mouse button!</translation>
    </message>
    <message>
        <source>Texte für die Typenschilder:</source>
        <translation>Texts for the type plates:</translation>
    </message>
    <message>
        <source>Feld %1:</source>
        <translation>Field %1:</translation>
    </message>
</context>
</TS>
