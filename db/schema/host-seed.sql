-- Sample data of a small rental company, shared by the tests and the demo.
-- Plain INSERTs valid on MariaDB, SQLite and SQL Server. "~" stands for the
-- table prefix. Dates are written 'YYYY-MM-DD' (SQL Server needs DATEFORMAT
-- ymd for them, MariaDB needs its backslash escapes doubled: the loader does
-- both). Statements end with ";" at the end of a line.

-- Users: passwords in the form the host keeps them. D'AMATO carries an
-- apostrophe, SCHMIDT has an empty password, LEER has no names at all and
-- Weber is stored in mixed case.
INSERT INTO ~TALUSER (KURZNAME, NACHNAME, VORNAME, PASSWORT, FILIALE) VALUES
('MUELLER', 'Müller', 'Hans', 'Lager#2024', '01'),
('SCHMIDT', 'Schmidt', 'Anna', '', '02'),
('D''AMATO', 'D''Amato', 'Luca', 'Pasta', '01'),
('O´NEIL', 'O´Neil', 'Sean', 'Kleeblatt', '02'),
('Weber', 'Weber', 'Jörg', 'Traverse3', '01'),
('LEER', NULL, NULL, 'nichts', NULL),
('DEMO', 'Demo', 'Dieter', 'demo', '01');

-- Parameters: MultiLager switches the branch handling on (delete the row to
-- switch it off); one row with null values; one text and number row.
INSERT INTO ~TALPARAM (PARAMNAME, PARAMVARIANTE, PARAMTEXT1, PARAMINT1) VALUES
('MultiLager', '1', NULL, NULL),
('Etikett', 'NullWerte', NULL, NULL),
('Etikett', 'Hinweis', '  Bitte Etiketten trocken lagern  ', 42),
('UploadQR', 'Method', NULL, 0);

-- Articles. LED-200, TRAV-3M and MISCH-8 are managed as individual items;
-- the accessories are not. VERP_EINHEIT, LADEEINHEIT and Muss_In_Packstueck
-- drive the case counts of the order labels.
INSERT INTO ~MART (ARTNR, TYP, BEZEICHNUNG, EINHEIT, HERSTELLER, ARTIKELART, OBERGRUPPE, BEREICH, GRUPPE, UNTGRUPPE,
    EINZELARTIKEL, EINZELARTIKELVERK, URSPRLAND, LAGERORT, KENNZ1, KENNZ2, ABMESSUNGEN, VOLUMEN, NETTOGEWICHT,
    VERP_ABMESSUNGEN, VERP_VOLUMEN, BRUTTOGEWICHT, VERP_EINHEIT, Muss_In_Packstueck, WERKSTATTARTIKEL, INVENTARARTIKEL,
    KUNDARTNR, STANZNR, TEIL_NR, VDE_PRUEFSEQUENZ, INTRASTATNR, STROMVERBRAUCH, WERT, LADEEINHEIT) VALUES
('LED-200', 'PAR 64 LED RGBW', 'LED-Scheinwerfer 200W', 'Stück', 'Lichtwerk', 1, 'Licht', 'Veranstaltung', 'Scheinwerfer', 'LED',
    1, 0, 'DE', 'A-01-03', 'IP20', 'DMX', '30x30x40 cm', 0.036, 6.5,
    '80x60x50 cm', 0.24, 32.0, 4, 1, 0, 1,
    'K-LED200', 'ST-4410', 'T-12', 'VDE 0701-0702', '94054099', 200, 749.00, 1),
('TRAV-3M', 'Dreipunkt F33', 'Traverse 3m', 'Stück', 'Alutruss', 1, 'Rigging', 'Veranstaltung', 'Traversen', '3-Punkt',
    1, 0, 'DE', 'H-02', 'Alu', NULL, '300x29x29 cm', 0.25, 13.4,
    '310x35x70 cm', 0.76, 30.0, 2, 1, 0, 1,
    NULL, NULL, NULL, NULL, '76109090', 0, 289.00, 1),
('MISCH-8', 'MX 8/2', 'Mischpult 8 Kanal', 'Stück', 'Klangbau', 1, 'Ton', 'Veranstaltung', 'Mischpulte', 'Analog',
    1, 0, 'GB', 'T-05-01', NULL, NULL, '45x35x10 cm', 0.016, 4.2,
    '60x50x25 cm', 0.075, 9.0, 1, 1, 1, 1,
    NULL, NULL, NULL, 'VDE 0701-0702', '85437090', 30, 459.00, 1),
