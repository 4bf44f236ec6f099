-- Zorvane Calculator: contents of "Zorvane Database.mdb".
-- The build runs this script into an empty SQLite database inside one transaction.
-- Every table is read in insertion (rowid) order and nothing sorts it, so the order
-- of the INSERT statements below is the order the program sees.

-- ---------------------------------------------------------------------------
-- Languages: one row per interface language, in the order of the title
-- screen's language list. Each "Language" text is also the name of that
-- language's column in "Translation_Table".
-- ---------------------------------------------------------------------------
CREATE TABLE "Languages" ("Language" TEXT);
INSERT INTO "Languages" ("Language") VALUES ('English');
INSERT INTO "Languages" ("Language") VALUES ('Deutsch');
INSERT INTO "Languages" ("Language") VALUES ('Français');
INSERT INTO "Languages" ("Language") VALUES ('Español');
INSERT INTO "Languages" ("Language") VALUES ('Italiano');
INSERT INTO "Languages" ("Language") VALUES ('Nederlands');
INSERT INTO "Languages" ("Language") VALUES ('Português');

-- ---------------------------------------------------------------------------
-- Translation_Table: interface texts, one column per language (named exactly
-- as in "Languages"), rows 1 to 50 in fixed order; each row feeds one place on
-- the screens. An "&" marks the next letter as the control's access key; the
-- buttons of one screen (rows 24-27 data entry, rows 29-32 results) use
-- different keys. Rows 43-49 are the display names of the seven present
-- methods in list order, row 50 the name of the inverter curve. The product
-- name Zorvane and the maker's name Tarvo are never translated.
-- ---------------------------------------------------------------------------
CREATE TABLE "Translation_Table" ("English" TEXT, "Deutsch" TEXT, "Français" TEXT, "Español" TEXT, "Italiano" TEXT, "Nederlands" TEXT, "Português" TEXT);
-- row 1: LblTitle (title screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan and Pump Zorvane Calculator',
  'Zorvane-Rechner für Lüfter und Pumpen',
  'Calculateur Zorvane ventilateurs/pompes',
  'Calculadora Zorvane ventiladores/bombas',
  'Calcolatore Zorvane ventilatori e pompe',
  'Zorvane-calculator ventilatoren/pompen',
  'Calculadora Zorvane ventiladores/bombas');
-- row 2: LblSubtitle (title screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Inverter Energy Saving Estimation Tool',
  'Energiespar-Abschätzung für Frequenzumrichter',
  'Estimation des économies d''énergie par variateur',
  'Estimación del ahorro energético con variador',
  'Stima del risparmio energetico con inverter',
  'Schatting van energiebesparing met omvormer',
  'Estimativa de economia de energia com inversor');
-- row 3: CmdStartCalc (title screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan and Pump Savings Calculator',
  'Einsparrechner für Lüfter und Pumpen',
  'Calcul des économies ventilateurs/pompes',
  'Calcular ahorro en ventiladores y bombas',
  'Calcolo risparmio ventilatori e pompe',
  'Besparingscalculator ventilatoren/pompen',
  'Calcular economia em ventiladores/bombas');
-- row 4: CmdExit (title screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Exit',
  'Beenden',
  'Quitter',
  'Salir',
  'Esci',
  'Afsluiten',
  'Sair');
-- row 5: LblProjectName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Project Name:',
  'Projektname:',
  'Nom du projet :',
  'Proyecto:',
  'Nome progetto:',
  'Projectnaam:',
  'Nome do projeto:');
-- row 6: LblProjectEngineer
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Project Engineer:',
  'Projektingenieur:',
  'Ingénieur du projet :',
  'Ingeniero:',
  'Ingegnere di progetto:',
  'Projectingenieur:',
  'Engenheiro do projeto:');
-- row 7: LblProjectDate
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Project Date:',
  'Projektdatum:',
  'Date du projet :',
  'Fecha:',
  'Data progetto:',
  'Projectdatum:',
  'Data do projeto:');
