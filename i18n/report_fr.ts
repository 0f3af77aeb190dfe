<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
        <translation>Utilisation&#xa0;: talomir-render MODÈLE.fr3 [--pdf SORTIE.pdf] [--png DOSSIER] [--zpl SORTIE.zpl] [--dpi N]
                      [--xlsx SORTIE.xlsx] [--xml SORTIE.xml] [--data NOM=FICHIER.csv]... [--var NOM=VALEUR]...

Remplit un modèle avec les enregistrements de fichiers CSV et écrit le résultat
sans fenêtre en PDF, en images PNG, en ZPL pour imprimantes d’étiquettes ou en tableau.

  --pdf FICHIER           fichier PDF
  --png DOSSIER           un fichier PNG par page (page-0001.png, ...)
  --zpl FICHIER           ZPL II pour imprimantes d’étiquettes, une étiquette par page
  --dpi N                 résolution des fichiers PNG et de l’imprimante d’étiquettes,
                          de 10 à 2400 (par défaut 300, pour ZPL 203)
  --xlsx FICHIER          classeur Excel
  --xml FICHIER           tableau XML (Excel 2003)
  --data NOM=FICHIER.csv  fichier CSV (UTF-8, ligne d&apos;en-tête avec les noms des
                          champs) comme jeu de données NOM&#xa0;; plusieurs possibles
  --var NOM=VALEUR        valeur de la variable de rapport NOM&#xa0;; plusieurs possibles
  --help                  cette aide
  --version               version

