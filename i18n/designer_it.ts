<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation>Modifica codice a barre: %1</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Campo dati</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation>Testo in chiaro sotto il codice</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Calcola cifra di controllo</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Rotazione:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation>Correzione errori (QR):</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation>Trascinare i campi sulla pagina: testo con il contenuto del campo.
Con Ctrl: codice a barre. Su un codice a barre: il suo contenuto.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Origini dati</translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation>(nessun dato disponibile)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Variabili di sistema</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation>Modifica altezza banda</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Immagine: %1</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation>%1. Vengono mostrati solo gli elementi di questo modello; ciò che non viene modificato è salvato invariato.</translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation>Aggiungi origine dati</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation>Il modello è stato modificato. Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation>Salva modello con nome</translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation>Modelli (*.fr3)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation>Apri modello</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Ante&amp;prima</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation>&amp;Imposta pagina...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation>Inserisci %1: trascinare un riquadro sulla pagina o fare clic</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Stessa larghezza</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Stessa altezza</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation>Allinea alla griglia</translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation>Rimuovi banda</translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation>Sposta banda in su</translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation>Sposta banda in giù</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Inserisci</translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation>&amp;Banda</translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation>A&amp;llinea</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation>Passo griglia</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation>Inserisci banda</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation>Sposta banda</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation>Modifica codice a barre</translation>
    </message>
    <message>
        <source>%1%2 - Designer</source>
        <translation>%1%2 - Designer</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n oggetto selezionato</numerusform>
            <numerusform>%n oggetti selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::EditOps</name>
    <message>
        <source>Größe ändern</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Inserisci %1</translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation>Inserisci campo</translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation>Assegna campo</translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation>Assegna origine dati</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation>Modifica espressione</translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation>Testo dell&apos;oggetto. Le espressioni vanno tra parentesi quadre, ad es. [Einzelartikel.&quot;InventarNr&quot;].</translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation>Espressione, ad es. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oppure &apos;N. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Origini dati</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Variabili di sistema</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation>L&apos;espressione è valida.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation>Campo sconosciuto %1</translation>
    </message>
    <message>
        <source>IIF(Bedingung, Wert1, Wert2)</source>
        <translation>IIF(Condizione, Valore1, Valore2)</translation>
    </message>
    <message>
        <source>Copy(Text, Start, Anzahl)</source>
        <translation>Copy(Testo, Inizio, Numero)</translation>
    </message>
    <message>
        <source>Trim(Text)</source>
        <translation>Trim(Testo)</translation>
    </message>
    <message>
        <source>Length(Text)</source>
        <translation>Length(Testo)</translation>
    </message>
    <message>
        <source>UpperCase(Text)</source>
        <translation>UpperCase(Testo)</translation>
    </message>
    <message>
        <source>LowerCase(Text)</source>
        <translation>LowerCase(Testo)</translation>
    </message>
    <message>
        <source>Pos(Teil, Text)</source>
        <translation>Pos(Parte, Testo)</translation>
    </message>
    <message>
        <source>StringReplace(Text, Alt, Neu)</source>
        <translation>StringReplace(Testo, Vecchio, Nuovo)</translation>
    </message>
    <message>
        <source>FormatFloat(&apos;0.00&apos;, Zahl)</source>
        <translation>FormatFloat(&apos;0.00&apos;, Numero)</translation>
    </message>
    <message>
        <source>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</source>
        <translation>FormatDateTime(&apos;dd.mm.yyyy&apos;, Data)</translation>
    </message>
    <message>
        <source>IntToStr(Zahl)</source>
        <translation>IntToStr(Numero)</translation>
    </message>
    <message>
        <source>FloatToStr(Zahl)</source>
        <translation>FloatToStr(Numero)</translation>
    </message>
    <message>
        <source>StrToInt(Text)</source>
        <translation>StrToInt(Testo)</translation>
    </message>
    <message>
        <source>Round(Zahl)</source>
        <translation>Round(Numero)</translation>
    </message>
    <message>
        <source>Trunc(Zahl)</source>
        <translation>Trunc(Numero)</translation>
    </message>
    <message>
        <source>Abs(Zahl)</source>
        <translation>Abs(Numero)</translation>
    </message>
    <message>
        <source>SUM(Ausdruck, Bereich)</source>
        <translation>SUM(Espressione, Banda)</translation>
    </message>
    <message>
        <source>COUNT(Bereich)</source>
        <translation>COUNT(Banda)</translation>
    </message>
