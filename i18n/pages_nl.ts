<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>tlp::AdrEtikettPage</name>
    <message>
        <source>Adress-Etiketten</source>
        <translation>Adresetiketten</translation>
    </message>
    <message>
        <source>Adresse drucken</source>
        <translation>Adres afdrukken</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Adres zoeken</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Ontwerper...</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Adr.Nr.:</source>
        <translation>Adresnr.:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <source>Kurzname:</source>
        <translation>Korte naam:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>Adresse suchen:</source>
        <translation>Adres zoeken:</translation>
    </message>
    <message>
        <source>Nummer, Kurzname oder Name</source>
        <translation>Nummer, korte naam of naam</translation>
    </message>
    <message>
        <source>Anzahl Etiketten:</source>
        <translation>Aantal etiketten:</translation>
    </message>
    <message>
        <source>Adresse übernehmen</source>
        <translation>Adres overnemen</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contactpersonen</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Contactpersoon:</translation>
    </message>
    <message>
        <source>Abteilung:</source>
        <translation>Afdeling:</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelPage</name>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Voorbeeld weergeven</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ontwerper openen om het geselecteerde sjabloon te wijzigen</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>De lijst met weergegeven sjablonen vernieuwen (bijv. als er een nieuw sjabloon is toegevoegd).</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Anderen Einzel-Artikel suchen</source>
        <translation>Ander individueel artikel zoeken</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Ontwerper...</translation>
    </message>
    <message>
        <source>Einzel-Artikel</source>
        <translation>Individueel artikel</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Inventar-Nr.:</source>
        <translation>Inventarisnr.:</translation>
    </message>
    <message>
        <source>Serien-Nr.:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Afdrukken:</translation>
    </message>
    <message>
        <source>Alle Einzelteile</source>
        <translation>Alle artikelen</translation>
    </message>
    <message>
        <source>Nur dieses Einzelteil</source>
        <translation>Alleen dit artikel</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <source>Bild des ausgewählten Formulars</source>
        <translation>Afbeelding van het geselecteerde sjabloon</translation>
    </message>
    <message>
        <source>Zusammenstellen</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Sortering:</translation>
    </message>
    <message>
        <source>Inventar-Nr.</source>
        <translation>Inventarisnr.</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>Volgnr.</translation>
    </message>
    <message>
        <source>Sortierung festlegen</source>
        <translation>Sortering kiezen</translation>
    </message>
    <message>
        <source>Markieren Sie die gewünschten Teile:</source>
        <translation>Markeer de gewenste artikelen:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Alle Positionen markieren</source>
        <translation>Alle regels markeren</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Keine Positionen markieren</source>
        <translation>Markering van alle regels opheffen</translation>
    </message>
    <message>
        <source>Markiert:</source>
        <translation>Gemarkeerd:</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Nummerreeks</translation>
    </message>
    <message>
        <source>Einzel-Artikel suchen</source>
        <translation>Individueel artikel zoeken</translation>
    </message>
    <message>
        <source>Inventar-Nr. von:</source>
        <translation>Inventarisnr. van:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>tot:</translation>
    </message>
    <message>
        <source>Umgekehrte Reihenfolge verwenden!</source>
        <translation>Omgekeerde volgorde gebruiken!</translation>
    </message>
    <message>
        <source>Pause nach jeder Seite</source>
        <translation>Pauze na elke pagina</translation>
    </message>
    <message>
        <source>Wartet nach jeder gedruckten Seite eine Sekunde.</source>
        <translation>Wacht na elke afgedrukte pagina één seconde.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sie können hiermit Etiketten innerhalb eines Nummernkreises von &lt;b&gt;Inventarnummern&lt;/b&gt; drucken.&lt;/p&gt;&lt;p&gt;Den Nummernkreis dazu können Sie frei wählen.&lt;/p&gt;&lt;p&gt;Es werden nur &lt;b&gt;vorhandene&lt;/b&gt; Inventarnummern gedruckt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hiermee drukt u etiketten af voor een reeks &lt;b&gt;inventarisnummers&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;U kunt de reeks vrij kiezen.&lt;/p&gt;&lt;p&gt;Alleen &lt;b&gt;bestaande&lt;/b&gt; inventarisnummers worden afgedrukt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wählen Sie das Etikett und den Drucker &lt;b&gt;rechts&lt;/b&gt; aus!</source>
        <translation>Kies het etiket en de printer &lt;b&gt;rechts&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Etiketten für Artikel</source>
        <translation>Etiketten voor artikelen</translation>
    </message>
    <message>
        <source>Artikel-Etikett</source>
        <translation>Artikeletiket</translation>
    </message>
    <message>
        <source>Mehrfach-Druck</source>
        <translation>Meervoudig afdrukken</translation>
    </message>
    <message>
        <source>Seriendruck</source>
        <translation>Reeksafdruk</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelSearch</name>
    <message>
        <source>ArtNr</source>
        <translation>Artikelnr.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Volgnr.</translation>
    </message>
    <message>
        <source>InventarNr</source>
        <translation>Inv.nr.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Alt.InvNr</source>
        <translation>Oud inv.nr.</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>HerstellerBez</source>
        <translation>Omschrijving fabrikant</translation>
    </message>
    <message>
        <source>Disponierbar</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Filiaal</translation>
    </message>
    <message>
        <source>AktStandort</source>
        <translation>Huidige locatie</translation>
    </message>
    <message>
        <source>AdrNummer</source>
        <translation>Adresnr.</translation>
    </message>
    <message>
        <source>Eigentuemer</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>ZusInfo1</source>
        <translation>Extra info 1</translation>
    </message>
    <message>
        <source>ZusInfo2</source>
        <translation>Extra info 2</translation>
    </message>
    <message>
        <source>Einz.art.</source>
        <translation>Indiv. art.</translation>
    </message>
    <message>
        <source>AnlagenNr</source>
        <translation>Activanr.</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Leverdatum</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Leverancier</translation>
    </message>
    <message>
        <source>AnschDatum</source>
        <translation>Aanschafdatum</translation>
    </message>
    <message>
        <source>ProjektNr</source>
        <translation>Projectnr.</translation>
    </message>
    <message>
        <source>ProjektBez</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>StatusNr</source>
        <translation>Statusnr.</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>Ordernr.</translation>
    </message>
    <message>
        <source>AuftrPos</source>
        <translation>Orderregel</translation>
    </message>
    <message>
        <source>AuftrUntPos</source>
        <translation>Ordersubregel</translation>
    </message>
    <message>
        <source>LiefSchNr</source>
        <translation>Pakbonnr.</translation>
    </message>
    <message>
        <source>LiefPosNr</source>
        <translation>Pakbonregel</translation>
    </message>
    <message>
        <source>DatVon</source>
        <translation>Datum van</translation>
    </message>
    <message>
        <source>ZeitVon</source>
        <translation>Tijd van</translation>
    </message>
    <message>
        <source>DatBis</source>
        <translation>Datum tot</translation>
    </message>
    <message>
        <source>ZeitBis</source>
        <translation>Tijd tot</translation>
    </message>
    <message>
        <source>BetriebsStd</source>
        <translation>Bedrijfsuren</translation>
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
        <translation>Laatste onderh.</translation>
    </message>
    <message>
        <source>BeschAuftr</source>
        <translation>Inkooporder</translation>
    </message>
    <message>
        <source>VDE-Prüf. am</source>
        <translation>VDE-keuring op</translation>
    </message>
    <message>
        <source>VDE-Prüfer</source>
        <translation>VDE-keurder</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>ZEITWERT</source>
        <translation>Dagwaarde</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiPage</name>
    <message>
        <source>Auftragsetiketten</source>
        <translation>Orderetiketten</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Voorbeeld weergeven</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>De lijst met weergegeven sjablonen vernieuwen (bijv. als er een nieuw sjabloon is toegevoegd).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Ontwerper...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ontwerper openen om het geselecteerde sjabloon te wijzigen</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Seitenauswahl für den Druck, z.B. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</source>
        <translation>Af te drukken pagina&apos;s, bijv. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</translation>
    </message>
    <message>
        <source>Drucker-Fenster einblenden</source>
        <translation>Afdrukvenster tonen</translation>
    </message>
    <message>
        <source>Auftrag:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Formular:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pagina&apos;s:</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Anzahl Packstücke:</source>
        <translation>Aantal colli:</translation>
    </message>
    <message>
        <source>(incl. No-Case-Artikel)</source>
        <translation>(incl. artikelen zonder kist)</translation>
    </message>
    <message>
        <source>Anzahl Cases:</source>
        <translation>Aantal kisten:</translation>
    </message>
    <message>
        <source>(NurCase-Artikel)</source>
        <translation>(alleen artikelen in kist)</translation>
    </message>
    <message>
        <source>Auch Positionen mit Nicht-Case-Artikeln</source>
        <translation>Ook regels met artikelen zonder kist</translation>
    </message>
    <message>
        <source>Positionen mit Cases:</source>
        <translation>Regels met kisten:</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Kisten, die aus dem ZL gefahren wurden:</source>
        <translation>Kisten die uit het centrale magazijn zijn gehaald:</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Kisten</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Auftr.Nr.:</source>
        <translation>Ordernr.:</translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation>Klant:</translation>
    </message>
    <message>
        <source>VA-Name:</source>
        <translation>Naam evenement:</translation>
    </message>
    <message>
        <source>Ordner der Formulare öffnen</source>
        <translation>Map met formulieren openen</translation>
    </message>
