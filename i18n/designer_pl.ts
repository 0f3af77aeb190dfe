<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation>Edytuj kod kreskowy: %1</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Pole danych</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Stały tekst</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation>Tekst czytelny pod kodem</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Oblicz cyfrę kontrolną</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation>Korekcja błędów (QR):</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation>Przeciągnij pola na stronę: tekst z zawartością pola.
Z Ctrl: kod kreskowy. Na kod kreskowy: jego zawartość.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Źródła danych</translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation>(brak dostępnych danych)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Zmienne</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Zmienne systemowe</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation>Zmień wysokość sekcji</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Obraz: %1</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation>%1. Wyświetlane są tylko elementy tego szablonu; to, czego nie zmieniono, zostanie zapisane bez zmian.</translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation>Dodaj źródło danych</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation>Szablon został zmieniony. Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation>Zapisz szablon jako</translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation>Szablony (*.fr3)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation>Otwórz szablon</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation>&amp;Ustawienia strony...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Duplikuj</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation>Wstaw: %1 – przeciągnij ramkę na stronie lub kliknij</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation>Wyśrodkuj w poziomie</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Ta sama szerokość</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Ta sama wysokość</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Rozmieść w poziomie</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Rozmieść w pionie</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Rozmiar rzeczywisty</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation>Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation>Usuń sekcję</translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation>Przesuń sekcję w górę</translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation>Przesuń sekcję w dół</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Wstaw</translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation>&amp;Sekcja</translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation>Wy&amp;równaj</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>Wid&amp;ok</translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation>Odstęp siatki</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation>Wstaw sekcję</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation>Nowy szablon</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation>Przesuń sekcję</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Zmień tekst</translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation>Zmień kod kreskowy</translation>
    </message>
    <message>
        <source>%1%2 - Designer</source>
        <translation>%1%2 - Projektant</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>Zaznaczono %n obiekt</numerusform>
            <numerusform>Zaznaczono %n obiekty</numerusform>
            <numerusform>Zaznaczono %n obiektów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::EditOps</name>
    <message>
        <source>Größe ändern</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Wstaw: %1</translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation>Wstaw pole</translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation>Przypisz pole</translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation>Przypisz źródło danych</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation>Edytuj wyrażenie</translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation>Tekst obiektu. Wyrażenia umieszcza się w nawiasach kwadratowych, np. [Einzelartikel.&quot;InventarNr&quot;].</translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation>Wyrażenie, np. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; lub &apos;Nr &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Źródła danych</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Zmienne</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Zmienne systemowe</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation>Wyrażenie jest poprawne.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation>Nieznane pole %1</translation>
    </message>
    <message>
        <source>IIF(Bedingung, Wert1, Wert2)</source>
        <translation>IIF(Warunek, Wartość1, Wartość2)</translation>
    </message>
    <message>
        <source>Copy(Text, Start, Anzahl)</source>
        <translation>Copy(Tekst, Początek, Liczba)</translation>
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
        <translation>Pos(Fragment, Tekst)</translation>
    </message>
    <message>
        <source>StringReplace(Text, Alt, Neu)</source>
        <translation>StringReplace(Tekst, Stary, Nowy)</translation>
    </message>
    <message>
        <source>FormatFloat(&apos;0.00&apos;, Zahl)</source>
        <translation>FormatFloat(&apos;0.00&apos;, Liczba)</translation>
    </message>
    <message>
        <source>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</source>
        <translation>FormatDateTime(&apos;dd.mm.yyyy&apos;, Data)</translation>
    </message>
    <message>
        <source>IntToStr(Zahl)</source>
        <translation>IntToStr(Liczba)</translation>
    </message>
    <message>
        <source>FloatToStr(Zahl)</source>
        <translation>FloatToStr(Liczba)</translation>
    </message>
    <message>
        <source>StrToInt(Text)</source>
        <translation>StrToInt(Tekst)</translation>
    </message>
    <message>
        <source>Round(Zahl)</source>
        <translation>Round(Liczba)</translation>
    </message>
    <message>
        <source>Trunc(Zahl)</source>
        <translation>Trunc(Liczba)</translation>
    </message>
    <message>
        <source>Abs(Zahl)</source>
        <translation>Abs(Liczba)</translation>
    </message>
    <message>
        <source>SUM(Ausdruck, Bereich)</source>
        <translation>SUM(Wyrażenie, Sekcja)</translation>
    </message>
    <message>
        <source>COUNT(Bereich)</source>
        <translation>COUNT(Sekcja)</translation>
    </message>
