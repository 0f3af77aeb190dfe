<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>tlp::AdrEtikettPage</name>
    <message>
        <source>Adress-Etiketten</source>
        <translation>Etichette indirizzo</translation>
    </message>
    <message>
        <source>Adresse drucken</source>
        <translation>Stampa indirizzo</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Cerca un indirizzo</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Adr.Nr.:</source>
        <translation>N. indir.:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Kurzname:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Adresse suchen:</source>
        <translation>Cerca un indirizzo:</translation>
    </message>
    <message>
        <source>Nummer, Kurzname oder Name</source>
        <translation>Numero, nome breve o nome</translation>
    </message>
    <message>
        <source>Anzahl Etiketten:</source>
        <translation>Numero di etichette:</translation>
    </message>
    <message>
        <source>Adresse übernehmen</source>
        <translation>Usa questo indirizzo</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Referenti</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Abteilung:</source>
        <translation>Reparto:</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelPage</name>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Apri il designer per modificare il modello selezionato</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Aggiorna l&apos;elenco dei modelli visualizzati (ad es. quando ne è stato aggiunto uno nuovo).</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Anderen Einzel-Artikel suchen</source>
        <translation>Cerca un altro articolo singolo</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Einzel-Artikel</source>
        <translation>Articolo singolo</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>N. articolo:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Inventar-Nr.:</source>
        <translation>N. inventario:</translation>
    </message>
    <message>
        <source>Serien-Nr.:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Stampa:</translation>
    </message>
    <message>
        <source>Alle Einzelteile</source>
        <translation>Tutti gli articoli</translation>
    </message>
    <message>
        <source>Nur dieses Einzelteil</source>
        <translation>Solo questo articolo</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Bild des ausgewählten Formulars</source>
        <translation>Immagine del modello selezionato</translation>
    </message>
    <message>
        <source>Zusammenstellen</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Ordinamento:</translation>
    </message>
    <message>
        <source>Inventar-Nr.</source>
        <translation>N. inventario</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>N. progressivo</translation>
    </message>
    <message>
        <source>Sortierung festlegen</source>
        <translation>Scegli l&apos;ordinamento</translation>
    </message>
    <message>
        <source>Markieren Sie die gewünschten Teile:</source>
        <translation>Selezionare gli articoli desiderati:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Alle Positionen markieren</source>
        <translation>Seleziona tutte le righe</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Keine Positionen markieren</source>
        <translation>Deseleziona tutte le righe</translation>
    </message>
    <message>
        <source>Markiert:</source>
        <translation>Selezionati:</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Intervallo di numeri</translation>
    </message>
    <message>
        <source>Einzel-Artikel suchen</source>
        <translation>Cerca un articolo singolo</translation>
    </message>
    <message>
        <source>Inventar-Nr. von:</source>
        <translation>N. inventario da:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Umgekehrte Reihenfolge verwenden!</source>
        <translation>Usa l&apos;ordine inverso!</translation>
    </message>
    <message>
        <source>Pause nach jeder Seite</source>
        <translation>Pausa dopo ogni pagina</translation>
    </message>
    <message>
        <source>Wartet nach jeder gedruckten Seite eine Sekunde.</source>
        <translation>Attende un secondo dopo ogni pagina stampata.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sie können hiermit Etiketten innerhalb eines Nummernkreises von &lt;b&gt;Inventarnummern&lt;/b&gt; drucken.&lt;/p&gt;&lt;p&gt;Den Nummernkreis dazu können Sie frei wählen.&lt;/p&gt;&lt;p&gt;Es werden nur &lt;b&gt;vorhandene&lt;/b&gt; Inventarnummern gedruckt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qui è possibile stampare etichette per un intervallo di &lt;b&gt;numeri di inventario&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;L&apos;intervallo si può scegliere liberamente.&lt;/p&gt;&lt;p&gt;Vengono stampati solo i numeri di inventario &lt;b&gt;esistenti&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wählen Sie das Etikett und den Drucker &lt;b&gt;rechts&lt;/b&gt; aus!</source>
        <translation>Scegliere l&apos;etichetta e la stampante a &lt;b&gt;destra&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Etiketten für Artikel</source>
        <translation>Etichette per articoli</translation>
    </message>
    <message>
        <source>Artikel-Etikett</source>
        <translation>Etichetta articolo</translation>
    </message>
    <message>
        <source>Mehrfach-Druck</source>
        <translation>Stampa multipla</translation>
    </message>
    <message>
        <source>Seriendruck</source>
        <translation>Stampa in serie</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelSearch</name>
    <message>
        <source>ArtNr</source>
        <translation>N. articolo</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>N. prog.</translation>
    </message>
    <message>
        <source>InventarNr</source>
        <translation>N. inv.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Alt.InvNr</source>
        <translation>Vecchio n. inv.</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>HerstellerBez</source>
        <translation>Descrizione produttore</translation>
    </message>
    <message>
        <source>Disponierbar</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Filiale</translation>
    </message>
    <message>
        <source>AktStandort</source>
        <translation>Posizione attuale</translation>
    </message>
    <message>
        <source>AdrNummer</source>
        <translation>N. indirizzo</translation>
    </message>
    <message>
        <source>Eigentuemer</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>ZusInfo1</source>
        <translation>Info agg. 1</translation>
    </message>
    <message>
        <source>ZusInfo2</source>
        <translation>Info agg. 2</translation>
    </message>
    <message>
        <source>Einz.art.</source>
        <translation>Art. singolo</translation>
    </message>
    <message>
        <source>AnlagenNr</source>
        <translation>N. cespite</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Data di consegna</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>AnschDatum</source>
        <translation>Data di acquisto</translation>
    </message>
    <message>
        <source>ProjektNr</source>
        <translation>N. progetto</translation>
    </message>
    <message>
        <source>ProjektBez</source>
        <translation>Nome progetto</translation>
    </message>
    <message>
        <source>StatusNr</source>
        <translation>N. stato</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>N. ordine</translation>
    </message>
    <message>
        <source>AuftrPos</source>
        <translation>Riga ordine</translation>
    </message>
    <message>
        <source>AuftrUntPos</source>
        <translation>Sottoriga ordine</translation>
    </message>
    <message>
        <source>LiefSchNr</source>
        <translation>N. DDT</translation>
    </message>
    <message>
        <source>LiefPosNr</source>
        <translation>Riga DDT</translation>
    </message>
    <message>
        <source>DatVon</source>
        <translation>Data da</translation>
    </message>
    <message>
        <source>ZeitVon</source>
        <translation>Ora da</translation>
    </message>
    <message>
        <source>DatBis</source>
        <translation>Data a</translation>
    </message>
    <message>
        <source>ZeitBis</source>
        <translation>Ora a</translation>
    </message>
    <message>
        <source>BetriebsStd</source>
        <translation>Ore di esercizio</translation>
    </message>
    <message>
        <source>KENNZ1</source>
        <translation>Codice 1</translation>
    </message>
    <message>
        <source>KENNZ2</source>
        <translation>Codice 2</translation>
    </message>
    <message>
        <source>KENNZ3</source>
        <translation>Codice 3</translation>
    </message>
    <message>
        <source>KENNZ4</source>
        <translation>Codice 4</translation>
    </message>
    <message>
        <source>KENNZ5</source>
        <translation>Codice 5</translation>
    </message>
    <message>
        <source>Letzte Wart.</source>
        <translation>Ultima manut.</translation>
    </message>
    <message>
        <source>BeschAuftr</source>
        <translation>Ordine acq.</translation>
    </message>
    <message>
        <source>VDE-Prüf. am</source>
        <translation>Verifica VDE il</translation>
    </message>
    <message>
        <source>VDE-Prüfer</source>
        <translation>Verificatore VDE</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>ZEITWERT</source>
        <translation>Valore attuale</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiPage</name>
    <message>
        <source>Auftragsetiketten</source>
        <translation>Etichette ordine</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Aggiorna l&apos;elenco dei modelli visualizzati (ad es. quando ne è stato aggiunto uno nuovo).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Apri il designer per modificare il modello selezionato</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Seitenauswahl für den Druck, z.B. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</source>
        <translation>Pagine da stampare, ad es. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</translation>
    </message>
    <message>
        <source>Drucker-Fenster einblenden</source>
        <translation>Mostra la finestra di stampa</translation>
    </message>
    <message>
        <source>Auftrag:</source>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Formular:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pagine:</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Anzahl Packstücke:</source>
        <translation>Numero di colli:</translation>
    </message>
    <message>
        <source>(incl. No-Case-Artikel)</source>
        <translation>(incl. articoli senza cassa)</translation>
    </message>
    <message>
        <source>Anzahl Cases:</source>
        <translation>Numero di casse:</translation>
    </message>
    <message>
        <source>(NurCase-Artikel)</source>
        <translation>(solo articoli in cassa)</translation>
    </message>
    <message>
        <source>Auch Positionen mit Nicht-Case-Artikeln</source>
        <translation>Anche righe con articoli senza cassa</translation>
    </message>
    <message>
        <source>Positionen mit Cases:</source>
        <translation>Righe con casse:</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Kisten, die aus dem ZL gefahren wurden:</source>
        <translation>Casse uscite dal magazzino centrale:</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Auftr.Nr.:</source>
        <translation>N. ordine:</translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>VA-Name:</source>
        <translation>Nome evento:</translation>
    </message>
    <message>
        <source>Ordner der Formulare öffnen</source>
        <translation>Apri la cartella dei moduli</translation>
    </message>
