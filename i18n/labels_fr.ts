<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>tlp::AdoConnection</name>
    <message>
        <source>Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.</source>
        <translation>Une erreur s&apos;est produite lors de la connexion au serveur de base de données.</translation>
    </message>
    <message>
        <source>Der Datenbank-Treiber %1 ist nicht installiert.</source>
        <translation>Le pilote de base de données %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht geöffnet werden.</source>
        <translation>La connexion n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Problem beim Verbinden mit dem SQL-Server!</source>
        <translation>Problème de connexion au serveur SQL !</translation>
    </message>
</context>
<context>
    <name>tlp::AdoQuery</name>
    <message>
        <source>%1: Feld &apos;%2&apos; nicht gefunden</source>
        <translation>%1 : champ &apos;%2&apos; introuvable</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Aucune connexion au serveur !</translation>
    </message>
    <message>
        <source>Die Anweisung liefert keine Ergebnismenge.</source>
        <translation>L&apos;instruction ne renvoie aucun jeu de résultats.</translation>
    </message>
    <message>
        <source>%1: Lesezeichen nicht gefunden</source>
        <translation>%1 : signet introuvable</translation>
    </message>
    <message>
        <source>Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.</source>
        <translation>La base de données a refusé l&apos;instruction sans texte d&apos;erreur ; la connexion au serveur de base de données est probablement interrompue.</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Adresse: [LF]</source>
        <translation>Erreur lors de la lecture de l&apos;adresse : [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::AdrEtikettLabels</name>
    <message>
        <source>Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.</source>
        <translation>Aucune adresse n&apos;est chargée.[LF]Rien ne sera imprimé.</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulaires dans.....: </translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Artikel: [LF]</source>
        <translation>Erreur lors de la lecture des articles : [LF]</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelLabels</name>
    <message>
        <source>Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.</source>
        <translation>Il n&apos;y a aucun article individuel à imprimer ; rien ne sera imprimé.</translation>
    </message>
    <message>
        <source>Formular</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulaires dans.....: </translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;, lfd. Nr. %2.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Article individuel introuvable : n° d&apos;article &quot;%1&quot;, n° séq. %2.[LF]Aucune étiquette ne peut être imprimée.</translation>
    </message>
    <message>
        <source>Einzelartikel nicht gefunden: Art.Nr. &quot;%1&quot;.[LF]Es kann kein Etikett gedruckt werden.</source>
        <translation>Article individuel introuvable : n° d&apos;article &quot;%1&quot;.[LF]Aucune étiquette ne peut être imprimée.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: [LF]</source>
        <translation>Erreur lors de la lecture des numéros de série : [LF]</translation>
    </message>
    <message>
        <source>Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3</source>
        <translation>Ligne %1 (n° d&apos;article %2), nombre de caisses calculé : %3</translation>
    </message>
    <message>
        <source>Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt und gedruckt werden (höchstens %1):</source>
        <translation>Pour ces lignes, l&apos;unité d&apos;emballage donne plus de caisses que ce qui est compté et imprimé par ligne (au maximum %1) :</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Verpackungseinheit der Artikel.</source>
        <translation>Veuillez vérifier l&apos;unité d&apos;emballage des articles.</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiLabels</name>
    <message>
        <source>Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Les données de la commande n&apos;ont pas pu être lues entièrement.[LF]Rien ne sera imprimé.</translation>
    </message>
</context>
<context>
    <name>tlp::CloudUpload</name>
    <message>
        <source>Die Datei &quot;[S]&quot; konnte nicht gelesen werden.</source>
        <translation>Le fichier &quot;[S]&quot; n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]</source>
        <translation>La connexion au serveur cloud a échoué ![LF][LF][S]</translation>
    </message>
    <message>
        <source>Kein Server-Verzeichnis für File-Copy festgelegt.</source>
        <translation>Aucun dossier serveur défini pour la copie de fichiers.</translation>
    </message>
    <message>
        <source>Verbindung erfolgreich!</source>
        <translation>Connexion réussie !</translation>
    </message>
    <message>
        <source>Die Verbindung zum Cloud-Server konnte hergestellt werden.</source>
        <translation>La connexion au serveur cloud a été établie.</translation>
    </message>
    <message>
        <source>Verbindung zum Server fehlgeschlagen![LF][LF][S]</source>
        <translation>La connexion au serveur a échoué ![LF][LF][S]</translation>
    </message>