</context>
<context>
    <name>tlp::designer::Main</name>
    <message>
        <source>Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...</source>
        <translation>Użycie: %1 [SZABLON.fr3] [--data NAZWA=PLIK.csv]...</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv</source>
        <translation>--data wymaga NAZWA=PLIK.csv</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv, nicht &quot;%1&quot;</source>
        <translation>--data wymaga NAZWA=PLIK.csv, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>nur eine Vorlage</source>
        <translation>tylko jeden szablon</translation>
    </message>
    <message>
        <source>Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht
gibt, wird beim Speichern angelegt.

  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME für den Datenbaum und die Vorschau;
                          mehrfach möglich
  --help                  diese Hilfe
  --version               Version</source>
        <translation>Otwiera projektanta szablonów z szablonem; plik, który jeszcze nie
istnieje, zostanie utworzony przy zapisie.

  --data NAZWA=PLIK.csv   plik CSV (UTF-8, wiersz nagłówka z nazwami pól) jako
                          zbiór danych NAZWA dla drzewa danych i podglądu;
                          można podać wielokrotnie
  --help                  ta pomoc
  --version               wersja</translation>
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
        <translation>Linia</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Kod QR</translation>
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
        <translation>Tekst sformatowany</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Nagłówek raportu</translation>
    </message>
    <message>
        <source>Berichtsfuß</source>
        <translation>Podsumowanie raportu</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>Nagłówek strony</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Stopka strony</translation>
    </message>
    <message>
        <source>Kopfbereich</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Fußbereich</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>Hauptdaten</source>
        <translation>Dane główne</translation>
    </message>
    <message>
        <source>Detaildaten</source>
        <translation>Dane szczegółowe</translation>
    </message>
    <message>
        <source>Unterdetaildaten</source>
        <translation>Dane podszczegółowe</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>Nagłówek grupy</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Stopka grupy</translation>
    </message>
    <message>
        <source>Unterbereich</source>
        <translation>Sekcja podrzędna</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>Nagłówek kolumny</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Stopka kolumny</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Ustawienia strony</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation>Arkusz etykiet: kolumny</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation>Szerokość etykiety:</translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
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
        <translation>Etykieta 62 x 29 mm</translation>
    </message>
    <message>
        <source>Etikett 62 x 100 mm</source>
        <translation>Etykieta 62 x 100 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 50 mm</source>
        <translation>Etykieta 100 x 50 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 150 mm</source>
        <translation>Etykieta 100 x 150 mm</translation>
    </message>
    <message>
        <source>Etikett 57 x 32 mm</source>
        <translation>Etykieta 57 x 32 mm</translation>
    </message>
    <message>
        <source>Eigenes Format</source>
        <translation>Format niestandardowy</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Lewy:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Górny:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Prawy:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Dolny:</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyDefs</name>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Położenie i rozmiar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Links (mm)</source>
        <translation>Z lewej (mm)</translation>
    </message>
    <message>
        <source>Oben (mm)</source>
        <translation>Z góry (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Szerokość (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Wysokość (mm)</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>rundum</source>
        <translation>dookoła</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>dół</translation>
    </message>
    <message>
        <source>oben und unten</source>
        <translation>góra i dół</translation>
    </message>
    <message>
        <source>links</source>
        <translation>lewo</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>prawo</translation>
    </message>
    <message>
        <source>links und rechts</source>
        <translation>lewo i prawo</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Grubość ramki</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Kolor ramki</translation>
    </message>
    <message>
        <source>Rahmenlinie</source>
        <translation>Styl ramki</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>ciągła</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>kreskowana</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>kropkowana</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>kreska-kropka</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>podwójna</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Widoczny</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukowany</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Pole danych</translation>
    </message>
    <message>
        <source>Code 39 erweitert</source>
        <translation>Code 39 rozszerzony</translation>
    </message>
    <message>
        <source>Code 93 erweitert</source>
        <translation>Code 93 rozszerzony</translation>
    </message>
    <message>
        <source>2 aus 5 verschachtelt</source>
        <translation>2 z 5 przeplatany</translation>
    </message>
    <message>
        <source>2 aus 5 Industrie</source>
        <translation>2 z 5 przemysłowy</translation>
    </message>
    <message>
        <source>2 aus 5 Matrix</source>
        <translation>2 z 5 matrycowy</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierbreite (mm)</source>
        <translation>Szerokość papieru (mm)</translation>
    </message>
    <message>
        <source>Papierhöhe (mm)</source>
        <translation>Wysokość papieru (mm)</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>Rechts (mm)</source>
        <translation>Z prawej (mm)</translation>
    </message>
    <message>
        <source>Unten (mm)</source>
        <translation>Z dołu (mm)</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Spaltenbreite (mm)</source>
        <translation>Szerokość kolumny (mm)</translation>
    </message>
    <message>
        <source>Position im Entwurf (mm)</source>
        <translation>Pozycja w projekcie (mm)</translation>
    </message>
    <message>
        <source>Anzahl Zeilen (0 = alle)</source>
        <translation>Wiersze (0 = wszystkie)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Spaltenabstand (mm)</source>
        <translation>Odstęp kolumn (mm)</translation>
    </message>
    <message>
        <source>Drucken ohne Details</source>
        <translation>Drukuj bez szczegółów</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Warunek</translation>
    </message>
    <message>
        <source>Neue Seite beginnen</source>
        <translation>Rozpocznij nową stronę</translation>
    </message>
    <message>
        <source>Dehnbar</source>
        <translation>Rozciągliwy</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>wyśrodkowany</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>wyjustowany</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>środek</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Breite automatisch</source>
        <translation>Automatyczna szerokość</translation>
    </message>
    <message>
        <source>HTML-Auszeichnung</source>
        <translation>Znaczniki HTML</translation>
    </message>
    <message>
        <source>Innenabstand X (px)</source>
        <translation>Margines wewn. X (px)</translation>
    </message>
    <message>
        <source>Innenabstand Y (px)</source>
        <translation>Margines wewn. Y (px)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Formatart</source>
        <translation>Rodzaj formatu</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Data/czas</translation>
    </message>
    <message>
        <source>Ja/Nein</source>
        <translation>Tak/Nie</translation>
    </message>
    <message>
        <source>Formatangabe</source>
        <translation>Ciąg formatu</translation>
    </message>
    <message>
        <source>Nullen ausblenden</source>
        <translation>Ukryj zera</translation>
    </message>
    <message>
        <source>Dehnen</source>
        <translation>Rozciąganie</translation>
    </message>
    <message>
        <source>nicht</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>auf Texthöhe</source>
        <translation>do wysokości tekstu</translation>
    </message>
    <message>
        <source>auf Bereichshöhe</source>
        <translation>do wysokości sekcji</translation>
    </message>
    <message>
        <source>Strichcodetyp</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Przykładowy tekst</translation>
    </message>
    <message>
        <source>Klartext anzeigen</source>
        <translation>Pokaż tekst czytelny</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Cyfra kontrolna</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Breitenverhältnis</source>
        <translation>Proporcja kresek</translation>
    </message>
    <message>
        <source>Schrift Klartext</source>
        <translation>Czcionka tekstu</translation>
    </message>
    <message>
        <source>Codetyp</source>
        <translation>Typ kodu</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Stały tekst</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message>
        <source>Ruhezone (Module)</source>
        <translation>Strefa ciszy (moduły)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Eingebettetes Bild</source>
        <translation>Osadzony obraz</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Wyśrodkowany</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Seitenverhältnis halten</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Linienart</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Ukośna</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>abgerundetes Rechteck</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Zaokrąglenie</translation>
    </message>
    <message>
        <source>Füllung</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Tekst sformatowany</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation>Zmień właściwość %1</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation>Zmień źródło danych</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Zmień czcionkę</translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation>Zastąp obraz...</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Wczytaj obraz...</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Wczytaj obraz</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>pogrubiona</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>kursywa</translation>
    </message>
    <message>
        <source>unterstrichen</source>
        <translation>podkreślenie</translation>
    </message>
    <message>
        <source>(formatierter Text)</source>
        <translation>(tekst sformatowany)</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>Zaznaczono %n obiekt</numerusform>
            <numerusform>Zaznaczono %n obiekty</numerusform>
            <numerusform>Zaznaczono %n obiektów</numerusform>
        </translation>
    </message>
</context>
</TS>
