<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>tlp::AdrEtikettPage</name>
    <message>
        <source>Adress-Etiketten</source>
        <translation>Étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <source>Adresse drucken</source>
        <translation>Imprimer l&apos;adresse</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Rechercher une adresse</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Concepteur...</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Adr.Nr.:</source>
        <translation>N° adr.&#xa0;:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaires&#xa0;:</translation>
    </message>
    <message>
        <source>Kurzname:</source>
        <translation>Nom abrégé&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>Adresse suchen:</source>
        <translation>Rechercher une adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Nummer, Kurzname oder Name</source>
        <translation>Numéro, nom abrégé ou nom</translation>
    </message>
    <message>
        <source>Anzahl Etiketten:</source>
        <translation>Nombre d&apos;étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Adresse übernehmen</source>
        <translation>Utiliser cette adresse</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Interlocuteurs</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Interlocuteur&#xa0;:</translation>
    </message>
    <message>
        <source>Abteilung:</source>
        <translation>Service&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelPage</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ouvrir le concepteur pour modifier le modèle sélectionné</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Actualiser la liste des modèles affichés (par ex. après l&apos;ajout d&apos;un nouveau modèle).</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Anderen Einzel-Artikel suchen</source>
        <translation>Rechercher un autre article individuel</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Concepteur...</translation>
    </message>
    <message>
        <source>Einzel-Artikel</source>
        <translation>Article individuel</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>N° article&#xa0;:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Désignation&#xa0;:</translation>
    </message>
    <message>
        <source>Inventar-Nr.:</source>
        <translation>N° d&apos;inventaire&#xa0;:</translation>
    </message>
    <message>
        <source>Serien-Nr.:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Alle Einzelteile</source>
        <translation>Tous les articles</translation>
    </message>
    <message>
        <source>Nur dieses Einzelteil</source>
        <translation>Cet article uniquement</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaires&#xa0;:</translation>
    </message>
    <message>
        <source>Bild des ausgewählten Formulars</source>
        <translation>Image du modèle sélectionné</translation>
    </message>
    <message>
        <source>Zusammenstellen</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Tri&#xa0;:</translation>
    </message>
    <message>
        <source>Inventar-Nr.</source>
        <translation>N° d&apos;inventaire</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>N° séquentiel</translation>
    </message>
    <message>
        <source>Sortierung festlegen</source>
        <translation>Choisir le tri</translation>
    </message>
    <message>
        <source>Markieren Sie die gewünschten Teile:</source>
        <translation>Sélectionnez les articles souhaités&#xa0;:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Alle Positionen markieren</source>
        <translation>Sélectionner toutes les lignes</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Keine Positionen markieren</source>
        <translation>Désélectionner toutes les lignes</translation>
    </message>
    <message>
        <source>Markiert:</source>
        <translation>Sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Plage de numéros</translation>
    </message>
    <message>
        <source>Einzel-Artikel suchen</source>
        <translation>Rechercher un article individuel</translation>
    </message>
    <message>
        <source>Inventar-Nr. von:</source>
        <translation>N° d&apos;inventaire de&#xa0;:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>Umgekehrte Reihenfolge verwenden!</source>
        <translation>Utiliser l&apos;ordre inverse&#xa0;!</translation>
    </message>
    <message>
        <source>Pause nach jeder Seite</source>
        <translation>Pause après chaque page</translation>
    </message>
    <message>
        <source>Wartet nach jeder gedruckten Seite eine Sekunde.</source>
        <translation>Attend une seconde après chaque page imprimée.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sie können hiermit Etiketten innerhalb eines Nummernkreises von &lt;b&gt;Inventarnummern&lt;/b&gt; drucken.&lt;/p&gt;&lt;p&gt;Den Nummernkreis dazu können Sie frei wählen.&lt;/p&gt;&lt;p&gt;Es werden nur &lt;b&gt;vorhandene&lt;/b&gt; Inventarnummern gedruckt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous pouvez imprimer ici des étiquettes pour une plage de &lt;b&gt;numéros d&apos;inventaire&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Vous choisissez librement la plage.&lt;/p&gt;&lt;p&gt;Seuls les numéros d&apos;inventaire &lt;b&gt;existants&lt;/b&gt; sont imprimés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wählen Sie das Etikett und den Drucker &lt;b&gt;rechts&lt;/b&gt; aus!</source>
        <translation>Choisissez l&apos;étiquette et l&apos;imprimante à &lt;b&gt;droite&lt;/b&gt;&#xa0;!</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Etiketten für Artikel</source>
        <translation>Étiquettes d&apos;articles</translation>
    </message>
    <message>
        <source>Artikel-Etikett</source>
        <translation>Étiquette d&apos;article</translation>
    </message>
    <message>
        <source>Mehrfach-Druck</source>
        <translation>Impression multiple</translation>
    </message>
    <message>
        <source>Seriendruck</source>
        <translation>Impression en série</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelSearch</name>
    <message>
        <source>ArtNr</source>
        <translation>N° article</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>N° séq.</translation>
    </message>
    <message>
        <source>InventarNr</source>
        <translation>N° inv.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Alt.InvNr</source>
        <translation>Anc. n° inv.</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>HerstellerBez</source>
        <translation>Désignation fabricant</translation>
    </message>
    <message>
        <source>Disponierbar</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Agence</translation>
    </message>
    <message>
        <source>AktStandort</source>
        <translation>Emplacement actuel</translation>
    </message>
    <message>
        <source>AdrNummer</source>
        <translation>N° adresse</translation>
    </message>
    <message>
        <source>Eigentuemer</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>ZusInfo1</source>
        <translation>Info compl. 1</translation>
    </message>
    <message>
        <source>ZusInfo2</source>
        <translation>Info compl. 2</translation>
    </message>
    <message>
        <source>Einz.art.</source>
        <translation>Art. indiv.</translation>
    </message>
    <message>
        <source>AnlagenNr</source>
        <translation>N° d&apos;immobilisation</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>AnschDatum</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>ProjektNr</source>
        <translation>N° de projet</translation>
    </message>
    <message>
        <source>ProjektBez</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>StatusNr</source>
        <translation>N° de statut</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <source>AuftrPos</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>AuftrUntPos</source>
        <translation>Sous-ligne de commande</translation>
    </message>
    <message>
        <source>LiefSchNr</source>
        <translation>N° de bon de livraison</translation>
    </message>
    <message>
        <source>LiefPosNr</source>
        <translation>Ligne du bon de livraison</translation>
    </message>
    <message>
        <source>DatVon</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>ZeitVon</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>DatBis</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>ZeitBis</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>BetriebsStd</source>
        <translation>Heures de service</translation>
    </message>
    <message>
        <source>KENNZ1</source>
        <translation>Code 1</translation>
    </message>
    <message>
        <source>KENNZ2</source>
        <translation>Code 2</translation>
    </message>
    <message>
        <source>KENNZ3</source>
        <translation>Code 3</translation>
    </message>
    <message>
        <source>KENNZ4</source>
        <translation>Code 4</translation>
    </message>
    <message>
        <source>KENNZ5</source>
        <translation>Code 5</translation>
    </message>
    <message>
        <source>Letzte Wart.</source>
        <translation>Dern. maintenance</translation>
    </message>
    <message>
        <source>BeschAuftr</source>
        <translation>Cde d&apos;achat</translation>
    </message>
    <message>
        <source>VDE-Prüf. am</source>
        <translation>Contrôle VDE le</translation>
    </message>
    <message>
        <source>VDE-Prüfer</source>
        <translation>Contrôleur VDE</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>ZEITWERT</source>
        <translation>Valeur actuelle</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiPage</name>
    <message>
        <source>Auftragsetiketten</source>
        <translation>Étiquettes de commande</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Actualiser la liste des modèles affichés (par ex. après l&apos;ajout d&apos;un nouveau modèle).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Concepteur...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ouvrir le concepteur pour modifier le modèle sélectionné</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Seitenauswahl für den Druck, z.B. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</source>
        <translation>Pages à imprimer, par ex. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</translation>
    </message>
    <message>
        <source>Drucker-Fenster einblenden</source>
        <translation>Afficher la fenêtre d&apos;impression</translation>
    </message>
    <message>
        <source>Auftrag:</source>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>Formular:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Exemplaires&#xa0;:</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pages&#xa0;:</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Anzahl Packstücke:</source>
        <translation>Nombre de colis&#xa0;:</translation>
    </message>
    <message>
        <source>(incl. No-Case-Artikel)</source>
        <translation>(y compris articles hors caisse)</translation>
    </message>
    <message>
        <source>Anzahl Cases:</source>
        <translation>Nombre de caisses&#xa0;:</translation>
    </message>
    <message>
        <source>(NurCase-Artikel)</source>
        <translation>(articles en caisse uniquement)</translation>
    </message>
    <message>
        <source>Auch Positionen mit Nicht-Case-Artikeln</source>
        <translation>Aussi les lignes avec articles hors caisse</translation>
    </message>
    <message>
        <source>Positionen mit Cases:</source>
        <translation>Lignes avec caisses&#xa0;:</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Kisten, die aus dem ZL gefahren wurden:</source>
        <translation>Caisses sorties de l&apos;entrepôt central&#xa0;:</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Caisses</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Auftr.Nr.:</source>
        <translation>N° de commande&#xa0;:</translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>VA-Name:</source>
        <translation>Événement&#xa0;:</translation>
    </message>
    <message>
        <source>Ordner der Formulare öffnen</source>
        <translation>Ouvrir le dossier des formulaires</translation>
    </message>