</context>
<context>
    <name>tlp::ConnectionString</name>
    <message>
        <source>Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Le nom de la base de données est manquant ! Il doit être saisi dans la configuration de la base de données !</translation>
    </message>
    <message>
        <source>Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!</source>
        <translation>Le nom du serveur est manquant ! Il doit être saisi dans la configuration de la base de données !</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>L&apos;authentification Windows (Integrated Security) n&apos;est pas disponible pour Oracle sur ce système. Veuillez définir UseSQLUser=1 dans le fichier INI et saisir DatabaseUser ainsi que le mot de passe.</translation>
    </message>
    <message>
        <source>Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht verfügbar. Bitte in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.</source>
        <translation>L&apos;authentification Windows (Integrated Security) n&apos;est pas disponible pour SQL Server sur ce système. Veuillez définir UseSQLUser=1 dans le fichier INI et saisir DatabaseUser ainsi que le mot de passe.</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei ist nicht angegeben (DatabaseName).</source>
        <translation>Le fichier de base de données n&apos;est pas indiqué (DatabaseName).</translation>
    </message>
    <message>
        <source>Die Datenbank-Datei &quot;%1&quot; existiert nicht.</source>
        <translation>Le fichier de base de données &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unbekannter Datenbank-Provider &quot;%1&quot;.</source>
        <translation>Fournisseur de base de données inconnu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tlp::DatabaseState</name>
    <message>
        <source>Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp &quot;%1&quot; ist unzulässig. Bitte INI-Datei ändern .</source>
        <translation>Erreur lors de l&apos;initialisation du type de base de données. Le type de base de données &quot;%1&quot; n&apos;est pas autorisé. Veuillez modifier le fichier INI.</translation>
    </message>
</context>
<context>
    <name>tlp::DbErrors</name>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Opération annulée</translation>
    </message>
</context>
<context>
    <name>tlp::FileFunctions</name>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]existiert nicht, er wird daher neu angelegt!</source>
        <translation>Le dossier [LF][LF]&quot;[S]&quot;[LF][LF]n&apos;existe pas, il va donc être créé !</translation>
    </message>
    <message>
        <source>Der Ordner [LF][LF]&quot;[S]&quot;[LF][LF]konnte nicht angelegt werden!</source>
        <translation>Le dossier [LF][LF]&quot;[S]&quot;[LF][LF]n&apos;a pas pu être créé !</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert noch nicht.<byte value="xd"/>
<byte value="xd"/>
Soll das Verzeichnis jetzt erstellt werden?</source>
        <translation>Le dossier %1 n&apos;existe pas encore.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous créer le dossier maintenant ?</translation>
    </message>
    <message>
        <source>Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;[S]&quot; ist bereits vorhanden.[LF][LF]Soll sie ersetzt werden?</source>
        <translation>Le fichier &quot;[S]&quot; existe déjà.[LF][LF]Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Das Kopieren 
<byte value="xd"/>von %1 
<byte value="xd"/>nach %2 konnte nicht durchgeführt werden!</source>
        <translation>La copie 
<byte value="xd"/>de %1 
<byte value="xd"/>vers %2 n&apos;a pas pu être effectuée !</translation>
    </message>
