<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>tlp::AdrEtikettPage</name>
    <message>
        <source>Adress-Etiketten</source>
        <translation>Etykiety adresowe</translation>
    </message>
    <message>
        <source>Adresse drucken</source>
        <translation>Drukuj adres</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Szukaj adresu</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Projektant...</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Adr.Nr.:</source>
        <translation>Nr adr.:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Egzemplarze:</translation>
    </message>
    <message>
        <source>Kurzname:</source>
        <translation>Nazwa skrócona:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Miejscowość:</translation>
    </message>
    <message>
        <source>Adresse suchen:</source>
        <translation>Szukaj adresu:</translation>
    </message>
    <message>
        <source>Nummer, Kurzname oder Name</source>
        <translation>Numer, nazwa skrócona lub nazwa</translation>
    </message>
    <message>
        <source>Anzahl Etiketten:</source>
        <translation>Liczba etykiet:</translation>
    </message>
    <message>
        <source>Adresse übernehmen</source>
        <translation>Użyj tego adresu</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Osoby kontaktowe</translation>
    </message>
    <message>
        <source>Ansprechpartner:</source>
        <translation>Osoba kontaktowa:</translation>
    </message>
    <message>
        <source>Abteilung:</source>
        <translation>Dział:</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelPage</name>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Otwórz projektanta, aby edytować wybrany szablon</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Odśwież listę wyświetlanych szablonów (np. gdy dodano nowy).</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Anderen Einzel-Artikel suchen</source>
        <translation>Szukaj innego artykułu jednostkowego</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Projektant...</translation>
    </message>
    <message>
        <source>Einzel-Artikel</source>
        <translation>Artykuł jednostkowy</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Nr art.:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Inventar-Nr.:</source>
        <translation>Nr inwentarzowy:</translation>
    </message>
    <message>
        <source>Serien-Nr.:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Drukuj:</translation>
    </message>
    <message>
        <source>Alle Einzelteile</source>
        <translation>Wszystkie sztuki</translation>
    </message>
    <message>
        <source>Nur dieses Einzelteil</source>
        <translation>Tylko ta sztuka</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Egzemplarze:</translation>
    </message>
    <message>
        <source>Bild des ausgewählten Formulars</source>
        <translation>Obraz wybranego szablonu</translation>
    </message>
    <message>
        <source>Zusammenstellen</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Sortowanie:</translation>
    </message>
    <message>
        <source>Inventar-Nr.</source>
        <translation>Nr inwentarzowy</translation>
    </message>
    <message>
        <source>Lfd.Nr.</source>
        <translation>Nr kolejny</translation>
    </message>
    <message>
        <source>Sortierung festlegen</source>
        <translation>Wybierz sortowanie</translation>
    </message>
    <message>
        <source>Markieren Sie die gewünschten Teile:</source>
        <translation>Zaznacz wybrane sztuki:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Alle Positionen markieren</source>
        <translation>Zaznacz wszystkie wiersze</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Keine Positionen markieren</source>
        <translation>Odznacz wszystkie wiersze</translation>
    </message>
    <message>
        <source>Markiert:</source>
        <translation>Zaznaczono:</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Zakres numerów</translation>
    </message>
    <message>
        <source>Einzel-Artikel suchen</source>
        <translation>Szukaj artykułu jednostkowego</translation>
    </message>
    <message>
        <source>Inventar-Nr. von:</source>
        <translation>Nr inwentarzowy od:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Umgekehrte Reihenfolge verwenden!</source>
        <translation>Użyj odwrotnej kolejności!</translation>
    </message>
    <message>
        <source>Pause nach jeder Seite</source>
        <translation>Pauza po każdej stronie</translation>
    </message>
    <message>
        <source>Wartet nach jeder gedruckten Seite eine Sekunde.</source>
        <translation>Czeka jedną sekundę po każdej wydrukowanej stronie.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sie können hiermit Etiketten innerhalb eines Nummernkreises von &lt;b&gt;Inventarnummern&lt;/b&gt; drucken.&lt;/p&gt;&lt;p&gt;Den Nummernkreis dazu können Sie frei wählen.&lt;/p&gt;&lt;p&gt;Es werden nur &lt;b&gt;vorhandene&lt;/b&gt; Inventarnummern gedruckt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tutaj możesz drukować etykiety dla zakresu &lt;b&gt;numerów inwentarzowych&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Zakres możesz wybrać dowolnie.&lt;/p&gt;&lt;p&gt;Drukowane są tylko &lt;b&gt;istniejące&lt;/b&gt; numery inwentarzowe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wählen Sie das Etikett und den Drucker &lt;b&gt;rechts&lt;/b&gt; aus!</source>
        <translation>Wybierz etykietę i drukarkę po &lt;b&gt;prawej&lt;/b&gt; stronie!</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Etiketten für Artikel</source>
        <translation>Etykiety artykułów</translation>
    </message>
    <message>
        <source>Artikel-Etikett</source>
        <translation>Etykieta artykułu</translation>
    </message>
    <message>
        <source>Mehrfach-Druck</source>
        <translation>Wydruk wielokrotny</translation>
    </message>
    <message>
        <source>Seriendruck</source>
        <translation>Wydruk seryjny</translation>
    </message>
