<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation>Edit barcode: %1</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Data field</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation>Human-readable text below the code</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Calculate check digit</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation>Error correction (QR):</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation>Drag fields onto the page: a text showing the field.
With Ctrl: a barcode. Onto a barcode: its content.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Data sources</translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation>(no data available)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>System variables</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation>Change band height</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Picture: %1</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation>%1. Only the elements of this template are shown; whatever is not changed is saved as it was.</translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation>Add data source</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation>The template has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation>Save template as</translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation>Templates (*.fr3)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation>Insert %1: drag a frame on the page or click</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation>Center horizontally</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Center vertically</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation>Remove band</translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation>Move band up</translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation>Move band down</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation>&amp;Band</translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation>&amp;Align</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation>Grid spacing</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation>Insert band</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation>Move band</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation>Change barcode</translation>
    </message>
    <message>
        <source>%1%2 - Designer</source>
        <translation>%1%2 - Designer</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n object selected</numerusform>
            <numerusform>%n objects selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::EditOps</name>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation>Insert field</translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation>Assign field</translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation>Assign data source</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation>Edit expression</translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation>Text of the object. Expressions go in square brackets, e.g. [Einzelartikel.&quot;InventarNr&quot;].</translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation>Expression, e.g. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; or &apos;No. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Data sources</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>System variables</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation>The expression is valid.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation>Unknown field %1</translation>
    </message>
    <message>
        <source>IIF(Bedingung, Wert1, Wert2)</source>
        <translation>IIF(Condition, Value1, Value2)</translation>
    </message>
    <message>
        <source>Copy(Text, Start, Anzahl)</source>
        <translation>Copy(Text, Start, Count)</translation>
    </message>
    <message>
        <source>Trim(Text)</source>
        <translation>Trim(Text)</translation>
    </message>
    <message>
        <source>Length(Text)</source>
        <translation>Length(Text)</translation>
    </message>
    <message>
        <source>UpperCase(Text)</source>
        <translation>UpperCase(Text)</translation>
    </message>
    <message>
        <source>LowerCase(Text)</source>
        <translation>LowerCase(Text)</translation>
    </message>
    <message>
        <source>Pos(Teil, Text)</source>
        <translation>Pos(Part, Text)</translation>
    </message>
    <message>
        <source>StringReplace(Text, Alt, Neu)</source>
        <translation>StringReplace(Text, Old, New)</translation>
    </message>
    <message>
        <source>FormatFloat(&apos;0.00&apos;, Zahl)</source>
        <translation>FormatFloat(&apos;0.00&apos;, Number)</translation>
    </message>
    <message>
        <source>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</source>
        <translation>FormatDateTime(&apos;dd.mm.yyyy&apos;, Date)</translation>
    </message>
    <message>
        <source>IntToStr(Zahl)</source>
        <translation>IntToStr(Number)</translation>
    </message>
    <message>
        <source>FloatToStr(Zahl)</source>
        <translation>FloatToStr(Number)</translation>
    </message>
    <message>
        <source>StrToInt(Text)</source>
        <translation>StrToInt(Text)</translation>
    </message>
    <message>
        <source>Round(Zahl)</source>
        <translation>Round(Number)</translation>
    </message>
    <message>
        <source>Trunc(Zahl)</source>
        <translation>Trunc(Number)</translation>
    </message>
    <message>
        <source>Abs(Zahl)</source>
        <translation>Abs(Number)</translation>
    </message>
    <message>
        <source>SUM(Ausdruck, Bereich)</source>
        <translation>SUM(Expression, Band)</translation>
    </message>
    <message>
        <source>COUNT(Bereich)</source>
        <translation>COUNT(Band)</translation>
    </message>
</context>
<context>
    <name>tlp::designer::Main</name>
    <message>
        <source>Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...</source>
        <translation>Usage: %1 [TEMPLATE.fr3] [--data NAME=FILE.csv]...</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv</source>
        <translation>--data needs NAME=FILE.csv</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv, nicht &quot;%1&quot;</source>
        <translation>--data needs NAME=FILE.csv, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>nur eine Vorlage</source>
        <translation>only one template</translation>
    </message>
    <message>
        <source>Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht
gibt, wird beim Speichern angelegt.

  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME für den Datenbaum und die Vorschau;
                          mehrfach möglich
  --help                  diese Hilfe
  --version               Version</source>
        <translation>Opens the template designer with the template; a file that does not exist
