<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation>Barcode bewerken: %1</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Gegevensveld</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expressie</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Vaste tekst</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation>Leesbare tekst onder de code</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Controlecijfer berekenen</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Rotatie:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation>Foutcorrectie (QR):</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation>Velden naar de pagina slepen: tekst met de veldinhoud.
Met Ctrl: barcode. Op een barcode: de inhoud ervan.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Gegevensbronnen</translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation>(geen gegevens beschikbaar)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variabelen</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Systeemvariabelen</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation>Sectiehoogte wijzigen</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Afbeelding: %1</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation>%1. Alleen de elementen van dit sjabloon worden getoond; wat niet gewijzigd wordt, wordt ongewijzigd opgeslagen.</translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation>Gegevensbron toevoegen</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation>Het sjabloon is gewijzigd. Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation>Sjabloon opslaan als</translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation>Sjablonen (*.fr3)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation>Sjabloon openen</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation>Pagina-&amp;instelling...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>Kop&amp;iëren</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Dupliceren</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation>%1 invoegen: op de pagina een kader trekken of klikken</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Zelfde breedte</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Zelfde hoogte</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Horizontaal verdelen</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Verticaal verdelen</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Hele pagina</translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation>Uitlijnen op raster</translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation>Sectie verwijderen</translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation>Sectie omhoog</translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation>Sectie omlaag</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation>&amp;Sectie</translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation>&amp;Uitlijnen</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation>Rasterafstand</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation>Sectie invoegen</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation>Nieuw sjabloon</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation>Sectie verplaatsen</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Tekst wijzigen</translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation>Barcode wijzigen</translation>
    </message>
    <message>
        <source>%1%2 - Designer</source>
        <translation>%1%2 - Ontwerper</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n object geselecteerd</numerusform>
            <numerusform>%n objecten geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::EditOps</name>
    <message>
        <source>Größe ändern</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>%1 invoegen</translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation>Veld invoegen</translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation>Veld toewijzen</translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation>Gegevensbron toewijzen</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation>Expressie bewerken</translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation>Tekst van het object. Expressies staan tussen vierkante haken, bijv. [Einzelartikel.&quot;InventarNr&quot;].</translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation>Expressie, bijv. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; of &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Gegevensbronnen</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variabelen</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Systeemvariabelen</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation>De expressie is geldig.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation>Onbekend veld %1</translation>
    </message>
    <message>
        <source>IIF(Bedingung, Wert1, Wert2)</source>
        <translation>IIF(Voorwaarde, Waarde1, Waarde2)</translation>
    </message>
    <message>
        <source>Copy(Text, Start, Anzahl)</source>
        <translation>Copy(Tekst, Start, Aantal)</translation>
    </message>
    <message>
        <source>Trim(Text)</source>
        <translation>Trim(Tekst)</translation>
    </message>
    <message>
        <source>Length(Text)</source>
        <translation>Length(Tekst)</translation>
    </message>
    <message>
        <source>UpperCase(Text)</source>
        <translation>UpperCase(Tekst)</translation>
    </message>
    <message>
        <source>LowerCase(Text)</source>
        <translation>LowerCase(Tekst)</translation>
    </message>
    <message>
        <source>Pos(Teil, Text)</source>
        <translation>Pos(Deel, Tekst)</translation>
    </message>
    <message>
        <source>StringReplace(Text, Alt, Neu)</source>
        <translation>StringReplace(Tekst, Oud, Nieuw)</translation>
    </message>
    <message>
        <source>FormatFloat(&apos;0.00&apos;, Zahl)</source>
        <translation>FormatFloat(&apos;0.00&apos;, Getal)</translation>
    </message>
    <message>
        <source>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</source>
        <translation>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</translation>
    </message>
    <message>
        <source>IntToStr(Zahl)</source>
        <translation>IntToStr(Getal)</translation>
    </message>
    <message>
        <source>FloatToStr(Zahl)</source>
        <translation>FloatToStr(Getal)</translation>
    </message>
    <message>
        <source>StrToInt(Text)</source>
        <translation>StrToInt(Tekst)</translation>
    </message>
    <message>
        <source>Round(Zahl)</source>
        <translation>Round(Getal)</translation>
    </message>
    <message>
        <source>Trunc(Zahl)</source>
        <translation>Trunc(Getal)</translation>
    </message>
    <message>
        <source>Abs(Zahl)</source>
        <translation>Abs(Getal)</translation>
    </message>
    <message>
        <source>SUM(Ausdruck, Bereich)</source>
        <translation>SUM(Expressie, Sectie)</translation>
    </message>
    <message>
        <source>COUNT(Bereich)</source>
        <translation>COUNT(Sectie)</translation>
    </message>
