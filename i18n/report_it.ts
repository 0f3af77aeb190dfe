<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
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
        <translation>Uso: talomir-render MODELLO.fr3 [--pdf USCITA.pdf] [--png CARTELLA] [--zpl USCITA.zpl] [--dpi N]
                      [--xlsx USCITA.xlsx] [--xml USCITA.xml] [--data NOME=FILE.csv]... [--var NOME=VALORE]...

Compila un modello con i record di file CSV e scrive il risultato senza
finestra come PDF, come immagini PNG, come ZPL per stampanti di etichette o come tabella.

  --pdf FILE              file PDF
  --png CARTELLA          un file PNG per pagina (page-0001.png, ...)
  --zpl FILE              ZPL II per stampanti di etichette, un’etichetta per pagina
  --dpi N                 risoluzione dei file PNG e della stampante di etichette,
                          da 10 a 2400 (predefinita 300, per ZPL 203)
  --xlsx FILE             cartella di lavoro Excel
  --xml FILE              tabella XML (Excel 2003)
  --data NOME=FILE.csv    file CSV (UTF-8, riga di intestazione con i nomi dei
                          campi) come set di dati NOME; ripetibile
  --var NOME=VALORE       valore della variabile di report NOME; ripetibile
  --help                  questo aiuto
  --version               versione

