<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>QObject</name>
    <message>
        <source>Größe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Objekte ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Objekte ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