</context>
<context>
    <name>tlp::designer::Main</name>
    <message>
        <source>Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...</source>
        <translation>Gebruik: %1 [SJABLOON.fr3] [--data NAAM=BESTAND.csv]...</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv</source>
        <translation>--data verwacht NAAM=BESTAND.csv</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv, nicht &quot;%1&quot;</source>
        <translation>--data verwacht NAAM=BESTAND.csv, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>nur eine Vorlage</source>
        <translation>slechts één sjabloon</translation>
    </message>
    <message>
        <source>Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht
gibt, wird beim Speichern angelegt.

  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME für den Datenbaum und die Vorschau;
                          mehrfach möglich
  --help                  diese Hilfe
  --version               Version</source>
        <translation>Opent de sjabloonontwerper met het sjabloon; een bestand dat nog niet
bestaat, wordt bij het opslaan aangemaakt.

  --data NAAM=BESTAND.csv CSV-bestand (UTF-8, kopregel met de veldnamen) als
                          gegevensset NAAM voor de gegevensboom en het
                          voorbeeld; meermaals mogelijk
  --help                  deze hulp
  --version               versie</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ObjectFactory</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR-code</translation>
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
        <translation>Opgemaakte tekst</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Rapportkop</translation>
    </message>
    <message>
        <source>Berichtsfuß</source>
        <translation>Rapportvoet</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>Paginakop</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Paginavoet</translation>
    </message>
    <message>
        <source>Kopfbereich</source>
        <translation>Kop</translation>
    </message>
    <message>
        <source>Fußbereich</source>
        <translation>Voet</translation>
    </message>
    <message>
        <source>Hauptdaten</source>
        <translation>Hoofdgegevens</translation>
    </message>
    <message>
        <source>Detaildaten</source>
        <translation>Detailgegevens</translation>
    </message>
    <message>
        <source>Unterdetaildaten</source>
        <translation>Subdetailgegevens</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>Groepskop</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Groepsvoet</translation>
    </message>
    <message>
        <source>Unterbereich</source>
        <translation>Subsectie</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>Kolomkop</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Kolomvoet</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Afdrukstand:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation>Etikettenvel: kolommen</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation>Etiketbreedte:</translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation>Tussenruimte:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Etiket 62 x 29 mm</translation>
    </message>
    <message>
        <source>Etikett 62 x 100 mm</source>
        <translation>Etiket 62 x 100 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 50 mm</source>
        <translation>Etiket 100 x 50 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 150 mm</source>
        <translation>Etiket 100 x 150 mm</translation>
    </message>
    <message>
        <source>Etikett 57 x 32 mm</source>
        <translation>Etiket 57 x 32 mm</translation>
    </message>
    <message>
        <source>Eigenes Format</source>
        <translation>Aangepast formaat</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Boven:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Onder:</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyDefs</name>
    <message>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Positie en grootte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Links (mm)</source>
        <translation>Links (mm)</translation>
    </message>
    <message>
        <source>Oben (mm)</source>
        <translation>Boven (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>rundum</source>
        <translation>rondom</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>oben und unten</source>
        <translation>boven en onder</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>links und rechts</source>
        <translation>links en rechts</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Kaderdikte</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Kaderkleur</translation>
    </message>
    <message>
        <source>Rahmenlinie</source>
        <translation>Kaderstijl</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>doorgetrokken</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>gestreept</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>gestippeld</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>streep-punt</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Zichtbaar</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukbaar</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Gegevensbron</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Gegevensveld</translation>
    </message>
    <message>
        <source>Code 39 erweitert</source>
        <translation>Code 39 uitgebreid</translation>
    </message>
    <message>
        <source>Code 93 erweitert</source>
        <translation>Code 93 uitgebreid</translation>
    </message>
    <message>
        <source>2 aus 5 verschachtelt</source>
        <translation>2 uit 5 interleaved</translation>
    </message>
    <message>
        <source>2 aus 5 Industrie</source>
        <translation>2 uit 5 industrieel</translation>
    </message>
    <message>
        <source>2 aus 5 Matrix</source>
        <translation>2 uit 5 matrix</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierbreite (mm)</source>
        <translation>Papierbreedte (mm)</translation>
    </message>
    <message>
        <source>Papierhöhe (mm)</source>
        <translation>Papierhoogte (mm)</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Rechts (mm)</source>
        <translation>Rechts (mm)</translation>
    </message>
    <message>
        <source>Unten (mm)</source>
        <translation>Onder (mm)</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Spaltenbreite (mm)</source>
        <translation>Kolombreedte (mm)</translation>
    </message>
    <message>
        <source>Position im Entwurf (mm)</source>
        <translation>Positie in ontwerp (mm)</translation>
    </message>
    <message>
        <source>Anzahl Zeilen (0 = alle)</source>
        <translation>Aantal rijen (0 = alle)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Spaltenabstand (mm)</source>
        <translation>Kolomafstand (mm)</translation>
    </message>
    <message>
        <source>Drucken ohne Details</source>
        <translation>Afdrukken zonder details</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Neue Seite beginnen</source>
        <translation>Nieuwe pagina beginnen</translation>
    </message>
    <message>
        <source>Dehnbar</source>
        <translation>Rekbaar</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>gecentreerd</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>uitgevuld</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>Terugloop</translation>
    </message>
    <message>
        <source>Breite automatisch</source>
        <translation>Automatische breedte</translation>
    </message>
    <message>
        <source>HTML-Auszeichnung</source>
        <translation>HTML-opmaak</translation>
    </message>
    <message>
        <source>Innenabstand X (px)</source>
        <translation>Binnenmarge X (px)</translation>
    </message>
    <message>
        <source>Innenabstand Y (px)</source>
        <translation>Binnenmarge Y (px)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Formatart</source>
        <translation>Opmaaktype</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Getal</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Ja/Nein</source>
        <translation>Ja/Nee</translation>
    </message>
    <message>
        <source>Formatangabe</source>
        <translation>Opmaakcode</translation>
    </message>
    <message>
        <source>Nullen ausblenden</source>
        <translation>Nullen verbergen</translation>
    </message>
    <message>
        <source>Dehnen</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>nicht</source>
        <translation>niet</translation>
    </message>
    <message>
        <source>auf Texthöhe</source>
        <translation>tot teksthoogte</translation>
    </message>
    <message>
        <source>auf Bereichshöhe</source>
        <translation>tot sectiehoogte</translation>
    </message>
    <message>
        <source>Strichcodetyp</source>
        <translation>Barcodetype</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expressie</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Voorbeeldtekst</translation>
    </message>
    <message>
        <source>Klartext anzeigen</source>
        <translation>Leesbare tekst tonen</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Controlecijfer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Breitenverhältnis</source>
        <translation>Breedteverhouding</translation>
    </message>
    <message>
        <source>Schrift Klartext</source>
        <translation>Lettertype tekst</translation>
    </message>
    <message>
        <source>Codetyp</source>
        <translation>Codetype</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Vaste tekst</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>Ruhezone (Module)</source>
        <translation>Rustzone (modules)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Eingebettetes Bild</source>
        <translation>Ingesloten afbeelding</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Seitenverhältnis halten</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Linienart</source>
        <translation>Lijnstijl</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonaal</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>abgerundetes Rechteck</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Afronding</translation>
    </message>
    <message>
        <source>Füllung</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Opgemaakte tekst</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation>Eigenschap %1 wijzigen</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation>Gegevensbron wijzigen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation>Afbeelding vervangen...</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Afbeelding laden...</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Afbeelding laden</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>vet</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>cursief</translation>
    </message>
    <message>
        <source>unterstrichen</source>
        <translation>onderstreept</translation>
    </message>
    <message>
        <source>(formatierter Text)</source>
        <translation>(opgemaakte tekst)</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n object geselecteerd</numerusform>
            <numerusform>%n objecten geselecteerd</numerusform>
        </translation>
    </message>
</context>
</TS>
