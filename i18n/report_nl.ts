<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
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
        <translation>Gebruik: talomir-render SJABLOON.fr3 [--pdf UIT.pdf] [--png MAP] [--zpl UIT.zpl] [--dpi N]
                      [--xlsx UIT.xlsx] [--xml UIT.xml] [--data NAAM=BESTAND.csv]... [--var NAAM=WAARDE]...

Vult een sjabloon met de records uit CSV-bestanden en schrijft het resultaat
zonder venster als PDF, als PNG-afbeeldingen, als ZPL voor etikettenprinters of als tabel.

  --pdf BESTAND           PDF-bestand
  --png MAP               één PNG-bestand per pagina (page-0001.png, ...)
  --zpl BESTAND           ZPL II voor etikettenprinters, één etiket per pagina
  --dpi N                 resolutie van de PNG-bestanden en van de etikettenprinter,
                          10 tot 2400 (standaard 300, voor ZPL 203)
  --xlsx BESTAND          Excel-werkmap
  --xml BESTAND           XML-tabel (Excel 2003)
  --data NAAM=BESTAND.csv CSV-bestand (UTF-8, kopregel met de veldnamen) als
                          gegevensset NAAM; meermaals mogelijk
  --var NAAM=WAARDE       waarde van de rapportvariabele NAAM; meermaals mogelijk
  --help                  deze hulp
  --version               versie

