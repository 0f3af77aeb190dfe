<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>tlp::report::Cli</name>
    <message>
        <source>Aufruf: talomir-render VORLAGE.fr3 [--pdf AUS.pdf] [--png VERZEICHNIS] [--zpl AUS.zpl] [--dpi N]
                      [--xlsx AUS.xlsx] [--xml AUS.xml] [--data NAME=DATEI.csv]... [--var NAME=WERT]...

Füllt eine Vorlage mit den Datensätzen aus CSV-Dateien und schreibt das Ergebnis
ohne Fenster als PDF, als PNG-Bilder, als ZPL für Etikettendrucker oder als Tabelle.

  --pdf DATEI             PDF-Datei
  --png VERZEICHNIS       eine PNG-Datei je Seite (page-0001.png, ...)
  --zpl DATEI             ZPL II für Etikettendrucker, ein Etikett je Seite
  --dpi N                 Auflösung der PNG-Dateien und des Etikettendruckers,
                          10 bis 2400 (Vorgabe 300, für ZPL 203)
  --xlsx DATEI            Excel-Arbeitsmappe
  --xml DATEI             XML-Tabelle (Excel 2003)
  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME; mehrfach möglich
  --var NAME=WERT         Wert der Berichtsvariablen NAME; mehrfach möglich
  --help                  diese Hilfe
  --version               Version

Exit-Status: 0 fertig, 1 Fehler in Vorlage oder Daten (der Grund steht auf der
Standardfehlerausgabe), 2 falsche Argumente.</source>
        <translation>Usage: talomir-render TEMPLATE.fr3 [--pdf OUT.pdf] [--png FOLDER] [--zpl OUT.zpl] [--dpi N]
                      [--xlsx OUT.xlsx] [--xml OUT.xml] [--data NAME=FILE.csv]... [--var NAME=VALUE]...

Fills a template with the records of CSV files and writes the result
without a window as PDF, as PNG images, as ZPL for label printers or as a spreadsheet.

  --pdf FILE              PDF file
  --png FOLDER            one PNG file per page (page-0001.png, ...)
  --zpl FILE              ZPL II for label printers, one label per page
  --dpi N                 resolution of the PNG files and of the label printer,
                          10 to 2400 (default 300, for ZPL 203)
  --xlsx FILE             Excel workbook
  --xml FILE              XML spreadsheet (Excel 2003)
  --data NAME=FILE.csv    CSV file (UTF-8, a header line of field names) as
                          data set NAME; may be given more than once
  --var NAME=VALUE        value of the report variable NAME; may be given more than once
  --help                  this help
  --version               version