</context>
<context>
    <name>tlp::FtpClient</name>
    <message>
        <source>Das Ziel-Verzeichnis enthält Steuerzeichen.</source>
        <translation>Le dossier cible contient des caractères de contrôle.</translation>
    </message>
    <message>
        <source>Kein Ziel-Verzeichnis festgelegt.</source>
        <translation>Aucun dossier cible défini.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname „%1“.</source>
        <translation>Nom de fichier non valide &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Servername „%1“: erwartet wird ein Rechnername oder eine IP-Adresse ohne Protokoll, Port und Pfad.</source>
        <translation>Nom de serveur non valide &quot;%1&quot; : un nom d&apos;hôte ou une adresse IP sans protocole, port ni chemin est attendu.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) ist unsicher und wird von der TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ oder eine TLS-Version wählen.</source>
        <translation>La version de protocole &quot;%1&quot; (%2) n&apos;est pas sûre et n&apos;est pas proposée par la bibliothèque TLS. Veuillez choisir &quot;sslvSSLv23&quot; ou une version TLS.</translation>
    </message>
    <message>
        <source>Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ wählen.</source>
        <translation>Le type d&apos;authentification &quot;%1&quot; (AUTH %2) n&apos;est pas pris en charge par le client FTP. Veuillez choisir &quot;Auto&quot;, &quot;AuthSSL&quot; ou &quot;AuthTLS&quot;.</translation>
    </message>
    <message>
        <source>Der FTP-Client konnte nicht angelegt werden.</source>
        <translation>Le client FTP n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wird von der TLS-Bibliothek nicht angeboten.</source>
        <translation>La version de protocole &quot;%1&quot; (%2) n&apos;est pas proposée par la bibliothèque TLS.</translation>
    </message>
    <message>
        <source>%1 (Server: %2)</source>
        <translation>%1 (serveur : %2)</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers wurde nicht anerkannt: %1</source>
        <translation>Le certificat du serveur n&apos;a pas été reconnu : %1</translation>
    </message>
    <message>
        <source>Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek oder vom Server abgelehnt: %3</source>
        <translation>La version de protocole &quot;%1&quot; (%2) a été refusée par la bibliothèque TLS ou par le serveur : %3</translation>
    </message>
</context>
<context>
    <name>tlp::GridCaptions</name>
    <message>
        <source>AdrNr.</source>
        <translation>N° adr.</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Nom abrégé</translation>
    </message>
    <message>
        <source>Name/Firma</source>
        <translation>Nom/Société</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>LfdNr.</source>
        <translation>N° séq.</translation>
    </message>
    <message>
        <source>Inventar-Nr</source>
        <translation>N° d&apos;inventaire</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Zus.Info2</source>
        <translation>Info compl. 2</translation>
    </message>
    <message>
        <source>Zus.Info1</source>
        <translation>Info compl. 1</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Alt.Inv.Nr</source>
        <translation>Anc. n° inv.</translation>
    </message>
    <message>
        <source>Art.Nr.</source>
        <translation>N° article</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Muss in Packstück</source>
        <translation>À emballer</translation>
    </message>
    <message>
        <source>Auftr.Nr.</source>
        <translation>N° commande</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>VA-Name</source>
        <translation>Nom événement</translation>
    </message>
    <message>
        <source>VA-Ort</source>
        <translation>Lieu événement</translation>
    </message>
    <message>
        <source>Auftr.
Menge</source>
        <translation>Qté
commandée</translation>
    </message>
    <message>
        <source>Fremd-
Menge</source>
        <translation>Qté
externe</translation>
    </message>
    <message>
        <source>Reserve-
Menge</source>
        <translation>Qté
réserve</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Verp.
Einheit</source>
        <translation>Unité
emball.</translation>
    </message>
    <message>
        <source>Anzahl
Kisten</source>
        <translation>Nbre de
caisses</translation>
    </message>
    <message>
        <source>Kap.</source>
        <translation>Chap.</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>KisteNr</source>
        <translation>N° caisse</translation>
    </message>
    <message>
        <source>Verp_Einheit</source>
        <translation>Unité emball.</translation>
    </message>
    <message>
        <source>Inv.Nr.</source>
        <translation>N° inv.</translation>
    </message>
    <message>
        <source>SerienNr</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>N° séq.</translation>
    </message>
</context>
<context>
    <name>tlp::LabelErrors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>tlp::Messages</name>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Sélection</translation>
    </message>