</context>
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Remarque : %n enregistrement va être affiché.[LF]Cela peut prendre un certain temps. Vous devriez restreindre votre sélection[LF]afin d&apos;afficher moins de données.[LF][LF]Voulez-vous quand même continuer ?</numerusform>
            <numerusform>Remarque : %n enregistrements vont être affichés.[LF]Cela peut prendre un certain temps. Vous devriez restreindre votre sélection[LF]afin d&apos;afficher moins de données.[LF][LF]Voulez-vous quand même continuer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.</source>
        <translation>Aucune imprimante n&apos;est sélectionnée. La liste n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; kann nicht geöffnet werden. Die Liste wurde nicht gedruckt.</source>
        <translation>L&apos;imprimante &quot;%1&quot; ne peut pas être ouverte. La liste n&apos;a pas été imprimée.</translation>
    </message>
</context>
<context>
    <name>tlp::MenuPage</name>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Hiermit können Sie Reports drucken, exportieren.&lt;br&gt;&lt;br&gt;Wählen Sie aus welche Daten Sie drucken wollen:</source>
        <translation>Vous pouvez imprimer et exporter des rapports.&lt;br&gt;&lt;br&gt;Choisissez les données à imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Kontakt-Adressen und Ansprechpartner</source>
        <translation>Adresses et interlocuteurs</translation>
    </message>
    <message>
        <source>Eine andere Tabelle</source>
        <translation>Une autre table</translation>
    </message>