</context>
<context>
    <name>tlp::designer::Main</name>
    <message>
        <source>Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...</source>
        <translation>Uso: %1 [MODELLO.fr3] [--data NOME=FILE.csv]...</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv</source>
        <translation>--data richiede NOME=FILE.csv</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv, nicht &quot;%1&quot;</source>
        <translation>--data richiede NOME=FILE.csv, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>nur eine Vorlage</source>
        <translation>un solo modello</translation>
    </message>
    <message>
        <source>Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht
gibt, wird beim Speichern angelegt.

  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME für den Datenbaum und die Vorschau;
                          mehrfach möglich
  --help                  diese Hilfe
  --version               Version</source>
        <translation>Apre il designer dei modelli con il modello; un file che non esiste ancora
viene creato al salvataggio.

  --data NOME=FILE.csv    file CSV (UTF-8, riga di intestazione con i nomi dei
                          campi) come set di dati NOME per l&apos;albero dei dati e
                          l&apos;anteprima; ripetibile
  --help                  questo aiuto
  --version               versione</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ObjectFactory</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>DataMatrix</source>
        <translation>DataMatrix</translation>
    </message>
    <message>
        <source>PDF417</source>
        <translation>PDF417</translation>
    </message>
    <message>
        <source>Aztec</source>
        <translation>Aztec</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Testo formattato</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Titolo del report</translation>
    </message>
    <message>
        <source>Berichtsfuß</source>
        <translation>Riepilogo del report</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>Intestazione pagina</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Kopfbereich</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Fußbereich</source>
        <translation>Piè</translation>
    </message>
    <message>
        <source>Hauptdaten</source>
        <translation>Dati principali</translation>
    </message>
    <message>
        <source>Detaildaten</source>
        <translation>Dati di dettaglio</translation>
    </message>
    <message>
        <source>Unterdetaildaten</source>
        <translation>Dati di sottodettaglio</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>Intestazione gruppo</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Piè di gruppo</translation>
    </message>
    <message>
        <source>Unterbereich</source>
        <translation>Banda figlia</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>Intestazione colonna</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Piè di colonna</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation>Foglio di etichette: colonne</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation>Larghezza etichetta:</translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message>
        <source>A6 (105 x 148 mm)</source>
        <translation>A6 (105 x 148 mm)</translation>
    </message>
    <message>
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message>
        <source>Letter (215,9 x 279,4 mm)</source>
        <translation>Letter (215,9 x 279,4 mm)</translation>
    </message>
    <message>
        <source>Etikett 62 x 29 mm</source>
        <translation>Etichetta 62 x 29 mm</translation>
    </message>
    <message>
        <source>Etikett 62 x 100 mm</source>
        <translation>Etichetta 62 x 100 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 50 mm</source>
        <translation>Etichetta 100 x 50 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 150 mm</source>
        <translation>Etichetta 100 x 150 mm</translation>
    </message>
    <message>
        <source>Etikett 57 x 32 mm</source>
        <translation>Etichetta 57 x 32 mm</translation>
    </message>
    <message>
        <source>Eigenes Format</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Sinistro:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Superiore:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Destro:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Inferiore:</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyDefs</name>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Posizione e dimensioni</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Links (mm)</source>
        <translation>Sinistra (mm)</translation>
    </message>
    <message>
        <source>Oben (mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>rundum</source>
        <translation>tutti i lati</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>oben und unten</source>
        <translation>in alto e in basso</translation>
    </message>
    <message>
        <source>links</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>links und rechts</source>
        <translation>sinistra e destra</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Spessore cornice</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Colore cornice</translation>
    </message>
    <message>
        <source>Rahmenlinie</source>
        <translation>Stile cornice</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>continua</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>tratteggiata</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>punteggiata</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>tratto-punto</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>doppia</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampabile</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Origine dati</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Campo dati</translation>
    </message>
    <message>
        <source>Code 39 erweitert</source>
        <translation>Code 39 esteso</translation>
    </message>
    <message>
        <source>Code 93 erweitert</source>
        <translation>Code 93 esteso</translation>
    </message>
    <message>
        <source>2 aus 5 verschachtelt</source>
        <translation>2 di 5 interleaved</translation>
    </message>
    <message>
        <source>2 aus 5 Industrie</source>
        <translation>2 di 5 industriale</translation>
    </message>
    <message>
        <source>2 aus 5 Matrix</source>
        <translation>2 di 5 matrix</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Papierbreite (mm)</source>
        <translation>Larghezza carta (mm)</translation>
    </message>
    <message>
        <source>Papierhöhe (mm)</source>
        <translation>Altezza carta (mm)</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Rechts (mm)</source>
        <translation>Destra (mm)</translation>
    </message>
    <message>
        <source>Unten (mm)</source>
        <translation>Basso (mm)</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Spaltenbreite (mm)</source>
        <translation>Larghezza colonna (mm)</translation>
    </message>
    <message>
        <source>Position im Entwurf (mm)</source>
        <translation>Posizione layout (mm)</translation>
    </message>
    <message>
        <source>Anzahl Zeilen (0 = alle)</source>
        <translation>Righe (0 = tutte)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Spaltenabstand (mm)</source>
        <translation>Spazio colonne (mm)</translation>
    </message>
    <message>
        <source>Drucken ohne Details</source>
        <translation>Stampa senza dettagli</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Neue Seite beginnen</source>
        <translation>Inizia nuova pagina</translation>
    </message>
    <message>
        <source>Dehnbar</source>
        <translation>Estendibile</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centrato</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>giustificato</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Breite automatisch</source>
        <translation>Larghezza automatica</translation>
    </message>
    <message>
        <source>HTML-Auszeichnung</source>
        <translation>Tag HTML</translation>
    </message>
    <message>
        <source>Innenabstand X (px)</source>
        <translation>Margine int. X (px)</translation>
    </message>
    <message>
        <source>Innenabstand Y (px)</source>
        <translation>Margine int. Y (px)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Formatart</source>
        <translation>Tipo di formato</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Ja/Nein</source>
        <translation>Sì/No</translation>
    </message>
    <message>
        <source>Formatangabe</source>
        <translation>Stringa di formato</translation>
    </message>
    <message>
        <source>Nullen ausblenden</source>
        <translation>Nascondi zeri</translation>
    </message>
    <message>
        <source>Dehnen</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>nicht</source>
        <translation>no</translation>
    </message>
    <message>
        <source>auf Texthöhe</source>
        <translation>ad altezza testo</translation>
    </message>
    <message>
        <source>auf Bereichshöhe</source>
        <translation>ad altezza banda</translation>
    </message>
    <message>
        <source>Strichcodetyp</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Testo di esempio</translation>
    </message>
    <message>
        <source>Klartext anzeigen</source>
        <translation>Mostra testo in chiaro</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Cifra di controllo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Breitenverhältnis</source>
        <translation>Rapporto barre larghe</translation>
    </message>
    <message>
        <source>Schrift Klartext</source>
        <translation>Carattere testo</translation>
    </message>
    <message>
        <source>Codetyp</source>
        <translation>Tipo di codice</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>Correzione errori</translation>
    </message>
    <message>
        <source>Ruhezone (Module)</source>
        <translation>Zona quiete (moduli)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Eingebettetes Bild</source>
        <translation>Immagine incorporata</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Seitenverhältnis halten</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Linienart</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>abgerundetes Rechteck</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Füllung</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Testo formattato</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation>Modifica proprietà %1</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation>Modifica origine dati</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Modifica carattere</translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation>Sostituisci immagine...</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Carica immagine...</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>grassetto</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>corsivo</translation>
    </message>
    <message>
        <source>unterstrichen</source>
        <translation>sottolineato</translation>
    </message>
    <message>
        <source>(formatierter Text)</source>
        <translation>(testo formattato)</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n oggetto selezionato</numerusform>
            <numerusform>%n oggetti selezionati</numerusform>
        </translation>
    </message>
</context>
</TS>
