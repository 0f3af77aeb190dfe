<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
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
        <translation>Użycie: talomir-render SZABLON.fr3 [--pdf WYJŚCIE.pdf] [--png FOLDER] [--zpl WYJŚCIE.zpl] [--dpi N]
                      [--xlsx WYJŚCIE.xlsx] [--xml WYJŚCIE.xml] [--data NAZWA=PLIK.csv]... [--var NAZWA=WARTOŚĆ]...

Wypełnia szablon rekordami z plików CSV i zapisuje wynik bez okna
jako PDF, jako obrazy PNG, jako ZPL dla drukarek etykiet lub jako arkusz.

  --pdf PLIK              plik PDF
  --png FOLDER            jeden plik PNG na stronę (page-0001.png, ...)
  --zpl PLIK              ZPL II dla drukarek etykiet, jedna etykieta na stronę
  --dpi N                 rozdzielczość plików PNG i drukarki etykiet,
                          od 10 do 2400 (domyślnie 300, dla ZPL 203)
  --xlsx PLIK             skoroszyt Excel
  --xml PLIK              arkusz XML (Excel 2003)
  --data NAZWA=PLIK.csv   plik CSV (UTF-8, wiersz nagłówka z nazwami pól) jako
                          zbiór danych NAZWA; można podać wielokrotnie
  --var NAZWA=WARTOŚĆ     wartość zmiennej raportu NAZWA; można podać wielokrotnie
  --help                  ta pomoc
  --version               wersja