-- row 8: FraProjectInfo
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Project Information',
  'Projektangaben',
  'Données du projet',
  'Datos del proyecto',
  'Dati del progetto',
  'Projectgegevens',
  'Dados do projeto');
-- row 9: title bar of the data-entry screen
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Data Entry Screen',
  'Dateneingabe',
  'Saisie des données',
  'Entrada de datos',
  'Inserimento dati',
  'Gegevensinvoer',
  'Entrada de dados');
-- row 10: title bar of the title screen (the version is appended to it)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Zorvane Calculator',
  'Zorvane-Rechner',
  'Calculateur Zorvane',
  'Calculadora Zorvane',
  'Calcolatore Zorvane',
  'Zorvane-calculator',
  'Calculadora Zorvane');
-- row 11: FraCostConsumption
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Power Costs / Consumption',
  'Stromkosten / Verbrauch',
  'Coûts / consommation d''énergie',
  'Costos / consumo de energía',
  'Costi / consumo di energia',
  'Energiekosten / verbruik',
  'Custos / consumo de energia');
-- row 12: LblPowerUnits
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Select Power Units',
  'Leistungseinheit',
  'Unité de puissance',
  'Unidad de potencia',
  'Unità di potenza',
  'Vermogenseenheid',
  'Unidade de potência');
-- row 13: LblCurrancyUnits
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Select Currancy Units',
  'Währung',
  'Devise',
  'Moneda',
  'Valuta',
  'Valuta',
  'Moeda');
-- row 14: LblEnergyRate
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy Rate (Cost)',
  'Strompreis',
  'Tarif de l''énergie',
  'Tarifa de energía',
  'Tariffa dell''energia',
  'Energietarief',
  'Tarifa de energia');
-- row 15: LblLoadPower
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Rated Load Power',
  'Nennleistung',
  'Puissance nominale',
  'Potencia nominal',
  'Potenza nominale',
  'Nominaal vermogen',
  'Potência nominal');
-- row 16: LblFlowControl
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Present Flow Control Method',
  'Bisherige Mengenregelung',
  'Régulation de débit actuelle',
  'Control de caudal actual',
  'Regolazione portata attuale',
  'Huidige debietregeling',
  'Controle de vazão atual');
-- row 17: LblOperation
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Operation (Days per Year)',
  'Betrieb (Tage pro Jahr)',
  'Fonctionnement (jours/an)',
  'Operación (días al año)',
  'Funzionamento (giorni/anno)',
  'Bedrijf (dagen per jaar)',
  'Operação (dias por ano)');
-- row 18: LblInverterCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Cost of Tarvo Inverter',
  'Kosten des Tarvo-Umrichters',
  'Coût du variateur Tarvo',
  'Costo del variador Tarvo',
  'Costo dell''inverter Tarvo',
  'Kosten Tarvo-omvormer',
  'Custo do inversor Tarvo');
-- row 19: LblUtilityRebate
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Utility Rebate',
  'Förderzuschuss',
  'Prime énergie',
  'Subvención',
  'Incentivo',
  'Subsidie',
  'Subsídio');
-- row 20: FraApplicationDuty
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Application Duty Cycle',
  'Lastprofil der Anwendung',
  'Cycle de fonctionnement',
  'Ciclo de operación',
  'Ciclo di funzionamento',
  'Belastingsprofiel',
  'Ciclo de operação');
-- row 21: LblHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours',
  'Stunden',
  'Heures',
  'Horas',
  'Ore',
  'Uren',
  'Horas');
-- row 22: LblFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow',
  'Menge',
  'Débit',
  'Caudal',
  'Portata',
  'Debiet',
  'Vazão');
-- row 23: LblTotalHours (keeps its trailing blank)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Total Hours: ',
  'Std. gesamt: ',
  'Heures totales : ',
  'Total de horas: ',
  'Ore totali: ',
  'Uren totaal: ',
  'Total de horas: ');