</context>
<context>
    <name>tlp::ArtikelSearch</name>
    <message>
        <source>ArtNr</source>
        <translation>Nr art.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LfdNr</source>
        <translation>Nr kol.</translation>
    </message>
    <message>
        <source>InventarNr</source>
        <translation>Nr inw.</translation>
    </message>
    <message>
        <source>Serien-Nr.</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Alt.InvNr</source>
        <translation>Stary nr inw.</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>HerstellerBez</source>
        <translation>Oznaczenie producenta</translation>
    </message>
    <message>
        <source>Disponierbar</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Lagerort</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Pomieszczenie</translation>
    </message>
    <message>
        <source>Filiale</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>AktStandort</source>
        <translation>Aktualna lokalizacja</translation>
    </message>
    <message>
        <source>AdrNummer</source>
        <translation>Nr adresu</translation>
    </message>
    <message>
        <source>Eigentuemer</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>ZusInfo1</source>
        <translation>Dod. info 1</translation>
    </message>
    <message>
        <source>ZusInfo2</source>
        <translation>Dod. info 2</translation>
    </message>
    <message>
        <source>Einz.art.</source>
        <translation>Art. jedn.</translation>
    </message>
    <message>
        <source>AnlagenNr</source>
        <translation>Nr środka trwałego</translation>
    </message>
    <message>
        <source>Lieferdatum</source>
        <translation>Data dostawy</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>AnschDatum</source>
        <translation>Data zakupu</translation>
    </message>
    <message>
        <source>ProjektNr</source>
        <translation>Nr projektu</translation>
    </message>
    <message>
        <source>ProjektBez</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>StatusNr</source>
        <translation>Nr statusu</translation>
    </message>
    <message>
        <source>AuftrNr</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message>
        <source>AuftrPos</source>
        <translation>Poz. zlecenia</translation>
    </message>
    <message>
        <source>AuftrUntPos</source>
        <translation>Podpoz. zlecenia</translation>
    </message>
    <message>
        <source>LiefSchNr</source>
        <translation>Nr WZ</translation>
    </message>
    <message>
        <source>LiefPosNr</source>
        <translation>Poz. WZ</translation>
    </message>
    <message>
        <source>DatVon</source>
        <translation>Data od</translation>
    </message>
    <message>
        <source>ZeitVon</source>
        <translation>Godz. od</translation>
    </message>
    <message>
        <source>DatBis</source>
        <translation>Data do</translation>
    </message>
    <message>
        <source>ZeitBis</source>
        <translation>Godz. do</translation>
    </message>
    <message>
        <source>BetriebsStd</source>
        <translation>Godz. pracy</translation>
    </message>
    <message>
        <source>KENNZ1</source>
        <translation>Kod 1</translation>
    </message>
    <message>
        <source>KENNZ2</source>
        <translation>Kod 2</translation>
    </message>
    <message>
        <source>KENNZ3</source>
        <translation>Kod 3</translation>
    </message>
    <message>
        <source>KENNZ4</source>
        <translation>Kod 4</translation>
    </message>
    <message>
        <source>KENNZ5</source>
        <translation>Kod 5</translation>
    </message>
    <message>
        <source>Letzte Wart.</source>
        <translation>Ost. przegląd</translation>
    </message>
    <message>
        <source>BeschAuftr</source>
        <translation>Zam. zakupu</translation>
    </message>
    <message>
        <source>VDE-Prüf. am</source>
        <translation>Przegląd VDE dnia</translation>
    </message>
    <message>
        <source>VDE-Prüfer</source>
        <translation>Kontroler VDE</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>ZEITWERT</source>
        <translation>Wartość bieżąca</translation>
    </message>