</context>
<context>
    <name>tlp::PageKit</name>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Imprimante</translation>
    </message>
</context>
<context>
    <name>tlp::QrPages</name>
    <message>
        <source>QR-Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>QR-Code-Etiketten drucken</source>
        <translation>Imprimer des étiquettes QR code</translation>
    </message>
    <message>
        <source>Zurück zum Menü</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und drucken</source>
        <translation>Créer l&apos;étiquette, envoyer et imprimer</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und anzeigen</source>
        <translation>Créer l&apos;étiquette, envoyer et afficher</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Cloud-Zugang konfigurieren</source>
        <translation>Configurer l&apos;accès au cloud</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Concepteur...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ouvrir le concepteur pour modifier le modèle sélectionné</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Actualiser la liste des modèles affichés (par ex. après l&apos;ajout d&apos;un nouveau modèle).</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>N° article&#xa0;:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Désignation&#xa0;:</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Document&#xa0;:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Exemplaires&#xa0;:</translation>
    </message>
    <message>
        <source>Alle Dokumente</source>
        <translation>Tous les documents</translation>
    </message>
    <message>
        <source>Nur dieses Dokument</source>
        <translation>Ce document uniquement</translation>
    </message>
    <message>
        <source>Das Dokument &lt;b&gt;wurde schon&lt;/b&gt; in die Cloud hochgeladen. Mit dieser Option können Sie das Dokument &lt;b&gt;neu hochladen&lt;/b&gt;.</source>
        <translation>Le document &lt;b&gt;a déjà été&lt;/b&gt; envoyé dans le cloud. Cette option vous permet de &lt;b&gt;l&apos;envoyer à nouveau&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Dokument neu hochladen</source>
        <translation>Renvoyer le document</translation>
    </message>
    <message>
        <source>Cloud-Server</source>
        <translation>Serveur cloud</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zurück ohne zu speichern</source>
        <translation>Retour sans enregistrer</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>FTP-Verbindung testen</source>
        <translation>Tester la connexion FTP</translation>
    </message>
    <message>
        <source>Optionen speichern</source>
        <translation>Enregistrer les options</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die Dokumente auf einem Smartphone/Tablet anzeigen will.&lt;/p&gt;&lt;p&gt;Die Protokolle können per &lt;b&gt;FTP hochgeladen&lt;/b&gt; oder per &lt;b&gt;File-Copy kopiert&lt;/b&gt; werden. Wenn Sie FTP verwenden, muss der Server einen &lt;B&gt;FTP&lt;/B&gt;-Zugriff zulassen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous définissez ici le serveur cloud sur lequel les documents des articles (fichiers PDF) sont envoyés. C&apos;est nécessaire pour afficher les documents sur un smartphone ou une tablette.&lt;/p&gt;&lt;p&gt;Les documents peuvent être &lt;b&gt;envoyés par FTP&lt;/b&gt; ou &lt;b&gt;copiés comme fichiers&lt;/b&gt;. Si vous utilisez FTP, le serveur doit autoriser l&apos;accès &lt;B&gt;FTP&lt;/B&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Upload-Methode:</source>
        <translation>Méthode d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <source>FTP-Upload</source>
        <translation>Envoi FTP</translation>
    </message>
    <message>
        <source>File-Copy</source>
        <translation>Copie de fichiers</translation>
    </message>
    <message>
        <source>Cloud-Server:</source>
        <translation>Serveur cloud&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>FTP-Benutzer:</source>
        <translation>Utilisateur FTP&#xa0;:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis:</source>
        <translation>Dossier cible&#xa0;:</translation>
    </message>
    <message>
        <source>Beispiel: /dokumente/artikel&lt;br&gt;&lt;b&gt;Achtung! Groß- und Kleinschreibung beachten!&lt;/b&gt;</source>
        <translation>Exemple&#xa0;: /documents/articles&lt;br&gt;&lt;b&gt;Attention&#xa0;! Respectez les majuscules et les minuscules&#xa0;!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Server-Verzeichnis:</source>
        <translation>Dossier du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Beispiel: \\server\freigabe\dokumente</source>
        <translation>Exemple&#xa0;: \\serveur\partage\documents</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS&#xa0;:</translation>
    </message>
    <message>
        <source>SSL-Version:</source>
        <translation>Version SSL&#xa0;:</translation>
    </message>
    <message>
        <source>Auth.-Type:</source>
        <translation>Type d&apos;auth.&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgGridHarcopy</name>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Anzahl Spalten:</source>
        <translation>Nombre de colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgSuchMArtEinz</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Nur am Lager</source>
        <translation>En stock uniquement</translation>
    </message>
    <message>
        <source>Nur ausgegeben</source>
        <translation>Sortis uniquement</translation>
    </message>
    <message>
        <source>Nur in Reparatur</source>
        <translation>En réparation uniquement</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Choisir un article</translation>
    </message>
    <message>
        <source>Die Suche bezieht sich auf die rechts angezeigte Sortierspalte (Klick auf eine Spaltenüberschrift).