Kod wyjścia: 0 gotowe, 1 błąd w szablonie lub danych (przyczyna na
standardowym wyjściu błędów), 2 błędne argumenty.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Expression</name>
    <message>
        <source>Division durch 0</source>
        <translation>Dzielenie przez 0</translation>
    </message>
    <message>
        <source>Datum außerhalb des Kalenders</source>
        <translation>Data poza kalendarzem</translation>
    </message>
    <message>
        <source>%1 ist für %2 zu groß</source>
        <translation>%1 jest za duże dla %2</translation>
    </message>
    <message>
        <source>Feld %1 gibt es nicht</source>
        <translation>Pole %1 nie istnieje</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; ist unbekannt</source>
        <translation>Zmienna &quot;%1&quot; jest nieznana</translation>
    </message>
    <message>
        <source>%1 ist hier nicht verfügbar</source>
        <translation>%1 nie jest tu dostępne</translation>
    </message>
    <message>
        <source>Ausdruck &quot;%1&quot;: %2</source>
        <translation>Wyrażenie &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Stellenzahl in FORMATFLOAT auf %1 begrenzt</source>
        <translation>Liczba cyfr w FORMATFLOAT ograniczona do %1</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit in FORMAT auf %1 begrenzt</source>
        <translation>Szerokość lub dokładność w FORMAT ograniczona do %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>unbekannte Funktion %1</source>
        <translation>nieznana funkcja %1</translation>
    </message>
    <message>
        <source>Zeichenkette ohne Ende</source>
        <translation>niezakończony ciąg znaków</translation>
    </message>
    <message>
        <source>Feldname ohne schließendes &quot;</source>
        <translation>nazwa pola bez zamykającego &quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos;</source>
        <translation>nieoczekiwany znak &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;)&quot; fehlt an Stelle %1</source>
        <translation>brak &quot;)&quot; na pozycji %1</translation>
    </message>
    <message>
        <source>Ausdruck endet unerwartet</source>
        <translation>Wyrażenie kończy się nieoczekiwanie</translation>
    </message>
    <message>
        <source>Feldname nach &quot;%1.&quot; erwartet</source>
        <translation>Oczekiwano nazwy pola po &quot;%1.&quot;</translation>
    </message>
    <message>
        <source>Bandname in %1 erwartet</source>
        <translation>Oczekiwano nazwy pasma w %1</translation>
    </message>
    <message>
        <source>&quot;,&quot; oder &quot;)&quot; erwartet an Stelle %1</source>
        <translation>oczekiwano &quot;,&quot; lub &quot;)&quot; na pozycji %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Ausdruck</source>
        <translation>%1 wymaga wyrażenia</translation>
    </message>
    <message>
        <source>unerwartetes &quot;%1&quot; an Stelle %2</source>
        <translation>nieoczekiwane &quot;%1&quot; na pozycji %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 wymaga %n argumentu</numerusform>
            <numerusform>%1 wymaga %n argumentów</numerusform>
            <numerusform>%1 wymaga %n argumentów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>Wyrażenie jest zagnieżdżone głębiej niż na %n poziom</numerusform>
            <numerusform>Wyrażenie jest zagnieżdżone głębiej niż na %n poziomy</numerusform>
            <numerusform>Wyrażenie jest zagnieżdżone głębiej niż na %n poziomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Tekst dłuższy niż %n znak został obcięty</numerusform>
            <numerusform>Tekst dłuższy niż %n znaki został obcięty</numerusform>
            <numerusform>Tekst dłuższy niż %n znaków został obcięty</numerusform>
        </translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>niezakończony komentarz</translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message>
        <source>Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet</source>
        <translation>Strona %1 jest za duża dla %2 dpi; zostanie narysowana w %3 dpi</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 kann nicht erstellt werden.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>Nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert.</source>
        <translation>Drukarka &quot;%1&quot; nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; konnte nicht gestartet werden.</source>
        <translation>Nie można rozpocząć drukowania na &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; ist fehlgeschlagen.</source>
        <translation>Drukowanie na &quot;%1&quot; nie powiodło się.</translation>
    </message>
    <message>
        <source>Ungültige Seitenauswahl &quot;%1&quot;: %2</source>
        <translation>Nieprawidłowy wybór stron &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>leerer Eintrag</source>
        <translation>pusty wpis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitenzahl und kein Bereich</source>
        <translation>&quot;%1&quot; nie jest numerem strony ani zakresem</translation>
    </message>
    <message>
        <source>Seitenzahlen beginnen bei 1</source>
        <translation>numery stron zaczynają się od 1</translation>
    </message>
    <message>
        <source>im Bereich &quot;%1&quot; ist das Ende kleiner als der Anfang</source>
        <translation>w zakresie &quot;%1&quot; koniec jest mniejszy niż początek</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe hat eine unerwartete Form.</source>
        <translation>Wynik PDF ma nieoczekiwaną strukturę.</translation>
    </message>
    <message>
        <source>Der Bericht hat keine Seiten.</source>
        <translation>Raport nie ma stron.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar: Es ist kein Drucker eingerichtet oder der Druckdienst läuft nicht.</source>
        <translation>Drukarka &quot;%1&quot; jest nieosiągalna: nie skonfigurowano żadnej drukarki lub usługa drukowania nie działa.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar.</source>
        <translation>Drukarka &quot;%1&quot; jest nieosiągalna.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Aufträge an.</source>
        <translation>Drukarka &quot;%1&quot; nie przyjmuje zadań.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten.</source>
        <translation>Drukarka &quot;%1&quot; jest wstrzymana.</translation>
    </message>
    <message>
        <source> Es wurde nichts gedruckt.</source>
        <translation> Nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde von &quot;%1&quot; nicht angenommen: %2</source>
        <translation>Zadanie drukowania nie zostało przyjęte przez &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>raport ma tylko %n stronę</numerusform>
            <numerusform>raport ma tylko %n strony</numerusform>
            <numerusform>raport ma tylko %n stron</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Band &quot;%2&quot; bleibt leer</source>
        <translation>Źródło danych &quot;%1&quot; jest niedostępne; pasmo &quot;%2&quot; pozostaje puste</translation>
    </message>
    <message>
        <source>Objekt &quot;%1&quot; (%2) wird nicht gedruckt</source>
        <translation>Obiekt &quot;%1&quot; (%2) nie jest drukowany</translation>
    </message>
    <message>
        <source>Papier der Seite &quot;%1&quot; ist größer als %2 mm; es wird auf %2 mm begrenzt</source>
        <translation>Papier strony &quot;%1&quot; jest większy niż %2 mm; zostanie ograniczony do %2 mm</translation>
    </message>
    <message>
        <source>Ränder der Seite &quot;%1&quot; sind größer als das Papier</source>
        <translation>Marginesy strony &quot;%1&quot; są większe niż papier</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit des Formats auf %1 begrenzt</source>
        <translation>Szerokość lub dokładność formatu ograniczona do %1</translation>
    </message>
    <message>
        <source>Keine Vorlage geladen</source>
        <translation>Nie załadowano szablonu</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; verweist auf sich selbst</source>
        <translation>Zmienna &quot;%1&quot; odwołuje się do samej siebie</translation>
    </message>
    <message>
        <source>Die Vorlage ist leer</source>
        <translation>Szablon jest pusty</translation>
    </message>
    <message>
        <source>Die Vorlage enthält Skript-Code; er wird nicht ausgeführt</source>
        <translation>Szablon zawiera kod skryptu; nie jest on wykonywany</translation>
    </message>
    <message>
        <source>Dialogseite &quot;%1&quot; wird übergangen</source>
        <translation>Strona dialogowa &quot;%1&quot; jest pomijana</translation>
    </message>
    <message>
        <source>Nadeldruckerseite &quot;%1&quot; wird nicht gedruckt</source>
        <translation>Strona drukarki igłowej &quot;%1&quot; nie jest drukowana</translation>
    </message>
    <message>
        <source>Band &quot;%1&quot; für %2 gibt es nicht</source>
        <translation>Pasmo &quot;%1&quot; dla %2 nie istnieje</translation>
    </message>
    <message>
        <source>Die Vorbereitung des Berichts wurde abgebrochen</source>
        <translation>Przygotowanie raportu zostało przerwane</translation>
    </message>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>Strona &quot;%1&quot; ma %n kolumnę; drukowanych jest %2</numerusform>
            <numerusform>Strona &quot;%1&quot; ma %n kolumny; drukowanych jest %2</numerusform>
            <numerusform>Strona &quot;%1&quot; ma %n kolumn; drukowanych jest %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot;: die Seite &quot;%2&quot; gibt es nicht; er bleibt leer</source>
        <translation>Podraport &quot;%1&quot;: strona &quot;%2&quot; nie istnieje; pozostaje pusty</translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot; zeigt die Seite, in der er selbst steht; er bleibt leer</source>
        <translation>Podraport &quot;%1&quot; pokazuje stronę, na której sam się znajduje; pozostaje pusty</translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>Podraporty są zagnieżdżone głębiej niż na %n poziom; głębsze pozostają puste</numerusform>
            <numerusform>Podraporty są zagnieżdżone głębiej niż na %n poziomy; głębsze pozostają puste</numerusform>
            <numerusform>Podraporty są zagnieżdżone głębiej niż na %n poziomów; głębsze pozostają puste</numerusform>
        </translation>
    </message>
    <message>
        <source>Seite &quot;%1&quot;: das Skript zeigt ohne die übergangene Dialogseite nichts; die Seite wird mit ihren Datenbändern gedruckt</source>
        <translation>Strona &quot;%1&quot;: bez pominiętej strony dialogowej skrypt nic nie pokazuje; strona zostanie wydrukowana z pasmami danych</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać tabeli przestawnej &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: ihre Werte setzt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Tabela przestawna &quot;%1&quot;: jej wartości ustawia skrypt szablonu; pozostaje pusta</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Kreuztabelle &quot;%2&quot; bleibt leer</source>
        <translation>Źródło danych &quot;%1&quot; jest niedostępne; tabela przestawna &quot;%2&quot; pozostaje pusta</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać wykresu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: seine Reihen legt das Skript der Vorlage an; es bleibt leer</source>
        <translation>Wykres &quot;%1&quot;: jego serie tworzy skrypt szablonu; pozostaje pusty</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: die Reihe &quot;%2&quot; füllt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Wykres &quot;%1&quot;: serię &quot;%2&quot; wypełnia skrypt szablonu; pozostaje pusta</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Diagramm &quot;%2&quot; bleibt leer</source>
        <translation>Źródło danych &quot;%1&quot; jest niedostępne; wykres &quot;%2&quot; pozostaje pusty</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: mehr als %2 Werte; die weiteren bleiben unberücksichtigt</source>
        <translation>Tabela przestawna &quot;%1&quot;: ponad %2 wartości; pozostałe są pomijane</translation>
    </message>
