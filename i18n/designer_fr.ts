<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>tlp::designer::BarcodeEditor</name>
    <message>
        <source>Strichcode bearbeiten: %1</source>
        <translation>Modifier le code-barres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Champ de données</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Klartext unter dem Code</source>
        <translation>Texte en clair sous le code</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Calculer le chiffre de contrôle</translation>
    </message>
    <message>
        <source>Drehung:</source>
        <translation>Rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Fehlerkorrektur (QR):</source>
        <translation>Correction d&apos;erreur (QR)&#xa0;:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DataTree</name>
    <message>
        <source>Felder auf die Seite ziehen: Text mit Feldinhalt.
Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt.</source>
        <translation>Faites glisser les champs sur la page&#xa0;: texte avec le contenu du champ.
Avec Ctrl&#xa0;: code-barres. Sur un code-barres&#xa0;: son contenu.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Sources de données</translation>
    </message>
    <message>
        <source>(keine Daten verfügbar)</source>
        <translation>(aucune donnée disponible)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Variables système</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignCanvas</name>
    <message>
        <source>Verschieben</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Bereichshöhe ändern</source>
        <translation>Modifier la hauteur de la bande</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignDocument</name>
    <message>
        <source>%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert gespeichert, was nicht geändert wurde.</source>
        <translation>%1. Seuls les éléments de ce modèle sont affichés&#xa0;; ce qui n&apos;est pas modifié est enregistré tel quel.</translation>
    </message>
    <message>
        <source>Datenquelle hinzufügen</source>
        <translation>Ajouter une source de données</translation>
    </message>