</context>
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Nota: verrà visualizzato %n record.[LF]L&apos;operazione può richiedere del tempo. Si consiglia di restringere la selezione[LF]in modo da visualizzare meno dati.[LF][LF]Continuare comunque?</numerusform>
            <numerusform>Nota: verranno visualizzati %n record.[LF]L&apos;operazione può richiedere del tempo. Si consiglia di restringere la selezione[LF]in modo da visualizzare meno dati.[LF][LF]Continuare comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.</source>
        <translation>Nessuna stampante selezionata. L&apos;elenco non è stato stampato.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; kann nicht geöffnet werden. Die Liste wurde nicht gedruckt.</source>
        <translation>Impossibile aprire la stampante &quot;%1&quot;. L&apos;elenco non è stato stampato.</translation>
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
        <translation>Qui è possibile stampare ed esportare report.&lt;br&gt;&lt;br&gt;Scegliere i dati da stampare:</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Kontakt-Adressen und Ansprechpartner</source>
        <translation>Indirizzi e referenti</translation>
    </message>
    <message>
        <source>Eine andere Tabelle</source>
        <translation>Un&apos;altra tabella</translation>
    </message>
</context>
<context>
    <name>tlp::PageKit</name>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Stampante</translation>
    </message>
</context>
<context>
    <name>tlp::QrPages</name>
    <message>
        <source>QR-Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>QR-Code-Etiketten drucken</source>
        <translation>Stampa etichette con codice QR</translation>
    </message>
    <message>
        <source>Zurück zum Menü</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und drucken</source>
        <translation>Crea l&apos;etichetta, carica e stampa</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und anzeigen</source>
        <translation>Crea l&apos;etichetta, carica e mostra</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Cloud-Zugang konfigurieren</source>
        <translation>Configura l&apos;accesso al cloud</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Apri il designer per modificare il modello selezionato</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Aggiorna l&apos;elenco dei modelli visualizzati (ad es. quando ne è stato aggiunto uno nuovo).</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>N. articolo:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Documento:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Alle Dokumente</source>
        <translation>Tutti i documenti</translation>
    </message>
    <message>
        <source>Nur dieses Dokument</source>
        <translation>Solo questo documento</translation>
    </message>
    <message>
        <source>Das Dokument &lt;b&gt;wurde schon&lt;/b&gt; in die Cloud hochgeladen. Mit dieser Option können Sie das Dokument &lt;b&gt;neu hochladen&lt;/b&gt;.</source>
        <translation>Il documento &lt;b&gt;è già stato&lt;/b&gt; caricato nel cloud. Con questa opzione è possibile &lt;b&gt;caricarlo di nuovo&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Dokument neu hochladen</source>
        <translation>Ricarica il documento</translation>
    </message>
    <message>
        <source>Cloud-Server</source>
        <translation>Server cloud</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Zurück ohne zu speichern</source>
        <translation>Indietro senza salvare</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>FTP-Verbindung testen</source>
        <translation>Prova la connessione FTP</translation>
    </message>
    <message>
        <source>Optionen speichern</source>
        <translation>Salva opzioni</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die Dokumente auf einem Smartphone/Tablet anzeigen will.&lt;/p&gt;&lt;p&gt;Die Protokolle können per &lt;b&gt;FTP hochgeladen&lt;/b&gt; oder per &lt;b&gt;File-Copy kopiert&lt;/b&gt; werden. Wenn Sie FTP verwenden, muss der Server einen &lt;B&gt;FTP&lt;/B&gt;-Zugriff zulassen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qui si configura il server cloud su cui vengono caricati i documenti degli articoli (file PDF). È necessario per visualizzare i documenti su uno smartphone o un tablet.&lt;/p&gt;&lt;p&gt;I documenti possono essere &lt;b&gt;caricati via FTP&lt;/b&gt; oppure &lt;b&gt;copiati come file&lt;/b&gt;. Se si usa FTP, il server deve consentire l&apos;accesso &lt;B&gt;FTP&lt;/B&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Upload-Methode:</source>
        <translation>Metodo di caricamento:</translation>
    </message>
    <message>
        <source>FTP-Upload</source>
        <translation>Caricamento FTP</translation>
    </message>
    <message>
        <source>File-Copy</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Cloud-Server:</source>
        <translation>Server cloud:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>FTP-Benutzer:</source>
        <translation>Utente FTP:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Beispiel: /dokumente/artikel&lt;br&gt;&lt;b&gt;Achtung! Groß- und Kleinschreibung beachten!&lt;/b&gt;</source>
        <translation>Esempio: /documenti/articoli&lt;br&gt;&lt;b&gt;Attenzione! Rispettare maiuscole e minuscole!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Server-Verzeichnis:</source>
        <translation>Cartella del server:</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Beispiel: \\server\freigabe\dokumente</source>
        <translation>Esempio: \\server\condivisione\documenti</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>SSL-Version:</source>
        <translation>Versione SSL:</translation>
    </message>
    <message>
        <source>Auth.-Type:</source>
        <translation>Tipo autent.:</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgGridHarcopy</name>
    <message>
        <source>Liste</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Anzahl Spalten:</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgSuchMArtEinz</name>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Nur am Lager</source>
        <translation>Solo in magazzino</translation>
    </message>
    <message>
        <source>Nur ausgegeben</source>
        <translation>Solo consegnati</translation>
    </message>
    <message>
        <source>Nur in Reparatur</source>
        <translation>Solo in riparazione</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Seleziona articolo</translation>
    </message>
    <message>
        <source>Die Suche bezieht sich auf die rechts angezeigte Sortierspalte (Klick auf eine Spaltenüberschrift).