Exit status: 0 done, 1 error in the template or the data (the reason is on
standard error), 2 wrong arguments.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Expression</name>
    <message>
        <source>Division durch 0</source>
        <translation>Division by 0</translation>
    </message>
    <message>
        <source>Datum außerhalb des Kalenders</source>
        <translation>Date outside the calendar</translation>
    </message>
    <message>
        <source>%1 ist für %2 zu groß</source>
        <translation>%1 is too large for %2</translation>
    </message>
    <message>
        <source>Feld %1 gibt es nicht</source>
        <translation>Field %1 does not exist</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; ist unbekannt</source>
        <translation>Variable &quot;%1&quot; is unknown</translation>
    </message>
    <message>
        <source>%1 ist hier nicht verfügbar</source>
        <translation>%1 is not available here</translation>
    </message>
    <message>
        <source>Ausdruck &quot;%1&quot;: %2</source>
        <translation>Expression &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Stellenzahl in FORMATFLOAT auf %1 begrenzt</source>
        <translation>Number of digits in FORMATFLOAT limited to %1</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit in FORMAT auf %1 begrenzt</source>
        <translation>Width or precision in FORMAT limited to %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>unbekannte Funktion %1</source>
        <translation>unknown function %1</translation>
    </message>
    <message>
        <source>Zeichenkette ohne Ende</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>Feldname ohne schließendes &quot;</source>
        <translation>field name without closing &quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos;</source>
        <translation>unexpected character &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;)&quot; fehlt an Stelle %1</source>
        <translation>&quot;)&quot; missing at position %1</translation>
    </message>
    <message>
        <source>Ausdruck endet unerwartet</source>
        <translation>Expression ends unexpectedly</translation>
    </message>
    <message>
        <source>Feldname nach &quot;%1.&quot; erwartet</source>
        <translation>Field name expected after &quot;%1.&quot;</translation>
    </message>
    <message>
        <source>Bandname in %1 erwartet</source>
        <translation>Band name expected in %1</translation>
    </message>
    <message>
        <source>&quot;,&quot; oder &quot;)&quot; erwartet an Stelle %1</source>
        <translation>&quot;,&quot; or &quot;)&quot; expected at position %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Ausdruck</source>
        <translation>%1 needs an expression</translation>
    </message>
    <message>
        <source>unerwartetes &quot;%1&quot; an Stelle %2</source>
        <translation>unexpected &quot;%1&quot; at position %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 needs %n argument</numerusform>
            <numerusform>%1 needs %n arguments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>Expression is nested deeper than %n level</numerusform>
            <numerusform>Expression is nested deeper than %n levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Text longer than %n character was truncated</numerusform>
            <numerusform>Text longer than %n characters was truncated</numerusform>
        </translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>unterminated comment</translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message>
        <source>Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet</source>
        <translation>Page %1 is too large for %2 dpi; it is drawn at %3 dpi</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 kann nicht erstellt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>No printer is set up.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert.</source>
        <translation>The printer &quot;%1&quot; is not installed.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; konnte nicht gestartet werden.</source>
        <translation>Printing on &quot;%1&quot; could not be started.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; ist fehlgeschlagen.</source>
        <translation>Printing on &quot;%1&quot; failed.</translation>
    </message>
    <message>
        <source>Ungültige Seitenauswahl &quot;%1&quot;: %2</source>
        <translation>Invalid page selection &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>leerer Eintrag</source>
        <translation>empty entry</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitenzahl und kein Bereich</source>
        <translation>&quot;%1&quot; is neither a page number nor a range</translation>
    </message>
    <message>
        <source>Seitenzahlen beginnen bei 1</source>
        <translation>page numbers start at 1</translation>
    </message>
    <message>
        <source>im Bereich &quot;%1&quot; ist das Ende kleiner als der Anfang</source>
        <translation>in the range &quot;%1&quot; the end is less than the start</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe hat eine unerwartete Form.</source>
        <translation>The PDF output has an unexpected structure.</translation>
    </message>
    <message>
        <source>Der Bericht hat keine Seiten.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar: Es ist kein Drucker eingerichtet oder der Druckdienst läuft nicht.</source>
        <translation>The printer &quot;%1&quot; cannot be reached: no printer is set up or the print service is not running.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar.</source>
        <translation>The printer &quot;%1&quot; cannot be reached.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Aufträge an.</source>
        <translation>The printer &quot;%1&quot; is not accepting jobs.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten.</source>
        <translation>The printer &quot;%1&quot; is stopped.</translation>
    </message>
    <message>
        <source> Es wurde nichts gedruckt.</source>
        <translation> Nothing was printed.</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde von &quot;%1&quot; nicht angenommen: %2</source>
        <translation>The print job was not accepted by &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>the report has only %n page</numerusform>
            <numerusform>the report has only %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Band &quot;%2&quot; bleibt leer</source>
        <translation>Data source &quot;%1&quot; is not available; band &quot;%2&quot; stays empty</translation>
    </message>
    <message>
        <source>Objekt &quot;%1&quot; (%2) wird nicht gedruckt</source>
        <translation>Object &quot;%1&quot; (%2) is not printed</translation>
    </message>
    <message>
        <source>Papier der Seite &quot;%1&quot; ist größer als %2 mm; es wird auf %2 mm begrenzt</source>
        <translation>The paper of page &quot;%1&quot; is larger than %2 mm; it is limited to %2 mm</translation>
    </message>
    <message>
        <source>Ränder der Seite &quot;%1&quot; sind größer als das Papier</source>
        <translation>The margins of page &quot;%1&quot; are larger than the paper</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit des Formats auf %1 begrenzt</source>
        <translation>Width or precision of the format limited to %1</translation>
    </message>
    <message>
        <source>Keine Vorlage geladen</source>
        <translation>No template loaded</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; verweist auf sich selbst</source>
        <translation>Variable &quot;%1&quot; refers to itself</translation>
    </message>
    <message>
        <source>Die Vorlage ist leer</source>
        <translation>The template is empty</translation>
    </message>
    <message>
        <source>Die Vorlage enthält Skript-Code; er wird nicht ausgeführt</source>
        <translation>The template contains script code; it is not run</translation>
    </message>
    <message>
        <source>Dialogseite &quot;%1&quot; wird übergangen</source>
        <translation>Dialog page &quot;%1&quot; is skipped</translation>
    </message>
    <message>
        <source>Nadeldruckerseite &quot;%1&quot; wird nicht gedruckt</source>
        <translation>Dot-matrix page &quot;%1&quot; is not printed</translation>
    </message>
    <message>
        <source>Band &quot;%1&quot; für %2 gibt es nicht</source>
        <translation>Band &quot;%1&quot; for %2 does not exist</translation>
    </message>
    <message>
        <source>Die Vorbereitung des Berichts wurde abgebrochen</source>
        <translation>Preparing the report was cancelled</translation>
    </message>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>Page &quot;%1&quot; has %n column; %2 are printed</numerusform>
            <numerusform>Page &quot;%1&quot; has %n columns; %2 are printed</numerusform>
        </translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot;: die Seite &quot;%2&quot; gibt es nicht; er bleibt leer</source>
        <translation>Subreport &quot;%1&quot;: there is no page &quot;%2&quot;; it stays empty</translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot; zeigt die Seite, in der er selbst steht; er bleibt leer</source>
        <translation>Subreport &quot;%1&quot; shows the page it is on itself; it stays empty</translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>Subreports are nested deeper than %n level; the deeper ones stay empty</numerusform>
            <numerusform>Subreports are nested deeper than %n levels; the deeper ones stay empty</numerusform>
        </translation>
    </message>
    <message>
        <source>Seite &quot;%1&quot;: das Skript zeigt ohne die übergangene Dialogseite nichts; die Seite wird mit ihren Datenbändern gedruckt</source>
        <translation>Page &quot;%1&quot;: without the skipped dialog page the script shows nothing; the page is printed with its data bands</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Cross-tab &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: ihre Werte setzt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Cross-tab &quot;%1&quot;: its values are set by the template&apos;s script; it stays empty</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Kreuztabelle &quot;%2&quot; bleibt leer</source>
        <translation>Data source &quot;%1&quot; is not available; cross-tab &quot;%2&quot; stays empty</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Chart &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: seine Reihen legt das Skript der Vorlage an; es bleibt leer</source>
        <translation>Chart &quot;%1&quot;: its series are created by the template&apos;s script; it stays empty</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: die Reihe &quot;%2&quot; füllt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Chart &quot;%1&quot;: series &quot;%2&quot; is filled by the template&apos;s script; it stays empty</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Diagramm &quot;%2&quot; bleibt leer</source>
        <translation>Data source &quot;%1&quot; is not available; chart &quot;%2&quot; stays empty</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: mehr als %2 Werte; die weiteren bleiben unberücksichtigt</source>
        <translation>Cross-tab &quot;%1&quot;: more than %2 values; the rest are ignored</translation>
    </message>