</context>
<context>
    <name>tlp::AuftrEtiPage</name>
    <message>
        <source>Auftragsetiketten</source>
        <translation>Etykiety zlecenia</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Odśwież listę wyświetlanych szablonów (np. gdy dodano nowy).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Projektant...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Otwórz projektanta, aby edytować wybrany szablon</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Seitenauswahl für den Druck, z.B. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</source>
        <translation>Strony do wydruku, np. &quot;1-5&quot;, &quot;1,3,5,7,9&quot;</translation>
    </message>
    <message>
        <source>Drucker-Fenster einblenden</source>
        <translation>Pokaż okno drukowania</translation>
    </message>
    <message>
        <source>Auftrag:</source>
        <translation>Zlecenie:</translation>
    </message>
    <message>
        <source>Formular:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Kopie:</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Drukarka:</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Strony:</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Anzahl Packstücke:</source>
        <translation>Liczba paczek:</translation>
    </message>
    <message>
        <source>(incl. No-Case-Artikel)</source>
        <translation>(wraz z artykułami bez skrzyni)</translation>
    </message>
    <message>
        <source>Anzahl Cases:</source>
        <translation>Liczba skrzyń:</translation>
    </message>
    <message>
        <source>(NurCase-Artikel)</source>
        <translation>(tylko artykuły w skrzyniach)</translation>
    </message>
    <message>
        <source>Auch Positionen mit Nicht-Case-Artikeln</source>
        <translation>Także pozycje z artykułami bez skrzyni</translation>
    </message>
    <message>
        <source>Positionen mit Cases:</source>
        <translation>Pozycje ze skrzyniami:</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>Kisten, die aus dem ZL gefahren wurden:</source>
        <translation>Skrzynie wywiezione z magazynu centralnego:</translation>
    </message>
    <message>
        <source>Kisten</source>
        <translation>Skrzynie</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Auftr.Nr.:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation>Klient:</translation>
    </message>
    <message>
        <source>VA-Name:</source>
        <translation>Nazwa wydarzenia:</translation>
    </message>
    <message>
        <source>Ordner der Formulare öffnen</source>
        <translation>Otwórz folder formularzy</translation>
    </message>
</context>
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Uwaga: zostanie wyświetlony %n rekord.[LF]Może to chwilę potrwać. Zawęź wybór,[LF]aby wyświetlić mniej danych.[LF][LF]Czy mimo to kontynuować?</numerusform>
            <numerusform>Uwaga: zostaną wyświetlone %n rekordy.[LF]Może to chwilę potrwać. Zawęź wybór,[LF]aby wyświetlić mniej danych.[LF][LF]Czy mimo to kontynuować?</numerusform>
            <numerusform>Uwaga: zostanie wyświetlonych %n rekordów.[LF]Może to chwilę potrwać. Zawęź wybór,[LF]aby wyświetlić mniej danych.[LF][LF]Czy mimo to kontynuować?</numerusform>
        </translation>
    </message>
    <message>
        <source>Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.</source>
        <translation>Nie wybrano drukarki. Lista nie została wydrukowana.</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; kann nicht geöffnet werden. Die Liste wurde nicht gedruckt.</source>
        <translation>Nie można otworzyć drukarki &quot;%1&quot;. Lista nie została wydrukowana.</translation>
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
        <translation>Tutaj możesz drukować i eksportować raporty.&lt;br&gt;&lt;br&gt;Wybierz dane do wydruku:</translation>
    </message>
    <message>
        <source>Etiketten</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Kontakt-Adressen und Ansprechpartner</source>
        <translation>Adresy i osoby kontaktowe</translation>
    </message>
    <message>
        <source>Eine andere Tabelle</source>
        <translation>Inna tabela</translation>
    </message>