-- row 24: CmdSave (data-entry screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Save Project',
  'Projekt &speichern',
  '&Enregistrer projet',
  '&Guardar proyecto',
  '&Salva progetto',
  'Project &opslaan',
  '&Salvar projeto');
-- row 25: CmdLoad (data-entry screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Load Project',
  'Projekt &laden',
  '&Ouvrir projet',
  '&Cargar proyecto',
  '&Carica progetto',
  'Project &laden',
  '&Carregar projeto');
-- row 26: CmdCalculate (data-entry screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Calculate Saving',
  'Einsparung &berechnen',
  '&Calculer l''économie',
  'Calcular &ahorro',
  'Calcola &risparmio',
  '&Besparing berekenen',
  'Calcular &economia');
-- row 27: CmdReturn (data-entry screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'S&tart Screen',
  'S&tartseite',
  'Écran d''&accueil',
  'Pantalla &inicial',
  'Pagina &iniziale',
  '&Startscherm',
  '&Tela inicial');
-- row 28: FraPowerGraph
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Power Graph',
  'Leistungskurven',
  'Courbes de puissance',
  'Gráfico de potencia',
  'Curve di potenza',
  'Vermogensgrafiek',
  'Gráfico de potência');
-- row 29: CmdContactTarvo (results screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Contact Tarvo',
  '&Kontakt zu Tarvo',
  '&Contacter Tarvo',
  '&Contactar Tarvo',
  '&Contatta Tarvo',
  '&Contact met Tarvo',
  '&Contatar Tarvo');
-- row 30: CmdPrint (results screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Print Report',
  '&Bericht drucken',
  '&Imprimer rapport',
  '&Imprimir informe',
  '&Stampa rapporto',
  '&Rapport afdrukken',
  '&Imprimir relatório');
-- row 31: CmdDataEntry (results screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Data Entry Screen',
  '&Dateneingabe',
  '&Saisie des données',
  '&Entrada de datos',
  '&Inserimento dati',
  '&Gegevensinvoer',
  '&Entrada de dados');
-- row 32: CmdReturn (results screen)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Start Screen',
  '&Startseite',
  'Écran d''&accueil',
  '&Pantalla inicial',
  '&Pagina iniziale',
  '&Startscherm',
  '&Tela inicial');
-- row 33: FraPaybackAnalysis
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Payback Analysis',
  'Amortisationsanalyse',
  'Analyse de rentabilité',
  'Análisis de amortización',
  'Analisi del rientro',
  'Terugverdienanalyse',
  'Análise de retorno');
-- row 34: LblDailyCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Daily Cost',
  'Tageskosten',
  'Coût par jour',
  'Costo diario',
  'Costo giornaliero',
  'Dagkosten',
  'Custo diário');
-- row 35: LblYearlyCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly Cost',
  'Jahreskosten',
  'Coût par an',
  'Costo anual',
  'Costo annuo',
  'Jaarkosten',
  'Custo anual');
-- row 36: LblDailySaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Daily Saving',
  'Tagesersparnis',
  'Économie par jour',
  'Ahorro diario',
  'Risparmio giornaliero',
  'Dagbesparing',
  'Economia diária');
-- row 37: LblYearlySaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly Saving',
  'Jahresersparnis',
  'Économie par an',
  'Ahorro anual',
  'Risparmio annuo',
  'Jaarbesparing',
  'Economia anual');
-- row 38: LblDriveCol
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Drive',
  'Umrichter',
  'Variateur',
  'Variador',
  'Inverter',
  'Omvormer',
  'Inversor');
-- row 39: LblAltMethodCol
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Alternate Control Method',
  'Konventionelle Regelung',
  'Régulation conventionnelle',
  'Control convencional',
  'Regolazione convenzionale',
  'Conventionele regeling',
  'Controle convencional');
