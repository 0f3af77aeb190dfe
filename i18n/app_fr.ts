<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>tlp::IniConfig</name>
    <message>
        <source>INI-Datei %1, [Options] %2: %3</source>
        <translation>Fichier INI %1, [Options] %2 : %3</translation>
    </message>
</context>
<context>
    <name>tlp::Notices</name>
    <message>
        <source>Hinweis:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION :</translation>
    </message>
    <message>
        <source>Fehler </source>
        <translation>Erreur </translation>
    </message>
</context>
<context>
    <name>tlp::StartUp</name>
    <message>
        <source>Aufruf ohne /K= (keine INI-Datei angegeben)</source>
        <translation>Lancement sans /K= (aucun fichier INI indiqué)</translation>
    </message>
    <message>
        <source>Datenbanktyp in der INI-Datei unzulässig</source>
        <translation>Type de base de données non valide dans le fichier INI</translation>
    </message>
    <message>
        <source>Anmeldung des Benutzers fehlgeschlagen</source>
        <translation>Échec de la connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>automatischer Druck fehlgeschlagen</source>
        <translation>échec de l&apos;impression automatique</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Hauptfensters</source>
        <translation>Erreur à l&apos;ouverture de la fenêtre principale</translation>
    </message>
    <message>
        <source>Programmende mit Fehler</source>
        <translation>Fin du programme avec une erreur</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!</source>
        <translation>Ce programme ne peut pas être lancé seul, uniquement depuis l&apos;application !</translation>
    </message>
    <message>
        <source>INI-Datei nicht gefunden: %1</source>
        <translation>Fichier INI introuvable : %1</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.</source>
        <translation>Échec de la connexion : nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>TalomirLabelPrint: Ende mit Code %1: %2</source>
        <translation>TalomirLabelPrint : fin avec le code %1 : %2</translation>
    </message>
    <message>
        <source>keine Verbindung zur Datenbank</source>
        <translation>aucune connexion à la base de données</translation>
    </message>
</context>
<context>
    <name>tlp::TFrmMainTalomirLabelPrint</name>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Succursale</translation>
    </message>
    <message>
        <source>Programm-Version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Verwendete Datenbank</source>
        <translation>Base de données utilisée</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>tlp::UpdateCheck</name>
    <message>
        <source>Es gibt eine neuere Programmversion[LF]im Update-Ordner &quot;[S]&quot;.[LF][LF]Wollen Sie nun ein Update durchführen?</source>
        <translation>Une version plus récente du programme est disponible[LF]dans le dossier de mise à jour &quot;[S]&quot;.[LF][LF]Voulez-vous effectuer la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf des Update-Programms %1&quot;!</source>
        <translation>Erreur au lancement du programme de mise à jour %1&quot; !</translation>
    </message>
    <message>
        <source>Fehler  beim Aufruf des Update-Programms (%1) %2!</source>
        <translation>Erreur au lancement du programme de mise à jour (%1) %2 !</translation>
    </message>
</context>
<context>
    <name>tlp::UserCfg</name>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>An der Stelle der Datei steht ein Ordner.</source>
        <translation>Un dossier se trouve à l&apos;emplacement du fichier.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>Le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt.</source>
        <translation>Le dossier %1 est protégé en écriture.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).
%3</source>
        <translation>Impossible d&apos;écrire le fichier %1 (clé %2).
%3</translation>
    </message>
    <message>
        <source>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>Le dossier %1 se trouve sur un support protégé en écriture.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le support du dossier %1.</translation>
    </message>
</context>
</TS>