Stato di uscita: 0 completato, 1 errore nel modello o nei dati (il motivo è
sullo standard error), 2 argomenti errati.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Expression</name>
    <message>
        <source>Division durch 0</source>
        <translation>Divisione per 0</translation>
    </message>
    <message>
        <source>Datum außerhalb des Kalenders</source>
        <translation>Data fuori dal calendario</translation>
    </message>
    <message>
        <source>%1 ist für %2 zu groß</source>
        <translation>%1 è troppo grande per %2</translation>
    </message>
    <message>
        <source>Feld %1 gibt es nicht</source>
        <translation>Il campo %1 non esiste</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; ist unbekannt</source>
        <translation>La variabile &quot;%1&quot; è sconosciuta</translation>
    </message>
    <message>
        <source>%1 ist hier nicht verfügbar</source>
        <translation>%1 non è disponibile qui</translation>
    </message>
    <message>
        <source>Ausdruck &quot;%1&quot;: %2</source>
        <translation>Espressione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Stellenzahl in FORMATFLOAT auf %1 begrenzt</source>
        <translation>Numero di cifre in FORMATFLOAT limitato a %1</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit in FORMAT auf %1 begrenzt</source>
        <translation>Larghezza o precisione in FORMAT limitata a %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; non è un numero</translation>
    </message>
    <message>
        <source>unbekannte Funktion %1</source>
        <translation>funzione sconosciuta %1</translation>
    </message>
    <message>
        <source>Zeichenkette ohne Ende</source>
        <translation>stringa non terminata</translation>
    </message>
    <message>
        <source>Feldname ohne schließendes &quot;</source>
        <translation>nome di campo senza &quot; di chiusura</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos;</source>
        <translation>carattere imprevisto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;)&quot; fehlt an Stelle %1</source>
        <translation>&quot;)&quot; mancante alla posizione %1</translation>
    </message>
    <message>
        <source>Ausdruck endet unerwartet</source>
        <translation>L&apos;espressione termina in modo imprevisto</translation>
    </message>
    <message>
        <source>Feldname nach &quot;%1.&quot; erwartet</source>
        <translation>Nome di campo atteso dopo &quot;%1.&quot;</translation>
    </message>
    <message>
        <source>Bandname in %1 erwartet</source>
        <translation>Nome della banda atteso in %1</translation>
    </message>
    <message>
        <source>&quot;,&quot; oder &quot;)&quot; erwartet an Stelle %1</source>
        <translation>&quot;,&quot; o &quot;)&quot; atteso alla posizione %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Ausdruck</source>
        <translation>%1 richiede un&apos;espressione</translation>
    </message>
    <message>
        <source>unerwartetes &quot;%1&quot; an Stelle %2</source>
        <translation>&quot;%1&quot; imprevisto alla posizione %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 richiede %n argomento</numerusform>
            <numerusform>%1 richiede %n argomenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>L&apos;espressione è annidata oltre %n livello</numerusform>
            <numerusform>L&apos;espressione è annidata oltre %n livelli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Testo più lungo di %n carattere troncato</numerusform>
            <numerusform>Testo più lungo di %n caratteri troncato</numerusform>
        </translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commento non terminato</translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message>
        <source>Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet</source>
        <translation>La pagina %1 è troppo grande per %2 dpi; viene disegnata a %3 dpi</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 kann nicht erstellt werden.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>Nessuna stampante configurata.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert.</source>
        <translation>La stampante &quot;%1&quot; non è installata.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare la stampa su &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; ist fehlgeschlagen.</source>
        <translation>La stampa su &quot;%1&quot; non è riuscita.</translation>
    </message>
    <message>
        <source>Ungültige Seitenauswahl &quot;%1&quot;: %2</source>
        <translation>Selezione di pagine &quot;%1&quot; non valida: %2</translation>
    </message>
    <message>
        <source>leerer Eintrag</source>
        <translation>voce vuota</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitenzahl und kein Bereich</source>
        <translation>&quot;%1&quot; non è né un numero di pagina né un intervallo</translation>
    </message>
    <message>
        <source>Seitenzahlen beginnen bei 1</source>
        <translation>i numeri di pagina iniziano da 1</translation>
    </message>
    <message>
        <source>im Bereich &quot;%1&quot; ist das Ende kleiner als der Anfang</source>
        <translation>nell&apos;intervallo &quot;%1&quot; la fine è minore dell&apos;inizio</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe hat eine unerwartete Form.</source>
        <translation>L&apos;output PDF ha una struttura imprevista.</translation>
    </message>
    <message>
        <source>Der Bericht hat keine Seiten.</source>
        <translation>Il report non ha pagine.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar: Es ist kein Drucker eingerichtet oder der Druckdienst läuft nicht.</source>
        <translation>La stampante &quot;%1&quot; non è raggiungibile: non è configurata alcuna stampante oppure il servizio di stampa non è in esecuzione.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar.</source>
        <translation>La stampante &quot;%1&quot; non è raggiungibile.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Aufträge an.</source>
        <translation>La stampante &quot;%1&quot; non accetta lavori.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten.</source>
        <translation>La stampante &quot;%1&quot; è in pausa.</translation>
    </message>
    <message>
        <source> Es wurde nichts gedruckt.</source>
        <translation> Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde von &quot;%1&quot; nicht angenommen: %2</source>
        <translation>Il lavoro di stampa non è stato accettato da &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>il report ha solo %n pagina</numerusform>
            <numerusform>il report ha solo %n pagine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Band &quot;%2&quot; bleibt leer</source>
        <translation>L&apos;origine dati &quot;%1&quot; non è disponibile; la banda &quot;%2&quot; resta vuota</translation>
    </message>
    <message>
        <source>Objekt &quot;%1&quot; (%2) wird nicht gedruckt</source>
        <translation>L&apos;oggetto &quot;%1&quot; (%2) non viene stampato</translation>
    </message>
    <message>
        <source>Papier der Seite &quot;%1&quot; ist größer als %2 mm; es wird auf %2 mm begrenzt</source>
        <translation>La carta della pagina &quot;%1&quot; supera %2 mm; viene limitata a %2 mm</translation>
    </message>
    <message>
        <source>Ränder der Seite &quot;%1&quot; sind größer als das Papier</source>
        <translation>I margini della pagina &quot;%1&quot; superano la carta</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit des Formats auf %1 begrenzt</source>
        <translation>Larghezza o precisione del formato limitata a %1</translation>
    </message>
    <message>
        <source>Keine Vorlage geladen</source>
        <translation>Nessun modello caricato</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; verweist auf sich selbst</source>
        <translation>La variabile &quot;%1&quot; fa riferimento a se stessa</translation>
    </message>
    <message>
        <source>Die Vorlage ist leer</source>
        <translation>Il modello è vuoto</translation>
    </message>
    <message>
        <source>Die Vorlage enthält Skript-Code; er wird nicht ausgeführt</source>
        <translation>Il modello contiene codice di script; non viene eseguito</translation>
    </message>
    <message>
        <source>Dialogseite &quot;%1&quot; wird übergangen</source>
        <translation>La pagina di dialogo &quot;%1&quot; viene ignorata</translation>
    </message>
    <message>
        <source>Nadeldruckerseite &quot;%1&quot; wird nicht gedruckt</source>
        <translation>La pagina per stampante ad aghi &quot;%1&quot; non viene stampata</translation>
    </message>
    <message>
        <source>Band &quot;%1&quot; für %2 gibt es nicht</source>
        <translation>La banda &quot;%1&quot; per %2 non esiste</translation>
    </message>
    <message>
        <source>Die Vorbereitung des Berichts wurde abgebrochen</source>
        <translation>La preparazione del report è stata annullata</translation>
    </message>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>La pagina &quot;%1&quot; ha %n colonna; ne vengono stampate %2</numerusform>
            <numerusform>La pagina &quot;%1&quot; ha %n colonne; ne vengono stampate %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot;: die Seite &quot;%2&quot; gibt es nicht; er bleibt leer</source>
        <translation>Sottoreport &quot;%1&quot;: la pagina &quot;%2&quot; non esiste; rimane vuoto</translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot; zeigt die Seite, in der er selbst steht; er bleibt leer</source>
        <translation>Il sottoreport &quot;%1&quot; mostra la pagina in cui si trova; rimane vuoto</translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>I sottoreport sono annidati per più di %n livello; quelli più profondi rimangono vuoti</numerusform>
            <numerusform>I sottoreport sono annidati per più di %n livelli; quelli più profondi rimangono vuoti</numerusform>
        </translation>
    </message>
    <message>
        <source>Seite &quot;%1&quot;: das Skript zeigt ohne die übergangene Dialogseite nichts; die Seite wird mit ihren Datenbändern gedruckt</source>
        <translation>Pagina &quot;%1&quot;: senza la pagina di dialogo saltata lo script non mostra nulla; la pagina viene stampata con le sue bande dati</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere la tabella pivot &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: ihre Werte setzt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Tabella pivot &quot;%1&quot;: i suoi valori sono impostati dallo script del modello; rimane vuota</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Kreuztabelle &quot;%2&quot; bleibt leer</source>
        <translation>L&apos;origine dati &quot;%1&quot; non è disponibile; la tabella pivot &quot;%2&quot; rimane vuota</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il grafico &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: seine Reihen legt das Skript der Vorlage an; es bleibt leer</source>
        <translation>Grafico &quot;%1&quot;: le sue serie sono create dallo script del modello; rimane vuoto</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: die Reihe &quot;%2&quot; füllt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Grafico &quot;%1&quot;: la serie &quot;%2&quot; è riempita dallo script del modello; rimane vuota</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Diagramm &quot;%2&quot; bleibt leer</source>
        <translation>L&apos;origine dati &quot;%1&quot; non è disponibile; il grafico &quot;%2&quot; rimane vuoto</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: mehr als %2 Werte; die weiteren bleiben unberücksichtigt</source>
        <translation>Tabella pivot &quot;%1&quot;: più di %2 valori; gli altri vengono ignorati</translation>
    </message>