</context>
<context>
    <name>tlp::ParamStore</name>
    <message>
        <source>Beim Lesen des Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du paramètre &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Beim Lesen des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du paramètre Text1 &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Beim Lesen des Int1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du paramètre Int1 &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Beim Schreiben des Text1-Parameters + &quot;%1&quot; ist ein Fehler aufgetreten!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture du paramètre Text1 &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Beim Schreiben des Int1-Parameters + &quot;[s]&quot; ist ein Fehler aufgetreten!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture du paramètre Int1 &quot;[s]&quot; !</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileDocument</name>
    <message>
        <source>Der Text lässt sich in der Kodierung der Datei nicht speichern.</source>
        <translation>Le texte ne peut pas être enregistré dans l&apos;encodage du fichier.</translation>
    </message>
    <message>
        <source>Ungültiger Abschnittsname &quot;%1&quot;.</source>
        <translation>Nom de section non valide &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel &quot;%1&quot;.</source>
        <translation>Clé non valide &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält einen Zeilenumbruch.</source>
        <translation>La valeur de &quot;%1&quot; contient un saut de ligne.</translation>
    </message>
    <message>
        <source>Der Wert für &quot;%1&quot; enthält Zeichen, die die Datei (ANSI, Codepage %2) nicht speichern kann.</source>
        <translation>La valeur de &quot;%1&quot; contient des caractères que le fichier (ANSI, page de codes %2) ne peut pas enregistrer.</translation>
    </message>
</context>
<context>
    <name>tlp::ProfileFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Kein Dateiname für die INI-Datei angegeben.</source>
        <translation>Aucun nom de fichier indiqué pour le fichier INI.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>tlp::QrConfig</name>
    <message>
        <source>Server-Verzeichnis</source>
        <translation>Dossier serveur</translation>
    </message>
</context>
<context>
    <name>tlp::QrLabels</name>
    <message>
        <source>Formulare in </source>
        <translation>Formulaires dans </translation>
    </message>
    <message>
        <source>Cloud-Server nicht festgelegt!</source>
        <translation>Serveur cloud non défini !</translation>
    </message>
    <message>
        <source>Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die notwendigen Angeben machen.</source>
        <translation>Vous n&apos;avez pas défini le serveur cloud ! Veuillez saisir les informations nécessaires dans la configuration.</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen!</source>
        <translation>Erreur lors de l&apos;envoi !</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen.</source>
        <translation>Le fichier n&apos;a pas pu être envoyé ! Veuillez vérifier les informations dans la configuration.</translation>
    </message>
</context>
<context>
    <name>tlp::QtMessageService</name>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation>Masquer les détails</translation>
    </message>
</context>
<context>
    <name>tlp::ReportMachinery</name>
    <message>
        <source>Kein Formular ausgewählt!</source>
        <translation>Aucun formulaire sélectionné !</translation>
    </message>
    <message>
        <source>Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!</source>
        <translation>Vous n&apos;avez sélectionné aucun formulaire, rien ne peut être imprimé !</translation>
    </message>
    <message>
        <source>Formulare in.....: </source>
        <translation>Formulaires dans.....: </translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet.
Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Aucune imprimante installée.
Veuillez installer une imprimante dans le système.</translation>
    </message>
    <message>
        <source>Kein Drucker ausgewählt!</source>
        <translation>Aucune imprimante sélectionnée !</translation>
    </message>
    <message>
        <source>Sie haben keinen Drucker ausgewählt, es wird nichts gedruckt. Bitte wählen Sie einen Drucker aus.</source>
        <translation>Vous n&apos;avez sélectionné aucune imprimante, rien n&apos;est imprimé. Veuillez sélectionner une imprimante.</translation>
    </message>
    <message>
        <source>Kein Drucker eingerichtet!</source>
        <translation>Aucune imprimante configurée !</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet, es wird nichts gedruckt. Bitte richten Sie einen Drucker im System ein.</source>
        <translation>Aucune imprimante n&apos;est configurée, rien n&apos;est imprimé. Veuillez configurer une imprimante dans le système.</translation>
    </message>
</context>
<context>
    <name>tlp::Scramble</name>
    <message>
        <source>&quot;%1&quot; ist kein Byte-Wert (0 bis 255, hexadezimal mit $ oder 0x)</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur d&apos;octet (0 à 255, hexadécimal avec $ ou 0x)</translation>
    </message>