('DIMMER-6', 'DP 6x2,3', 'Dimmerpack 6x2,3kW', 'Stück', 'Lichtwerk', 1, 'Licht', 'Veranstaltung', 'Dimmer', 'Digital',
    1, 0, 'DE', 'A-04-01', 'DMX', NULL, '48x35x9 cm', 0.015, 8.1,
    '60x45x20 cm', 0.054, 10.5, 1, 0, 0, 1,
    NULL, NULL, NULL, 'VDE 0701-0702', '85371098', 13800, 1190.00, 0),
('KAB-DMX5', 'XLR 3pol', 'DMX-Kabel 5m', 'Stück', 'Kabelmeister', 2, 'Kabel', 'Zubehör', 'DMX', NULL,
    0, 0, 'CN', 'K-01', NULL, NULL, NULL, NULL, 0.4,
    NULL, NULL, NULL, 0, 0, 0, 0,
    NULL, NULL, NULL, NULL, '85444290', 0, 12.50, 0),
('SCHELLE', 'Haken 50', 'Haken-Schelle 50mm', 'Stück', 'Alutruss', 2, 'Rigging', 'Zubehör', 'Schellen', NULL,
    0, 0, 'DE', 'H-09', NULL, NULL, NULL, NULL, 0.3,
    NULL, NULL, NULL, 0, 0, 0, 0,
    NULL, NULL, NULL, NULL, '73269098', 0, 8.90, 0),
('SAFETY', 'Safety 60', 'Sicherungsseil 60cm', 'Stück', 'Alutruss', 2, 'Rigging', 'Zubehör', 'Sicherung', NULL,
    0, 0, 'DE', 'H-09', NULL, NULL, NULL, NULL, 0.1,
    NULL, NULL, NULL, 0, 0, 0, 0,
    NULL, NULL, NULL, NULL, '73121049', 0, 4.20, 0),
('KONUS', 'F33 Konus', 'Konusverbinder F33', 'Satz', 'Alutruss', 2, 'Rigging', 'Zubehör', 'Verbinder', NULL,
    0, 0, 'DE', 'H-10', NULL, NULL, NULL, NULL, 0.2,
    NULL, NULL, NULL, 0, 0, 0, 0,
    NULL, NULL, NULL, NULL, '76169990', 0, 6.00, 0);

-- Items. Inventory numbers are compared as text: the range 100 to 200 holds
-- 1000 and leaves out 99. LED-200/1 lies in two sets.
INSERT INTO ~MARTEINZ (ARTNR, LFDNR, IDENTNR, INVENTARNR, ALTEINVNR, HERSTELLER, HERSTELLERBEZ, LIEFERDATUM, LIEFERANT,
    EIGENTUEMER, ZUSINFO1, ZUSINFO2, LAGERORT, STATUS, STATUSNR, AKTSTANDORT, ADRNUMMER, AUFTRNR, AUFTRPOS, AUFTRUNTPOS,
    ARTIKEL_BESITZER_FILIALE, BETRIEBSSTD, LeuchtmittelStd, SoftwareVers, ANSCHDATUM, EKPreis, ZEITWERT, DISPONIERBAR,
    FILIALE, VERSICHERT, WARTZYKLUS, WARTDATLETZTE, WARTDATNEXTE, VDE_PRUEF_DATUM, VDE_PRUEF_USER) VALUES
('LED-200', 1, 'LW-200-23-0001', '100', 'A-1100', 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-03-15', 'Lichtwerk Vertrieb GmbH',
    'Firma', 'Linse 25°', 'mit Torblende', 'A-01-03', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 310, 310, '2.4.1', '2023-03-15', 612.50, 540.00, 1, '01', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'MUELLER'),
('LED-200', 2, 'LW-200-23-0002', '1000', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-03-15', 'Lichtwerk Vertrieb GmbH',
    'Firma', 'Linse 25°', NULL, 'A-01-03', 'A', 1, 'Stadthalle Musterstadt', 10001, 24001, 1, 0,
    '01', 295, 295, '2.4.1', '2023-03-15', 612.50, 540.00, 1, '01', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'MUELLER'),
('LED-200', 3, 'LW-200-23-0003', '105', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-03-15', 'Lichtwerk Vertrieb GmbH',
    'Firma', NULL, NULL, 'A-01-03', 'A', 1, 'Stadthalle Musterstadt', 10001, 24001, 1, 0,
    '01', 402, 402, '2.4.0', '2023-03-15', 612.50, 540.00, 1, '01', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'MUELLER'),