</context>
<context>
    <name>tlp::report::PreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PDF-Datei ...</source>
        <translation>File PDF ...</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (XLSX) ...</source>
        <translation>Cartella di lavoro Excel (XLSX) ...</translation>
    </message>
    <message>
        <source>XML-Tabelle ...</source>
        <translation>Foglio di calcolo XML ...</translation>
    </message>
    <message>
        <source>PNG-Bilder ...</source>
        <translation>Immagini PNG ...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom factor in percent.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> Seite %1 von %2 </source>
        <translation> Pagina %1 di %2 </translation>
    </message>
    <message>
        <source> Keine Seiten </source>
        <translation> Nessuna pagina </translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation>Cartella per le immagini</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Cartella di lavoro Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>XML-Tabelle (*.xml)</source>
        <translation>Foglio di calcolo XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>tlp::report::QtReportUi</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Seite %1 wird erstellt ...</source>
        <translation>Creazione della pagina %1 ...</translation>
    </message>
    <message>
        <source>Der Berichtsdesigner ist in dieser Version nicht verfügbar.</source>
        <translation>Il designer dei report non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message>
        <source>Strichcode-Bibliothek nicht verfügbar</source>
        <translation>Libreria dei codici a barre non disponibile</translation>
    </message>
    <message>
        <source>Keine Daten für den Strichcode</source>
        <translation>Nessun dato per il codice a barre</translation>
    </message>
    <message>
        <source>Unbekannter Strichcodetyp %1</source>
        <translation>Tipo di codice a barre sconosciuto %1</translation>
    </message>
    <message>
        <source>Bild in %1 konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>Bilddatei %1 konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file immagine %1.</translation>
    </message>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Dati del codice a barre troppo lunghi (%n carattere, massimo %1)</numerusform>
            <numerusform>Dati del codice a barre troppo lunghi (%n caratteri, massimo %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Report</name>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>Il file %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>Die Vorlage %1 kann nicht gelesen werden.</source>
        <translation>Impossibile leggere il modello %1.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; der Vorlage ist nicht installiert; es wird der Standarddrucker verwendet.</source>
        <translation>La stampante &quot;%1&quot; del modello non è installata; viene usata la stampante predefinita.</translation>
    </message>
    <message>
        <source>Bericht wird erstellt ...</source>
        <translation>Creazione del report ...</translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message>
        <source>Skript: Ereignis %1 von &quot;%2&quot; wird übergangen</source>
        <translation>Script: l&apos;evento %1 di &quot;%2&quot; viene ignorato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nichts zugewiesen werden</source>
        <translation>non si può assegnare nulla a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>Messaggio: %1</translation>
    </message>
    <message>
        <source>die Abfrage &quot;%1&quot; wird nicht geöffnet; die Vorlage erhält ihre Daten vom Programm</source>
        <translation>la query &quot;%1&quot; non viene aperta; il modello riceve i dati dal programma</translation>
    </message>
    <message>
        <source>das Band &quot;%1&quot; gehört nicht zur Seite, die gerade entsteht</source>
        <translation>la banda &quot;%1&quot; non appartiene alla pagina in preparazione</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; gibt es nicht</source>
        <translation>il file immagine &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; liegt außerhalb des Vorlagen- und des Formularordners und wird nicht gelesen</source>
        <translation>il file immagine &quot;%1&quot; si trova fuori dalle cartelle dei modelli e dei moduli e non viene letto</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; ist größer als %2 MB</source>
        <translation>il file immagine &quot;%1&quot; supera %2 MB</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>blocco principale</translation>
    </message>
    <message>
        <source>Prozedur &quot;%1&quot;</source>
        <translation>procedura &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.</source>
        <translation>Script, %1, riga %2: %3. Il modello viene stampato senza script.</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3</source>
        <translation>Script, %1, riga %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird nicht unterstützt</source>
        <translation>&quot;%1&quot; non è supportato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist unbekannt</source>
        <translation>&quot;%1&quot; è sconosciuto</translation>
    </message>
    <message>
        <source>%1 erwartet, das Skript endet hier</source>
        <translation>%1 previsto, lo script termina qui</translation>
    </message>
    <message>
        <source>%1 erwartet, &quot;%2&quot; gefunden</source>
        <translation>%1 previsto, trovato &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ein Name</source>
        <translation>un nome</translation>
    </message>
    <message>
        <source>verschachtelte %1</source>
        <translation>%1 annidata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist doppelt definiert</source>
        <translation>&quot;%1&quot; è definito due volte</translation>
    </message>
    <message>
        <source>eine Anweisung</source>
        <translation>un&apos;istruzione</translation>
    </message>
    <message>
        <source>ein Ausdruck</source>
        <translation>un&apos;espressione</translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>più di %n istruzione in un&apos;esecuzione</numerusform>
            <numerusform>più di %n istruzioni in un&apos;esecuzione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>più di %n iterazione di ciclo in un&apos;esecuzione</numerusform>
            <numerusform>più di %n iterazioni di ciclo in un&apos;esecuzione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>chiamate annidate oltre %n livello in &quot;%1&quot;</numerusform>
            <numerusform>chiamate annidate oltre %n livelli in &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; chiamato con %n argomento</numerusform>
            <numerusform>&quot;%1&quot; chiamato con %n argomenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>annidato oltre %n livello</numerusform>
            <numerusform>annidato oltre %n livelli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message>
        <source>PropData endet mitten in einem Wert (Byte %1)</source>
        <translation>PropData termina a metà di un valore (byte %1)</translation>
    </message>
    <message>
        <source>PropData ist zu tief verschachtelt</source>
        <translation>PropData è annidato troppo in profondità</translation>
    </message>
    <message>
        <source>PropData enthält den unbekannten Werttyp %1 (Byte %2)</source>
        <translation>PropData contiene il tipo di valore sconosciuto %1 (byte %2)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; nicht gefunden</source>
        <translation>Modello &quot;%1&quot; non trovato</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; ist zu groß (%2 MB, höchstens %3 MB)</source>
        <translation>Il modello &quot;%1&quot; è troppo grande (%2 MB, massimo %3 MB)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il modello &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>Impossibile salvare il modello &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;, Zeile %2, Spalte %3 (%2:%3): %4</source>
        <translation>Modello &quot;%1&quot;, riga %2, colonna %3 (%2:%3): %4</translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commento non terminato</translation>
    </message>
    <message>
        <source>Verarbeitungsanweisung ohne Ende</source>
        <translation>istruzione di elaborazione non terminata</translation>
    </message>
    <message>
        <source>CDATA-Abschnitte kommen in Vorlagen nicht vor</source>
        <translation>le sezioni CDATA non compaiono nei modelli</translation>
    </message>
    <message>
        <source>Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen</source>
        <translation>le definizioni di tipo di documento e di entità non vengono lette</translation>
    </message>
    <message>
        <source>Attributwert &quot;%1&quot; ohne schließendes Anführungszeichen</source>
        <translation>valore dell&apos;attributo &quot;%1&quot; senza virgolette di chiusura</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; ist zu groß (%2 MB)</source>
        <translation>l&apos;attributo &quot;%1&quot; è troppo grande (%2 MB)</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; enthält ein Nullzeichen</source>
        <translation>l&apos;attributo &quot;%1&quot; contiene un carattere nullo</translation>
    </message>
    <message>
        <source>ungültiger Zeichenverweis &amp;%1;</source>
        <translation>riferimento a carattere non valido &amp;%1;</translation>
    </message>
    <message>
        <source>unbekannte Entität &amp;%1;</source>
        <translation>entità sconosciuta &amp;%1;</translation>
    </message>
    <message>
        <source>Elementname erwartet</source>
        <translation>nome dell&apos;elemento atteso</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Berichtsvorlage (erwartet: TfrxReport)</source>
        <translation>&quot;%1&quot; non è un modello di report (atteso: TfrxReport)</translation>
    </message>
    <message>
        <source>Datei endet mitten im Element &quot;%1&quot;</source>
        <translation>il file termina a metà dell&apos;elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos; im Element &quot;%2&quot;</source>
        <translation>carattere imprevisto &apos;%1&apos; nell&apos;elemento &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Leerzeichen vor dem Attribut erwartet</source>
        <translation>spazio atteso prima dell&apos;attributo</translation>
    </message>
    <message>
        <source>&quot;=&quot; nach dem Attribut &quot;%1&quot; erwartet</source>
        <translation>&quot;=&quot; atteso dopo l&apos;attributo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Anführungszeichen für den Wert von &quot;%1&quot; erwartet</source>
        <translation>virgolette attese per il valore di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ungültige Hex-Daten im Attribut &quot;%1&quot;</source>
        <translation>dati esadecimali non validi nell&apos;attributo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unvollständiges Ende-Tag</source>
        <translation>tag di chiusura incompleto</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; ohne Anfang</source>
        <translation>tag di chiusura &quot;%1&quot; senza tag di apertura</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; passt nicht zum Element &quot;%2&quot;</source>
        <translation>il tag di chiusura &quot;%1&quot; non corrisponde all&apos;elemento &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei enthält keine Vorlage (leer)</source>
        <translation>il file non contiene alcun modello (vuoto)</translation>
    </message>
    <message>
        <source>Datei enthält nur Designer-Einstellungen, keine Vorlage</source>
        <translation>il file contiene solo impostazioni del designer, nessun modello</translation>
    </message>
    <message>
        <source>Vorlagen im Textformat von Formulardateien werden nicht gelesen</source>
        <translation>i modelli nel formato testo dei file di form non vengono letti</translation>
    </message>
    <message>
        <source>Datei ist keine XML-Vorlage</source>
        <translation>il file non è un modello XML</translation>
    </message>
    <message>
        <source>Datei endet, bevor das Element &quot;%1&quot; geschlossen ist</source>
        <translation>il file termina prima della chiusura dell&apos;elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text zwischen Elementen wurde übergangen</source>
        <translation>Testo tra gli elementi ignorato</translation>
    </message>
    <message>
        <source>Text nach dem Ende der Vorlage wurde übergangen</source>
        <translation>Testo dopo la fine del modello ignorato</translation>
    </message>
    <message>
        <source>PropData der Vorlage ist beschädigt: %1</source>
        <translation>PropData del modello danneggiato: %1</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;: %2</source>
        <translation>Modello &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>zu viele Ebenen geerbter Vorlagen (Kreis?) bei &quot;%1&quot;</source>
        <translation>troppi livelli di modelli ereditati (ciclo?) in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann ohne Ordner nicht gefunden werden</source>
        <translation>il modello padre &quot;%1&quot; non può essere trovato senza cartella</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; fehlt im Ordner der Vorlage</source>
        <translation>il modello padre &quot;%1&quot; manca nella cartella del modello</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>impossibile leggere il modello padre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;/&gt;&quot; erwartet</source>
        <translation>&quot;/&gt;&quot; atteso</translation>
    </message>
    <message>
        <source>die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen Elemente</source>
        <translation>il modello ereditato non indica alcun modello padre (ParentReport); vengono stampati solo i suoi elementi</translation>
    </message>
    <message>
        <source>PropData enthält kein Formular-Objekt</source>
        <translation>PropData non contiene alcun oggetto modulo</translation>
    </message>
    <message>
        <source>PropData ist keine Hex-Folge</source>
        <translation>PropData non è una sequenza esadecimale</translation>
    </message>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>gli elementi sono annidati oltre %n livello</numerusform>
            <numerusform>gli elementi sono annidati oltre %n livelli</numerusform>
        </translation>
    </message>
</context>
</TS>