</context>
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Let op: er wordt %n record weergegeven.[LF]Dit kan enige tijd duren. Beperk daarom uw selectie,[LF]zodat er minder gegevens worden weergegeven.[LF][LF]Wilt u toch doorgaan?</numerusform>
            <numerusform>Let op: er worden %n records weergegeven.[LF]Dit kan enige tijd duren. Beperk daarom uw selectie,[LF]zodat er minder gegevens worden weergegeven.[LF][LF]Wilt u toch doorgaan?</numerusform>
        </translation>
    </message>
    <message>
        <source>Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.</source>
        <translation>Er is geen printer geselecteerd. De lijst is niet afgedrukt.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; kann nicht geöffnet werden. Die Liste wurde nicht gedruckt.</source>
        <translation>De printer &quot;%1&quot; kan niet worden geopend. De lijst is niet afgedrukt.</translation>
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
        <translation>Hiermee kunt u rapporten afdrukken en exporteren.&lt;br&gt;&lt;br&gt;Kies welke gegevens u wilt afdrukken:</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Kontakt-Adressen und Ansprechpartner</source>
        <translation>Contactadressen en contactpersonen</translation>
    </message>
    <message>
        <source>Eine andere Tabelle</source>
        <translation>Een andere tabel</translation>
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
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Sjabloon</translation>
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
        <translation>QR-code</translation>
    </message>
    <message>
        <source>QR-Code-Etiketten drucken</source>
        <translation>QR-code-etiketten afdrukken</translation>
    </message>
    <message>
        <source>Zurück zum Menü</source>
        <translation>Terug naar het menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und drucken</source>
        <translation>Etiket maken, uploaden en afdrukken</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und anzeigen</source>
        <translation>Etiket maken, uploaden en weergeven</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Cloud-Zugang konfigurieren</source>
        <translation>Cloudtoegang configureren</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Ontwerper...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ontwerper openen om het geselecteerde sjabloon te wijzigen</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>De lijst met weergegeven sjablonen vernieuwen (bijv. als er een nieuw sjabloon is toegevoegd).</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Artikelnr.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaren:</translation>
    </message>
    <message>
        <source>Alle Dokumente</source>
        <translation>Alle documenten</translation>
    </message>
    <message>
        <source>Nur dieses Dokument</source>
        <translation>Alleen dit document</translation>
    </message>
    <message>
        <source>Das Dokument &lt;b&gt;wurde schon&lt;/b&gt; in die Cloud hochgeladen. Mit dieser Option können Sie das Dokument &lt;b&gt;neu hochladen&lt;/b&gt;.</source>
        <translation>Het document &lt;b&gt;is al&lt;/b&gt; naar de cloud geüpload. Met deze optie kunt u het document &lt;b&gt;opnieuw uploaden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Dokument neu hochladen</source>
        <translation>Document opnieuw uploaden</translation>
    </message>
    <message>
        <source>Cloud-Server</source>
        <translation>Cloudserver</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Zurück ohne zu speichern</source>
        <translation>Terug zonder op te slaan</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>FTP-Verbindung testen</source>
        <translation>FTP-verbinding testen</translation>
    </message>
    <message>
        <source>Optionen speichern</source>
        <translation>Opties opslaan</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die Dokumente auf einem Smartphone/Tablet anzeigen will.&lt;/p&gt;&lt;p&gt;Die Protokolle können per &lt;b&gt;FTP hochgeladen&lt;/b&gt; oder per &lt;b&gt;File-Copy kopiert&lt;/b&gt; werden. Wenn Sie FTP verwenden, muss der Server einen &lt;B&gt;FTP&lt;/B&gt;-Zugriff zulassen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hier stelt u de cloudserver in waarnaar de artikeldocumenten (PDF-bestanden) worden geüpload. Dat is nodig om de documenten op een smartphone of tablet te bekijken.&lt;/p&gt;&lt;p&gt;De documenten kunnen &lt;b&gt;via FTP worden geüpload&lt;/b&gt; of &lt;b&gt;als bestand worden gekopieerd&lt;/b&gt;. Als u FTP gebruikt, moet de server &lt;B&gt;FTP&lt;/B&gt;-toegang toestaan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Upload-Methode:</source>
        <translation>Uploadmethode:</translation>
    </message>
    <message>
        <source>FTP-Upload</source>
        <translation>FTP-upload</translation>
    </message>
    <message>
        <source>File-Copy</source>
        <translation>Bestandskopie</translation>
    </message>
    <message>
        <source>Cloud-Server:</source>
        <translation>Cloudserver:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>FTP-Benutzer:</source>
        <translation>FTP-gebruiker:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis:</source>
        <translation>Doelmap:</translation>
    </message>
    <message>
        <source>Beispiel: /dokumente/artikel&lt;br&gt;&lt;b&gt;Achtung! Groß- und Kleinschreibung beachten!&lt;/b&gt;</source>
        <translation>Voorbeeld: /documenten/artikelen&lt;br&gt;&lt;b&gt;Let op! Hoofdletters en kleine letters zijn van belang!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Server-Verzeichnis:</source>
        <translation>Servermap:</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Beispiel: \\server\freigabe\dokumente</source>
        <translation>Voorbeeld: \\server\share\documenten</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>SSL-Version:</source>
        <translation>SSL-versie:</translation>
    </message>
    <message>
        <source>Auth.-Type:</source>
        <translation>Auth.-type:</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgGridHarcopy</name>
    <message>
        <source>Liste</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Anzahl Spalten:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgSuchMArtEinz</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Nur am Lager</source>
        <translation>Alleen op voorraad</translation>
    </message>
    <message>
        <source>Nur ausgegeben</source>
        <translation>Alleen uitgegeven</translation>
    </message>
    <message>
        <source>Nur in Reparatur</source>
        <translation>Alleen in reparatie</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Artikel kiezen</translation>
    </message>
    <message>
        <source>Die Suche bezieht sich auf die rechts angezeigte Sortierspalte (Klick auf eine Spaltenüberschrift).