yet is created when it is saved.

  --data NAME=FILE.csv    CSV file (UTF-8, a header line of field names) as
                          data set NAME for the data tree and the preview;
                          may be given more than once
  --help                  this help
  --version               version</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ObjectFactory</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR code</translation>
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
        <translation>Rich text</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Berichtsfuß</source>
        <translation>Report summary</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>Page header</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Kopfbereich</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Fußbereich</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Hauptdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Detaildaten</source>
        <translation>Detail data</translation>
    </message>
    <message>
        <source>Unterdetaildaten</source>
        <translation>Subdetail data</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>Group header</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Group footer</translation>
    </message>
    <message>
        <source>Unterbereich</source>
        <translation>Child band</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>Column header</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Column footer</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation>Label sheet: columns</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation>Label width:</translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation>Gap:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Letter (215.9 x 279.4 mm)</translation>
    </message>
    <message>
        <source>Etikett 62 x 29 mm</source>
        <translation>Label 62 x 29 mm</translation>
    </message>
    <message>
        <source>Etikett 62 x 100 mm</source>
        <translation>Label 62 x 100 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 50 mm</source>
        <translation>Label 100 x 50 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 150 mm</source>
        <translation>Label 100 x 150 mm</translation>
    </message>
    <message>
        <source>Etikett 57 x 32 mm</source>
        <translation>Label 57 x 32 mm</translation>
    </message>
    <message>
        <source>Eigenes Format</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyDefs</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Position and size</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Links (mm)</source>
        <translation>Left (mm)</translation>
    </message>
    <message>
        <source>Oben (mm)</source>
        <translation>Top (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>rundum</source>
        <translation>all sides</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>oben und unten</source>
        <translation>top and bottom</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>links und rechts</source>
        <translation>left and right</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Frame color</translation>
    </message>
    <message>
        <source>Rahmenlinie</source>
        <translation>Frame style</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>dashed</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>dotted</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>dash-dot</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>double</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Printable</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Data field</translation>
    </message>
    <message>
        <source>Code 39 erweitert</source>
        <translation>Code 39 extended</translation>
    </message>
    <message>
        <source>Code 93 erweitert</source>
        <translation>Code 93 extended</translation>
    </message>
    <message>
        <source>2 aus 5 verschachtelt</source>
        <translation>Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>2 aus 5 Industrie</source>
        <translation>Industrial 2 of 5</translation>
    </message>
    <message>
        <source>2 aus 5 Matrix</source>
        <translation>Matrix 2 of 5</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Papierbreite (mm)</source>
        <translation>Paper width (mm)</translation>
    </message>
    <message>
        <source>Papierhöhe (mm)</source>
        <translation>Paper height (mm)</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Rechts (mm)</source>
        <translation>Right (mm)</translation>
    </message>
    <message>
        <source>Unten (mm)</source>
        <translation>Bottom (mm)</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Spaltenbreite (mm)</source>
        <translation>Column width (mm)</translation>
    </message>
    <message>
        <source>Position im Entwurf (mm)</source>
        <translation>Position in design (mm)</translation>
    </message>
    <message>
        <source>Anzahl Zeilen (0 = alle)</source>
        <translation>Row count (0 = all)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Spaltenabstand (mm)</source>
        <translation>Column gap (mm)</translation>
    </message>
    <message>
        <source>Drucken ohne Details</source>
        <translation>Print without details</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Neue Seite beginnen</source>
        <translation>Start new page</translation>
    </message>
    <message>
        <source>Dehnbar</source>
        <translation>Stretchable</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>justified</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Breite automatisch</source>
        <translation>Auto width</translation>
    </message>
    <message>
        <source>HTML-Auszeichnung</source>
        <translation>HTML tags</translation>
    </message>
    <message>
        <source>Innenabstand X (px)</source>
        <translation>Padding X (px)</translation>
    </message>
    <message>
        <source>Innenabstand Y (px)</source>
        <translation>Padding Y (px)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Formatart</source>
        <translation>Format type</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Ja/Nein</source>
        <translation>Yes/No</translation>
    </message>
    <message>
        <source>Formatangabe</source>
        <translation>Format string</translation>
    </message>
    <message>
        <source>Nullen ausblenden</source>
        <translation>Hide zeros</translation>
    </message>
    <message>
        <source>Dehnen</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>nicht</source>
        <translation>no</translation>
    </message>
    <message>
        <source>auf Texthöhe</source>
        <translation>to text height</translation>
    </message>
    <message>
        <source>auf Bereichshöhe</source>
        <translation>to band height</translation>
    </message>
    <message>
        <source>Strichcodetyp</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>Klartext anzeigen</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Calculate check digit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Breitenverhältnis</source>
        <translation>Wide bar ratio</translation>
    </message>
    <message>
        <source>Schrift Klartext</source>
        <translation>Text font</translation>
    </message>
    <message>
        <source>Codetyp</source>
        <translation>Code type</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>Error correction</translation>
    </message>
    <message>
        <source>Ruhezone (Module)</source>
        <translation>Quiet zone (modules)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Eingebettetes Bild</source>
        <translation>Embedded picture</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Stretch to fit</translation>
    </message>
    <message>
        <source>Seitenverhältnis halten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line color</translation>
    </message>
    <message>
        <source>Linienart</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>abgerundetes Rechteck</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Füllung</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Rich text</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation>Change property %1</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation>Change data source</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Select color</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Change font</translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation>Replace picture...</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Load picture...</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>unterstrichen</source>
        <translation>underlined</translation>
    </message>
    <message>
        <source>(formatierter Text)</source>
        <translation>(rich text)</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n object selected</numerusform>
            <numerusform>%n objects selected</numerusform>
        </translation>
    </message>
</context>
</TS>