('LED-200', 4, 'LW-200-23-0004', '110', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-04-02', 'Lichtwerk Vertrieb GmbH',
    'Firma', NULL, NULL, 'A-01-03', 'R', 5, 'Werkstatt', NULL, NULL, NULL, NULL,
    '02', 1290, 1290, '2.3.7', '2023-04-02', 598.00, 530.00, 0, '02', 1, 12, '2023-11-20', '2024-11-20', '2023-11-20', 'SCHMIDT'),
('LED-200', 5, 'LW-200-23-0005', '120', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-04-02', 'Lichtwerk Vertrieb GmbH',
    'Firma', NULL, NULL, 'A-01-04', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 75, 75, '2.4.1', '2023-04-02', 598.00, 530.00, 1, '01', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'MUELLER'),
('LED-200', 6, 'LW-200-23-0006', '150', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-04-02', 'Lichtwerk Vertrieb GmbH',
    'Firma', NULL, NULL, 'A-01-04', 'L', 6, 'Lager Süd', NULL, NULL, NULL, NULL,
    '02', 12, 12, '2.4.1', '2023-04-02', 598.00, 530.00, 1, '02', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'SCHMIDT'),
('LED-200', 7, 'LW-200-23-0007', '200', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-05-10', 'Lichtwerk Vertrieb GmbH',
    'Partner', 'Leihgerät', NULL, 'A-01-04', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '02', 0, 0, '2.4.1', '2023-05-10', 605.00, 560.00, 1, '01', 0, 12, NULL, NULL, NULL, NULL),
('LED-200', 8, 'LW-200-23-0008', '99', NULL, 'Lichtwerk', 'PAR 64 LED RGBW 200', '2023-05-10', 'Lichtwerk Vertrieb GmbH',
    'Firma', NULL, NULL, 'A-01-04', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 8, 8, '2.4.1', '2023-05-10', 605.00, 560.00, 1, '01', 1, 12, '2024-02-01', '2025-02-01', '2024-02-01', 'MUELLER'),
('TRAV-3M', 1, 'AT-F33-3000-0101', '101', 'T-0101', 'Alutruss', 'F33 3,0 m', '2022-09-01', 'Alutruss GmbH & Co. KG',
    'Firma', 'Prüfplakette 2024', NULL, 'H-02', 'L', 0, 'Halle 2', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2022-09-01', 245.00, 180.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 2, 'AT-F33-3000-0102', '102', NULL, 'Alutruss', 'F33 3,0 m', '2022-09-01', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'L', 0, 'Halle 2', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2022-09-01', 245.00, 180.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 3, 'AT-F33-3000-0103', '103', NULL, 'Alutruss', 'F33 3,0 m', '2022-09-01', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'A', 1, 'Stadthalle Musterstadt', 10001, 24001, 2, 0,
    '01', NULL, NULL, NULL, '2022-09-01', 245.00, 180.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 4, 'AT-F33-3000-0104', '111', NULL, 'Alutruss', 'F33 3,0 m', '2022-09-01', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'A', 1, 'Stadthalle Musterstadt', 10001, 24001, 2, 0,
    '01', NULL, NULL, NULL, '2022-09-01', 245.00, 180.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 5, 'AT-F33-3000-0105', '112', NULL, 'Alutruss', 'F33 3,0 m', '2022-09-01', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'A', 1, 'Stadthalle Musterstadt', 10001, 24001, 2, 0,
    '01', NULL, NULL, NULL, '2022-09-01', 245.00, 180.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 6, 'AT-F33-3000-0106', '113', NULL, 'Alutruss', 'F33 3,0 m', '2022-10-15', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'L', 0, 'Halle 2', NULL, NULL, NULL, NULL,
    '02', NULL, NULL, NULL, '2022-10-15', 245.00, 185.00, 1, '02', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 7, 'AT-F33-3000-0107', '114', NULL, 'Alutruss', 'F33 3,0 m', '2022-10-15', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-02', 'L', 0, 'Halle 2', NULL, NULL, NULL, NULL,
    '02', NULL, NULL, NULL, '2022-10-15', 245.00, 185.00, 1, '02', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 8, 'AT-F33-3000-0108', '115', NULL, 'Alutruss', 'F33 3,0 m', '2022-10-15', 'Alutruss GmbH & Co. KG',
    'Firma', 'Delle an Endrohr', NULL, 'H-02', 'R', 5, 'Werkstatt', NULL, NULL, NULL, NULL,
    '02', NULL, NULL, NULL, '2022-10-15', 245.00, 120.00, 0, '02', 1, 12, '2023-06-01', '2024-06-01', NULL, NULL),