Code de sortie&#xa0;: 0 terminé, 1 erreur dans le modèle ou les données (la raison
figure sur la sortie d&apos;erreur standard), 2 arguments incorrects.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Expression</name>
    <message>
        <source>Division durch 0</source>
        <translation>Division par 0</translation>
    </message>
    <message>
        <source>Datum außerhalb des Kalenders</source>
        <translation>Date hors du calendrier</translation>
    </message>
    <message>
        <source>%1 ist für %2 zu groß</source>
        <translation>%1 est trop grand pour %2</translation>
    </message>
    <message>
        <source>Feld %1 gibt es nicht</source>
        <translation>Le champ %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; ist unbekannt</source>
        <translation>La variable &quot;%1&quot; est inconnue</translation>
    </message>
    <message>
        <source>%1 ist hier nicht verfügbar</source>
        <translation>%1 n&apos;est pas disponible ici</translation>
    </message>
    <message>
        <source>Ausdruck &quot;%1&quot;: %2</source>
        <translation>Expression &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Stellenzahl in FORMATFLOAT auf %1 begrenzt</source>
        <translation>Nombre de chiffres dans FORMATFLOAT limité à %1</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit in FORMAT auf %1 begrenzt</source>
        <translation>Largeur ou précision dans FORMAT limitée à %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>unbekannte Funktion %1</source>
        <translation>fonction inconnue %1</translation>
    </message>
    <message>
        <source>Zeichenkette ohne Ende</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>Feldname ohne schließendes &quot;</source>
        <translation>nom de champ sans &quot; fermant</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos;</source>
        <translation>caractère inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&quot;)&quot; fehlt an Stelle %1</source>
        <translation>&quot;)&quot; manquant à la position %1</translation>
    </message>
    <message>
        <source>Ausdruck endet unerwartet</source>
        <translation>L&apos;expression se termine de façon inattendue</translation>
    </message>
    <message>
        <source>Feldname nach &quot;%1.&quot; erwartet</source>
        <translation>Nom de champ attendu après &quot;%1.&quot;</translation>
    </message>
    <message>
        <source>Bandname in %1 erwartet</source>
        <translation>Nom de bande attendu dans %1</translation>
    </message>
    <message>
        <source>&quot;,&quot; oder &quot;)&quot; erwartet an Stelle %1</source>
        <translation>&quot;,&quot; ou &quot;)&quot; attendu à la position %1</translation>
    </message>
    <message>
        <source>%1 braucht einen Ausdruck</source>
        <translation>%1 attend une expression</translation>
    </message>
    <message>
        <source>unerwartetes &quot;%1&quot; an Stelle %2</source>
        <translation>&quot;%1&quot; inattendu à la position %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 attend %n argument</numerusform>
            <numerusform>%1 attend %n arguments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>L&apos;expression est imbriquée sur plus de %n niveau</numerusform>
            <numerusform>L&apos;expression est imbriquée sur plus de %n niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Texte de plus de %n caractère tronqué</numerusform>
            <numerusform>Texte de plus de %n caractères tronqué</numerusform>
        </translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commentaire non terminé</translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message>
        <source>Seite %1 ist für %2 dpi zu groß; sie wird mit %3 dpi gezeichnet</source>
        <translation>La page %1 est trop grande pour %2 dpi ; elle est dessinée à %3 dpi</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 kann nicht erstellt werden.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht installiert.</source>
        <translation>L&apos;imprimante &quot;%1&quot; n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; konnte nicht gestartet werden.</source>
        <translation>Impossible de lancer l&apos;impression sur &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Druck auf &quot;%1&quot; ist fehlgeschlagen.</source>
        <translation>L&apos;impression sur &quot;%1&quot; a échoué.</translation>
    </message>
    <message>
        <source>Ungültige Seitenauswahl &quot;%1&quot;: %2</source>
        <translation>Sélection de pages &quot;%1&quot; non valide : %2</translation>
    </message>
    <message>
        <source>leerer Eintrag</source>
        <translation>entrée vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Seitenzahl und kein Bereich</source>
        <translation>&quot;%1&quot; n&apos;est ni un numéro de page ni une plage</translation>
    </message>
    <message>
        <source>Seitenzahlen beginnen bei 1</source>
        <translation>les numéros de page commencent à 1</translation>
    </message>
    <message>
        <source>im Bereich &quot;%1&quot; ist das Ende kleiner als der Anfang</source>
        <translation>dans la plage &quot;%1&quot;, la fin est inférieure au début</translation>
    </message>
    <message>
        <source>Die PDF-Ausgabe hat eine unerwartete Form.</source>
        <translation>La sortie PDF a une structure inattendue.</translation>
    </message>
    <message>
        <source>Der Bericht hat keine Seiten.</source>
        <translation>Le rapport n&apos;a aucune page.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar: Es ist kein Drucker eingerichtet oder der Druckdienst läuft nicht.</source>
        <translation>L&apos;imprimante &quot;%1&quot; est inaccessible : aucune imprimante n&apos;est configurée ou le service d&apos;impression ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist nicht erreichbar.</source>
        <translation>L&apos;imprimante &quot;%1&quot; est inaccessible.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Aufträge an.</source>
        <translation>L&apos;imprimante &quot;%1&quot; n&apos;accepte aucune tâche.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten.</source>
        <translation>L&apos;imprimante &quot;%1&quot; est arrêtée.</translation>
    </message>
    <message>
        <source> Es wurde nichts gedruckt.</source>
        <translation> Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde von &quot;%1&quot; nicht angenommen: %2</source>
        <translation>La tâche d&apos;impression n&apos;a pas été acceptée par &quot;%1&quot; : %2</translation>
    </message>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>le rapport ne compte que %n page</numerusform>
            <numerusform>le rapport ne compte que %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Band &quot;%2&quot; bleibt leer</source>
        <translation>La source de données &quot;%1&quot; n&apos;est pas disponible ; la bande &quot;%2&quot; reste vide</translation>
    </message>
    <message>
        <source>Objekt &quot;%1&quot; (%2) wird nicht gedruckt</source>
        <translation>L&apos;objet &quot;%1&quot; (%2) n&apos;est pas imprimé</translation>
    </message>
    <message>
        <source>Papier der Seite &quot;%1&quot; ist größer als %2 mm; es wird auf %2 mm begrenzt</source>
        <translation>Le papier de la page &quot;%1&quot; dépasse %2 mm ; il est limité à %2 mm</translation>
    </message>
    <message>
        <source>Ränder der Seite &quot;%1&quot; sind größer als das Papier</source>
        <translation>Les marges de la page &quot;%1&quot; dépassent le papier</translation>
    </message>
    <message>
        <source>Breite oder Genauigkeit des Formats auf %1 begrenzt</source>
        <translation>Largeur ou précision du format limitée à %1</translation>
    </message>
    <message>
        <source>Keine Vorlage geladen</source>
        <translation>Aucun modèle chargé</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; verweist auf sich selbst</source>
        <translation>La variable &quot;%1&quot; fait référence à elle-même</translation>
    </message>
    <message>
        <source>Die Vorlage ist leer</source>
        <translation>Le modèle est vide</translation>
    </message>
    <message>
        <source>Die Vorlage enthält Skript-Code; er wird nicht ausgeführt</source>
        <translation>Le modèle contient du code de script ; il n&apos;est pas exécuté</translation>
    </message>
    <message>
        <source>Dialogseite &quot;%1&quot; wird übergangen</source>
        <translation>La page de dialogue &quot;%1&quot; est ignorée</translation>
    </message>
    <message>
        <source>Nadeldruckerseite &quot;%1&quot; wird nicht gedruckt</source>
        <translation>La page pour imprimante matricielle &quot;%1&quot; n&apos;est pas imprimée</translation>
    </message>
    <message>
        <source>Band &quot;%1&quot; für %2 gibt es nicht</source>
        <translation>La bande &quot;%1&quot; pour %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Die Vorbereitung des Berichts wurde abgebrochen</source>
        <translation>La préparation du rapport a été annulée</translation>
    </message>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>La page &quot;%1&quot; a %n colonne&#xa0;; %2 sont imprimées</numerusform>
            <numerusform>La page &quot;%1&quot; a %n colonnes&#xa0;; %2 sont imprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot;: die Seite &quot;%2&quot; gibt es nicht; er bleibt leer</source>
        <translation>Sous-rapport « %1 » : la page « %2 » n&apos;existe pas ; il reste vide</translation>
    </message>
    <message>
        <source>Unterbericht &quot;%1&quot; zeigt die Seite, in der er selbst steht; er bleibt leer</source>
        <translation>Le sous-rapport « %1 » affiche la page sur laquelle il se trouve ; il reste vide</translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>Les sous-rapports sont imbriqués sur plus de %n niveau ; les plus profonds restent vides</numerusform>
            <numerusform>Les sous-rapports sont imbriqués sur plus de %n niveaux ; les plus profonds restent vides</numerusform>
        </translation>
    </message>
    <message>
        <source>Seite &quot;%1&quot;: das Skript zeigt ohne die übergangene Dialogseite nichts; die Seite wird mit ihren Datenbändern gedruckt</source>
        <translation>Page &quot;%1&quot; : sans la page de dialogue ignorée, le script n’affiche rien ; la page est imprimée avec ses bandes de données</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le tableau croisé « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: ihre Werte setzt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Tableau croisé « %1 » : ses valeurs sont définies par le script du modèle ; il reste vide</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Kreuztabelle &quot;%2&quot; bleibt leer</source>
        <translation>La source de données « %1 » n&apos;est pas disponible ; le tableau croisé « %2 » reste vide</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le graphique « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: seine Reihen legt das Skript der Vorlage an; es bleibt leer</source>
        <translation>Graphique « %1 » : ses séries sont créées par le script du modèle ; il reste vide</translation>
    </message>
    <message>
        <source>Diagramm &quot;%1&quot;: die Reihe &quot;%2&quot; füllt das Skript der Vorlage; sie bleibt leer</source>
        <translation>Graphique « %1 » : la série « %2 » est remplie par le script du modèle ; elle reste vide</translation>
    </message>
    <message>
        <source>Datenquelle &quot;%1&quot; steht nicht zur Verfügung; Diagramm &quot;%2&quot; bleibt leer</source>
        <translation>La source de données « %1 » n&apos;est pas disponible ; le graphique « %2 » reste vide</translation>
    </message>
    <message>
        <source>Kreuztabelle &quot;%1&quot;: mehr als %2 Werte; die weiteren bleiben unberücksichtigt</source>
        <translation>Tableau croisé « %1 » : plus de %2 valeurs ; les suivantes sont ignorées</translation>
    </message>