Afsluitstatus: 0 klaar, 1 fout in sjabloon of gegevens (de reden staat op
standaardfout), 2 verkeerde argumenten.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Expression</name>
    <message>
        <source>Division durch 0</source>
        <translation>Deling door 0</translation>
    </message>
    <message>
        <source>Datum außerhalb des Kalenders</source>
        <translation>Datum buiten de kalender</translation>
    </message>
    <message>
        <source>%1 ist für %2 zu groß</source>
        <translation>%1 is te groot voor %2</translation>
    </message>
    <message>
        <source>Feld %1 gibt es nicht</source>
        <translation>Veld %1 bestaat niet</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; ist unbekannt</source>
        <translation>Variabele &quot;%1&quot; is onbekend</translation>
    </message>
    <message>
        <source>%1 ist hier nicht verfügbar</source>
        <translation>%1 is hier niet beschikbaar</translation>
    </message>
    <message>
        <source>Ausdruck &quot;%1&quot;: %2</source>
        <translation>Expressie &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Stellenzahl in FORMATFLOAT auf %1 begrenzt</source>
        <translation>Aantal cijfers in FORMATFLOAT beperkt tot %1</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit in FORMAT auf %1 begrenzt</source>
        <translation>Breedte of precisie in FORMAT beperkt tot %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; is geen geheel getal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; is geen getal</translation>
    </message>
    <message>
        <source>unbekannte Funktion %1</source>
        <translation>onbekende functie %1</translation>
    </message>
    <message>
        <source>Zeichenkette ohne Ende</source>
        <translation>tekenreeks zonder einde</translation>
    </message>
    <message>
        <source>Feldname ohne schließendes &quot;</source>
        <translation>veldnaam zonder afsluitend &quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos;</source>
        <translation>onverwacht teken &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;)&quot; fehlt an Stelle %1</source>
        <translation>&quot;)&quot; ontbreekt op positie %1</translation>
    </message>
    <message>
        <source>Ausdruck endet unerwartet</source>
        <translation>Expressie eindigt onverwacht</translation>
    </message>
    <message>
        <source>Feldname nach &quot;%1.&quot; erwartet</source>
        <translation>Veldnaam verwacht na &quot;%1.&quot;</translation>
    </message>
    <message>
        <source>Bandname in %1 erwartet</source>
        <translation>Bandnaam verwacht in %1</translation>
    </message>
    <message>
        <source>&quot;,&quot; oder &quot;)&quot; erwartet an Stelle %1</source>
        <translation>&quot;,&quot; of &quot;)&quot; verwacht op positie %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Ausdruck</source>
        <translation>%1 heeft een expressie nodig</translation>
    </message>
    <message>
        <source>unerwartetes &quot;%1&quot; an Stelle %2</source>
        <translation>onverwacht &quot;%1&quot; op positie %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 heeft %n argument nodig</numerusform>
            <numerusform>%1 heeft %n argumenten nodig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>Expressie is dieper dan %n niveau genest</numerusform>
            <numerusform>Expressie is dieper dan %n niveaus genest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Tekst langer dan %n teken is ingekort</numerusform>
            <numerusform>Tekst langer dan %n tekens is ingekort</numerusform>
        </translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commentaar zonder einde</translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message>
        <source>Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet</source>
        <translation>Pagina %1 is te groot voor %2 dpi; ze wordt met %3 dpi getekend</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 kann nicht erstellt werden.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Het bestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>Er is geen printer ingesteld.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert.</source>
        <translation>De printer &quot;%1&quot; is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; konnte nicht gestartet werden.</source>
        <translation>Het afdrukken op &quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; ist fehlgeschlagen.</source>
        <translation>Het afdrukken op &quot;%1&quot; is mislukt.</translation>
    </message>
    <message>
        <source>Ungültige Seitenauswahl &quot;%1&quot;: %2</source>
        <translation>Ongeldige paginaselectie &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>leerer Eintrag</source>
        <translation>lege invoer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitenzahl und kein Bereich</source>
        <translation>&quot;%1&quot; is geen paginanummer en geen bereik</translation>
    </message>
    <message>
        <source>Seitenzahlen beginnen bei 1</source>
        <translation>paginanummers beginnen bij 1</translation>
    </message>
    <message>
        <source>im Bereich &quot;%1&quot; ist das Ende kleiner als der Anfang</source>
        <translation>in het bereik &quot;%1&quot; is het einde kleiner dan het begin</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe hat eine unerwartete Form.</source>
        <translation>De PDF-uitvoer heeft een onverwachte structuur.</translation>
    </message>
    <message>
        <source>Der Bericht hat keine Seiten.</source>
        <translation>Het rapport heeft geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar: Es ist kein Drucker eingerichtet oder der Druckdienst läuft nicht.</source>
        <translation>De printer &quot;%1&quot; is niet bereikbaar: er is geen printer ingesteld of de afdrukservice draait niet.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar.</source>
        <translation>De printer &quot;%1&quot; is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Aufträge an.</source>
        <translation>De printer &quot;%1&quot; neemt geen opdrachten aan.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten.</source>
        <translation>De printer &quot;%1&quot; is gestopt.</translation>
    </message>
    <message>
        <source> Es wurde nichts gedruckt.</source>
        <translation> Er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde von &quot;%1&quot; nicht angenommen: %2</source>
        <translation>De afdrukopdracht is niet aangenomen door &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>het rapport heeft maar %n pagina</numerusform>
            <numerusform>het rapport heeft maar %n pagina&apos;s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Band &quot;%2&quot; bleibt leer</source>
        <translation>Gegevensbron &quot;%1&quot; is niet beschikbaar; band &quot;%2&quot; blijft leeg</translation>
    </message>
    <message>
        <source>Objekt &quot;%1&quot; (%2) wird nicht gedruckt</source>
        <translation>Object &quot;%1&quot; (%2) wordt niet afgedrukt</translation>
    </message>
    <message>
        <source>Papier der Seite &quot;%1&quot; ist größer als %2 mm; es wird auf %2 mm begrenzt</source>
        <translation>Het papier van pagina &quot;%1&quot; is groter dan %2 mm; het wordt beperkt tot %2 mm</translation>
    </message>
    <message>
        <source>Ränder der Seite &quot;%1&quot; sind größer als das Papier</source>
        <translation>De marges van pagina &quot;%1&quot; zijn groter dan het papier</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit des Formats auf %1 begrenzt</source>
        <translation>Breedte of precisie van de opmaak beperkt tot %1</translation>
    </message>
    <message>
        <source>Keine Vorlage geladen</source>
        <translation>Geen sjabloon geladen</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; verweist auf sich selbst</source>
        <translation>Variabele &quot;%1&quot; verwijst naar zichzelf</translation>
    </message>
    <message>
        <source>Die Vorlage ist leer</source>
        <translation>Het sjabloon is leeg</translation>
    </message>
    <message>
        <source>Die Vorlage enthält Skript-Code; er wird nicht ausgeführt</source>
        <translation>Het sjabloon bevat scriptcode; deze wordt niet uitgevoerd</translation>
    </message>
    <message>
        <source>Dialogseite &quot;%1&quot; wird übergangen</source>
        <translation>Dialoogpagina &quot;%1&quot; wordt overgeslagen</translation>
    </message>
    <message>
        <source>Nadeldruckerseite &quot;%1&quot; wird nicht gedruckt</source>
        <translation>Matrixprinterpagina &quot;%1&quot; wordt niet afgedrukt</translation>
    </message>
    <message>
        <source>Band &quot;%1&quot; für %2 gibt es nicht</source>
        <translation>Band &quot;%1&quot; voor %2 bestaat niet</translation>
    </message>
    <message>
        <source>Die Vorbereitung des Berichts wurde abgebrochen</source>
        <translation>Het voorbereiden van het rapport is geannuleerd</translation>
    </message>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>Pagina &quot;%1&quot; heeft %n kolom; er worden er %2 afgedrukt</numerusform>
            <numerusform>Pagina &quot;%1&quot; heeft %n kolommen; er worden er %2 afgedrukt</numerusform>
        </translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot;: die Seite &quot;%2&quot; gibt es nicht; er bleibt leer</source>
        <translation>Subrapport &quot;%1&quot;: pagina &quot;%2&quot; bestaat niet; het blijft leeg</translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot; zeigt die Seite, in der er selbst steht; er bleibt leer</source>
        <translation>Subrapport &quot;%1&quot; toont de pagina waarop het zelf staat; het blijft leeg</translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>Subrapporten zijn dieper dan %n niveau genest; de diepere blijven leeg</numerusform>
            <numerusform>Subrapporten zijn dieper dan %n niveaus genest; de diepere blijven leeg</numerusform>
        </translation>
    </message>
    <message>
        <source>Seite &quot;%1&quot;: das Skript zeigt ohne die übergangene Dialogseite nichts; die Seite wird mit ihren Datenbändern gedruckt</source>
        <translation>Pagina &quot;%1&quot;: zonder de overgeslagen dialoogpagina toont het script niets; de pagina wordt met haar databanden afgedrukt</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Kruistabel &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: ihre Werte setzt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Kruistabel &quot;%1&quot;: de waarden worden door het script van de sjabloon gezet; ze blijft leeg</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Kreuztabelle &quot;%2&quot; bleibt leer</source>
        <translation>Gegevensbron &quot;%1&quot; is niet beschikbaar; kruistabel &quot;%2&quot; blijft leeg</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Grafiek &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: seine Reihen legt das Skript der Vorlage an; es bleibt leer</source>
        <translation>Grafiek &quot;%1&quot;: de reeksen worden door het script van de sjabloon aangemaakt; ze blijft leeg</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: die Reihe &quot;%2&quot; füllt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Grafiek &quot;%1&quot;: reeks &quot;%2&quot; wordt door het script van de sjabloon gevuld; ze blijft leeg</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Diagramm &quot;%2&quot; bleibt leer</source>
        <translation>Gegevensbron &quot;%1&quot; is niet beschikbaar; grafiek &quot;%2&quot; blijft leeg</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: mehr als %2 Werte; die weiteren bleiben unberücksichtigt</source>
        <translation>Kruistabel &quot;%1&quot;: meer dan %2 waarden; de overige worden genegeerd</translation>
    </message>