</context>
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Vorlage wurde geändert. Änderungen speichern?</source>
        <translation>Le modèle a été modifié. Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Vorlage speichern unter</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Vorlagen (*.fr3)</source>
        <translation>Modèles (*.fr3)</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Vorlage öffnen</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Aus&amp;schneiden</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>E&amp;infügen</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>%1 einfügen: auf der Seite aufziehen oder klicken</source>
        <translation>Insérer&#xa0;: %1 – tracer un cadre sur la page ou cliquer</translation>
    </message>
    <message>
        <source>Links ausrichten</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Horizontal zentrieren</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Rechts ausrichten</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Oben ausrichten</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Vertikal zentrieren</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Unten ausrichten</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Raster anzeigen</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Am Raster ausrichten</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Bereich entfernen</source>
        <translation>Supprimer la bande</translation>
    </message>
    <message>
        <source>Bereich nach oben</source>
        <translation>Monter la bande</translation>
    </message>
    <message>
        <source>Bereich nach unten</source>
        <translation>Descendre la bande</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Bereich</source>
        <translation>&amp;Bande</translation>
    </message>
    <message>
        <source>&amp;Ausrichten</source>
        <translation>A&amp;ligner</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Rasterweite</source>
        <translation>Pas de la grille</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Bereich einfügen</source>
        <translation>Insérer une bande</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Neue Vorlage</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Bereich verschieben</source>
        <translation>Déplacer la bande</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Strichcode ändern</source>
        <translation>Modifier le code-barres</translation>
    </message>
    <message>
        <source>%1%2 - Designer</source>
        <translation>%1%2 - Concepteur</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n objet sélectionné</numerusform>
            <numerusform>%n objets sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::EditOps</name>
    <message>
        <source>Größe ändern</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Insérer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Feld einfügen</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>Feld zuweisen</source>
        <translation>Affecter le champ</translation>
    </message>
    <message>
        <source>Datenquelle zuweisen</source>
        <translation>Affecter la source de données</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ExpressionEditor</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Ausdruck bearbeiten</source>
        <translation>Modifier l&apos;expression</translation>
    </message>
    <message>
        <source>Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. [Einzelartikel.&quot;InventarNr&quot;].</source>
        <translation>Texte de l&apos;objet. Les expressions figurent entre crochets, p. ex. [Einzelartikel.&quot;InventarNr&quot;].</translation>
    </message>
    <message>
        <source>Ausdruck, z. B. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; oder &apos;Nr. &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</source>
        <translation>Expression, p. ex. &lt;Einzelartikel.&quot;SerienNr&quot;&gt; ou &apos;N° &apos; + &lt;Einzelartikel.&quot;InventarNr&quot;&gt;.</translation>
    </message>
    <message>
        <source>Datenquellen</source>
        <translation>Sources de données</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Systemvariablen</source>
        <translation>Variables système</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Der Ausdruck ist gültig.</source>
        <translation>L&apos;expression est valide.</translation>
    </message>
    <message>
        <source>Unbekanntes Feld %1</source>
        <translation>Champ inconnu %1</translation>
    </message>
    <message>
        <source>IIF(Bedingung, Wert1, Wert2)</source>
        <translation>IIF(Condition, Valeur1, Valeur2)</translation>
    </message>
    <message>
        <source>Copy(Text, Start, Anzahl)</source>
        <translation>Copy(Texte, Début, Nombre)</translation>
    </message>
    <message>
        <source>Trim(Text)</source>
        <translation>Trim(Texte)</translation>
    </message>
    <message>
        <source>Length(Text)</source>
        <translation>Length(Texte)</translation>
    </message>
    <message>
        <source>UpperCase(Text)</source>
        <translation>UpperCase(Texte)</translation>
    </message>
    <message>
        <source>LowerCase(Text)</source>
        <translation>LowerCase(Texte)</translation>
    </message>
    <message>
        <source>Pos(Teil, Text)</source>
        <translation>Pos(Partie, Texte)</translation>
    </message>
    <message>
        <source>StringReplace(Text, Alt, Neu)</source>
        <translation>StringReplace(Texte, Ancien, Nouveau)</translation>
    </message>
    <message>
        <source>FormatFloat(&apos;0.00&apos;, Zahl)</source>
        <translation>FormatFloat(&apos;0.00&apos;, Nombre)</translation>
    </message>
    <message>
        <source>FormatDateTime(&apos;dd.mm.yyyy&apos;, Datum)</source>
        <translation>FormatDateTime(&apos;dd.mm.yyyy&apos;, Date)</translation>
    </message>
    <message>
        <source>IntToStr(Zahl)</source>
        <translation>IntToStr(Nombre)</translation>
    </message>
    <message>
        <source>FloatToStr(Zahl)</source>
        <translation>FloatToStr(Nombre)</translation>
    </message>
    <message>
        <source>StrToInt(Text)</source>
        <translation>StrToInt(Texte)</translation>
    </message>
    <message>
        <source>Round(Zahl)</source>
        <translation>Round(Nombre)</translation>
    </message>
    <message>
        <source>Trunc(Zahl)</source>
        <translation>Trunc(Nombre)</translation>
    </message>
    <message>
        <source>Abs(Zahl)</source>
        <translation>Abs(Nombre)</translation>
    </message>
    <message>
        <source>SUM(Ausdruck, Bereich)</source>
        <translation>SUM(Expression, Bande)</translation>
    </message>
    <message>
        <source>COUNT(Bereich)</source>
        <translation>COUNT(Bande)</translation>
    </message>
</context>
<context>
    <name>tlp::designer::Main</name>
    <message>
        <source>Aufruf: %1 [VORLAGE.fr3] [--data NAME=DATEI.csv]...</source>
        <translation>Utilisation&#xa0;: %1 [MODÈLE.fr3] [--data NOM=FICHIER.csv]...</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv</source>
        <translation>--data attend NOM=FICHIER.csv</translation>
    </message>
    <message>
        <source>--data braucht NAME=DATEI.csv, nicht &quot;%1&quot;</source>
        <translation>--data attend NOM=FICHIER.csv, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>nur eine Vorlage</source>
        <translation>un seul modèle</translation>
    </message>
    <message>
        <source>Öffnet den Vorlagen-Designer mit der Vorlage; eine Datei, die es noch nicht
gibt, wird beim Speichern angelegt.

  --data NAME=DATEI.csv   CSV-Datei (UTF-8, Kopfzeile mit den Feldnamen) als
                          Datenmenge NAME für den Datenbaum und die Vorschau;
                          mehrfach möglich
  --help                  diese Hilfe
  --version               Version</source>
        <translation>Ouvre le concepteur de modèles avec le modèle&#xa0;; un fichier qui n&apos;existe pas
