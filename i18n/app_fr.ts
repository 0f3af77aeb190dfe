<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
        <translation>Utilisation&#xa0;: TalomirLabelPrint /K=FICHIER-INI /U=UTILISATEUR /P=MOT-DE-PASSE /VANTOR|/KADOS MODE [OPTION]...

Imprime des étiquettes et de petits formulaires depuis la base de données du
progiciel de gestion qui démarre le programme avec cette ligne de commande.

  /K=FICHIER       fichier INI de l&apos;installation, sans &quot;.INI&quot; (obligatoire)
  /U=NOMCOURT      utilisateur
  /P=MOT-DE-PASSE  mot de passe
  /VANTOR, /KADOS  type de progiciel de gestion

Mode (la page de la fenêtre)&#xa0;:
  /ARTETI          étiquettes d&apos;articles
  /ARTFORM         formulaires d&apos;articles
  /QRETI           étiquettes QR code pour les documents d&apos;articles
  /TYPENSCHILD     plaques signalétiques d&apos;un ordre de fabrication
  /AUFTRETI        étiquettes d&apos;une commande client (colis, caisses)
  /ADRETI          étiquettes d&apos;adresse

Enregistrement&#xa0;:
  /ARTNR=N°        numéro d&apos;article
  /LFDNR=N°        numéro d&apos;ordre de l&apos;article individuel
  /FIRSTNR=N°      premier numéro d&apos;inventaire d&apos;une plage
  /LASTNR=N°       dernier numéro d&apos;inventaire d&apos;une plage
  /AUFTRNR=N°      numéro de commande
  /ADRNR=N°        numéro d&apos;adresse
  /PARTNAME=NOM    interlocuteur

Autres options&#xa0;:
  /AUTOPRINT       imprimer immédiatement et quitter (étiquettes d&apos;articles)
  /LNG=CODE        langue de l&apos;interface&#xa0;: ENU, ENG, FRA, ITA, NLD, PLK, DEU
  /DESIGNER        afficher les boutons du concepteur de modèles
  /NOSTYLE         sans les couleurs du fichier INI
  /FIL=NOM         agence dans la barre d&apos;état
  /READONLY        textes des plaques signalétiques en lecture seule
  /UNATTENDED      messages sur la sortie d&apos;erreur standard, réponse Non à
                   chaque question&#xa0;; la fenêtre se ferme seule après le démarrage
  --help           cette aide
  --version        version

Code de sortie&#xa0;: 0 fin normale, 2 sans /K=, 3 type de base de données inconnu
dans le fichier INI, 4 échec de la connexion, 5 échec de l&apos;impression
automatique (avec /UNATTENDED), 6 erreur au démarrage.</translation>
    </message>
</context>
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