-- row 40: LblPaybackDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Payback Period (Days)',
  'Amortisationszeit (Tage)',
  'Temps de retour (jours)',
  'Amortización (días)',
  'Tempo di rientro (giorni)',
  'Terugverdientijd (dagen)',
  'Prazo de retorno (dias)');
-- row 41: LblPaybackYears
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Payback Period (Years)',
  'Amortisationszeit (Jahre)',
  'Temps de retour (ans)',
  'Amortización (años)',
  'Tempo di rientro (anni)',
  'Terugverdientijd (jaren)',
  'Prazo de retorno (anos)');
-- row 42: CmdClose (office directory)
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Close',
  '&Schließen',
  '&Fermer',
  '&Cerrar',
  '&Chiudi',
  '&Sluiten',
  '&Fechar');
-- row 43: CboFlowControl item 1, method "Fan - Hydraulic Coupling"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan - Hydraulic Coupling',
  'Lüfter - Turbokupplung',
  'Ventilateur - Coupleur hydraulique',
  'Ventilador - Acoplamiento fluido',
  'Ventilatore - Giunto idraulico',
  'Ventilator - Turbokoppeling',
  'Ventilador - Acoplamento fluido');
-- row 44: CboFlowControl item 2, method "Fan - Blade Pitch"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan - Blade Pitch',
  'Lüfter - Blattverstellung',
  'Ventilateur - Pas variable',
  'Ventilador - Paso variable',
  'Ventilatore - Passo variabile',
  'Ventilator - Bladverstelling',
  'Ventilador - Passo variável');
-- row 45: CboFlowControl item 3, method "Fan - Inlet Vane"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan - Inlet Vane',
  'Lüfter - Drallregler',
  'Ventilateur - Aubes d''entrée',
  'Ventilador - Álabes de entrada',
  'Ventilatore - Prerotazione',
  'Ventilator - Inlaatschoepen',
  'Ventilador - Aletas de entrada');
-- row 46: CboFlowControl item 4, method "Fan - Outlet Damper"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fan - Outlet Damper',
  'Lüfter - Drosselklappe',
  'Ventilateur - Registre de sortie',
  'Ventilador - Compuerta de salida',
  'Ventilatore - Serranda in mandata',
  'Ventilator - Uitlaatklep',
  'Ventilador - Damper de saída');
-- row 47: CboFlowControl item 5, method "Pump - Cyclic Valve"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Pump - Cyclic Valve',
  'Pumpe - Auf/Zu-Ventil',
  'Pompe - Vanne tout-ou-rien',
  'Bomba - Válvula todo/nada',
  'Pompa - Valvola on/off',
  'Pomp - Aan/uit-klep',
  'Bomba - Válvula liga/desliga');
-- row 48: CboFlowControl item 6, method "Pump - Throttling"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Pump - Throttling',
  'Pumpe - Drosselung',
  'Pompe - Étranglement',
  'Bomba - Estrangulamiento',
  'Pompa - Strozzamento',
  'Pomp - Smoorregeling',
  'Bomba - Estrangulamento');
-- row 49: CboFlowControl item 7, method "Pump - Recirculation Valve"
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Pump - Recirculation Valve',
  'Pumpe - Bypassventil',
  'Pompe - Vanne de recirculation',
  'Bomba - Válvula de recirculación',
  'Pompa - Valvola di ricircolo',
  'Pomp - Recirculatieklep',
  'Bomba - Válvula de recirculação');
-- row 50: InverterTraceName, the inverter curve's name in the graph title and legend
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Tarvo Inverter',
  'Tarvo-Umrichter',
  'Variateur Tarvo',
  'Variador Tarvo',
  'Inverter Tarvo',
  'Tarvo-omvormer',
  'Inversor Tarvo');