</context>
<context>
    <name>tlp::report::PreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF-Datei ...</source>
        <translation>Fichier PDF ...</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (XLSX) ...</source>
        <translation>Classeur Excel (XLSX) ...</translation>
    </message>
    <message>
        <source>XML-Tabelle ...</source>
        <translation>Feuille de calcul XML ...</translation>
    </message>
    <message>
        <source>PNG-Bilder ...</source>
        <translation>Images PNG ...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom factor in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Seite %1 von %2 </source>
        <translation> Page %1 sur %2 </translation>
    </message>
    <message>
        <source> Keine Seiten </source>
        <translation> Aucune page </translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>XML-Tabelle (*.xml)</source>
        <translation>Feuille de calcul XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>tlp::report::QtReportUi</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Seite %1 wird erstellt ...</source>
        <translation>Création de la page %1 ...</translation>
    </message>
    <message>
        <source>Der Berichtsdesigner ist in dieser Version nicht verfügbar.</source>
        <translation>Le concepteur de rapports n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message>
        <source>Strichcode-Bibliothek nicht verfügbar</source>
        <translation>Bibliothèque de codes-barres non disponible</translation>
    </message>
    <message>
        <source>Keine Daten für den Strichcode</source>
        <translation>Aucune donnée pour le code-barres</translation>
    </message>
    <message>
        <source>Unbekannter Strichcodetyp %1</source>
        <translation>Type de code-barres inconnu %1</translation>
    </message>
    <message>
        <source>Bild in %1 konnte nicht gelesen werden.</source>
        <translation>Impossible de lire l&apos;image de %1.</translation>
    </message>
    <message>
        <source>Bilddatei %1 konnte nicht gelesen werden.</source>
        <translation>Impossible de lire le fichier image %1.</translation>
    </message>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Données du code-barres trop longues (%n caractère, %1 au maximum)</numerusform>
            <numerusform>Données du code-barres trop longues (%n caractères, %1 au maximum)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Report</name>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>Die Vorlage %1 kann nicht gelesen werden.</source>
        <translation>Impossible de lire le modèle %1.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; der Vorlage ist nicht installiert; es wird der Standarddrucker verwendet.</source>
        <translation>L&apos;imprimante &quot;%1&quot; du modèle n&apos;est pas installée ; l&apos;imprimante par défaut est utilisée.</translation>
    </message>
    <message>
        <source>Bericht wird erstellt ...</source>
        <translation>Création du rapport ...</translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message>
        <source>Skript: Ereignis %1 von &quot;%2&quot; wird übergangen</source>
        <translation>Script : l&apos;événement %1 de &quot;%2&quot; est ignoré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nichts zugewiesen werden</source>
        <translation>rien ne peut être affecté à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Meldung: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>die Abfrage &quot;%1&quot; wird nicht geöffnet; die Vorlage erhält ihre Daten vom Programm</source>
        <translation>la requête &quot;%1&quot; n&apos;est pas ouverte ; le modèle reçoit ses données du programme</translation>
    </message>
    <message>
        <source>das Band &quot;%1&quot; gehört nicht zur Seite, die gerade entsteht</source>
        <translation>la bande &quot;%1&quot; n&apos;appartient pas à la page en cours de création</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; gibt es nicht</source>
        <translation>le fichier image &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; liegt außerhalb des Vorlagen- und des Formularordners und wird nicht gelesen</source>
        <translation>le fichier image &quot;%1&quot; se trouve hors des dossiers des modèles et des formulaires et n&apos;est pas lu</translation>
    </message>
    <message>
        <source>die Bilddatei &quot;%1&quot; ist größer als %2 MB</source>
        <translation>le fichier image &quot;%1&quot; dépasse %2 Mo</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>bloc principal</translation>
    </message>
    <message>
        <source>Prozedur &quot;%1&quot;</source>
        <translation>procédure &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.</source>
        <translation>Script, %1, ligne %2 : %3. Le modèle est imprimé sans son script.</translation>
    </message>
    <message>
        <source>Skript, %1, Zeile %2: %3</source>
        <translation>Script, %1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wird nicht unterstützt</source>
        <translation>&quot;%1&quot; n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist unbekannt</source>
        <translation>&quot;%1&quot; est inconnu</translation>
    </message>
    <message>
        <source>%1 erwartet, das Skript endet hier</source>
        <translation>%1 attendu, le script se termine ici</translation>
    </message>
    <message>
        <source>%1 erwartet, &quot;%2&quot; gefunden</source>
        <translation>%1 attendu, &quot;%2&quot; trouvé</translation>
    </message>
    <message>
        <source>ein Name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>verschachtelte %1</source>
        <translation>%1 imbriquée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist doppelt definiert</source>
        <translation>&quot;%1&quot; est défini deux fois</translation>
    </message>
    <message>
        <source>eine Anweisung</source>
        <translation>une instruction</translation>
    </message>
    <message>
        <source>ein Ausdruck</source>
        <translation>une expression</translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>plus de %n instruction en une exécution</numerusform>
            <numerusform>plus de %n instructions en une exécution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>plus de %n itération de boucle en une exécution</numerusform>
            <numerusform>plus de %n itérations de boucle en une exécution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>appels imbriqués sur plus de %n niveau dans &quot;%1&quot;</numerusform>
            <numerusform>appels imbriqués sur plus de %n niveaux dans &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; appelé avec %n argument</numerusform>
            <numerusform>&quot;%1&quot; appelé avec %n arguments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>imbriqué sur plus de %n niveau</numerusform>
            <numerusform>imbriqué sur plus de %n niveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message>
        <source>PropData endet mitten in einem Wert (Byte %1)</source>
        <translation>PropData se termine au milieu d&apos;une valeur (octet %1)</translation>
    </message>
    <message>
        <source>PropData ist zu tief verschachtelt</source>
        <translation>PropData est imbriqué trop profondément</translation>
    </message>
    <message>
        <source>PropData enthält den unbekannten Werttyp %1 (Byte %2)</source>
        <translation>PropData contient le type de valeur inconnu %1 (octet %2)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; nicht gefunden</source>
        <translation>Modèle &quot;%1&quot; introuvable</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; ist zu groß (%2 MB, höchstens %3 MB)</source>
        <translation>Le modèle &quot;%1&quot; est trop volumineux (%2 Mo, %3 Mo au maximum)</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Impossible de lire le modèle &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>Impossible d&apos;enregistrer le modèle &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;, Zeile %2, Spalte %3 (%2:%3): %4</source>
        <translation>Modèle &quot;%1&quot;, ligne %2, colonne %3 (%2:%3) : %4</translation>
    </message>
    <message>
        <source>Kommentar ohne Ende</source>
        <translation>commentaire non terminé</translation>
    </message>
    <message>
        <source>Verarbeitungsanweisung ohne Ende</source>
        <translation>instruction de traitement non terminée</translation>
    </message>
    <message>
        <source>CDATA-Abschnitte kommen in Vorlagen nicht vor</source>
        <translation>les sections CDATA n&apos;existent pas dans les modèles</translation>
    </message>
    <message>
        <source>Dokumenttyp- und Entitätsdefinitionen werden nicht gelesen</source>
        <translation>les définitions de type de document et d&apos;entités ne sont pas lues</translation>
    </message>
    <message>
        <source>Attributwert &quot;%1&quot; ohne schließendes Anführungszeichen</source>
        <translation>valeur de l&apos;attribut &quot;%1&quot; sans guillemet fermant</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; ist zu groß (%2 MB)</source>
        <translation>l&apos;attribut &quot;%1&quot; est trop volumineux (%2 Mo)</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; enthält ein Nullzeichen</source>
        <translation>l&apos;attribut &quot;%1&quot; contient un caractère nul</translation>
    </message>
    <message>
        <source>ungültiger Zeichenverweis &amp;%1;</source>
        <translation>référence de caractère non valide &amp;%1;</translation>
    </message>
    <message>
        <source>unbekannte Entität &amp;%1;</source>
        <translation>entité inconnue &amp;%1;</translation>
    </message>
    <message>
        <source>Elementname erwartet</source>
        <translation>nom d&apos;élément attendu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Berichtsvorlage (erwartet: TfrxReport)</source>
        <translation>&quot;%1&quot; n&apos;est pas un modèle de rapport (attendu : TfrxReport)</translation>
    </message>
    <message>
        <source>Datei endet mitten im Element &quot;%1&quot;</source>
        <translation>le fichier se termine au milieu de l&apos;élément &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen &apos;%1&apos; im Element &quot;%2&quot;</source>
        <translation>caractère inattendu &apos;%1&apos; dans l&apos;élément &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Leerzeichen vor dem Attribut erwartet</source>
        <translation>espace attendu avant l&apos;attribut</translation>
    </message>
    <message>
        <source>&quot;=&quot; nach dem Attribut &quot;%1&quot; erwartet</source>
        <translation>&quot;=&quot; attendu après l&apos;attribut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Anführungszeichen für den Wert von &quot;%1&quot; erwartet</source>
        <translation>guillemet attendu pour la valeur de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ungültige Hex-Daten im Attribut &quot;%1&quot;</source>
        <translation>données hexadécimales non valides dans l&apos;attribut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unvollständiges Ende-Tag</source>
        <translation>balise de fin incomplète</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; ohne Anfang</source>
        <translation>balise de fin &quot;%1&quot; sans balise d&apos;ouverture</translation>
    </message>
    <message>
        <source>Ende-Tag &quot;%1&quot; passt nicht zum Element &quot;%2&quot;</source>
        <translation>la balise de fin &quot;%1&quot; ne correspond pas à l&apos;élément &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei enthält keine Vorlage (leer)</source>
        <translation>le fichier ne contient aucun modèle (vide)</translation>
    </message>
    <message>
        <source>Datei enthält nur Designer-Einstellungen, keine Vorlage</source>
        <translation>le fichier ne contient que des paramètres du concepteur, aucun modèle</translation>
    </message>
    <message>
        <source>Vorlagen im Textformat von Formulardateien werden nicht gelesen</source>
        <translation>les modèles au format texte des fichiers de formulaire ne sont pas lus</translation>
    </message>
    <message>
        <source>Datei ist keine XML-Vorlage</source>
        <translation>le fichier n&apos;est pas un modèle XML</translation>
    </message>
    <message>
        <source>Datei endet, bevor das Element &quot;%1&quot; geschlossen ist</source>
        <translation>le fichier se termine avant la fermeture de l&apos;élément &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text zwischen Elementen wurde übergangen</source>
        <translation>Texte entre les éléments ignoré</translation>
    </message>
    <message>
        <source>Text nach dem Ende der Vorlage wurde übergangen</source>
        <translation>Texte après la fin du modèle ignoré</translation>
    </message>
    <message>
        <source>PropData der Vorlage ist beschädigt: %1</source>
        <translation>les PropData du modèle sont endommagées : %1</translation>
    </message>
    <message>
        <source>Vorlage &quot;%1&quot;: %2</source>
        <translation>Modèle &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>zu viele Ebenen geerbter Vorlagen (Kreis?) bei &quot;%1&quot;</source>
        <translation>trop de niveaux de modèles hérités (boucle ?) pour &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann ohne Ordner nicht gefunden werden</source>
        <translation>le modèle parent &quot;%1&quot; est introuvable sans dossier</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; fehlt im Ordner der Vorlage</source>
        <translation>le modèle parent &quot;%1&quot; est absent du dossier du modèle</translation>
    </message>
    <message>
        <source>die Elternvorlage &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>impossible de lire le modèle parent &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;/&gt;&quot; erwartet</source>
        <translation>&quot;/&gt;&quot; attendu</translation>
    </message>
    <message>
        <source>die geerbte Vorlage nennt keine Elternvorlage (ParentReport); gedruckt werden nur ihre eigenen Elemente</source>
        <translation>le modèle hérité ne nomme aucun modèle parent (ParentReport) ; seuls ses propres éléments sont imprimés</translation>
    </message>
    <message>
        <source>PropData enthält kein Formular-Objekt</source>
        <translation>PropData ne contient aucun objet de formulaire</translation>
    </message>
    <message>
        <source>PropData ist keine Hex-Folge</source>
        <translation>PropData n&apos;est pas une suite hexadécimale</translation>
    </message>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>les éléments sont imbriqués sur plus de %n niveau</numerusform>
            <numerusform>les éléments sont imbriqués sur plus de %n niveaux</numerusform>
        </translation>
    </message>
</context>
</TS>