encore est créé à l&apos;enregistrement.

  --data NOM=FICHIER.csv  fichier CSV (UTF-8, ligne d&apos;en-tête avec les noms des
                          champs) comme jeu de données NOM pour l&apos;arborescence
                          des données et l&apos;aperçu&#xa0;; plusieurs possibles
  --help                  cette aide
  --version               version</translation>
    </message>
</context>
<context>
    <name>tlp::designer::ObjectFactory</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Code QR</translation>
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
        <translation>Texte enrichi</translation>
    </message>
    <message>
        <source>Berichtskopf</source>
        <translation>Titre du rapport</translation>
    </message>
    <message>
        <source>Berichtsfuß</source>
        <translation>Résumé du rapport</translation>
    </message>
    <message>
        <source>Seitenkopf</source>
        <translation>En-tête de page</translation>
    </message>
    <message>
        <source>Seitenfuß</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Kopfbereich</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Fußbereich</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Hauptdaten</source>
        <translation>Données maîtres</translation>
    </message>
    <message>
        <source>Detaildaten</source>
        <translation>Données de détail</translation>
    </message>
    <message>
        <source>Unterdetaildaten</source>
        <translation>Données de sous-détail</translation>
    </message>
    <message>
        <source>Gruppenkopf</source>
        <translation>En-tête de groupe</translation>
    </message>
    <message>
        <source>Gruppenfuß</source>
        <translation>Pied de groupe</translation>
    </message>
    <message>
        <source>Unterbereich</source>
        <translation>Bande enfant</translation>
    </message>
    <message>
        <source>Spaltenkopf</source>
        <translation>En-tête de colonne</translation>
    </message>
    <message>
        <source>Spaltenfuß</source>
        <translation>Pied de colonne</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PageSetupDialog</name>
    <message>
        <source>Seite einrichten</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Etikettenbogen: Spalten</source>
        <translation>Planche d&apos;étiquettes&#xa0;: colonnes</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Nombre&#xa0;:</translation>
    </message>
    <message>
        <source>Etikettenbreite:</source>
        <translation>Largeur d&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Abstand:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
        <translation>Étiquette 62 x 29 mm</translation>
    </message>
    <message>
        <source>Etikett 62 x 100 mm</source>
        <translation>Étiquette 62 x 100 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 50 mm</source>
        <translation>Étiquette 100 x 50 mm</translation>
    </message>
    <message>
        <source>Etikett 100 x 150 mm</source>
        <translation>Étiquette 100 x 150 mm</translation>
    </message>
    <message>
        <source>Etikett 57 x 32 mm</source>
        <translation>Étiquette 57 x 32 mm</translation>
    </message>
    <message>
        <source>Eigenes Format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bas&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyDefs</name>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Position und Größe</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Strichcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Links (mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Oben (mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Höhe (mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>rundum</source>
        <translation>tout autour</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>oben und unten</source>
        <translation>haut et bas</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>links und rechts</source>
        <translation>gauche et droite</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Épaisseur du cadre</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Rahmenlinie</source>
        <translation>Style du cadre</translation>
    </message>
    <message>
        <source>durchgezogen</source>
        <translation>continu</translation>
    </message>
    <message>
        <source>gestrichelt</source>
        <translation>tirets</translation>
    </message>
    <message>
        <source>gepunktet</source>
        <translation>pointillé</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>tiret-point</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>double</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimable</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>Datenfeld</source>
        <translation>Champ de données</translation>
    </message>
    <message>
        <source>Code 39 erweitert</source>
        <translation>Code 39 étendu</translation>
    </message>
    <message>
        <source>Code 93 erweitert</source>
        <translation>Code 93 étendu</translation>
    </message>
    <message>
        <source>2 aus 5 verschachtelt</source>
        <translation>2 parmi 5 entrelacé</translation>
    </message>
    <message>
        <source>2 aus 5 Industrie</source>
        <translation>2 parmi 5 industriel</translation>
    </message>
    <message>
        <source>2 aus 5 Matrix</source>
        <translation>2 parmi 5 matriciel</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierbreite (mm)</source>
        <translation>Largeur du papier (mm)</translation>
    </message>
    <message>
        <source>Papierhöhe (mm)</source>
        <translation>Hauteur du papier (mm)</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Rechts (mm)</source>
        <translation>Droite (mm)</translation>
    </message>
    <message>
        <source>Unten (mm)</source>
        <translation>Bas (mm)</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Spaltenbreite (mm)</source>
        <translation>Largeur de colonne (mm)</translation>
    </message>
    <message>
        <source>Position im Entwurf (mm)</source>
        <translation>Position maquette (mm)</translation>
    </message>
    <message>
        <source>Anzahl Zeilen (0 = alle)</source>
        <translation>Lignes (0 = toutes)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Spaltenabstand (mm)</source>
        <translation>Écart colonnes (mm)</translation>
    </message>
    <message>
        <source>Drucken ohne Details</source>
        <translation>Imprimer sans détails</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Neue Seite beginnen</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Dehnbar</source>
        <translation>Extensible</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centré</translation>
    </message>
    <message>
        <source>Blocksatz</source>
        <translation>justifié</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>milieu</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Breite automatisch</source>
        <translation>Largeur automatique</translation>
    </message>
    <message>
        <source>HTML-Auszeichnung</source>
        <translation>Balises HTML</translation>
    </message>
    <message>
        <source>Innenabstand X (px)</source>
        <translation>Marge int. X (px)</translation>
    </message>
    <message>
        <source>Innenabstand Y (px)</source>
        <translation>Marge int. Y (px)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Formatart</source>
        <translation>Type de format</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Ja/Nein</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Formatangabe</source>
        <translation>Chaîne de format</translation>
    </message>
    <message>
        <source>Nullen ausblenden</source>
        <translation>Masquer les zéros</translation>
    </message>
    <message>
        <source>Dehnen</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>nicht</source>
        <translation>non</translation>
    </message>
    <message>
        <source>auf Texthöhe</source>
        <translation>à la hauteur du texte</translation>
    </message>
    <message>
        <source>auf Bereichshöhe</source>
        <translation>à la hauteur de la bande</translation>
    </message>
    <message>
        <source>Strichcodetyp</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Ausdruck</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Beispieltext</source>
        <translation>Texte d&apos;exemple</translation>
    </message>
    <message>
        <source>Klartext anzeigen</source>
        <translation>Texte en clair</translation>
    </message>
    <message>
        <source>Prüfziffer berechnen</source>
        <translation>Chiffre de contrôle</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Breitenverhältnis</source>
        <translation>Rapport large/étroit</translation>
    </message>
    <message>
        <source>Schrift Klartext</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Codetyp</source>
        <translation>Type de code</translation>
    </message>
    <message>
        <source>Fester Text</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>Fehlerkorrektur</source>
        <translation>Correction d&apos;erreur</translation>
    </message>
    <message>
        <source>Ruhezone (Module)</source>
        <translation>Zone calme (modules)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Eingebettetes Bild</source>
        <translation>Image incorporée</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Seitenverhältnis halten</source>
        <translation>Garder les proportions</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Linienart</source>
        <translation>Style du trait</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>abgerundetes Rechteck</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Füllung</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Formatierter Text</source>
        <translation>Texte enrichi</translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Eigenschaft %1 ändern</source>
        <translation>Modifier la propriété %1</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Datenquelle ändern</source>
        <translation>Modifier la source de données</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Schrift ändern</source>
        <translation>Modifier la police</translation>
    </message>
    <message>
        <source>Bild ersetzen...</source>
        <translation>Remplacer l&apos;image...</translation>
    </message>
    <message>
        <source>Bild laden...</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>fett</source>
        <translation>gras</translation>
    </message>
    <message>
        <source>kursiv</source>
        <translation>italique</translation>
    </message>
    <message>
        <source>unterstrichen</source>
        <translation>souligné</translation>
    </message>
    <message>
        <source>(formatierter Text)</source>
        <translation>(texte enrichi)</translation>
    </message>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n objet sélectionné</numerusform>
            <numerusform>%n objets sélectionnés</numerusform>
        </translation>
    </message>
</context>
</TS>