-- ---------------------------------------------------------------------------
-- User_Settings: the remembered choices, identified by position only:
-- row 1 the interface language, row 2 the power units, row 3 the currency;
-- rows 4-7 the analysis screen's grid factor (kg CO2e per kWh), service life
-- (years), discount rate (%) and energy-price escalation (% a year).
-- These are the first-run defaults; the program rewrites all rows at exit.
-- ---------------------------------------------------------------------------
CREATE TABLE "User_Settings" ("Value" TEXT);
INSERT INTO "User_Settings" ("Value") VALUES ('English');
INSERT INTO "User_Settings" ("Value") VALUES ('kW');
INSERT INTO "User_Settings" ("Value") VALUES ('$');
INSERT INTO "User_Settings" ("Value") VALUES ('0.4');
INSERT INTO "User_Settings" ("Value") VALUES ('15');
INSERT INTO "User_Settings" ("Value") VALUES ('5');
INSERT INTO "User_Settings" ("Value") VALUES ('2');

-- ---------------------------------------------------------------------------
-- Flow_Data_Table: power-versus-flow curves. Row k (k = 0 to 10, counted from
-- the first row) is (10 × k) % flow. Every value is the electrical input power
-- in % of the rated load power (the motor's input at full flow on the
-- conventional method). Q below is the flow as a fraction (0 to 1), P the value.
-- Fan - Hydraulic Coupling: P = 4 + 96*Q^2. A fluid coupling's efficiency
--   equals its speed ratio (KSB Centrifugal Pump Lexicon, "Fluid coupling");
--   fan torque goes with speed^2 while the motor runs at full speed, so the
--   input goes with Q^2; 4 % for motor no-load and coupling oil-pump losses.
-- Fan - Blade Pitch: ASHRAE 90.1-2016 performance-rating method / COMNET curve
--   for a vane-axial variable-pitch fan, P = 16.39 - 40.16Q + 199.09Q^2
--   - 75.41Q^3, held at its 20 %-flow value below 20 % flow (as published in
--   NREL openstudio-standards, Standards.FanVariableVolume).
-- Fan - Inlet Vane: fit P = 35 + 15Q + 50Q^2, anchored on about 40 % saving at
--   60 % flow for inlet guide vanes (Danfoss FC 102 Design Guide, inlet guide
--   vanes); lies between the ASHRAE forward-curved and backward-inclined
--   inlet-vane curves. Below 30-40 % flow the values are nominal only.
-- Fan - Outlet Damper: constant-speed backward-inclined fan riding its curve:
--   pressure 1.25 - 0.25Q^2, efficiency proportional to 2Q - Q^2, so
--   P = 100*(1.25 - 0.25Q^2)/(2 - Q); close to the ASHRAE backward-inclined
--   riding curve (89 % at 70 % flow).
-- Pump - Cyclic Valve: P = 100*Q, the time average of on/off running at the
--   rated point (ABB technical guide on pump flow control; Electrical
--   Engineering Portal, "comparison of 4 different flow control methods of
--   pumps").
-- Pump - Throttling: P = 45 + 55Q along the pump's constant-speed power curve;
--   shut-off power about 44-45 % of design (pump handbook figure), consistent
--   with the ASHRAE pump riding curve (75 % at 50 % flow).
-- Pump - Recirculation Valve: P = 100; the pump's own flow stays constant
--   (HPAC gives a ratio of 1.00 for bypass control).
-- Fan - Inverter: shaft power Q^3 plus motor losses (94 % efficient at rated
--   load; losses 35 % fixed, 65 % with torque^2) and drive losses (0.5 %
--   standby + 2.9 % x torque); drive part-load efficiency after DOE AMO Motor
--   Systems Tip Sheet #11. 103.2 at full flow: the drive's own losses.
-- Pump - Inverter: same loss model on a system curve 0.2 + 0.8Q^2 (20 % static
--   head), pump curve H = 1.25n^2 - 0.25Q^2, pump efficiency proportional to
--   2q - q^2 with q = Q/n. 44 % at 70 % flow, close to the ABB worked example
--   (about 45 %).
-- Cross-check, duty-averaged ratios against HPAC, "Calculating benefits of VFD
--   performance" (table value in brackets): fan VFD 0.32 (0.35), inlet vanes
--   0.69 (0.67), outlet damper 0.94 (0.85), pump VFD 0.41 (0.42), throttling
--   0.83 (0.81), bypass 1.00 (1.00).
-- ---------------------------------------------------------------------------
CREATE TABLE "Flow_Data_Table" ("Fan - Hydraulic Coupling" REAL, "Fan - Blade Pitch" REAL, "Fan - Inlet Vane" REAL, "Fan - Outlet Damper" REAL, "Pump - Cyclic Valve" REAL, "Pump - Throttling" REAL, "Pump - Recirculation Valve" REAL, "Fan - Inverter" REAL, "Pump - Inverter" REAL);
-- 0 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (4.0, 16.0, 35.0, 63.0, 0.0, 45.0, 100.0, 0.5, 0.5);
-- 10 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (5.0, 16.0, 37.0, 66.0, 10.0, 51.0, 100.0, 0.8, 6.3);
-- 20 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (8.0, 16.0, 40.0, 69.0, 20.0, 56.0, 100.0, 1.8, 8.1);
-- 30 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (13.0, 20.0, 44.0, 72.0, 30.0, 62.0, 100.0, 3.9, 11.2);
-- 40 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (19.0, 27.0, 49.0, 76.0, 40.0, 67.0, 100.0, 7.9, 15.8);
-- 50 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (28.0, 37.0, 55.0, 79.0, 50.0, 73.0, 100.0, 14.2, 22.5);
-- 60 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (39.0, 48.0, 62.0, 83.0, 60.0, 78.0, 100.0, 23.5, 31.7);
-- 70 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (51.0, 60.0, 70.0, 87.0, 70.0, 84.0, 100.0, 36.5, 43.9);
-- 80 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (65.0, 73.0, 79.0, 91.0, 80.0, 89.0, 100.0, 53.6, 59.5);
-- 90 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (82.0, 87.0, 89.0, 95.0, 90.0, 95.0, 100.0, 75.7, 79.1);
-- 100 % flow
INSERT INTO "Flow_Data_Table" ("Fan - Hydraulic Coupling", "Fan - Blade Pitch", "Fan - Inlet Vane", "Fan - Outlet Damper", "Pump - Cyclic Valve", "Pump - Throttling", "Pump - Recirculation Valve", "Fan - Inverter", "Pump - Inverter") VALUES (100.0, 100.0, 100.0, 100.0, 100.0, 100.0, 100.0, 103.2, 103.2);

-- ---------------------------------------------------------------------------
-- Tarvo_Addresses_Table: the maker's offices, one row per country, in the order
-- of the office directory's country list; the directory opens on "Germany".
-- Tarvo is a fictional maker, so no entry may reach a real company. Street
-- names are invented. Telephone and fax numbers come from the ranges that
-- national regulators reserve for drama and fiction where we use one (United
-- Kingdom 01632 960xxx, United States 555-01xx, Australia (02) 5550 xxxx,
-- Germany (069) 90009 xxx, France 01 99 00 xx xx); elsewhere they are plainly
-- fictional, with a local part starting with "000". Mail and web hosts lie
-- under the reserved ".example" top-level domain. "Web Address" holds no
-- scheme, since the program puts "http://" in front of it. The United States
-- office has no third address line (NULL): the directory shows an empty line.
-- ---------------------------------------------------------------------------
CREATE TABLE "Tarvo_Addresses_Table" ("Country" TEXT, "Company Name" TEXT, "Address 1" TEXT, "Address 2" TEXT, "Address 3" TEXT, "Phone" TEXT, "Fax" TEXT, "E-Mail" TEXT, "Web Address" TEXT);
-- Australia
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Australia',
  'Tarvo Drives Australia Pty Ltd',
  'Unit 12, 48 Quillabrook Road',
  'Parramatta NSW 2150',
  'Australia',
  '+61 2 5550 4120',
  '+61 2 5550 4121',
  'info@au.tarvo.example',
  'www.tarvo.example/au');