</context>
<context>
    <name>tlp::PageKit</name>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Drukarka</translation>
    </message>
</context>
<context>
    <name>tlp::QrPages</name>
    <message>
        <source>QR-Code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>QR-Code-Etiketten drucken</source>
        <translation>Drukuj etykiety z kodem QR</translation>
    </message>
    <message>
        <source>Zurück zum Menü</source>
        <translation>Powrót do menu</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und drucken</source>
        <translation>Utwórz etykietę, prześlij i drukuj</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Etikett erzeugen, hochladen und anzeigen</source>
        <translation>Utwórz etykietę, prześlij i pokaż</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Cloud-Zugang konfigurieren</source>
        <translation>Konfiguruj dostęp do chmury</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Projektant...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Otwórz projektanta, aby edytować wybrany szablon</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Odśwież listę wyświetlanych szablonów (np. gdy dodano nowy).</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Art.Nr.:</source>
        <translation>Nr art.:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Dokument:</translation>
    </message>
    <message>
        <source>Exemplare:</source>
        <translation>Egzemplarze:</translation>
    </message>
    <message>
        <source>Alle Dokumente</source>
        <translation>Wszystkie dokumenty</translation>
    </message>
    <message>
        <source>Nur dieses Dokument</source>
        <translation>Tylko ten dokument</translation>
    </message>
    <message>
        <source>Das Dokument &lt;b&gt;wurde schon&lt;/b&gt; in die Cloud hochgeladen. Mit dieser Option können Sie das Dokument &lt;b&gt;neu hochladen&lt;/b&gt;.</source>
        <translation>Dokument &lt;b&gt;został już&lt;/b&gt; przesłany do chmury. Ta opcja pozwala &lt;b&gt;przesłać go ponownie&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Dokument neu hochladen</source>
        <translation>Prześlij dokument ponownie</translation>
    </message>
    <message>
        <source>Cloud-Server</source>
        <translation>Serwer w chmurze</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Zurück ohne zu speichern</source>
        <translation>Wstecz bez zapisywania</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>FTP-Verbindung testen</source>
        <translation>Testuj połączenie FTP</translation>
    </message>
    <message>
        <source>Optionen speichern</source>
        <translation>Zapisz opcje</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die Dokumente auf einem Smartphone/Tablet anzeigen will.&lt;/p&gt;&lt;p&gt;Die Protokolle können per &lt;b&gt;FTP hochgeladen&lt;/b&gt; oder per &lt;b&gt;File-Copy kopiert&lt;/b&gt; werden. Wenn Sie FTP verwenden, muss der Server einen &lt;B&gt;FTP&lt;/B&gt;-Zugriff zulassen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tutaj konfigurujesz serwer w chmurze, na który przesyłane są dokumenty artykułów (pliki PDF). Jest to potrzebne do wyświetlania dokumentów na smartfonie lub tablecie.&lt;/p&gt;&lt;p&gt;Dokumenty można &lt;b&gt;przesłać przez FTP&lt;/b&gt; lub &lt;b&gt;skopiować jako pliki&lt;/b&gt;. Jeśli używasz FTP, serwer musi zezwalać na dostęp &lt;B&gt;FTP&lt;/B&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Upload-Methode:</source>
        <translation>Metoda przesyłania:</translation>
    </message>
    <message>
        <source>FTP-Upload</source>
        <translation>Przesyłanie FTP</translation>
    </message>
    <message>
        <source>File-Copy</source>
        <translation>Kopiowanie plików</translation>
    </message>
    <message>
        <source>Cloud-Server:</source>
        <translation>Serwer w chmurze:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>FTP-Benutzer:</source>
        <translation>Użytkownik FTP:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis:</source>
        <translation>Folder docelowy:</translation>
    </message>
    <message>
        <source>Beispiel: /dokumente/artikel&lt;br&gt;&lt;b&gt;Achtung! Groß- und Kleinschreibung beachten!&lt;/b&gt;</source>
        <translation>Przykład: /dokumenty/artykuly&lt;br&gt;&lt;b&gt;Uwaga! Wielkość liter ma znaczenie!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Server-Verzeichnis:</source>
        <translation>Folder serwera:</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Beispiel: \\server\freigabe\dokumente</source>
        <translation>Przykład: \\serwer\udzial\dokumenty</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>SSL-Version:</source>
        <translation>Wersja SSL:</translation>
    </message>
    <message>
        <source>Auth.-Type:</source>
        <translation>Typ uwierz.:</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgGridHarcopy</name>
    <message>
        <source>Liste</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Anzahl Spalten:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>tlp::TDlgSuchMArtEinz</name>
    <message>
        <source>Alle</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Nur am Lager</source>
        <translation>Tylko na magazynie</translation>
    </message>
    <message>
        <source>Nur ausgegeben</source>
        <translation>Tylko wydane</translation>
    </message>
    <message>
        <source>Nur in Reparatur</source>
        <translation>Tylko w naprawie</translation>
    </message>
    <message>
        <source>Artikel auswählen</source>
        <translation>Wybierz artykuł</translation>
    </message>
    <message>
        <source>Die Suche bezieht sich auf die rechts angezeigte Sortierspalte (Klick auf eine Spaltenüberschrift).