('TRAV-3M', 9, 'AT-F33-3000-0109', '116', NULL, 'Alutruss', 'F33 3,0 m', '2023-01-20', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-03', 'L', 0, 'Halle 3', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2023-01-20', 252.00, 200.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 10, 'AT-F33-3000-0110', '117', NULL, 'Alutruss', 'F33 3,0 m', '2023-01-20', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-03', 'L', 0, 'Halle 3', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2023-01-20', 252.00, 200.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 11, 'AT-F33-3000-0111', '118', NULL, 'Alutruss', 'F33 3,0 m', '2023-01-20', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-03', 'L', 0, 'Halle 3', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2023-01-20', 252.00, 200.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('TRAV-3M', 12, 'AT-F33-3000-0112', '119', NULL, 'Alutruss', 'F33 3,0 m', '2023-01-20', 'Alutruss GmbH & Co. KG',
    'Firma', NULL, NULL, 'H-03', 'L', 0, 'Halle 3', NULL, NULL, NULL, NULL,
    '01', NULL, NULL, NULL, '2023-01-20', 252.00, 200.00, 1, '01', 1, 12, '2024-01-10', '2025-01-10', NULL, NULL),
('MISCH-8', 1, 'KB-MX82-7781', 'M-001', NULL, 'Klangbau', 'MX 8/2 Analog', '2021-06-30', 'Klangbau Audio Ltd.',
    'Firma', 'Netzteil extern', NULL, 'T-05-01', 'L', 0, 'Tonlager', NULL, NULL, NULL, NULL,
    '01', 2100, NULL, NULL, '2021-06-30', 389.00, 210.00, 1, '01', 1, 24, '2023-07-01', '2025-07-01', '2023-07-01', 'MUELLER'),
('MISCH-8', 2, 'KB-MX82-7782', 'M-002', NULL, 'Klangbau', 'MX 8/2 Analog', '2021-06-30', 'Klangbau Audio Ltd.',
    'Firma', NULL, NULL, 'T-05-01', 'L', 0, 'Tonlager', NULL, NULL, NULL, NULL,
    '01', 1890, NULL, NULL, '2021-06-30', 389.00, 210.00, 1, '01', 1, 24, '2023-07-01', '2025-07-01', '2023-07-01', 'MUELLER'),
('MISCH-8', 3, 'KB-MX82-7783', 'M-003', NULL, 'Klangbau', 'MX 8/2 Analog', '2021-06-30', 'Klangbau Audio Ltd.',
    'Firma', NULL, NULL, 'T-05-01', 'A', 1, 'Bühnenservice Nord', 10002, NULL, NULL, NULL,
    '01', 2405, NULL, NULL, '2021-06-30', 389.00, 210.00, 1, '01', 1, 24, '2023-07-01', '2025-07-01', '2023-07-01', 'MUELLER'),
('MISCH-8', 4, 'KB-MX82-7784', 'M-004', NULL, 'Klangbau', 'MX 8/2 Analog', '2022-02-11', 'Klangbau Audio Ltd.',
    'Firma', NULL, NULL, 'T-05-02', 'L', 0, 'Tonlager', NULL, NULL, NULL, NULL,
    '02', 640, NULL, NULL, '2022-02-11', 399.00, 260.00, 1, '02', 1, 24, '2023-07-01', '2025-07-01', '2023-07-01', 'SCHMIDT'),
('MISCH-8', 5, 'KB-MX82-7785', 'M-005', NULL, 'Klangbau', 'MX 8/2 Analog', '2022-02-11', 'Klangbau Audio Ltd.',
    'Firma', 'Fader 3 kratzt', NULL, 'T-05-02', 'R', 5, 'Werkstatt', NULL, NULL, NULL, NULL,
    '02', 3120, NULL, NULL, '2022-02-11', 399.00, 150.00, 0, '02', 1, 24, '2022-08-01', '2024-08-01', '2022-08-01', 'SCHMIDT'),
('DIMMER-6', 1, 'DP6-2024-001', '300', NULL, 'Lichtwerk', 'Dimmerpack 6x2,3kW', '2024-05-06', 'Eigenfertigung',
    'Firma', NULL, NULL, 'A-04-01', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 0, NULL, '1.0.3', '2024-05-06', 820.00, 820.00, 1, '01', 1, 12, NULL, NULL, NULL, NULL),
('DIMMER-6', 2, 'DP6-2024-002', '301', NULL, 'Lichtwerk', 'Dimmerpack 6x2,3kW', '2024-05-06', 'Eigenfertigung',
    'Firma', NULL, NULL, 'A-04-01', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 0, NULL, '1.0.3', '2024-05-06', 820.00, 820.00, 1, '01', 1, 12, NULL, NULL, NULL, NULL),
('DIMMER-6', 3, 'DP6-2024-003', '302', NULL, 'Lichtwerk', 'Dimmerpack 6x2,3kW', '2024-05-06', 'Eigenfertigung',
    'Firma', NULL, NULL, 'A-04-01', 'L', 0, 'Lager Nord', NULL, NULL, NULL, NULL,
    '01', 0, NULL, '1.0.3', '2024-05-06', 820.00, 820.00, 1, '01', 1, 12, NULL, NULL, NULL, NULL);

-- Sets: LED-200/1 belongs to both.
INSERT INTO ~SETKOPF (NR, BEZEICHNUNG, KURZNAME) VALUES
(1, 'Lichtset Bühne klein: 2 LED-Scheinwerfer an 3m Traverse', 'LICHT-KL'),
(2, 'Messestand Grundausstattung Licht', 'MESSE-L');
INSERT INTO ~SETPOS (NR, POSNR, ARTNR, LFDNR) VALUES
(1, 1, 'LED-200', 1),
(1, 2, 'LED-200', 5),
(1, 3, 'TRAV-3M', 1),
(2, 1, 'LED-200', 1),
(2, 2, 'MISCH-8', 2);

-- Stock and prices per branch ("01" Hamburg, "02" Hannover).
INSERT INTO ~MARTFILBESTAND (ARTNR, FILIALE, LAGERORT, BESTANDSOLL, BESTANDAKT, BESTANDAKTVERK, BESTANDNICHTDISP,
    BESELLVORSCHLMENGE, ARTIKEL_BESITZER_BESTANDSOLL, BESTANDMIN, BESTANDBEST, DEKPREIS, LEKPREIS, LEKDATUM,
    VKPREIS1, VKPREIS2, MIETPREISTAG, MIETPREISWO, MIETPREISMO, LISTENPREIS, BRUCHPREIS, KOSATZTAG, RABLIMIT,
    ERFUSER, ERFDATUM, ANDUSER, ANDDAT) VALUES
('LED-200', '01', 'A-01-03', 6, 4, 0, 0, 0, 6, 2, 0, 605.00, 605.00, '2023-05-10',
    749.00, 699.00, 35.00, 105.00, 280.00, 749.00, 749.00, 1.20, 15.00, 'MUELLER', '2023-03-15', 'MUELLER', '2024-02-01'),
('LED-200', '02', 'A-01-04', 2, 2, 0, 1, 0, 2, 1, 0, 598.00, 598.00, '2023-04-02',
    749.00, 699.00, 38.00, 114.00, 300.00, 749.00, 749.00, 1.30, 10.00, 'SCHMIDT', '2023-04-02', 'SCHMIDT', '2023-11-20'),
('TRAV-3M', '01', 'H-02', 10, 7, 0, 0, 0, 10, 4, 0, 248.50, 252.00, '2023-01-20',
    289.00, 269.00, 9.50, 28.50, 76.00, 289.00, 289.00, 0.40, 10.00, 'MUELLER', '2022-09-01', NULL, NULL),
('MISCH-8', '01', 'T-05-01', 3, 2, 0, 0, 1, 3, 2, 1, 389.00, 389.00, '2021-06-30',
    459.00, 429.00, 25.00, 75.00, 200.00, 459.00, 459.00, 0.80, 10.00, 'MUELLER', '2021-06-30', NULL, NULL);

-- Accessories.
INSERT INTO ~MARTZUB (MASTERARTNR, ARTNR, MENGE, SORTIERUNG, KENNZBERECHNEN, KENNZDRUCKEN, KENNZMIETE, KENNZVERKAUF,
    KENNZ1, KENNZ2, KENNZ3) VALUES
('LED-200', 'KAB-DMX5', 2, 10, 0, 1, 1, 0, 0, 0, 0),
('LED-200', 'SCHELLE', 1, 20, 0, 1, 1, 0, 0, 0, 0),
('LED-200', 'SAFETY', 1, 30, 1, 1, 1, 0, 0, 0, 0),
('TRAV-3M', 'KONUS', 1, 10, 0, 1, 1, 0, 0, 0, 0),
('MISCH-8', 'KAB-DMX5', 1, 10, 0, 0, 1, 0, 0, 0, 0);

-- Parts lists.
INSERT INTO ~MARTSTLIS (ID, MASTERARTNR, ARTNR, SORTIERUNG, MENGE, KENNZ1, KENNZ2, KENNZ3, BEMERKUNG) VALUES
(1, 'TRAV-3M', 'KONUS', 10, 4, 0, 0, 0, 'je Ende 2 Konen'),
(2, 'TRAV-3M', 'SAFETY', 20, 1, 0, 0, 0, NULL),
(3, 'DIMMER-6', 'KAB-DMX5', 10, 1, 0, 0, 0, 'Steuerleitung'),
(4, 'LED-200', 'SCHELLE', 10, 1, 0, 0, 0, 'vormontiert');

-- Rich-text texts. Umlauts are RTF escapes (\'fc), so the texts carry
-- apostrophes; only the texts marked DRUOPT_ETIKETT=1 go onto labels.
INSERT INTO ~MARTTEXT (ARTNR, SPRACHE, BEREICH, KURZNAME, DRUOPTANG, DRUOPTAUFTR, DRUOPTLADLIS, DRUOPTLIEFSCH,
    DRUOPTRECHN, DRUOPTREP, DRUOPT_BESTELL, DRUOPT_FERTIGUNG, DRUOPT_ETIKETT, TEXT) VALUES
('LED-200', 'D', 0, 'SICHERHEIT', 1, 1, 0, 1, 0, 0, 0, 0, 1,
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\viewkind4\uc1\pard\f0\fs20 Nur mit \b Sicherungsseil\b0  montieren!\par Max. Umgebungstemperatur 40 \''b0C.\par}'),
('LED-200', 'D', 0, 'TECHNIK', 1, 1, 0, 0, 0, 0, 0, 0, 0,
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20 Leistungsaufnahme 200 W, DMX 4/8 Kan\''e4le.\par}'),
('TRAV-3M', 'D', 0, 'LAST', 1, 1, 1, 1, 0, 0, 0, 0, 1,
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20 Zul\''e4ssige Punktlast Feldmitte: \b 350 kg\b0\par Nur mit Pr\''fcfplakette verwenden.\par}'),
('KAB-DMX5', 'D', 0, 'ETIKETT', 0, 0, 0, 0, 0, 0, 0, 0, 1,
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20 DMX-Kabel 5 m, 3-polig, 110 Ohm\par}'),
('MISCH-8', 'D', 0, 'HINWEIS', 1, 0, 0, 0, 0, 0, 0, 0, 1,
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20 Vor dem Einschalten alle \i Fader\i0  auf null.\par}');

-- Documents; BILDKENNZ=1 marks a picture. PFADNAME ends with its separator.
INSERT INTO ~MARTBILD (ARTNR, LFDNR, DATEINAME, PFADNAME, BILDKENNZ, CloudLink) VALUES
('LED-200', 1, 'Bedienungsanleitung LED-200.pdf', '\\fileserver\dokumente\Licht\', 0, NULL),
('LED-200', 2, 'LED-200 Frontansicht.jpg', '\\fileserver\bilder\Licht\', 1, NULL),
('LED-200', 3, 'Prüfprotokoll 2024.pdf', '\\fileserver\dokumente\Licht\', 0, 'cloud.talomir-demo.de/dokumente/Prufprotokoll_2024.pdf'),
('TRAV-3M', 1, 'Statik F33.pdf', '\\fileserver\dokumente\Rigging\', 0, NULL),
('TRAV-3M', 2, 'Bedienungsanleitung Größe 2.pdf', '\\fileserver\dokumente\Rigging\', 0, NULL),
('MISCH-8', 1, 'Mischpult MX82.jpg', '\\fileserver\bilder\Ton\', 1, NULL);

-- Production order 4711: three dimmer packs with their type-plate texts.
INSERT INTO ~FERAGKOP (AUFTRNR, ARTNR, MENGE, TYPENSCHILD_DRUCK_VON, TYPENSCHILD_DRUCK_DATUM) VALUES
(4711, 'DIMMER-6', 3, NULL, NULL),
(4712, 'DIMMER-6', 0, NULL, NULL);
INSERT INTO ~FERETEIL (AUFTRNR, ARTNR, LFDNR, IDENTNR, INVENTARNR) VALUES
(4711, 'DIMMER-6', 1, 'DP6-2024-001', '300'),
(4711, 'DIMMER-6', 2, 'DP6-2024-002', '301'),
(4711, 'DIMMER-6', 3, 'DP6-2024-003', '302');
INSERT INTO ~FERTYPEN (ARTNR, FELD1, FELD2, FELD3, FELD4, FELD5, FELD6, FELD7, FELD8, FELD9, FELD10) VALUES
('DIMMER-6', 'Dimmerpack DP 6x2,3', '230/400 V 3N~ 50 Hz', '6 x 2,3 kW', 'Schutzart IP20', 'Baujahr 2024',
    'Gewicht 8,1 kg', 'DMX512 / RDM', 'Hersteller: Lichtwerk', 'Made in Germany', 'CE');

-- Customer order 24001 with four positions. LED-200: 8 pieces in cases of 4
-- gives 2 cases; TRAV-3M: 6 in cases of 2 gives 3, and 3 more in position 2.1
-- fill one and a half cases, which needs 2; cables go in no case.
INSERT INTO ~MAUFKO (AuftrNr, AdrNr, AdrKurzname, Adresse, Str, LandKennz, PLZ, Ort, Land, VeranstName, VeranstOrt,
    VeranstRaum, VeranstVonDat, VeranstVonZeit, VeranstVonText, VeranstBisDat, VeranstBisZeit, VeranstBisText,
    DatumVon, ZeitVon, DatumBis, ZeitBis, Versandart, Versandtext, Bemerkung) VALUES
(24001, 10001, 'STADTHALLE', 'Stadthalle Musterstadt GmbH', 'Am Markt 1', 'D', '20095', 'Hamburg', 'Deutschland',
    'Frühjahrskonzert', 'Hamburg', 'Großer Saal', '2024-04-12', '19:30', 'Einlass 18:30', '2024-04-13', '23:00', 'Abbau ab 23 Uhr',
    '2024-04-11', '08:00', '2024-04-14', '12:00', 'Eigene Lieferung', 'Lieferung mit LKW 7,5 t', 'Zufahrt über Hof, Rampe 3'),
(24002, 10002, 'BUEHNE-NORD', 'Bühnenservice Nord', 'Hafenstraße 12', 'D', '24103', 'Kiel', 'Deutschland',
    'Stadtfest', 'Kiel', NULL, '2024-06-21', '10:00', NULL, '2024-06-23', '22:00', NULL,
    '2024-06-20', '07:00', '2024-06-24', '10:00', 'Abholung', 'Selbstabholer', NULL);
INSERT INTO ~MAUFPO (AuftrNr, PosNr, UntPosNr, ArtNr, AuftrMenge, FremdMenge, ReserveMenge, AktAusgmenge, AusgFremdMenge,
    PacklistMenge, BishRueckmenge, BishRueckFremdmenge, StatusNr, StatusText, KennzMieteVerkauf, ZentralLagerMenge,
    OriginalMenge) VALUES
(24001, 1, 0, 'LED-200', 8, 0, 1, 8, 0, 8, 0, 0, 1, 'A', 0, 8, 8),
(24001, 2, 0, 'TRAV-3M', 6, 0, 0, 6, 0, 6, 0, 0, 1, 'A', 0, 6, 6),
(24001, 2, 1, 'TRAV-3M', 3, 0, 0, 3, 0, 3, 0, 0, 1, 'A', 0, 3, 3),
(24001, 3, 0, 'KAB-DMX5', 20, 0, 2, 20, 0, 20, 0, 0, 1, 'A', 0, 20, 20),
(24002, 1, 0, 'MISCH-8', 1, 0, 0, 1, 0, 1, 0, 0, 1, 'A', 0, 1, 1);

-- Cases moved out of the central warehouse for order 24001. Transport
-- order 4 (kind 5, later) brings case 603 back, so it is left out.
INSERT INTO ~StockLogKisten (ID, KisteNr, ArtNr) VALUES
(1, 501, 'LED-200'),
(2, 502, 'LED-200'),
(3, 601, 'TRAV-3M'),
(4, 602, 'TRAV-3M'),
(5, 603, 'TRAV-3M');
INSERT INTO ~StockLogFahrauftrag (ID, AuftrNr, ArtNr, Status, Auftragsart) VALUES
(1, 24001, 'LED-200', 5, 2),
(2, 24001, 'TRAV-3M', 5, 6),
(3, 24001, 'TRAV-3M', 1, 2),
(4, 24001, 'TRAV-3M', 5, 5);
INSERT INTO ~StockLogFahrauftragPos (ID, StockLogFahrauftrag_ID, StockLogKiste_ID) VALUES
(1, 1, 1),
(2, 1, 2),
(3, 2, 3),
(4, 2, 4),
(5, 2, 5),
(6, 4, 5);

-- Addresses and contact persons.
INSERT INTO ~ADR (ADRNR, KURZNAME, ANSCHRIFT, STR, LANDKENNZ, PLZ, ORT, LAND, SPRACHE, TELGESCH, TELMOBIL, TELEFAX, MAIL,
    STICHWORT, KUNDENNR, LIEFERNR, KENNZ1, KENNZ29, BEMERKUNG, HOMEPAGE, FILIALE, AUFTR_KENNZ1, ID_STRING, STEUERNUMMER,
    USTID, SKYPE_NAME, AUFTRAGSART, MatrikelNr, FirmenID) VALUES
(10001, 'STADTHALLE', 'Stadthalle Musterstadt GmbH', 'Am Markt 1', 'D', '20095', 'Hamburg', 'Deutschland', 'D',
    '040 1234560', '0171 2345678', '040 1234569', 'technik@stadthalle-musterstadt.de', 'Veranstaltungsort Konzerte',
    10001, NULL, 'VIP', 'X', 'Anlieferung nur werktags 7-15 Uhr', 'www.stadthalle-musterstadt.de', '01', 'RAHMEN',
    'ADR-10001', '22/123/45678', 'DE123456789', 'stadthalle.technik', 1, NULL, 5001),
(10002, 'BUEHNE-NORD', 'Bühnenservice Nord', 'Hafenstraße 12', 'D', '24103', 'Kiel', 'Deutschland', 'D',
    '0431 987650', NULL, NULL, 'info@buehnenservice-nord.de', 'Partnerfirma Bühnenbau',
    10002, 20002, NULL, NULL, NULL, NULL, '01', NULL,
    'ADR-10002', NULL, 'DE987654321', NULL, 2, NULL, 5002),
(10003, 'O´KEEFFE', 'O´Keeffe Events & Catering', 'Lindenallee 7', 'D', '30159', 'Hannover', 'Deutschland', 'E',
    '0511 445566', NULL, NULL, 'events@okeeffe-catering.de', 'Catering',
    10003, NULL, NULL, NULL, NULL, NULL, '02', NULL,
    'ADR-10003', NULL, NULL, NULL, 1, 'M-778812', NULL);
INSERT INTO ~ADRANSPR (ADRNR, PARTNERNAME, NAME, VORNAME, ABT, PERSANR, TELGESCH, TELMOBIL, MAIL, BEMERKUNG, ANREDE,
    KURZZEICHEN, TITEL, FUNKTION, BRIEFANREDE, GEBURTSTAG, KENNZHANSP, GESCHLECHT, GRUPPE, KENNZ1, ID_STRING,
    SKYPE_NAME, INAKTIV) VALUES
(10001, 'MEIER', 'Meier', 'Katrin', 'Veranstaltungstechnik', 'Frau', '040 1234561', '0171 2345679',
    'k.meier@stadthalle-musterstadt.de', 'Ansprechpartnerin für Aufbau', 'Frau', 'KM', NULL, 'Technische Leitung',
    'Sehr geehrte Frau Meier', '1979-08-23', 1, 2, 1, 'TEC', 'ASP-1', 'katrin.meier.sh', 0),
(10001, 'KRAUSE', 'Krause', 'Thomas', 'Einkauf', 'Herr', '040 1234562', NULL,
    't.krause@stadthalle-musterstadt.de', NULL, 'Herr', 'TK', 'Dr.', 'Einkaufsleitung',
    'Sehr geehrter Herr Dr. Krause', '1968-02-11', 0, 1, 2, NULL, 'ASP-2', NULL, 0),
(10001, 'HAUSMEISTER', 'Özdemir', 'Ali', 'Haustechnik', 'Herr', '040 1234563', '0160 1112223',
    NULL, 'Schlüssel für Rampe 3', 'Herr', 'AÖ', NULL, 'Hausmeister', 'Sehr geehrter Herr Özdemir', NULL, 0, 1, 3,
    NULL, 'ASP-3', NULL, 1),
(10002, 'JANSEN', 'Jansen', 'Maike', 'Disposition', 'Frau', '0431 987651', '0152 9988776',
    'm.jansen@buehnenservice-nord.de', NULL, 'Frau', 'MJ', NULL, 'Disponentin', 'Liebe Frau Jansen', NULL, 1, 2, 1,
    NULL, 'ASP-4', NULL, 0);