Platzhalter: &quot;%&quot;</source>
        <translation>De zoekopdracht geldt voor de sorteerkolom die rechts wordt getoond (klik op een kolomkop).
Jokerteken: &quot;%&quot;</translation>
    </message>
    <message>
        <source>Legt fest, ab welcher Stellenanzahl die Suche beginnt</source>
        <translation>Bepaalt vanaf hoeveel tekens het zoeken begint</translation>
    </message>
    <message>
        <source>Stellenanzahl ändern</source>
        <translation>Aantal tekens wijzigen</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>vanaf teken:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Sortierung wählen durch Klick auf die Tabellen-Überschrift</source>
        <translation>Kies de sortering door op een kolomkop te klikken</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Sorteren op:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Optie:</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Die angezeigte Liste drucken oder kopieren</source>
        <translation>De weergegeven lijst afdrukken of kopiëren</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Afdrukken:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markierten Datensatz übernehmen</source>
        <translation>Geselecteerd record overnemen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Auswahl abbrechen</source>
        <translation>Selectie annuleren</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Fout in de query<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschilderPage</name>
    <message>
        <source>Typenschilder</source>
        <translation>Typeplaatjes</translation>
    </message>
    <message>
        <source>Typenschilder drucken</source>
        <translation>Typeplaatjes afdrukken</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Voorbeeld weergeven</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>De lijst met weergegeven sjablonen vernieuwen (bijv. als er een nieuw sjabloon is toegevoegd).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Ontwerper...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ontwerper openen om het geselecteerde sjabloon te wijzigen</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Formularname:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Kopien:</source>
        <translation>Kopieën:</translation>
    </message>
    <message>
        <source>Benutzter Drucker:</source>
        <translation>Gebruikte printer:</translation>
    </message>
    <message>
        <source>Fertigungs-Auftrag:</source>
        <translation>Productieorder:</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Artikel:</translation>
    </message>
    <message>
        <source>Serienummern:</source>
        <translation>Serienummers:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Alle Seriennummern markieren</source>
        <translation>Alle serienummers markeren</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Keine Seriennummer markieren</source>
        <translation>Markering van alle serienummers opheffen</translation>
    </message>
    <message>
        <source>Markierung mit Strg+Linke Maustaste setzen/entfernen!</source>
        <translation>Markering zetten/verwijderen met Ctrl+linkermuisknop!</translation>
    </message>
    <message>
        <source>Texte für die Typenschilder:</source>
        <translation>Teksten voor de typeplaatjes:</translation>
    </message>
    <message>
        <source>Feld %1:</source>
        <translation>Veld %1:</translation>
    </message>
</context>
</TS>