</context>
<context>
    <name>tlp::report::PreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PDF-Datei ...</source>
        <translation>PDF file ...</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (XLSX) ...</source>
        <translation>Excel workbook (XLSX) ...</translation>
    </message>
    <message>
        <source>XML-Tabelle ...</source>
        <translation>XML spreadsheet ...</translation>
    </message>
    <message>
        <source>PNG-Bilder ...</source>
        <translation>PNG images ...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom factor in percent.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Seite %1 von %2 </source>
        <translation> Page %1 of %2 </translation>
    </message>
    <message>
        <source> Keine Seiten </source>
        <translation> No pages </translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation>Folder for the images</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>XML-Tabelle (*.xml)</source>
        <translation>XML spreadsheet (*.xml)</translation>
    </message>
</context>
<context>
    <name>tlp::report::QtReportUi</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seite %1 wird erstellt ...</source>
        <translation>Creating page %1 ...</translation>
    </message>
    <message>
        <source>Der Berichtsdesigner ist in dieser Version nicht verfügbar.</source>
        <translation>The report designer is not available in this version.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message>
        <source>Strichcode-Bibliothek nicht verfügbar</source>
        <translation>Barcode library not available</translation>
    </message>
    <message>
        <source>Keine Daten für den Strichcode</source>
        <translation>No data for the barcode</translation>
    </message>
    <message>
        <source>Unbekannter Strichcodetyp %1</source>
        <translation>Unknown barcode type %1</translation>
    </message>
    <message>
        <source>Bild in %1 konnte nicht gelesen werden.</source>
        <translation>The picture in %1 could not be read.</translation>
    </message>
    <message>
        <source>Bilddatei %1 konnte nicht gelesen werden.</source>
        <translation>The picture file %1 could not be read.</translation>
    </message>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Barcode data too long (%n character, at most %1)</numerusform>
            <numerusform>Barcode data too long (%n characters, at most %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Report</name>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <source>Die Vorlage %1 kann nicht gelesen werden.</source>
        <translation>The template %1 cannot be read.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; der Vorlage ist nicht installiert; es wird der Standarddrucker verwendet.</source>
        <translation>The template&apos;s printer &quot;%1&quot; is not installed; the default printer is used.</translation>
    </message>
    <message>
        <source>Bericht wird erstellt ...</source>
        <translation>Creating report ...</translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message>
        <source>Skript: Ereignis %1 von &quot;%2&quot; wird übergangen</source>
        <translation>Script: event %1 of &quot;%2&quot; is skipped</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nichts zugewiesen werden</source>
        <translation>nothing can be assigned to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>die Abfrage &quot;%1&quot; wird nicht geöffnet; die Vorlage erhält ihre Daten vom Programm</source>
        <translation>the query &quot;%1&quot; is not opened; the template gets its data from the program</translation>
    </message>
    <message>
        <source>das Band &quot;%1&quot; gehört nicht zur Seite, die gerade entsteht</source>
        <translation>the band &quot;%1&quot; does not belong to the page being prepared</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; gibt es nicht</source>
        <translation>the picture file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; liegt außerhalb des Vorlagen- und des Formularordners und wird nicht gelesen</source>
        <translation>the picture file &quot;%1&quot; lies outside the template and form folders and is not read</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; ist größer als %2 MB</source>
        <translation>the picture file &quot;%1&quot; is larger than %2 MB</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>main block</translation>
    </message>
    <message>
        <source>Prozedur &quot;%1&quot;</source>
        <translation>procedure &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.</source>
        <translation>Script, %1, line %2: %3. The template is printed without its script.</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3</source>
        <translation>Script, %1, line %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird nicht unterstützt</source>
        <translation>&quot;%1&quot; is not supported</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist unbekannt</source>
        <translation>&quot;%1&quot; is unknown</translation>
    </message>
    <message>
        <source>%1 erwartet, das Skript endet hier</source>
        <translation>%1 expected, the script ends here</translation>
    </message>
    <message>
        <source>%1 erwartet, &quot;%2&quot; gefunden</source>
        <translation>%1 expected, &quot;%2&quot; found</translation>
    </message>
    <message>
        <source>ein Name</source>
        <translation>a name</translation>
    </message>
    <message>
        <source>verschachtelte %1</source>
        <translation>nested %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist doppelt definiert</source>
        <translation>&quot;%1&quot; is defined twice</translation>
    </message>
    <message>
        <source>eine Anweisung</source>
        <translation>a statement</translation>
    </message>
    <message>
        <source>ein Ausdruck</source>
        <translation>an expression</translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>more than %n statement in one run</numerusform>
            <numerusform>more than %n statements in one run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>more than %n loop iteration in one run</numerusform>
            <numerusform>more than %n loop iterations in one run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>calls nested more than %n level deep at &quot;%1&quot;</numerusform>
            <numerusform>calls nested more than %n levels deep at &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; called with %n argument</numerusform>
            <numerusform>&quot;%1&quot; called with %n arguments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>nested deeper than %n level</numerusform>
            <numerusform>nested deeper than %n levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message>
        <source>PropData endet mitten in einem Wert (Byte %1)</source>
        <translation>PropData ends in the middle of a value (byte %1)</translation>
    </message>
    <message>
        <source>PropData ist zu tief verschachtelt</source>
        <translation>PropData is nested too deeply</translation>
    </message>
    <message>
        <source>PropData enthält den unbekannten Werttyp %1 (Byte %2)</source>
        <translation>PropData contains the unknown value type %1 (byte %2)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; nicht gefunden</source>
        <translation>Template &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; ist zu groß (%2 MB, höchstens %3 MB)</source>
        <translation>Template &quot;%1&quot; is too large (%2 MB, at most %3 MB)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Template &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>Template &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;, Zeile %2, Spalte %3 (%2:%3): %4</source>
        <translation>Template &quot;%1&quot;, line %2, column %3 (%2:%3): %4</translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>unterminated comment</translation>
    </message>
    <message>
        <source>Verarbeitungsanweisung ohne Ende</source>
        <translation>unterminated processing instruction</translation>
    </message>
    <message>
        <source>CDATA-Abschnitte kommen in Vorlagen nicht vor</source>
        <translation>CDATA sections do not occur in templates</translation>
    </message>
    <message>
        <source>Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen</source>
        <translation>document type and entity definitions are not read</translation>
    </message>
    <message>
        <source>Attributwert &quot;%1&quot; ohne schließendes Anführungszeichen</source>
        <translation>attribute value &quot;%1&quot; without closing quotation mark</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; ist zu groß (%2 MB)</source>
        <translation>attribute &quot;%1&quot; is too large (%2 MB)</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; enthält ein Nullzeichen</source>
        <translation>attribute &quot;%1&quot; contains a null character</translation>
    </message>
    <message>
        <source>ungültiger Zeichenverweis &amp;%1;</source>
        <translation>invalid character reference &amp;%1;</translation>
    </message>
    <message>
        <source>unbekannte Entität &amp;%1;</source>
        <translation>unknown entity &amp;%1;</translation>
    </message>
    <message>
        <source>Elementname erwartet</source>
        <translation>element name expected</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Berichtsvorlage (erwartet: TfrxReport)</source>
        <translation>&quot;%1&quot; is not a report template (expected: TfrxReport)</translation>
    </message>
    <message>
        <source>Datei endet mitten im Element &quot;%1&quot;</source>
        <translation>file ends in the middle of element &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos; im Element &quot;%2&quot;</source>
        <translation>unexpected character &apos;%1&apos; in element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Leerzeichen vor dem Attribut erwartet</source>
        <translation>space expected before the attribute</translation>
    </message>
    <message>
        <source>&quot;=&quot; nach dem Attribut &quot;%1&quot; erwartet</source>
        <translation>&quot;=&quot; expected after attribute &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Anführungszeichen für den Wert von &quot;%1&quot; erwartet</source>
        <translation>quotation mark expected for the value of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ungültige Hex-Daten im Attribut &quot;%1&quot;</source>
        <translation>invalid hex data in attribute &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unvollständiges Ende-Tag</source>
        <translation>incomplete end tag</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; ohne Anfang</source>
        <translation>end tag &quot;%1&quot; without a start tag</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; passt nicht zum Element &quot;%2&quot;</source>
        <translation>end tag &quot;%1&quot; does not match element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei enthält keine Vorlage (leer)</source>
        <translation>file contains no template (empty)</translation>
    </message>
    <message>
        <source>Datei enthält nur Designer-Einstellungen, keine Vorlage</source>
        <translation>file contains only designer settings, no template</translation>
    </message>
    <message>
        <source>Vorlagen im Textformat von Formulardateien werden nicht gelesen</source>
        <translation>templates in the text format of form files are not read</translation>
    </message>
    <message>
        <source>Datei ist keine XML-Vorlage</source>
        <translation>file is not an XML template</translation>
    </message>
    <message>
        <source>Datei endet, bevor das Element &quot;%1&quot; geschlossen ist</source>
        <translation>file ends before element &quot;%1&quot; is closed</translation>
    </message>
    <message>
        <source>Text zwischen Elementen wurde übergangen</source>
        <translation>Text between elements was skipped</translation>
    </message>
    <message>
        <source>Text nach dem Ende der Vorlage wurde übergangen</source>
        <translation>Text after the end of the template was skipped</translation>
    </message>
    <message>
        <source>PropData der Vorlage ist beschädigt: %1</source>
        <translation>the template&apos;s PropData is corrupt: %1</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;: %2</source>
        <translation>Template &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>zu viele Ebenen geerbter Vorlagen (Kreis?) bei &quot;%1&quot;</source>
        <translation>too many levels of inherited templates (cycle?) at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann ohne Ordner nicht gefunden werden</source>
        <translation>the parent template &quot;%1&quot; cannot be found without a folder</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; fehlt im Ordner der Vorlage</source>
        <translation>the parent template &quot;%1&quot; is missing from the template&apos;s folder</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>the parent template &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>&quot;/&gt;&quot; erwartet</source>
        <translation>&quot;/&gt;&quot; expected</translation>
    </message>
    <message>
        <source>die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen Elemente</source>
        <translation>the inherited template names no parent template (ParentReport); only its own elements are printed</translation>
    </message>
    <message>
        <source>PropData enthält kein Formular-Objekt</source>
        <translation>PropData holds no form object</translation>
    </message>
    <message>
        <source>PropData ist keine Hex-Folge</source>
        <translation>PropData is not a hex sequence</translation>
    </message>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>elements are nested deeper than %n level</numerusform>
            <numerusform>elements are nested deeper than %n levels</numerusform>
        </translation>
    </message>
</context>
</TS>