</context>
<context>
    <name>tlp::SqlRun</name>
    <message>
        <source>Unzulässige Anweisung &quot;[S]&quot; in einer Abfrage![LF][LF]Bitte diese Meldung an den Support schicken![LF][LF]Diese Anweisung wird ignoriert!</source>
        <translation>Instruction non autorisée &quot;[S]&quot; dans une requête ![LF][LF]Veuillez envoyer ce message au support ![LF][LF]Cette instruction sera ignorée !</translation>
    </message>
    <message>
        <source>Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]Datei -&gt; Admin-Optionen -&gt; Programm-Parameter und Einstellungen[LF]-&gt;Admin-Funktionen-&gt;TimeOut Behandlung[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.</source>
        <translation>Erreur : [S][LF][LF]REMARQUE pour l&apos;administrateur :[LF]Gestion du délai d&apos;attente : voir les paramètres du programme[LF]Fichier -&gt; Options admin -&gt; Paramètres et réglages du programme[LF]-&gt;Fonctions admin-&gt;Gestion du délai d&apos;attente[LF][LF]Augmenter le délai d&apos;attente, p. ex. de 60 secondes.</translation>
    </message>
    <message>
        <source> SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist möglicherweise ein Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]</source>
        <translation> TRÈS IMPORTANT ! Veuillez prévenir IMMÉDIATEMENT TALOMIR.[LF][LF]Une erreur s&apos;est peut-être produite lors de l&apos;exécution ExecSQL :[LF][LF]Clause WHERE manquante ![LF]L&apos;instruction SQL a été annulée :[LF][LF][S]</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Server!</source>
        <translation>Aucune connexion au serveur !</translation>
    </message>
    <message>
        <source>Tabelle: %1</source>
        <translation>Table : %1</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server!</source>
        <translation>Aucune connexion au serveur !</translation>
    </message>
</context>
<context>
    <name>tlp::SqliteFunctions</name>
    <message>
        <source>Keine SQLite-Verbindung.</source>
        <translation>Aucune connexion SQLite.</translation>
    </message>
    <message>
        <source>Die SQLite-Verbindung ist nicht geöffnet.</source>
        <translation>La connexion SQLite n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildData</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Serien-Nummern: </source>
        <translation>Erreur lors de la lecture des numéros de série : </translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage der Inventar-Nummer: </source>
        <translation>Erreur lors de la lecture du numéro d&apos;inventaire : </translation>
    </message>
</context>
<context>
    <name>tlp::TypenschildLabels</name>
    <message>
        <source>Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?</source>
        <translation>Vous n&apos;avez marqué aucun numéro de série.[LF]Voulez-vous tous les marquer maintenant et imprimer ?</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder von Artikel &quot;%1&quot; konnten nicht gelesen werden.[LF]Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.</source>
        <translation>Les textes des plaques signalétiques de l&apos;article &quot;%1&quot; n&apos;ont pas pu être lus.[LF]Ils ne sont pas enregistrés, afin que les textes enregistrés soient conservés.</translation>
    </message>
    <message>
        <source>Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt.</source>
        <translation>Les textes des plaques signalétiques n&apos;ont pas pu être lus.[LF]Rien n&apos;est imprimé.</translation>
    </message>
    <message>
        <source>Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann erneut.</source>
        <translation>Les textes enregistrés des plaques signalétiques viennent d&apos;être lus et sont affichés ; vos saisies n&apos;ont pas été reprises.[LF]Veuillez vérifier les textes puis imprimer à nouveau.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.</source>
        <translation>La plaque signalétique n° d&apos;inv. %1 (n° de série %2) a été imprimée mais pas enregistrée dans l&apos;ordre de fabrication ; l&apos;impression s&apos;est arrêtée là.</translation>
    </message>
    <message>
        <source>Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck wurde dort abgebrochen.</source>
        <translation>La plaque signalétique n° d&apos;inv. %1 (n° de série %2) n&apos;a pas été imprimée ; l&apos;impression s&apos;est arrêtée là.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>L&apos;autre plaque signalétique marquée n&apos;a pas été imprimée.</numerusform>
            <numerusform>Les %n autres plaques signalétiques marquées n&apos;ont pas été imprimées.</numerusform>
        </translation>
    </message>
</context>
</TS>