Platzhalter: &quot;%&quot;</source>
        <translation>La ricerca si riferisce alla colonna di ordinamento indicata a destra (clic su un&apos;intestazione di colonna).
Carattere jolly: &quot;%&quot;</translation>
    </message>
    <message>
        <source>Legt fest, ab welcher Stellenanzahl die Suche beginnt</source>
        <translation>Numero di caratteri a partire dal quale inizia la ricerca</translation>
    </message>
    <message>
        <source>Stellenanzahl ändern</source>
        <translation>Modifica il numero di caratteri</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>dal carattere:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Sortierung wählen durch Klick auf die Tabellen-Überschrift</source>
        <translation>Scegliere l&apos;ordinamento con un clic sull&apos;intestazione di una colonna</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Opzione:</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Die angezeigte Liste drucken oder kopieren</source>
        <translation>Stampa o copia l&apos;elenco visualizzato</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Stampa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markierten Datensatz übernehmen</source>
        <translation>Usa il record selezionato</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Auswahl abbrechen</source>
        <translation>Annulla la selezione</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Errore nella query<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschilderPage</name>
    <message>
        <source>Typenschilder</source>
        <translation>Targhette</translation>
    </message>
    <message>
        <source>Typenschilder drucken</source>
        <translation>Stampa targhette</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Aggiorna l&apos;elenco dei modelli visualizzati (ad es. quando ne è stato aggiunto uno nuovo).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Designer...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Apri il designer per modificare il modello selezionato</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Formularname:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Kopien:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Benutzter Drucker:</source>
        <translation>Stampante usata:</translation>
    </message>
    <message>
        <source>Fertigungs-Auftrag:</source>
        <translation>Ordine di produzione:</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Articolo:</translation>
    </message>
    <message>
        <source>Serienummern:</source>
        <translation>Numeri di serie:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Alle Seriennummern markieren</source>
        <translation>Seleziona tutti i numeri di serie</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Keine Seriennummer markieren</source>
        <translation>Deseleziona tutti i numeri di serie</translation>
    </message>
    <message>
        <source>Markierung mit Strg+Linke Maustaste setzen/entfernen!</source>
        <translation>Selezionare/deselezionare con Ctrl+clic sinistro!</translation>
    </message>
    <message>
        <source>Texte für die Typenschilder:</source>
        <translation>Testi per le targhette:</translation>
    </message>
    <message>
        <source>Feld %1:</source>
        <translation>Campo %1:</translation>
    </message>
</context>
</TS>