-- Brazil
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Brazil',
  'Tarvo Acionamentos do Brasil Ltda.',
  'Avenida Vellumar, 1450 - Sala 82',
  '04578-000 São Paulo - SP',
  'Brasil',
  '+55 11 0000-0142',
  '+55 11 0000-0143',
  'info@br.tarvo.example',
  'www.tarvo.example/br');
-- France
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'France',
  'Tarvo Variateurs SAS',
  '14 rue des Orvaliers',
  '95800 Cergy',
  'France',
  '+33 1 99 00 01 42',
  '+33 1 99 00 01 43',
  'info@fr.tarvo.example',
  'www.tarvo.example/fr');
-- Germany
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Germany',
  'Tarvo Antriebstechnik GmbH',
  'Kalvenbrucher Weg 12',
  '60437 Frankfurt am Main',
  'Deutschland',
  '+49 69 90009 142',
  '+49 69 90009 143',
  'info@de.tarvo.example',
  'www.tarvo.example/de');
-- India
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'India',
  'Tarvo Drives India Pvt. Ltd.',
  'Plot 27, Sarvanika Industrial Estate',
  'Andheri (East), Mumbai 400093',
  'India',
  '+91 22 0000 0142',
  '+91 22 0000 0143',
  'info@in.tarvo.example',
  'www.tarvo.example/in');
