<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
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
    <message>
        <source>keine Verbindung zur Datenbank</source>
        <translation>nessuna connessione al database</translation>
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