Platzhalter: &quot;%&quot;</source>
        <translation>Wyszukiwanie dotyczy kolumny sortowania pokazanej po prawej (kliknij nagłówek kolumny).
Symbol wieloznaczny: &quot;%&quot;</translation>
    </message>
    <message>
        <source>Legt fest, ab welcher Stellenanzahl die Suche beginnt</source>
        <translation>Określa, od ilu znaków zaczyna się wyszukiwanie</translation>
    </message>
    <message>
        <source>Stellenanzahl ändern</source>
        <translation>Zmień liczbę znaków</translation>
    </message>
    <message>
        <source>ab Stelle:</source>
        <translation>od znaku:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Sortierung wählen durch Klick auf die Tabellen-Überschrift</source>
        <translation>Wybierz sortowanie, klikając nagłówek kolumny</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Sortuj wg:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Opcja:</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Die angezeigte Liste drucken oder kopieren</source>
        <translation>Drukuj lub kopiuj wyświetloną listę</translation>
    </message>
    <message>
        <source>Drucken:</source>
        <translation>Drukuj:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markierten Datensatz übernehmen</source>
        <translation>Użyj zaznaczonego rekordu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Auswahl abbrechen</source>
        <translation>Anuluj wybór</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Błąd zapytania<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>tlp::TypenschilderPage</name>
    <message>
        <source>Typenschilder</source>
        <translation>Tabliczki znamionowe</translation>
    </message>
    <message>
        <source>Typenschilder drucken</source>
        <translation>Drukuj tabliczki znamionowe</translation>
    </message>
    <message>
        <source>&amp;Druck</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Vorschau anzeigen</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist).</source>
        <translation>Odśwież listę wyświetlanych szablonów (np. gdy dodano nowy).</translation>
    </message>
    <message>
        <source>Designer...</source>
        <translation>Projektant...</translation>
    </message>
    <message>
        <source>Designer öffnen, ausgewählten Report ändern</source>
        <translation>Otwórz projektanta, aby edytować wybrany szablon</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Formularname:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Kopien:</source>
        <translation>Kopie:</translation>
    </message>
    <message>
        <source>Benutzter Drucker:</source>
        <translation>Używana drukarka:</translation>
    </message>
    <message>
        <source>Fertigungs-Auftrag:</source>
        <translation>Zlecenie produkcyjne:</translation>
    </message>
    <message>
        <source>Artikel:</source>
        <translation>Artykuł:</translation>
    </message>
    <message>
        <source>Serienummern:</source>
        <translation>Numery seryjne:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Alle Seriennummern markieren</source>
        <translation>Zaznacz wszystkie numery seryjne</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Keine Seriennummer markieren</source>
        <translation>Odznacz wszystkie numery seryjne</translation>
    </message>
    <message>
        <source>Markierung mit Strg+Linke Maustaste setzen/entfernen!</source>
        <translation>Zaznaczanie/odznaczanie: Ctrl+lewy przycisk myszy!</translation>
    </message>
    <message>
        <source>Texte für die Typenschilder:</source>
        <translation>Teksty tabliczek znamionowych:</translation>
    </message>
    <message>
        <source>Feld %1:</source>
        <translation>Pole %1:</translation>
    </message>
</context>
</TS>