Platzhalter: &quot;%&quot;</source>
        <translation>La recherche porte sur la colonne de tri affichée à droite (cliquez sur un en-tête de colonne).
Caractère générique&#xa0;: &quot;%&quot;</translation>
    </message>
    <message>
        <source>Legt fest, ab welcher Stellenanzahl die Suche beginnt</source>
        <translation>Nombre de caractères à partir duquel la recherche démarre</translation>
    </message>
    <message>
        <source>Stellenanzahl ändern</source>
        <translation>Modifier le nombre de caractères</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>à partir de&#xa0;:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Sortierung wählen durch Klick auf die Tabellen-Überschrift</source>
        <translation>Choisissez le tri en cliquant sur un en-tête de colonne</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Option&#xa0;:</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Die angezeigte Liste drucken oder kopieren</source>
        <translation>Imprimer ou copier la liste affichée</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markierten Datensatz übernehmen</source>
        <translation>Utiliser l&apos;enregistrement sélectionné</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auswahl abbrechen</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Erreur lors de la requête<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschilderPage</name>
    <message>
        <source>Typenschilder</source>
        <translation>Plaques signalétiques</translation>
    </message>
    <message>
        <source>Typenschilder drucken</source>
        <translation>Imprimer les plaques signalétiques</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Actualiser la liste des modèles affichés (par ex. après l&apos;ajout d&apos;un nouveau modèle).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Concepteur...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Ouvrir le concepteur pour modifier le modèle sélectionné</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Formularname:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Kopien:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Benutzter Drucker:</source>
        <translation>Imprimante utilisée&#xa0;:</translation>
    </message>
    <message>
        <source>Fertigungs-Auftrag:</source>
        <translation>Ordre de fabrication&#xa0;:</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Article&#xa0;:</translation>
    </message>
    <message>
        <source>Serienummern:</source>
        <translation>Numéros de série&#xa0;:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Alle Seriennummern markieren</source>
        <translation>Sélectionner tous les numéros de série</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Keine Seriennummer markieren</source>
        <translation>Désélectionner tous les numéros de série</translation>
    </message>
    <message>
        <source>Markierung mit Strg+Linke Maustaste setzen/entfernen!</source>
        <translation>Sélectionner/désélectionner avec Ctrl+clic gauche&#xa0;!</translation>
    </message>
    <message>
        <source>Texte für die Typenschilder:</source>
        <translation>Textes des plaques signalétiques&#xa0;:</translation>
    </message>
    <message>
        <source>Feld %1:</source>
        <translation>Champ %1&#xa0;:</translation>
    </message>
</context>
</TS>