-- Italy
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Italy',
  'Tarvo Azionamenti S.r.l.',
  'Via Corvalenta 18',
  '20090 Assago (MI)',
  'Italia',
  '+39 02 0000 0142',
  '+39 02 0000 0143',
  'info@it.tarvo.example',
  'www.tarvo.example/it');
-- Japan
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Japan',
  'Tarvo Japan K.K.',
  'Tarvo Bldg. 6F, 3-8-12 Kasumidera',
  'Minato-ku, Tokyo',
  'Japan',
  '+81 3 0000 0142',
  '+81 3 0000 0143',
  'info@jp.tarvo.example',
  'www.tarvo.example/jp');
-- Netherlands
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Netherlands',
  'Tarvo Aandrijftechniek B.V.',
  'Velmoordreef 9',
  '3542 XZ Utrecht',
  'Nederland',
  '+31 30 000 0142',
  '+31 30 000 0143',
  'info@nl.tarvo.example',
  'www.tarvo.example/nl');
-- Spain
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'Spain',
  'Tarvo Accionamientos S.L.',
  'Calle Orvaneda, 23',
  '28906 Getafe (Madrid)',
  'España',
  '+34 91 0000 0142',
  '+34 91 0000 0143',
  'info@es.tarvo.example',
  'www.tarvo.example/es');
-- United Kingdom
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'United Kingdom',
  'Tarvo Drives Ltd',
  'Unit 3, Brackenfold Business Park',
  'Thistlewick Lane, Leicester',
  'United Kingdom',
  '+44 1632 960142',
  '+44 1632 960143',
  'info@uk.tarvo.example',
  'www.tarvo.example/uk');
-- United States
INSERT INTO "Tarvo_Addresses_Table" ("Country", "Company Name", "Address 1", "Address 2", "Address 3", "Phone", "Fax", "E-Mail", "Web Address") VALUES (
  'United States',
  'Tarvo Drives Inc.',
  '2750 Corvallen Parkway, Suite 400',
  'Columbus, OH 43219',
  NULL,
  '+1 614 555 0142',
  '+1 614 555 0143',
  'info@us.tarvo.example',
  'www.tarvo.example/us');