</context>
<context>
    <name>tlp::report::PreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>PDF-Datei ...</source>
        <translation>PDF-bestand ...</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (XLSX) ...</source>
        <translation>Excel-werkmap (XLSX) ...</translation>
    </message>
    <message>
        <source>XML-Tabelle ...</source>
        <translation>XML-werkblad ...</translation>
    </message>
    <message>
        <source>PNG-Bilder ...</source>
        <translation>PNG-afbeeldingen ...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom factor in percent.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> Seite %1 von %2 </source>
        <translation> Pagina %1 van %2 </translation>
    </message>
    <message>
        <source> Keine Seiten </source>
        <translation> Geen pagina&apos;s </translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation>Map voor de afbeeldingen</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-bestand (*.pdf)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Excel-werkmap (*.xlsx)</translation>
    </message>
    <message>
        <source>XML-Tabelle (*.xml)</source>
        <translation>XML-werkblad (*.xml)</translation>
    </message>
</context>
<context>
    <name>tlp::report::QtReportUi</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Seite %1 wird erstellt ...</source>
        <translation>Pagina %1 wordt gemaakt ...</translation>
    </message>
    <message>
        <source>Der Berichtsdesigner ist in dieser Version nicht verfügbar.</source>
        <translation>De rapportontwerper is in deze versie niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message>
        <source>Strichcode-Bibliothek nicht verfügbar</source>
        <translation>Barcodebibliotheek niet beschikbaar</translation>
    </message>
    <message>
        <source>Keine Daten für den Strichcode</source>
        <translation>Geen gegevens voor de barcode</translation>
    </message>
    <message>
        <source>Unbekannter Strichcodetyp %1</source>
        <translation>Onbekend barcodetype %1</translation>
    </message>
    <message>
        <source>Bild in %1 konnte nicht gelesen werden.</source>
        <translation>De afbeelding in %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Bilddatei %1 konnte nicht gelesen werden.</source>
        <translation>Het afbeeldingsbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Barcodegegevens te lang (%n teken, hoogstens %1)</numerusform>
            <numerusform>Barcodegegevens te lang (%n tekens, hoogstens %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Report</name>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>Het bestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>Die Vorlage %1 kann nicht gelesen werden.</source>
        <translation>Het sjabloon %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; der Vorlage ist nicht installiert; es wird der Standarddrucker verwendet.</source>
        <translation>De printer &quot;%1&quot; van het sjabloon is niet geïnstalleerd; de standaardprinter wordt gebruikt.</translation>
    </message>
    <message>
        <source>Bericht wird erstellt ...</source>
        <translation>Rapport wordt gemaakt ...</translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message>
        <source>Skript: Ereignis %1 von &quot;%2&quot; wird übergangen</source>
        <translation>Script: gebeurtenis %1 van &quot;%2&quot; wordt overgeslagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nichts zugewiesen werden</source>
        <translation>aan &quot;%1&quot; kan niets worden toegewezen</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>Melding: %1</translation>
    </message>
    <message>
        <source>die Abfrage &quot;%1&quot; wird nicht geöffnet; die Vorlage erhält ihre Daten vom Programm</source>
        <translation>de query &quot;%1&quot; wordt niet geopend; het sjabloon krijgt zijn gegevens van het programma</translation>
    </message>
    <message>
        <source>das Band &quot;%1&quot; gehört nicht zur Seite, die gerade entsteht</source>
        <translation>de band &quot;%1&quot; hoort niet bij de pagina die nu wordt opgebouwd</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; gibt es nicht</source>
        <translation>het afbeeldingsbestand &quot;%1&quot; bestaat niet</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; liegt außerhalb des Vorlagen- und des Formularordners und wird nicht gelesen</source>
        <translation>het afbeeldingsbestand &quot;%1&quot; ligt buiten de sjabloon- en formuliermap en wordt niet gelezen</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; ist größer als %2 MB</source>
        <translation>het afbeeldingsbestand &quot;%1&quot; is groter dan %2 MB</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>hoofdblok</translation>
    </message>
    <message>
        <source>Prozedur &quot;%1&quot;</source>
        <translation>procedure &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.</source>
        <translation>Script, %1, regel %2: %3. Het sjabloon wordt zonder script afgedrukt.</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3</source>
        <translation>Script, %1, regel %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird nicht unterstützt</source>
        <translation>&quot;%1&quot; wordt niet ondersteund</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist unbekannt</source>
        <translation>&quot;%1&quot; is onbekend</translation>
    </message>
    <message>
        <source>%1 erwartet, das Skript endet hier</source>
        <translation>%1 verwacht, het script eindigt hier</translation>
    </message>
    <message>
        <source>%1 erwartet, &quot;%2&quot; gefunden</source>
        <translation>%1 verwacht, &quot;%2&quot; gevonden</translation>
    </message>
    <message>
        <source>ein Name</source>
        <translation>een naam</translation>
    </message>
    <message>
        <source>verschachtelte %1</source>
        <translation>geneste %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist doppelt definiert</source>
        <translation>&quot;%1&quot; is dubbel gedefinieerd</translation>
    </message>
    <message>
        <source>eine Anweisung</source>
        <translation>een opdracht</translation>
    </message>
    <message>
        <source>ein Ausdruck</source>
        <translation>een expressie</translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>meer dan %n opdracht in één run</numerusform>
            <numerusform>meer dan %n opdrachten in één run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>meer dan %n lusdoorgang in één run</numerusform>
            <numerusform>meer dan %n lusdoorgangen in één run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>aanroepen meer dan %n niveau diep bij &quot;%1&quot;</numerusform>
            <numerusform>aanroepen meer dan %n niveaus diep bij &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; aangeroepen met %n argument</numerusform>
            <numerusform>&quot;%1&quot; aangeroepen met %n argumenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>dieper dan %n niveau genest</numerusform>
            <numerusform>dieper dan %n niveaus genest</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message>
        <source>PropData endet mitten in einem Wert (Byte %1)</source>
        <translation>PropData eindigt midden in een waarde (byte %1)</translation>
    </message>
    <message>
        <source>PropData ist zu tief verschachtelt</source>
        <translation>PropData is te diep genest</translation>
    </message>
    <message>
        <source>PropData enthält den unbekannten Werttyp %1 (Byte %2)</source>
        <translation>PropData bevat het onbekende waardetype %1 (byte %2)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; nicht gefunden</source>
        <translation>Sjabloon &quot;%1&quot; niet gevonden</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; ist zu groß (%2 MB, höchstens %3 MB)</source>
        <translation>Sjabloon &quot;%1&quot; is te groot (%2 MB, hoogstens %3 MB)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Sjabloon &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>Sjabloon &quot;%1&quot; kan niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;, Zeile %2, Spalte %3 (%2:%3): %4</source>
        <translation>Sjabloon &quot;%1&quot;, regel %2, kolom %3 (%2:%3): %4</translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commentaar zonder einde</translation>
    </message>
    <message>
        <source>Verarbeitungsanweisung ohne Ende</source>
        <translation>verwerkingsinstructie zonder einde</translation>
    </message>
    <message>
        <source>CDATA-Abschnitte kommen in Vorlagen nicht vor</source>
        <translation>CDATA-secties komen in sjablonen niet voor</translation>
    </message>
    <message>
        <source>Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen</source>
        <translation>documenttype- en entiteitsdefinities worden niet gelezen</translation>
    </message>
    <message>
        <source>Attributwert &quot;%1&quot; ohne schließendes Anführungszeichen</source>
        <translation>attribuutwaarde &quot;%1&quot; zonder afsluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; ist zu groß (%2 MB)</source>
        <translation>attribuut &quot;%1&quot; is te groot (%2 MB)</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; enthält ein Nullzeichen</source>
        <translation>attribuut &quot;%1&quot; bevat een nulteken</translation>
    </message>
    <message>
        <source>ungültiger Zeichenverweis &amp;%1;</source>
        <translation>ongeldige tekenverwijzing &amp;%1;</translation>
    </message>
    <message>
        <source>unbekannte Entität &amp;%1;</source>
        <translation>onbekende entiteit &amp;%1;</translation>
    </message>
    <message>
        <source>Elementname erwartet</source>
        <translation>elementnaam verwacht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Berichtsvorlage (erwartet: TfrxReport)</source>
        <translation>&quot;%1&quot; is geen rapportsjabloon (verwacht: TfrxReport)</translation>
    </message>
    <message>
        <source>Datei endet mitten im Element &quot;%1&quot;</source>
        <translation>bestand eindigt midden in element &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos; im Element &quot;%2&quot;</source>
        <translation>onverwacht teken &apos;%1&apos; in element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Leerzeichen vor dem Attribut erwartet</source>
        <translation>spatie verwacht vóór het attribuut</translation>
    </message>
    <message>
        <source>&quot;=&quot; nach dem Attribut &quot;%1&quot; erwartet</source>
        <translation>&quot;=&quot; verwacht na attribuut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Anführungszeichen für den Wert von &quot;%1&quot; erwartet</source>
        <translation>aanhalingsteken verwacht voor de waarde van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ungültige Hex-Daten im Attribut &quot;%1&quot;</source>
        <translation>ongeldige hexgegevens in attribuut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unvollständiges Ende-Tag</source>
        <translation>onvolledige eindtag</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; ohne Anfang</source>
        <translation>eindtag &quot;%1&quot; zonder begintag</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; passt nicht zum Element &quot;%2&quot;</source>
        <translation>eindtag &quot;%1&quot; past niet bij element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei enthält keine Vorlage (leer)</source>
        <translation>bestand bevat geen sjabloon (leeg)</translation>
    </message>
    <message>
        <source>Datei enthält nur Designer-Einstellungen, keine Vorlage</source>
        <translation>bestand bevat alleen ontwerperinstellingen, geen sjabloon</translation>
    </message>
    <message>
        <source>Vorlagen im Textformat von Formulardateien werden nicht gelesen</source>
        <translation>sjablonen in de tekstindeling van formulierbestanden worden niet gelezen</translation>
    </message>
    <message>
        <source>Datei ist keine XML-Vorlage</source>
        <translation>bestand is geen XML-sjabloon</translation>
    </message>
    <message>
        <source>Datei endet, bevor das Element &quot;%1&quot; geschlossen ist</source>
        <translation>bestand eindigt voordat element &quot;%1&quot; is gesloten</translation>
    </message>
    <message>
        <source>Text zwischen Elementen wurde übergangen</source>
        <translation>Tekst tussen elementen is overgeslagen</translation>
    </message>
    <message>
        <source>Text nach dem Ende der Vorlage wurde übergangen</source>
        <translation>Tekst na het einde van het sjabloon is overgeslagen</translation>
    </message>
    <message>
        <source>PropData der Vorlage ist beschädigt: %1</source>
        <translation>PropData van het sjabloon is beschadigd: %1</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;: %2</source>
        <translation>Sjabloon &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>zu viele Ebenen geerbter Vorlagen (Kreis?) bei &quot;%1&quot;</source>
        <translation>te veel niveaus van afgeleide sjablonen (kringverwijzing?) bij &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann ohne Ordner nicht gefunden werden</source>
        <translation>het bovenliggende sjabloon &quot;%1&quot; kan zonder map niet worden gevonden</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; fehlt im Ordner der Vorlage</source>
        <translation>het bovenliggende sjabloon &quot;%1&quot; ontbreekt in de map van het sjabloon</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>het bovenliggende sjabloon &quot;%1&quot; kan niet worden gelezen</translation>
    </message>
    <message>
        <source>&quot;/&gt;&quot; erwartet</source>
        <translation>&quot;/&gt;&quot; verwacht</translation>
    </message>
    <message>
        <source>die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen Elemente</source>
        <translation>de overgeërfde sjabloon noemt geen bovenliggende sjabloon (ParentReport); alleen de eigen elementen worden afgedrukt</translation>
    </message>
    <message>
        <source>PropData enthält kein Formular-Objekt</source>
        <translation>PropData bevat geen formulierobject</translation>
    </message>
    <message>
        <source>PropData ist keine Hex-Folge</source>
        <translation>PropData is geen hexadecimale reeks</translation>
    </message>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>elementen zijn dieper dan %n niveau genest</numerusform>
            <numerusform>elementen zijn dieper dan %n niveaus genest</numerusform>
        </translation>
    </message>
</context>
</TS>
