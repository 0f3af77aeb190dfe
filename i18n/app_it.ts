<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>tlp::CommandLine</name>
    <message>
        <source>Aufruf: TalomirLabelPrint /K=INI-DATEI /U=BENUTZER /P=PASSWORT /VANTOR|/KADOS MODUS [SCHALTER]...

Druckt Etiketten und kleine Formulare aus der Datenbank der Warenwirtschaft,
die das Programm mit dieser Befehlszeile startet.

  /K=DATEI         INI-Datei der Installation, ohne &quot;.INI&quot; (Pflicht)
  /U=KURZNAME      Benutzer
  /P=PASSWORT      Passwort
  /VANTOR, /KADOS  Art der Warenwirtschaft

Modus (die Seite des Fensters):
  /ARTETI          Artikel-Etiketten
  /ARTFORM         Artikel-Formulare
  /QRETI           QR-Code-Etiketten für Artikeldokumente
  /TYPENSCHILD     Typenschilder eines Fertigungsauftrags
  /AUFTRETI        Etiketten eines Kundenauftrags (Packstücke, Kisten)
  /ADRETI          Adress-Etiketten

Datensatz:
  /ARTNR=NR        Artikelnummer
  /LFDNR=NR        laufende Nummer des Einzelartikels
  /FIRSTNR=NR      erste Inventarnummer eines Bereichs
  /LASTNR=NR       letzte Inventarnummer eines Bereichs
  /AUFTRNR=NR      Auftragsnummer
  /ADRNR=NR        Adressnummer
  /PARTNAME=NAME   Ansprechpartner

Weitere Schalter:
  /AUTOPRINT       sofort drucken und beenden (Artikel-Etiketten)
  /LNG=CODE        Sprache der Oberfläche: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        Schaltflächen für den Vorlagen-Designer zeigen
  /NOSTYLE         ohne die Farben der INI-Datei
  /FIL=NAME        Filiale in der Statusleiste
  /READONLY        Typenschild-Texte nur lesen
  /UNATTENDED      Meldungen auf die Standardfehlerausgabe, jede Frage mit Nein
                   beantwortet; das Fenster schließt sich nach dem Start selbst
  --help           diese Hilfe
  --version        Version

Exit-Status: 0 normales Ende, 2 ohne /K=, 3 unbekannte Datenbankart in der
INI-Datei, 4 Anmeldung fehlgeschlagen, 5 automatischer Druck fehlgeschlagen
(mit /UNATTENDED), 6 Fehler beim Start.</source>
        <translation>Uso: TalomirLabelPrint /K=FILE-INI /U=UTENTE /P=PASSWORD /VANTOR|/KADOS MODALITÀ [OPZIONE]...

Stampa etichette e piccoli moduli dal database del gestionale che avvia
il programma con questa riga di comando.

  /K=FILE          file INI dell&apos;installazione, senza &quot;.INI&quot; (obbligatorio)
  /U=NOMEBREVE     utente
  /P=PASSWORD      password
  /VANTOR, /KADOS  tipo di gestionale

Modalità (la pagina della finestra):
  /ARTETI          etichette articolo
  /ARTFORM         moduli articolo
  /QRETI           etichette QR code per i documenti degli articoli
  /TYPENSCHILD     targhette di un ordine di produzione
  /AUFTRETI        etichette di un ordine cliente (colli, casse)
  /ADRETI          etichette indirizzo

Record:
  /ARTNR=N.        numero articolo
  /LFDNR=N.        numero progressivo del singolo articolo
  /FIRSTNR=N.      primo numero di inventario di un intervallo
  /LASTNR=N.       ultimo numero di inventario di un intervallo
  /AUFTRNR=N.      numero d&apos;ordine
  /ADRNR=N.        numero indirizzo
  /PARTNAME=NOME   referente

Altre opzioni:
  /AUTOPRINT       stampa subito e termina (etichette articolo)
  /LNG=CODICE      lingua dell&apos;interfaccia: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        mostra i pulsanti per il designer dei modelli
  /NOSTYLE         senza i colori del file INI
  /FIL=NOME        filiale nella barra di stato
  /READONLY        testi delle targhette in sola lettura
  /UNATTENDED      messaggi sullo standard error, risposta No a ogni domanda;
                   la finestra si chiude da sola dopo l&apos;avvio
  --help           questo aiuto
  --version        versione

Stato di uscita: 0 fine normale, 2 senza /K=, 3 tipo di database sconosciuto
nel file INI, 4 accesso non riuscito, 5 stampa automatica non riuscita
(con /UNATTENDED), 6 errore all&apos;avvio.</translation>
    </message>
</context>
<context>
    <name>tlp::IniConfig</name>
    <message>
        <source>INI-Datei %1, [Options] %2: %3</source>
        <translation>File INI %1, [Options] %2: %3</translation>
    </message>
</context>
<context>
    <name>tlp::Notices</name>
    <message>
        <source>Hinweis:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENZIONE:</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Errore </translation>
    </message>
</context>
<context>
    <name>tlp::StartUp</name>
    <message>
        <source>Aufruf ohne /K= (keine INI-Datei angegeben)</source>
        <translation>Avvio senza /K= (nessun file INI indicato)</translation>
    </message>
    <message>
        <source>Datenbanktyp in der INI-Datei unzulässig</source>
        <translation>Tipo di database non valido nel file INI</translation>
    </message>
    <message>
        <source>Anmeldung des Benutzers fehlgeschlagen</source>
        <translation>Accesso dell&apos;utente non riuscito</translation>
    </message>
    <message>
        <source>automatischer Druck fehlgeschlagen</source>
        <translation>stampa automatica non riuscita</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Hauptfensters</source>
        <translation>Errore durante l&apos;apertura della finestra principale</translation>
    </message>
    <message>
        <source>Programmende mit Fehler</source>
        <translation>Programma terminato con un errore</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!</source>
        <translation>Questo programma non può essere avviato da solo, ma solo dall&apos;applicazione!</translation>
    </message>
    <message>
        <source>INI-Datei nicht gefunden: %1</source>
        <translation>File INI non trovato: %1</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.</source>
        <translation>Accesso non riuscito: nome utente o password errati.</translation>
    </message>
    <message>
        <source>TalomirLabelPrint: Ende mit Code %1: %2</source>
        <translation>TalomirLabelPrint: terminato con codice %1: %2</translation>
    </message>
</context>
<context>
    <name>tlp::TFrmMainTalomirLabelPrint</name>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Filiale</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Database in uso</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>tlp::UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion[LF]im Update-Ordner &quot;[S]&quot;.[LF][LF]Wollen Sie nun ein Update durchführen?</source>
        <translation>È disponibile una versione più recente del programma[LF]nella cartella di aggiornamento &quot;[S]&quot;.[LF][LF]Eseguire ora l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf des Update-Programms %1&quot;!</source>
        <translation>Errore durante l&apos;avvio del programma di aggiornamento %1&quot;!</translation>
    </message>
    <message>
        <source>Fehler  beim Aufruf des Update-Programms (%1) %2!</source>
        <translation>Errore durante l&apos;avvio del programma di aggiornamento (%1) %2!</translation>
    </message>
</context>
<context>
    <name>tlp::UserCfg</name>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>Al posto del file c&apos;è una cartella.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>Il file è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>La cartella %1 è protetta da scrittura.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).
%3</source>
        <translation>Impossibile scrivere il file %1 (chiave %2).
%3</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>La cartella %1 si trova su un supporto protetto da scrittura.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.</source>
        <translation>Non c&apos;è più spazio libero sul supporto della cartella %1.</translation>
    </message>
</context>
</TS>