</context>
<context>
    <name>tlp::report::PreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>PDF-Datei ...</source>
        <translation>Plik PDF ...</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (XLSX) ...</source>
        <translation>Skoroszyt Excel (XLSX) ...</translation>
    </message>
    <message>
        <source>XML-Tabelle ...</source>
        <translation>Arkusz XML ...</translation>
    </message>
    <message>
        <source>PNG-Bilder ...</source>
        <translation>Obrazy PNG ...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom factor in percent.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source> Seite %1 von %2 </source>
        <translation> Strona %1 z %2 </translation>
    </message>
    <message>
        <source> Keine Seiten </source>
        <translation> Brak stron </translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation>Folder na obrazy</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Skoroszyt Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>XML-Tabelle (*.xml)</source>
        <translation>Arkusz XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>tlp::report::QtReportUi</name>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Seite %1 wird erstellt ...</source>
        <translation>Tworzenie strony %1 ...</translation>
    </message>
    <message>
        <source>Der Berichtsdesigner ist in dieser Version nicht verfügbar.</source>
        <translation>Projektant raportów nie jest dostępny w tej wersji.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message>
        <source>Strichcode-Bibliothek nicht verfügbar</source>
        <translation>Biblioteka kodów kreskowych niedostępna</translation>
    </message>
    <message>
        <source>Keine Daten für den Strichcode</source>
        <translation>Brak danych dla kodu kreskowego</translation>
    </message>
    <message>
        <source>Unbekannter Strichcodetyp %1</source>
        <translation>Nieznany typ kodu kreskowego %1</translation>
    </message>
    <message>
        <source>Bild in %1 konnte nicht gelesen werden.</source>
        <translation>Nie można odczytać obrazu w %1.</translation>
    </message>
    <message>
        <source>Bilddatei %1 konnte nicht gelesen werden.</source>
        <translation>Nie można odczytać pliku obrazu %1.</translation>
    </message>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Dane kodu kreskowego są za długie (%n znak, najwyżej %1)</numerusform>
            <numerusform>Dane kodu kreskowego są za długie (%n znaki, najwyżej %1)</numerusform>
            <numerusform>Dane kodu kreskowego są za długie (%n znaków, najwyżej %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Report</name>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>Nie znaleziono pliku %1.</translation>
    </message>
    <message>
        <source>Die Vorlage %1 kann nicht gelesen werden.</source>
        <translation>Nie można odczytać szablonu %1.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; der Vorlage ist nicht installiert; es wird der Standarddrucker verwendet.</source>
        <translation>Drukarka &quot;%1&quot; z szablonu nie jest zainstalowana; używana jest drukarka domyślna.</translation>
    </message>
    <message>
        <source>Bericht wird erstellt ...</source>
        <translation>Tworzenie raportu ...</translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message>
        <source>Skript: Ereignis %1 von &quot;%2&quot; wird übergangen</source>
        <translation>Skrypt: zdarzenie %1 obiektu &quot;%2&quot; jest pomijane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nichts zugewiesen werden</source>
        <translation>do &quot;%1&quot; nie można nic przypisać</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>Komunikat: %1</translation>
    </message>
    <message>
        <source>die Abfrage &quot;%1&quot; wird nicht geöffnet; die Vorlage erhält ihre Daten vom Programm</source>
        <translation>zapytanie &quot;%1&quot; nie jest otwierane; szablon otrzymuje dane z programu</translation>
    </message>
    <message>
        <source>das Band &quot;%1&quot; gehört nicht zur Seite, die gerade entsteht</source>
        <translation>pasmo &quot;%1&quot; nie należy do właśnie tworzonej strony</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; gibt es nicht</source>
        <translation>plik obrazu &quot;%1&quot; nie istnieje</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; liegt außerhalb des Vorlagen- und des Formularordners und wird nicht gelesen</source>
        <translation>plik obrazu &quot;%1&quot; leży poza folderem szablonów i formularzy i nie jest odczytywany</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; ist größer als %2 MB</source>
        <translation>plik obrazu &quot;%1&quot; jest większy niż %2 MB</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>blok główny</translation>
    </message>
    <message>
        <source>Prozedur &quot;%1&quot;</source>
        <translation>procedura &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.</source>
        <translation>Skrypt, %1, wiersz %2: %3. Szablon jest drukowany bez skryptu.</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3</source>
        <translation>Skrypt, %1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird nicht unterstützt</source>
        <translation>&quot;%1&quot; nie jest obsługiwane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist unbekannt</source>
        <translation>&quot;%1&quot; jest nieznane</translation>
    </message>
    <message>
        <source>%1 erwartet, das Skript endet hier</source>
        <translation>oczekiwano %1, skrypt kończy się tutaj</translation>
    </message>
    <message>
        <source>%1 erwartet, &quot;%2&quot; gefunden</source>
        <translation>oczekiwano %1, znaleziono &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ein Name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>verschachtelte %1</source>
        <translation>zagnieżdżona %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist doppelt definiert</source>
        <translation>&quot;%1&quot; zdefiniowano dwukrotnie</translation>
    </message>
    <message>
        <source>eine Anweisung</source>
        <translation>instrukcja</translation>
    </message>
    <message>
        <source>ein Ausdruck</source>
        <translation>wyrażenie</translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>ponad %n instrukcję w jednym przebiegu</numerusform>
            <numerusform>ponad %n instrukcje w jednym przebiegu</numerusform>
            <numerusform>ponad %n instrukcji w jednym przebiegu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>ponad %n przebieg pętli w jednym przebiegu</numerusform>
            <numerusform>ponad %n przebiegi pętli w jednym przebiegu</numerusform>
            <numerusform>ponad %n przebiegów pętli w jednym przebiegu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>wywołania zagnieżdżone głębiej niż na %n poziom w &quot;%1&quot;</numerusform>
            <numerusform>wywołania zagnieżdżone głębiej niż na %n poziomy w &quot;%1&quot;</numerusform>
            <numerusform>wywołania zagnieżdżone głębiej niż na %n poziomów w &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; wywołane z %n argumentem</numerusform>
            <numerusform>&quot;%1&quot; wywołane z %n argumentami</numerusform>
            <numerusform>&quot;%1&quot; wywołane z %n argumentami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>zagnieżdżone głębiej niż na %n poziom</numerusform>
            <numerusform>zagnieżdżone głębiej niż na %n poziomy</numerusform>
            <numerusform>zagnieżdżone głębiej niż na %n poziomów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message>
        <source>PropData endet mitten in einem Wert (Byte %1)</source>
        <translation>PropData kończy się w środku wartości (bajt %1)</translation>
    </message>
    <message>
        <source>PropData ist zu tief verschachtelt</source>
        <translation>PropData jest zbyt głęboko zagnieżdżone</translation>
    </message>
    <message>
        <source>PropData enthält den unbekannten Werttyp %1 (Byte %2)</source>
        <translation>PropData zawiera nieznany typ wartości %1 (bajt %2)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; nicht gefunden</source>
        <translation>Nie znaleziono szablonu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; ist zu groß (%2 MB, höchstens %3 MB)</source>
        <translation>Szablon &quot;%1&quot; jest za duży (%2 MB, najwyżej %3 MB)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać szablonu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>Nie można zapisać szablonu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;, Zeile %2, Spalte %3 (%2:%3): %4</source>
        <translation>Szablon &quot;%1&quot;, wiersz %2, kolumna %3 (%2:%3): %4</translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>niezakończony komentarz</translation>
    </message>
    <message>
        <source>Verarbeitungsanweisung ohne Ende</source>
        <translation>niezakończona instrukcja przetwarzania</translation>
    </message>
    <message>
        <source>CDATA-Abschnitte kommen in Vorlagen nicht vor</source>
        <translation>sekcje CDATA nie występują w szablonach</translation>
    </message>
    <message>
        <source>Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen</source>
        <translation>definicje typu dokumentu i encji nie są odczytywane</translation>
    </message>
    <message>
        <source>Attributwert &quot;%1&quot; ohne schließendes Anführungszeichen</source>
        <translation>wartość atrybutu &quot;%1&quot; bez cudzysłowu zamykającego</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; ist zu groß (%2 MB)</source>
        <translation>atrybut &quot;%1&quot; jest za duży (%2 MB)</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; enthält ein Nullzeichen</source>
        <translation>atrybut &quot;%1&quot; zawiera znak null</translation>
    </message>
    <message>
        <source>ungültiger Zeichenverweis &amp;%1;</source>
        <translation>nieprawidłowe odwołanie do znaku &amp;%1;</translation>
    </message>
    <message>
        <source>unbekannte Entität &amp;%1;</source>
        <translation>nieznana encja &amp;%1;</translation>
    </message>
    <message>
        <source>Elementname erwartet</source>
        <translation>oczekiwano nazwy elementu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Berichtsvorlage (erwartet: TfrxReport)</source>
        <translation>&quot;%1&quot; nie jest szablonem raportu (oczekiwano: TfrxReport)</translation>
    </message>
    <message>
        <source>Datei endet mitten im Element &quot;%1&quot;</source>
        <translation>plik kończy się w środku elementu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos; im Element &quot;%2&quot;</source>
        <translation>nieoczekiwany znak &apos;%1&apos; w elemencie &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Leerzeichen vor dem Attribut erwartet</source>
        <translation>oczekiwano spacji przed atrybutem</translation>
    </message>
    <message>
        <source>&quot;=&quot; nach dem Attribut &quot;%1&quot; erwartet</source>
        <translation>oczekiwano &quot;=&quot; po atrybucie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Anführungszeichen für den Wert von &quot;%1&quot; erwartet</source>
        <translation>oczekiwano cudzysłowu dla wartości &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ungültige Hex-Daten im Attribut &quot;%1&quot;</source>
        <translation>nieprawidłowe dane szesnastkowe w atrybucie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unvollständiges Ende-Tag</source>
        <translation>niekompletny znacznik końcowy</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; ohne Anfang</source>
        <translation>znacznik końcowy &quot;%1&quot; bez początkowego</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; passt nicht zum Element &quot;%2&quot;</source>
        <translation>znacznik końcowy &quot;%1&quot; nie pasuje do elementu &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei enthält keine Vorlage (leer)</source>
        <translation>plik nie zawiera szablonu (pusty)</translation>
    </message>
    <message>
        <source>Datei enthält nur Designer-Einstellungen, keine Vorlage</source>
        <translation>plik zawiera tylko ustawienia projektanta, bez szablonu</translation>
    </message>
    <message>
        <source>Vorlagen im Textformat von Formulardateien werden nicht gelesen</source>
        <translation>szablony w formacie tekstowym plików formularzy nie są odczytywane</translation>
    </message>
    <message>
        <source>Datei ist keine XML-Vorlage</source>
        <translation>plik nie jest szablonem XML</translation>
    </message>
    <message>
        <source>Datei endet, bevor das Element &quot;%1&quot; geschlossen ist</source>
        <translation>plik kończy się przed zamknięciem elementu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text zwischen Elementen wurde übergangen</source>
        <translation>Pominięto tekst między elementami</translation>
    </message>
    <message>
        <source>Text nach dem Ende der Vorlage wurde übergangen</source>
        <translation>Pominięto tekst po końcu szablonu</translation>
    </message>
    <message>
        <source>PropData der Vorlage ist beschädigt: %1</source>
        <translation>PropData szablonu jest uszkodzone: %1</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;: %2</source>
        <translation>Szablon &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>zu viele Ebenen geerbter Vorlagen (Kreis?) bei &quot;%1&quot;</source>
        <translation>zbyt wiele poziomów dziedziczonych szablonów (cykl?) przy &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann ohne Ordner nicht gefunden werden</source>
        <translation>nie można znaleźć szablonu nadrzędnego &quot;%1&quot; bez folderu</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; fehlt im Ordner der Vorlage</source>
        <translation>brak szablonu nadrzędnego &quot;%1&quot; w folderze szablonu</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>nie można odczytać szablonu nadrzędnego &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;/&gt;&quot; erwartet</source>
        <translation>oczekiwano &quot;/&gt;&quot;</translation>
    </message>
    <message>
        <source>die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen Elemente</source>
        <translation>dziedziczony szablon nie wskazuje szablonu nadrzędnego (ParentReport); drukowane są tylko jego własne elementy</translation>
    </message>
    <message>
        <source>PropData enthält kein Formular-Objekt</source>
        <translation>PropData nie zawiera obiektu formularza</translation>
    </message>
    <message>
        <source>PropData ist keine Hex-Folge</source>
        <translation>PropData nie jest ciągiem szesnastkowym</translation>
    </message>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>elementy są zagnieżdżone głębiej niż na %n poziom</numerusform>
            <numerusform>elementy są zagnieżdżone głębiej niż na %n poziomy</numerusform>
            <numerusform>elementy są zagnieżdżone głębiej niż na %n poziomów</numerusform>
        </translation>
    </message>
</context>
</TS>
