-- Zorvane Calculator: the program's further texts, translation rows 51 on.
-- Runs after zorvane_database.sql, so these rows follow row 50 in stored order. One row per
-- ProgramText (src/localisation/program_texts.h), in the same order and sections; the English
-- column is the program's own default wording, character for character. "%1", "%2" stand for the
-- values the program puts in.

-- ---------------------------------------------------------------------------
-- Project files and the database
-- ---------------------------------------------------------------------------
-- row 51: ProjectLoadFailed
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project file "%1" cannot be loaded: %2.',
  'Die Projektdatei "%1" kann nicht geladen werden: %2.',
  'Le fichier de projet "%1" ne peut pas être chargé : %2.',
  'El archivo de proyecto "%1" no se puede cargar: %2.',
  'Il file di progetto "%1" non può essere caricato: %2.',
  'Het projectbestand "%1" kan niet worden geladen: %2.',
  'O arquivo de projeto "%1" não pode ser carregado: %2.');
-- row 52: ProjectSaveFailed
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project file "%1" cannot be saved: %2.',
  'Die Projektdatei "%1" kann nicht gespeichert werden: %2.',
  'Le fichier de projet "%1" ne peut pas être enregistré : %2.',
  'El archivo de proyecto "%1" no se puede guardar: %2.',
  'Il file di progetto "%1" non può essere salvato: %2.',
  'Het projectbestand "%1" kan niet worden opgeslagen: %2.',
  'O arquivo de projeto "%1" não pode ser salvo: %2.');
-- row 53: SettingsNotStored
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The settings could not be stored in the database: %1',
  'Die Einstellungen konnten nicht in der Datenbank gespeichert werden: %1',
  'Les réglages n''ont pas pu être enregistrés dans la base de données : %1',
  'No se pudo guardar la configuración en la base de datos: %1',
  'Non è stato possibile salvare le impostazioni nel database: %1',
  'De instellingen konden niet in de database worden opgeslagen: %1',
  'Não foi possível guardar as configurações no banco de dados: %1');

-- row 54: ProjectCharacterNotSaved
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  ' cannot be saved: the character "%1" has no place in a project file.',
  ' kann nicht gespeichert werden: Das Zeichen "%1" hat in einer Projektdatei keinen Platz.',
  ' ne peut pas être enregistré : le caractère "%1" n''a pas sa place dans un fichier de projet.',
  ' no se puede guardar: el carácter "%1" no tiene cabida en un archivo de proyecto.',
  ' non può essere salvato: il carattere "%1" non ha posto in un file di progetto.',
  ' kan niet worden opgeslagen: het teken "%1" past niet in een projectbestand.',
  ' não pode ser salvo: o caractere "%1" não cabe em um arquivo de projeto.');
-- row 55: ProjectDoubleQuoteQuestion
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  ' contains a double quote ("), which cannot be read back from a project file. Save anyway?',
  ' enthält ein doppeltes Anführungszeichen ("), das aus einer Projektdatei nicht zurückgelesen werden kann. Trotzdem speichern?',
  ' contient un guillemet double ("), qui ne peut pas être relu depuis un fichier de projet. Enregistrer quand même ?',
  ' contiene una comilla doble ("), que no se puede volver a leer de un archivo de proyecto. ¿Guardar de todos modos?',
  ' contiene un doppio apice ("), che non può essere riletto da un file di progetto. Salvare comunque?',
  ' bevat een dubbel aanhalingsteken ("), dat niet uit een projectbestand kan worden teruggelezen. Toch opslaan?',
  ' contém aspas duplas ("), que não podem ser lidas de volta de um arquivo de projeto. Salvar mesmo assim?');
-- row 56: ProjectFileEnded
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the file ended before all %1 fields were read',
  'die Datei endete, bevor alle %1 Felder gelesen waren',
  'le fichier s''est terminé avant que les %1 champs soient lus',
  'el archivo terminó antes de leer los %1 campos',
  'il file è terminato prima che fossero letti tutti i %1 campi',
  'het bestand eindigde voordat alle %1 velden waren gelezen',
  'o arquivo terminou antes de todos os %1 campos serem lidos');
-- row 57: ProjectFileTooLarge
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'it is far larger than a project file',
  'sie ist viel größer als eine Projektdatei',
  'il est bien plus grand qu''un fichier de projet',
  'es mucho más grande que un archivo de proyecto',
  'è molto più grande di un file di progetto',
  'het is veel groter dan een projectbestand',
  'ele é muito maior que um arquivo de projeto');
-- row 58: ProjectFileNotPowerUnit
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '"%1" is not a power unit',
  '"%1" ist keine Leistungseinheit',
  '"%1" n''est pas une unité de puissance',
  '"%1" no es una unidad de potencia',
  '"%1" non è un''unità di potenza',
  '"%1" is geen vermogenseenheid',
  '"%1" não é uma unidade de potência');
-- row 59: ProjectFileNotCurrency
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '"%1" is not a currency',
  '"%1" ist keine Währung',
  '"%1" n''est pas une devise',
  '"%1" no es una moneda',
  '"%1" non è una valuta',
  '"%1" is geen valuta',
  '"%1" não é uma moeda');
-- row 60: ProjectFileWrongEncoding
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'it is %1 text, while a project file is Windows-1252 text; save it again in that encoding (called "ANSI" or "Western" in many editors)',
  'sie ist %1-Text, eine Projektdatei ist aber Windows-1252-Text; speichern Sie sie erneut in dieser Kodierung (in vielen Editoren "ANSI" oder "Westlich" genannt)',
  'il est en texte %1, alors qu''un fichier de projet est en texte Windows-1252 ; enregistrez-le de nouveau dans ce codage (appelé "ANSI" ou "Occidental" dans beaucoup d''éditeurs)',
  'es texto %1, mientras que un archivo de proyecto es texto Windows-1252; guárdelo de nuevo con esa codificación (llamada "ANSI" u "Occidental" en muchos editores)',
  'è testo %1, mentre un file di progetto è testo Windows-1252; salvarlo di nuovo in quella codifica (chiamata "ANSI" o "Occidentale" in molti editor)',
  'het is %1-tekst, terwijl een projectbestand Windows-1252-tekst is; sla het opnieuw op in die codering (in veel editors "ANSI" of "West-Europees" genoemd)',
  'ele é texto %1, enquanto um arquivo de projeto é texto Windows-1252; salve-o de novo nessa codificação (chamada "ANSI" ou "Ocidental" em muitos editores)');
-- row 61: ReportNotSaved
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The report "%1" cannot be saved: %2.',
  'Der Bericht "%1" kann nicht gespeichert werden: %2.',
  'Le rapport "%1" ne peut pas être enregistré : %2.',
  'El informe "%1" no se puede guardar: %2.',
  'Il rapporto "%1" non può essere salvato: %2.',
  'Het rapport "%1" kan niet worden opgeslagen: %2.',
  'O relatório "%1" não pode ser salvo: %2.');
-- row 62: FileNotOrdinary
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'it is not an ordinary file but a device, a pipe or another special file',
  'sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder eine andere Sonderdatei',
  'ce n''est pas un fichier ordinaire mais un périphérique, un tube ou un autre fichier spécial',
  'no es un archivo normal sino un dispositivo, una tubería u otro archivo especial',
  'non è un file normale ma un dispositivo, una pipe o un altro file speciale',
  'het is geen gewoon bestand maar een apparaat, een pipe of een ander speciaal bestand',
  'não é um arquivo comum, mas um dispositivo, um pipe ou outro arquivo especial');
-- row 63: FileFolderInTheWay
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'a folder of that name is in the way',
  'ein Ordner dieses Namens ist im Weg',
  'un dossier de ce nom est dans le chemin',
  'una carpeta con ese nombre lo impide',
  'una cartella con quel nome lo impedisce',
  'een map met die naam staat in de weg',
  'uma pasta com esse nome impede');
-- row 64: FileFolderMissing
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the folder "%1" does not exist',
  'der Ordner "%1" existiert nicht',
  'le dossier "%1" n''existe pas',
  'la carpeta "%1" no existe',
  'la cartella "%1" non esiste',
  'de map "%1" bestaat niet',
  'a pasta "%1" não existe');
-- row 65: FileFolderNotWritable
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the folder "%1" cannot be written to',
  'in den Ordner "%1" kann nicht geschrieben werden',
  'le dossier "%1" n''est pas accessible en écriture',
  'no se puede escribir en la carpeta "%1"',
  'non è possibile scrivere nella cartella "%1"',
  'in de map "%1" kan niet worden geschreven',
  'não é possível gravar na pasta "%1"');
-- row 66: FileReadOnly
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the file is read-only',
  'die Datei ist schreibgeschützt',
  'le fichier est en lecture seule',
  'el archivo es de solo lectura',
  'il file è di sola lettura',
  'het bestand is alleen-lezen',
  'o arquivo é somente leitura');
-- row 67: FileNotWritten
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the file could not be written',
  'die Datei konnte nicht geschrieben werden',
  'le fichier n''a pas pu être écrit',
  'no se pudo escribir el archivo',
  'non è stato possibile scrivere il file',
  'het bestand kon niet worden geschreven',
  'não foi possível gravar o arquivo');
-- row 68: UnsavedChangesQuestion
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project has changed since it was last saved or loaded. Do you want to save it?',
  'Das Projekt wurde seit dem letzten Speichern oder Laden geändert. Möchten Sie es speichern?',
  'Le projet a été modifié depuis son dernier enregistrement ou chargement. Voulez-vous l''enregistrer ?',
  'El proyecto ha cambiado desde que se guardó o cargó por última vez. ¿Desea guardarlo?',
  'Il progetto è stato modificato dall''ultimo salvataggio o caricamento. Salvarlo?',
  'Het project is gewijzigd sinds het voor het laatst is opgeslagen of geladen. Wilt u het opslaan?',
  'O projeto foi alterado desde que foi salvo ou carregado pela última vez. Deseja salvá-lo?');
-- row 69: UnsavedChangesSave
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Save', '&Speichern', '&Enregistrer', '&Guardar', '&Salva', '&Opslaan', '&Salvar');
-- row 70: UnsavedChangesDiscard
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Discard', '&Verwerfen', '&Ne pas enregistrer', '&Descartar', '&Non salvare', '&Niet opslaan', '&Descartar');
-- row 71: UnsavedChangesCancel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Cancel', 'Abbrechen', 'Annuler', 'Cancelar', 'Annulla', 'Annuleren', 'Cancelar');

-- ---------------------------------------------------------------------------
-- Entry reasons
-- ---------------------------------------------------------------------------
-- row 72: ReasonDigitsOnly
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Only digits are allowed here: no decimal separator, sign or blank.',
  'Hier sind nur Ziffern erlaubt: kein Dezimaltrennzeichen, Vorzeichen oder Leerzeichen.',
  'Seuls les chiffres sont autorisés ici : pas de séparateur décimal, de signe ni d''espace.',
  'Aquí solo se permiten dígitos: sin separador decimal, signo ni espacio.',
  'Qui sono ammesse solo cifre: nessun separatore decimale, segno o spazio.',
  'Hier zijn alleen cijfers toegestaan: geen decimaalteken, plus- of minteken of spatie.',
  'Aqui só são permitidos dígitos: sem separador decimal, sinal ou espaço.');
-- row 73: ReasonDigitsAndSeparator
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Only digits and one decimal separator are allowed here, as in %1; no sign, blank or digit grouping.',
  'Hier sind nur Ziffern und ein Dezimaltrennzeichen erlaubt, wie in %1; kein Vorzeichen, Leerzeichen oder Tausendertrennzeichen.',
  'Seuls les chiffres et un séparateur décimal sont autorisés ici, comme dans %1 ; pas de signe, d''espace ni de séparateur de milliers.',
  'Aquí solo se permiten dígitos y un separador decimal, como en %1; sin signo, espacio ni separador de miles.',
  'Qui sono ammesse solo cifre e un separatore decimale, come in %1; nessun segno, spazio o separatore delle migliaia.',
  'Hier zijn alleen cijfers en één decimaalteken toegestaan, zoals in %1; geen plus- of minteken, spatie of scheidingsteken voor duizendtallen.',
  'Aqui só são permitidos dígitos e um separador decimal, como em %1; sem sinal, espaço ou separador de milhares.');
-- row 74: ReasonAtMost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'At most %1 is allowed here.',
  'Hier ist höchstens %1 erlaubt.',
  'La valeur maximale autorisée ici est %1.',
  'Aquí se permite como máximo %1.',
  'Qui è ammesso al massimo %1.',
  'Hier is ten hoogste %1 toegestaan.',
  'Aqui é permitido no máximo %1.');
-- row 75: ReasonDayOver24Hours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The day has 24 hours: all flow levels together may hold at most 24.',
  'Der Tag hat 24 Stunden: alle Durchflussstufen zusammen dürfen höchstens 24 haben.',
  'Une journée compte 24 heures : tous les niveaux de débit ensemble ne peuvent dépasser 24.',
  'El día tiene 24 horas: todos los niveles de caudal juntos pueden sumar como máximo 24.',
  'Il giorno ha 24 ore: tutti i livelli di portata insieme possono sommare al massimo 24.',
  'Een dag heeft 24 uur: alle debietniveaus samen mogen ten hoogste 24 bevatten.',
  'O dia tem 24 horas: todos os níveis de vazão juntos podem somar no máximo 24.');
-- ---------------------------------------------------------------------------
-- Accessible names
-- ---------------------------------------------------------------------------
-- row 76: NameHoursAtFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours at %1 % flow',
  'Stunden bei %1 % Durchfluss',
  'Heures à %1 % de débit',
  'Horas al %1 % de caudal',
  'Ore al %1 % di portata',
  'Uren bij %1 % debiet',
  'Horas a %1 % de vazão');
-- row 77: NameLanguageList
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Language',
  'Sprache',
  'Langue',
  'Idioma',
  'Lingua',
  'Taal',
  'Idioma');
-- row 78: NameOfficesButton
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Offices by country',
  'Niederlassungen nach Land',
  'Bureaux par pays',
  'Oficinas por país',
  'Uffici per paese',
  'Vestigingen per land',
  'Escritórios por país');
-- row 79: NameOpensWebPage
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Opens the web page in the browser',
  'Öffnet die Webseite im Browser',
  'Ouvre la page web dans le navigateur',
  'Abre la página web en el navegador',
  'Apre la pagina web nel browser',
  'Opent de webpagina in de browser',
  'Abre a página web no navegador');
-- row 80: NameCountryList
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Country',
  'Land',
  'Pays',
  'País',
  'Paese',
  'Land',
  'País');
-- row 81: NamePhone
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Phone',
  'Telefon',
  'Téléphone',
  'Teléfono',
  'Telefono',
  'Telefoon',
  'Telefone');
-- row 82: NameFax
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax');
-- row 83: NameEMail
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'E-mail',
  'E-Mail',
  'E-mail',
  'Correo electrónico',
  'E-mail',
  'E-mail',
  'E-mail');
-- row 84: NameWeb
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Web',
  'Web',
  'Web',
  'Web',
  'Web',
  'Web',
  'Web');

-- ---------------------------------------------------------------------------
-- Analysis screen
-- ---------------------------------------------------------------------------
-- row 85: AnalysisButton
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Analysis',
  '&Analyse',
  'A&nalyse',
  '&Análisis',
  '&Analisi',
  '&Analyse',
  '&Análise');
-- row 86: AnalysisTitle
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Savings Analysis',
  'Einsparanalyse',
  'Analyse des économies',
  'Análisis del ahorro',
  'Analisi del risparmio',
  'Besparingsanalyse',
  'Análise da economia');
-- row 87: EnergyFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy',
  'Energie',
  'Énergie',
  'Energía',
  'Energia',
  'Energie',
  'Energia');
-- row 88: PresentMethodHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Present method',
  'Bisherige Methode',
  'Méthode actuelle',
  'Método actual',
  'Metodo attuale',
  'Huidige methode',
  'Método atual');
-- row 89: InverterHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Inverter',
  'Umrichter',
  'Variateur',
  'Variador',
  'Inverter',
  'Frequentieregelaar',
  'Inversor');
-- row 90: EnergyPerDay
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy per day (kWh)',
  'Energie pro Tag (kWh)',
  'Énergie par jour (kWh)',
  'Energía por día (kWh)',
  'Energia al giorno (kWh)',
  'Energie per dag (kWh)',
  'Energia por dia (kWh)');
-- row 91: EnergyPerYear
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy per year (kWh)',
  'Energie pro Jahr (kWh)',
  'Énergie par an (kWh)',
  'Energía por año (kWh)',
  'Energia all''anno (kWh)',
  'Energie per jaar (kWh)',
  'Energia por ano (kWh)');
-- row 92: EnergySavedPerYear
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy saved per year (kWh)',
  'Eingesparte Energie pro Jahr (kWh)',
  'Énergie économisée par an (kWh)',
  'Energía ahorrada por año (kWh)',
  'Energia risparmiata all''anno (kWh)',
  'Bespaarde energie per jaar (kWh)',
  'Energia economizada por ano (kWh)');
-- row 93: EnergySavedShare
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Share of energy saved (%)',
  'Anteil eingesparter Energie (%)',
  'Part d''énergie économisée (%)',
  'Porcentaje de energía ahorrada (%)',
  'Quota di energia risparmiata (%)',
  'Aandeel bespaarde energie (%)',
  'Parcela de energia economizada (%)');
-- row 94: CarbonFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Carbon',
  'CO2',
  'Carbone',
  'Carbono',
  'Carbonio',
  'Koolstof',
  'Carbono');
-- row 95: Co2AvoidedPerYear
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'CO2 avoided per year (t)',
  'Vermiedenes CO2 pro Jahr (t)',
  'CO2 évité par an (t)',
  'CO2 evitado por año (t)',
  'CO2 evitata all''anno (t)',
  'Vermeden CO2 per jaar (t)',
  'CO2 evitado por ano (t)');
-- row 96: LifetimeFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Lifetime economics',
  'Wirtschaftlichkeit über die Lebensdauer',
  'Rentabilité sur la durée de vie',
  'Rentabilidad durante la vida útil',
  'Convenienza sulla vita utile',
  'Rendement over de levensduur',
  'Rentabilidade na vida útil');
-- row 97: NetPresentValue
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Net present value',
  'Kapitalwert',
  'Valeur actuelle nette',
  'Valor actual neto',
  'Valore attuale netto',
  'Netto contante waarde',
  'Valor presente líquido');
-- row 98: InternalRateOfReturn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Internal rate of return (%)',
  'Interner Zinsfuß (%)',
  'Taux de rentabilité interne (%)',
  'Tasa interna de retorno (%)',
  'Tasso interno di rendimento (%)',
  'Interne rentabiliteit (%)',
  'Taxa interna de retorno (%)');
-- row 99: DiscountedPayback
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Discounted payback (years)',
  'Dynamische Amortisation (Jahre)',
  'Retour actualisé (années)',
  'Recuperación descontada (años)',
  'Ritorno attualizzato (anni)',
  'Verdisconteerde terugverdientijd (jaren)',
  'Retorno descontado (anos)');
-- row 100: LifetimeNetSaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Lifetime net saving',
  'Nettoeinsparung über die Lebensdauer',
  'Économie nette sur la durée de vie',
  'Ahorro neto en la vida útil',
  'Risparmio netto sulla vita utile',
  'Netto besparing over de levensduur',
  'Economia líquida na vida útil');
-- row 101: CumulativeCashFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Cumulative cash flow',
  'Kumulierter Zahlungsstrom',
  'Flux de trésorerie cumulé',
  'Flujo de caja acumulado',
  'Flusso di cassa cumulato',
  'Cumulatieve kasstroom',
  'Fluxo de caixa acumulado');
-- row 102: Undiscounted
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Undiscounted',
  'Nicht abgezinst',
  'Non actualisé',
  'Sin descontar',
  'Non attualizzato',
  'Niet verdisconteerd',
  'Não descontado');
-- row 103: Discounted
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Discounted',
  'Abgezinst',
  'Actualisé',
  'Descontado',
  'Attualizzato',
  'Verdisconteerd',
  'Descontado');
-- row 104: BreakEven
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Break-even',
  'Gewinnschwelle',
  'Seuil de rentabilité',
  'Punto de equilibrio',
  'Pareggio',
  'Break-evenpunt',
  'Ponto de equilíbrio');
-- row 105: YearAxis
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Year',
  'Jahr',
  'Année',
  'Año',
  'Anno',
  'Jaar',
  'Ano');
-- row 106: SettingsFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Settings',
  'Einstellungen',
  'Réglages',
  'Configuración',
  'Impostazioni',
  'Instellingen',
  'Configurações');
-- row 107: GridFactorSetting
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Grid factor (kg CO2e/kWh)',
  'CO2-Emissionsfaktor (kg CO2e/kWh)',
  'Facteur du réseau (kg CO2e/kWh)',
  'Factor de la red (kg CO2e/kWh)',
  'Fattore di rete (kg CO2e/kWh)',
  'Netfactor (kg CO2e/kWh)',
  'Fator da rede (kg CO2e/kWh)');
-- row 108: ServiceLifeSetting
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Service life (years)',
  'Nutzungsdauer (Jahre)',
  'Durée de vie (années)',
  'Vida útil (años)',
  'Vita utile (anni)',
  'Levensduur (jaren)',
  'Vida útil (anos)');
-- row 109: DiscountRateSetting
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Discount rate (%)',
  'Kalkulationszins (%)',
  'Taux d''actualisation (%)',
  'Tasa de descuento (%)',
  'Tasso di sconto (%)',
  'Disconteringsvoet (%)',
  'Taxa de desconto (%)');
-- row 110: EscalationSetting
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price escalation (% a year)',
  'Preissteigerung (% pro Jahr)',
  'Hausse des prix (% par an)',
  'Aumento de precios (% anual)',
  'Aumento dei prezzi (% annuo)',
  'Prijsstijging (% per jaar)',
  'Aumento de preços (% ao ano)');
-- row 111: SettingNotNumber
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 must be a number from %2 to %3.',
  '%1 muss eine Zahl von %2 bis %3 sein.',
  '%1 doit être un nombre de %2 à %3.',
  '%1 debe ser un número de %2 a %3.',
  '%1 deve essere un numero da %2 a %3.',
  '%1 moet een getal van %2 tot %3 zijn.',
  '%1 deve ser um número de %2 a %3.');
-- row 112: SettingNotWhole
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 must be a whole number from %2 to %3.',
  '%1 muss eine ganze Zahl von %2 bis %3 sein.',
  '%1 doit être un nombre entier de %2 à %3.',
  '%1 debe ser un número entero de %2 a %3.',
  '%1 deve essere un numero intero da %2 a %3.',
  '%1 moet een geheel getal van %2 tot %3 zijn.',
  '%1 deve ser um número inteiro de %2 a %3.');
-- row 113: MethodsFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Every method compared',
  'Alle Methoden im Vergleich',
  'Toutes les méthodes comparées',
  'Todos los métodos comparados',
  'Tutti i metodi a confronto',
  'Alle methoden vergeleken',
  'Todos os métodos comparados');
-- row 114: MethodHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Method',
  'Methode',
  'Méthode',
  'Método',
  'Metodo',
  'Methode',
  'Método');
-- row 115: YearlySavingHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly saving',
  'Jährliche Einsparung',
  'Économie annuelle',
  'Ahorro anual',
  'Risparmio annuo',
  'Jaarlijkse besparing',
  'Economia anual');
-- row 116: PaybackYearsHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Payback (years)',
  'Amortisation (Jahre)',
  'Retour (années)',
  'Recuperación (años)',
  'Ritorno (anni)',
  'Terugverdientijd (jaren)',
  'Retorno (anos)');
-- row 117: NpvHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'NPV',
  'Kapitalwert',
  'VAN',
  'VAN',
  'VAN',
  'NCW',
  'VPL');
-- row 118: FanMethods
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fans',
  'Ventilatoren',
  'Ventilateurs',
  'Ventiladores',
  'Ventilatori',
  'Ventilatoren',
  'Ventiladores');
-- row 119: PumpMethods
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Pumps',
  'Pumpen',
  'Pompes',
  'Bombas',
  'Pompe',
  'Pompen',
  'Bombas');
-- row 120: ProjectMethod
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'This project',
  'Dieses Projekt',
  'Ce projet',
  'Este proyecto',
  'Questo progetto',
  'Dit project',
  'Este projeto');
-- row 121: SensitivityFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'What moves the result',
  'Was das Ergebnis bewegt',
  'Ce qui fait varier le résultat',
  'Qué mueve el resultado',
  'Cosa sposta il risultato',
  'Wat het resultaat beïnvloedt',
  'O que move o resultado');
-- row 122: FactorYearlySaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly saving ±%1 %',
  'Jährliche Einsparung ±%1 %',
  'Économie annuelle ±%1 %',
  'Ahorro anual ±%1 %',
  'Risparmio annuo ±%1 %',
  'Jaarlijkse besparing ±%1 %',
  'Economia anual ±%1 %');
-- row 123: FactorServiceLife
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Service life %1 to %2 years',
  'Nutzungsdauer %1 bis %2 Jahre',
  'Durée de vie de %1 à %2 ans',
  'Vida útil de %1 a %2 años',
  'Vita utile da %1 a %2 anni',
  'Levensduur %1 tot %2 jaar',
  'Vida útil de %1 a %2 anos');
-- row 124: FactorDutyCycle
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Duty cycle ±1 flow step',
  'Lastprofil ±1 Förderstufe',
  'Cycle ±1 palier de débit',
  'Ciclo ±1 paso de caudal',
  'Ciclo ±1 gradino di portata',
  'Bedrijfscyclus ±1 debietstap',
  'Ciclo ±1 degrau de vazão');
-- row 125: FactorNetInvestment
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Net investment ±%1 %',
  'Nettoinvestition ±%1 %',
  'Investissement net ±%1 %',
  'Inversión neta ±%1 %',
  'Investimento netto ±%1 %',
  'Netto-investering ±%1 %',
  'Investimento líquido ±%1 %');
-- row 126: FactorDiscountRate
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Discount rate %1 to %2 %',
  'Kalkulationszins %1 bis %2 %',
  'Taux d''actualisation de %1 à %2 %',
  'Tasa de descuento de %1 a %2 %',
  'Tasso di sconto da %1 a %2 %',
  'Disconteringsvoet %1 tot %2 %',
  'Taxa de desconto de %1 a %2 %');
-- row 127: FactorEscalation
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price escalation %1 to %2 %',
  'Preissteigerung %1 bis %2 %',
  'Hausse des prix de %1 à %2 %',
  'Aumento de precios de %1 a %2 %',
  'Aumento dei prezzi da %1 a %2 %',
  'Prijsstijging %1 tot %2 %',
  'Aumento de preços de %1 a %2 %');
-- row 128: FactorDown
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Low value',
  'Niedriger Wert',
  'Valeur basse',
  'Valor bajo',
  'Valore basso',
  'Lage waarde',
  'Valor baixo');
-- row 129: FactorUp
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'High value',
  'Hoher Wert',
  'Valeur haute',
  'Valor alto',
  'Valore alto',
  'Hoge waarde',
  'Valor alto');
-- row 130: NpvChangeAxis
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Change from the base NPV',
  'Änderung zum Basis-Kapitalwert',
  'Écart à la VAN de base',
  'Cambio respecto al VAN base',
  'Scarto dal VAN di base',
  'Verschil met de basis-NCW',
  'Variação sobre o VPL base');
-- row 131: PrintAnalysis
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Print',
  '&Drucken',
  '&Imprimer',
  '&Imprimir',
  '&Stampa',
  '&Afdrukken',
  '&Imprimir');
-- row 132: SaveAnalysisPdf
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Save as P&DF',
  'Als &PDF speichern',
  'Enregistrer en P&DF',
  'Guardar como P&DF',
  'Salva come P&DF',
  'Opslaan als P&DF',
  'Salvar como P&DF');
-- row 133: CloseAnalysis
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Close',
  '&Schließen',
  '&Fermer',
  '&Cerrar',
  '&Chiudi',
  '&Sluiten',
  '&Fechar');
-- row 134: PdfFileFilter
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'PDF file (*.pdf)',
  'PDF-Datei (*.pdf)',
  'Fichier PDF (*.pdf)',
  'Archivo PDF (*.pdf)',
  'File PDF (*.pdf)',
  'PDF-bestand (*.pdf)',
  'Arquivo PDF (*.pdf)');
-- row 135: PdfNotSaved
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The PDF file "%1" cannot be saved: %2.',
  'Die PDF-Datei "%1" kann nicht gespeichert werden: %2.',
  'Le fichier PDF "%1" ne peut pas être enregistré : %2.',
  'El archivo PDF "%1" no se puede guardar: %2.',
  'Il file PDF "%1" non può essere salvato: %2.',
  'Het PDF-bestand "%1" kan niet worden opgeslagen: %2.',
  'O arquivo PDF "%1" não pode ser salvo: %2.');
-- row 136: DiscountedBreakEven
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Discounted break-even',
  'Dynamische Gewinnschwelle',
  'Seuil de rentabilité actualisé',
  'Punto de equilibrio descontado',
  'Pareggio attualizzato',
  'Verdisconteerd break-evenpunt',
  'Ponto de equilíbrio descontado');
-- row 137: SensitivityNote
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Each bar: the NPV with one factor set low and high, all else as it is. Energy rate, load power and operating days scale the yearly saving alike, so its bar stands for all three. The duty cycle moves every step''s hours one flow step down (low) and up (high).',
  'Jeder Balken: der Kapitalwert mit einem Faktor niedrig und hoch, alles andere unverändert. Energiepreis, Nennleistung und Betriebstage ändern die jährliche Einsparung gleich, daher steht ihr Balken für alle drei. Das Lastprofil verschiebt die Stunden jeder Stufe um eine Förderstufe nach unten (niedrig) und oben (hoch).',
  'Chaque barre : la VAN avec un facteur bas puis haut, le reste inchangé. Le prix de l''énergie, la puissance et les jours de service font varier l''économie annuelle de la même façon ; sa barre vaut pour les trois. Le cycle déplace les heures de chaque palier d''un palier de débit vers le bas (bas) et vers le haut (haut).',
  'Cada barra: el VAN con un factor bajo y alto, lo demás igual. La tarifa de energía, la potencia y los días de servicio cambian el ahorro anual por igual; su barra vale por los tres. El ciclo mueve las horas de cada paso un paso de caudal abajo (bajo) y arriba (alto).',
  'Ogni barra: il VAN con un fattore basso e alto, il resto invariato. Tariffa dell''energia, potenza e giorni di esercizio variano il risparmio annuo allo stesso modo; la sua barra vale per tutti e tre. Il ciclo sposta le ore di ogni gradino di un gradino di portata in giù (basso) e in su (alto).',
  'Elke balk: de NCW met één factor laag en hoog, de rest gelijk. Energietarief, vermogen en bedrijfsdagen veranderen de jaarlijkse besparing gelijk; haar balk geldt voor alle drie. De bedrijfscyclus schuift de uren van elke stap één debietstap omlaag (laag) en omhoog (hoog).',
  'Cada barra: o VPL com um fator baixo e alto, o resto igual. Tarifa de energia, potência e dias de operação mudam a economia anual por igual; a sua barra vale pelos três. O ciclo move as horas de cada degrau um degrau de vazão abaixo (baixo) e acima (alto).');
-- row 138: AssumptionsNote
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The net investment is paid at year 0 and each saving at the end of its year; the price escalation starts in year 2. The default grid factor of %1 kg CO2e/kWh lies between the US grid average (EPA eGRID2022) and the world average (Ember 2024).',
  'Die Nettoinvestition fällt im Jahr 0 an, jede Einsparung am Ende ihres Jahres; die Preissteigerung beginnt im Jahr 2. Der vorgegebene CO2-Emissionsfaktor von %1 kg CO2e/kWh liegt zwischen dem Mittel des US-Netzes (EPA eGRID2022) und dem Weltmittel (Ember 2024).',
  'L''investissement net est payé à l''année 0 et chaque économie en fin d''année ; la hausse des prix commence à l''année 2. Le facteur réseau par défaut de %1 kg CO2e/kWh se situe entre la moyenne du réseau américain (EPA eGRID2022) et la moyenne mondiale (Ember 2024).',
  'La inversión neta se paga en el año 0 y cada ahorro al final de su año; el aumento de precios empieza en el año 2. El factor de red por defecto de %1 kg CO2e/kWh está entre la media de la red de EE. UU. (EPA eGRID2022) y la media mundial (Ember 2024).',
  'L''investimento netto è pagato all''anno 0 e ogni risparmio alla fine del suo anno; l''aumento dei prezzi parte dall''anno 2. Il fattore di rete predefinito di %1 kg CO2e/kWh sta tra la media della rete USA (EPA eGRID2022) e la media mondiale (Ember 2024).',
  'De netto-investering valt in jaar 0 en elke besparing aan het eind van haar jaar; de prijsstijging begint in jaar 2. De standaard netfactor van %1 kg CO2e/kWh ligt tussen het gemiddelde van het Amerikaanse net (EPA eGRID2022) en het wereldgemiddelde (Ember 2024).',
  'O investimento líquido é pago no ano 0 e cada economia no fim do seu ano; o aumento de preços começa no ano 2. O fator de rede padrão de %1 kg CO2e/kWh fica entre a média da rede dos EUA (EPA eGRID2022) e a média mundial (Ember 2024).');
-- row 139: ChartLeftOut
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Not drawn: %1',
  'Nicht gezeichnet: %1',
  'Non tracé : %1',
  'No dibujado: %1',
  'Non disegnato: %1',
  'Niet getekend: %1',
  'Não desenhado: %1');
-- row 140: IncludeReport
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Printed &report as the first page',
  'Gedruckter &Bericht als erste Seite',
  '&Rapport imprimé en première page',
  'Informe impreso como &primera página',
  '&Rapporto stampato come prima pagina',
  'Afgedrukt &rapport als eerste pagina',
  '&Relatório impresso como primeira página');
-- row 141: AnalysisFileName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 analysis',
  '%1 Analyse',
  '%1 analyse',
  '%1 análisis',
  '%1 analisi',
  '%1 analyse',
  '%1 análise');
-- row 142: NoPrinter
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'No printer is available.',
  'Es ist kein Drucker verfügbar.',
  'Aucune imprimante n''est disponible.',
  'No hay ninguna impresora disponible.',
  'Nessuna stampante disponibile.',
  'Er is geen printer beschikbaar.',
  'Nenhuma impressora está disponível.');

-- ---------------------------------------------------------------------------
-- The user's settings file
-- ---------------------------------------------------------------------------
-- row 143: SettingsFileNotStored
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The settings could not be stored in the file "%1".',
  'Die Einstellungen konnten nicht in der Datei "%1" gespeichert werden.',
  'Les réglages n''ont pas pu être enregistrés dans le fichier "%1".',
  'No se pudo guardar la configuración en el archivo "%1".',
  'Non è stato possibile salvare le impostazioni nel file "%1".',
  'De instellingen konden niet in het bestand "%1" worden opgeslagen.',
  'Não foi possível guardar as configurações no arquivo "%1".');
-- row 144: SettingsFileSetAside
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The settings file "%1" could not be read, so this run started from the default settings. The file is kept as "%2".',
  'Die Einstellungsdatei "%1" konnte nicht gelesen werden, daher begann dieser Lauf mit den Standardeinstellungen. Sie wird als "%2" aufbewahrt.',
  'Le fichier de réglages "%1" n''a pas pu être lu ; cette session a donc commencé avec les réglages par défaut. Il est conservé sous le nom "%2".',
  'No se pudo leer el archivo de configuración "%1", así que esta sesión empezó con la configuración predeterminada. Se conserva como "%2".',
  'Non è stato possibile leggere il file delle impostazioni "%1", quindi questa sessione è partita dalle impostazioni predefinite. Viene conservato come "%2".',
  'Het instellingenbestand "%1" kon niet worden gelezen, dus deze sessie begon met de standaardinstellingen. Het wordt bewaard als "%2".',
  'Não foi possível ler o arquivo de configurações "%1", por isso esta sessão começou com as configurações padrão. Ele é mantido como "%2".');

-- ---------------------------------------------------------------------------
-- The power graph's axis captions, and the language's code for Qt's own dialogs
-- ---------------------------------------------------------------------------
-- row 145: GraphFlowCaption
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow %',
  'Durchfluss %',
  'Débit %',
  'Caudal %',
  'Portata %',
  'Debiet %',
  'Vazão %');
-- row 146: GraphPowerCaption
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Power %',
  'Leistung %',
  'Puissance %',
  'Potencia %',
  'Potenza %',
  'Vermogen %',
  'Potência %');
-- row 147: LanguageCode (ISO 639-1; names Qt's translations "qtbase_<code>")
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'en',
  'de',
  'fr',
  'es',
  'it',
  'nl',
  'pt');

-- ---------------------------------------------------------------------------
-- Plant model
-- ---------------------------------------------------------------------------
-- row 148: PlantLineNotTaken
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project file "%1" was loaded with the database curves: line %2 holds plant model figures that cannot be used.',
  'Die Projektdatei "%1" wurde mit den Kurven der Datenbank geladen: Zeile %2 enthält Werte des Anlagenmodells, die nicht verwendet werden können.',
  'Le fichier de projet "%1" a été chargé avec les courbes de la base de données : la ligne %2 contient des valeurs du modèle d''installation inutilisables.',
  'El archivo de proyecto "%1" se cargó con las curvas de la base de datos: la línea %2 contiene valores del modelo de instalación que no se pueden usar.',
  'Il file di progetto "%1" è stato caricato con le curve del database: la riga %2 contiene valori del modello d''impianto non utilizzabili.',
  'Het projectbestand "%1" is geladen met de curven uit de database: regel %2 bevat waarden van het installatiemodel die niet bruikbaar zijn.',
  'O arquivo de projeto "%1" foi carregado com as curvas do banco de dados: a linha %2 contém valores do modelo da instalação que não podem ser usados.');
-- row 149: PlantButton
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Plant Model',
  '&Anlagenmodell',
  'Modèle d''&installation',
  'Modelo de la &planta',
  'Modello dell''im&pianto',
  'Installatie&model',
  'Modelo da insta&lação');
-- row 150: PlantTitle
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Plant Model',
  'Anlagenmodell',
  'Modèle d''installation',
  'Modelo de la planta',
  'Modello dell''impianto',
  'Installatiemodel',
  'Modelo da instalação');
-- row 151: PlantCurvesFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Curves of the calculation',
  'Kurven der Berechnung',
  'Courbes du calcul',
  'Curvas del cálculo',
  'Curve del calcolo',
  'Curven van de berekening',
  'Curvas do cálculo');
-- row 152: PlantDatabaseCurves
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Database curves',
  'Kurven der Datenbank',
  'Courbes de la base de données',
  'Curvas de la base de datos',
  'Curve del database',
  'Curven uit de database',
  'Curvas do banco de dados');
-- row 153: PlantModelCurves
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Plant model',
  'Anlagenmodell',
  'Modèle d''installation',
  'Modelo de la planta',
  'Modello dell''impianto',
  'Installatiemodel',
  'Modelo da instalação');
-- row 154: PlantFiguresFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The plant',
  'Die Anlage',
  'L''installation',
  'La planta',
  'L''impianto',
  'De installatie',
  'A instalação');
-- row 155: PlantStaticHead
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Static head',
  'Statische Förderhöhe',
  'Hauteur statique',
  'Altura estática',
  'Prevalenza statica',
  'Statische opvoerhoogte',
  'Altura estática');
-- row 156: PlantShutoffHead
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Shut-off head',
  'Nullförderhöhe',
  'Hauteur à débit nul',
  'Altura a caudal cero',
  'Prevalenza a bocca chiusa',
  'Nuldebiet-opvoerhoogte',
  'Altura no fechamento');
-- row 157: PlantMotorEfficiency
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Motor efficiency',
  'Motorwirkungsgrad',
  'Rendement du moteur',
  'Rendimiento del motor',
  'Rendimento del motore',
  'Motorrendement',
  'Rendimento do motor');
-- row 158: PlantMotorFixedLoss
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Motor loss with speed',
  'Motorverlust mit Drehzahl',
  'Pertes moteur (vitesse)',
  'Pérdidas motor (velocidad)',
  'Perdite motore (velocità)',
  'Motorverlies met toerental',
  'Perdas motor (velocidade)');
-- row 159: PlantDriveStandbyLoss
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Drive standby loss',
  'Umrichter-Standbyverlust',
  'Perte variateur en veille',
  'Pérdida variador en espera',
  'Perdita inverter a vuoto',
  'Stand-byverlies omvormer',
  'Perda inversor em espera');
-- row 160: PlantDriveLoadLoss
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Drive loss per torque',
  'Umrichterverlust je Moment',
  'Perte variateur par couple',
  'Pérdida variador por par',
  'Perdita inverter per coppia',
  'Omvormerverlies per koppel',
  'Perda inversor por torque');
-- row 161: PlantUnits
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Units in parallel',
  'Parallele Einheiten',
  'Unités en parallèle',
  'Unidades en paralelo',
  'Unità in parallelo',
  'Eenheden parallel',
  'Unidades em paralelo');
-- row 162: PlantRange
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 to %2, default %3',
  '%1 bis %2, Vorgabe %3',
  '%1 à %2, par défaut %3',
  '%1 a %2, por defecto %3',
  'da %1 a %2, predefinito %3',
  '%1 tot %2, standaard %3',
  '%1 a %2, padrão %3');
-- row 163: PlantMotorClass
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Motor class for the load power',
  'Motorklasse zur Lastleistung',
  'Classe du moteur pour la puissance',
  'Clase del motor para la potencia',
  'Classe del motore per la potenza',
  'Motorklasse bij het vermogen',
  'Classe do motor para a potência');
-- row 164: PlantReasonAtLeast
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'At least %1 is allowed here.',
  'Hier ist mindestens %1 erlaubt.',
  'Au moins %1 est permis ici.',
  'Aquí se permite como mínimo %1.',
  'Qui è ammesso almeno %1.',
  'Hier is minstens %1 toegestaan.',
  'Aqui é permitido no mínimo %1.');
-- row 165: PlantChartFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Power against flow',
  'Leistung über Durchfluss',
  'Puissance selon le débit',
  'Potencia según el caudal',
  'Potenza in funzione della portata',
  'Vermogen tegen debiet',
  'Potência conforme a vazão');
-- row 166: PlantInverterModel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Inverter, plant model',
  'Umrichter, Anlagenmodell',
  'Variateur, modèle d''installation',
  'Variador, modelo de la planta',
  'Inverter, modello dell''impianto',
  'Omvormer, installatiemodel',
  'Inversor, modelo da instalação');
-- row 167: PlantPresentModel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Present method, plant model',
  'Heutiges Verfahren, Anlagenmodell',
  'Méthode actuelle, modèle d''installation',
  'Método actual, modelo de la planta',
  'Metodo attuale, modello dell''impianto',
  'Huidige methode, installatiemodel',
  'Método atual, modelo da instalação');
-- row 168: PlantInverterDatabase
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Inverter, database',
  'Umrichter, Datenbank',
  'Variateur, base de données',
  'Variador, base de datos',
  'Inverter, database',
  'Omvormer, database',
  'Inversor, banco de dados');
-- row 169: PlantPresentDatabase
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Present method, database',
  'Heutiges Verfahren, Datenbank',
  'Méthode actuelle, base de données',
  'Método actual, base de datos',
  'Metodo attuale, database',
  'Huidige methode, database',
  'Método atual, banco de dados');
-- row 170: PlantHighStaticHead
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'With a static head of %1 % or more, little can be saved by speed.',
  'Bei einer statischen Förderhöhe ab %1 % lässt sich durch die Drehzahl wenig sparen.',
  'Avec une hauteur statique de %1 % ou plus, la vitesse permet peu d''économies.',
  'Con una altura estática del %1 % o más, la velocidad ahorra poco.',
  'Con una prevalenza statica del %1 % o più, la velocità fa risparmiare poco.',
  'Bij een statische opvoerhoogte van %1 % of meer bespaart het toerental weinig.',
  'Com uma altura estática de %1 % ou mais, a velocidade economiza pouco.');
-- row 171: PlantInverterAbove
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'At %1 % flow the inverter needs more power than the present method: little can be saved by speed.',
  'Bei %1 % Durchfluss braucht der Umrichter mehr Leistung als das heutige Verfahren: durch die Drehzahl lässt sich wenig sparen.',
  'À %1 % de débit, le variateur demande plus de puissance que la méthode actuelle : la vitesse permet peu d''économies.',
  'Al %1 % de caudal el variador necesita más potencia que el método actual: la velocidad ahorra poco.',
  'Al %1 % di portata l''inverter richiede più potenza del metodo attuale: la velocità fa risparmiare poco.',
  'Bij %1 % debiet vraagt de omvormer meer vermogen dan de huidige methode: het toerental bespaart weinig.',
  'A %1 % de vazão o inversor precisa de mais potência que o método atual: a velocidade economiza pouco.');
-- row 172: PlantOk
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&OK',
  '&OK',
  '&OK',
  '&Aceptar',
  '&OK',
  '&OK',
  '&OK');
-- row 173: PlantCancel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Cancel',
  'Abb&rechen',
  '&Annuler',
  '&Cancelar',
  '&Annulla',
  '&Annuleren',
  '&Cancelar');
-- row 174: PlantDefaults
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Defaults',
  '&Vorgaben',
  'Valeurs par &défaut',
  'Valores por &defecto',
  'Valori pre&definiti',
  '&Standaardwaarden',
  'Valores &padrão');
-- row 175: FactorStaticHead
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Static head ±10 points',
  'Statische Höhe ±10 Pkt.',
  'Haut. statique ±10 pts',
  'Altura estática ±10 pts',
  'Prev. statica ±10 punti',
  'Stat. opvoerhoogte ±10 pt',
  'Altura estática ±10 pts');
-- row 176: DatabaseYearlySaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly saving with the database curves',
  'Jährliche Einsparung mit den Kurven der Datenbank',
  'Économie annuelle avec les courbes de la base de données',
  'Ahorro anual con las curvas de la base de datos',
  'Risparmio annuo con le curve del database',
  'Jaarlijkse besparing met de curven uit de database',
  'Economia anual com as curvas do banco de dados');

-- ---------------------------------------------------------------------------
-- Importing a flow log
-- ---------------------------------------------------------------------------
-- row 177: ImportLogTitle
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Import Log',
  'Protokoll importieren',
  'Importer un relevé',
  'Importar registro',
  'Importa registro',
  'Logboek importeren',
  'Importar registro');
-- row 178: ImportLogFileFilter
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow logs (*.csv *.txt);;All files (*)',
  'Durchflussprotokolle (*.csv *.txt);;Alle Dateien (*)',
  'Relevés de débit (*.csv *.txt);;Tous les fichiers (*)',
  'Registros de caudal (*.csv *.txt);;Todos los archivos (*)',
  'Registri di portata (*.csv *.txt);;Tutti i file (*)',
  'Debietlogboeken (*.csv *.txt);;Alle bestanden (*)',
  'Registros de vazão (*.csv *.txt);;Todos os arquivos (*)');
-- row 179: ImportLogFile
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Log: %1',
  'Protokoll: %1',
  'Relevé : %1',
  'Registro: %1',
  'Registro: %1',
  'Logboek: %1',
  'Registro: %1');
-- row 180: ImportLogPreviewFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'First rows of the log',
  'Erste Zeilen des Protokolls',
  'Premières lignes du relevé',
  'Primeras filas del registro',
  'Prime righe del registro',
  'Eerste regels van het logboek',
  'Primeiras linhas do registro');
-- row 181: ImportLogTimeColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Time column',
  '&Zeitspalte',
  'Colonne de l''&heure',
  'Columna de &hora',
  'Colonna dell''&ora',
  '&Tijdkolom',
  'Coluna de &hora');
-- row 182: ImportLogFlowColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Flow column',
  '&Durchflussspalte',
  'Colonne du &débit',
  'Columna de ca&udal',
  'Colonna della &portata',
  '&Debietkolom',
  'Coluna de va&zão');
-- row 183: ImportLogFullFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Full-flow &value',
  '&Wert bei vollem Durchfluss',
  '&Valeur à plein débit',
  '&Valor a caudal pleno',
  '&Valore a piena portata',
  '&Waarde bij vol debiet',
  '&Valor a vazão plena');
-- row 184: ImportLogDateOrder
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Dates with &slashes',
  'Datum mit &Schrägstrichen',
  'Dates avec &barres obliques',
  'Fechas con &barras',
  'Date con &barre',
  'Datums met &schuine strepen',
  'Datas com &barras');
-- row 185: ImportLogDatesFromLog
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'As the log allows',
  'Wie das Protokoll es zulässt',
  'Selon le relevé',
  'Según el registro',
  'Secondo il registro',
  'Zoals het logboek toelaat',
  'Conforme o registro');
-- row 186: ImportLogDatesDayFirst
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day first (31/12/2024)',
  'Tag zuerst (31/12/2024)',
  'Jour d''abord (31/12/2024)',
  'Día primero (31/12/2024)',
  'Prima il giorno (31/12/2024)',
  'Dag eerst (31/12/2024)',
  'Dia primeiro (31/12/2024)');
-- row 187: ImportLogDatesMonthFirst
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Month first (12/31/2024)',
  'Monat zuerst (12/31/2024)',
  'Mois d''abord (12/31/2024)',
  'Mes primero (12/31/2024)',
  'Prima il mese (12/31/2024)',
  'Maand eerst (12/31/2024)',
  'Mês primeiro (12/31/2024)');
-- row 188: ImportLogImport
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Import',
  '&Importieren',
  '&Importer',
  '&Importar',
  '&Importa',
  '&Importeren',
  '&Importar');
-- row 189: ImportLogOk
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&OK',
  '&OK',
  '&OK',
  '&Aceptar',
  '&OK',
  '&OK',
  '&OK');
-- row 190: ImportLogCancel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Cancel',
  '&Abbrechen',
  '&Annuler',
  '&Cancelar',
  '&Annulla',
  '&Annuleren',
  '&Cancelar');
-- row 191: ImportLogResultFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day types from the log',
  'Tagestypen aus dem Protokoll',
  'Types de jour du relevé',
  'Tipos de día del registro',
  'Tipi di giorno dal registro',
  'Dagtypen uit het logboek',
  'Tipos de dia do registro');
-- row 192: ImportLogWeekdays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Weekdays',
  'Werktage',
  'Jours ouvrables',
  'Días laborables',
  'Giorni feriali',
  'Werkdagen',
  'Dias úteis');
-- row 193: ImportLogSaturdays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Saturdays',
  'Samstage',
  'Samedis',
  'Sábados',
  'Sabati',
  'Zaterdagen',
  'Sábados');
-- row 194: ImportLogSundays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Sundays',
  'Sonntage',
  'Dimanches',
  'Domingos',
  'Domeniche',
  'Zondagen',
  'Domingos');
-- row 195: ImportLogDayTypeHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day type',
  'Tagestyp',
  'Type de jour',
  'Tipo de día',
  'Tipo di giorno',
  'Dagtype',
  'Tipo de dia');
-- row 196: ImportLogDaysHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Days/year',
  'Tage/Jahr',
  'Jours/an',
  'Días/año',
  'Giorni/anno',
  'Dagen/jaar',
  'Dias/ano');
-- row 197: ImportLogStepsNote
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow in % of full flow at each hour of the day (0 = 00:00 to 01:00).',
  'Durchfluss in % des vollen Durchflusses zu jeder Stunde des Tages (0 = 00:00 bis 01:00).',
  'Débit en % du plein débit à chaque heure du jour (0 = de 00:00 à 01:00).',
  'Caudal en % del caudal pleno en cada hora del día (0 = de 00:00 a 01:00).',
  'Portata in % della piena portata a ogni ora del giorno (0 = dalle 00:00 alle 01:00).',
  'Debiet in % van vol debiet op elk uur van de dag (0 = 00:00 tot 01:00).',
  'Vazão em % da vazão plena em cada hora do dia (0 = das 00:00 às 01:00).');
-- row 198: ImportLogRowsUsed
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Rows used: %1 (flow from "%2", times from "%3").',
  'Verwendete Zeilen: %1 (Durchfluss aus "%2", Zeiten aus "%3").',
  'Lignes utilisées : %1 (débit de "%2", heures de "%3").',
  'Filas usadas: %1 (caudal de "%2", horas de "%3").',
  'Righe usate: %1 (portata da "%2", orari da "%3").',
  'Gebruikte regels: %1 (debiet uit "%2", tijden uit "%3").',
  'Linhas usadas: %1 (vazão de "%2", horas de "%3").');
-- row 199: ImportLogDatesReadDayFirst
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Dates with slashes were read day first.',
  'Datumsangaben mit Schrägstrichen wurden mit dem Tag zuerst gelesen.',
  'Les dates avec barres obliques ont été lues jour d''abord.',
  'Las fechas con barras se leyeron con el día primero.',
  'Le date con barre sono state lette con il giorno prima.',
  'Datums met schuine strepen zijn gelezen met de dag eerst.',
  'As datas com barras foram lidas com o dia primeiro.');
-- row 200: ImportLogDatesReadMonthFirst
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Dates with slashes were read month first.',
  'Datumsangaben mit Schrägstrichen wurden mit dem Monat zuerst gelesen.',
  'Les dates avec barres obliques ont été lues mois d''abord.',
  'Las fechas con barras se leyeron con el mes primero.',
  'Le date con barre sono state lette con il mese prima.',
  'Datums met schuine strepen zijn gelezen met de maand eerst.',
  'As datas com barras foram lidas com o mês primeiro.');
-- row 201: ImportLogRowsNotUsed
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Rows not used: %1',
  'Nicht verwendete Zeilen: %1',
  'Lignes non utilisées : %1',
  'Filas no usadas: %1',
  'Righe non usate: %1',
  'Niet gebruikte regels: %1',
  'Linhas não usadas: %1');
-- row 202: ImportLogBadRow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'line %1: %2',
  'Zeile %1: %2',
  'ligne %1 : %2',
  'fila %1: %2',
  'riga %1: %2',
  'regel %1: %2',
  'linha %1: %2');
-- row 203: ImportLogMoreBadRows
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'and %1 more',
  'und %1 weitere',
  'et %1 de plus',
  'y %1 más',
  'e altre %1',
  'en nog %1',
  'e mais %1');
-- row 204: ImportLogAboveFullFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Values above the full-flow value, counted as 100 %: %1',
  'Werte über dem Wert bei vollem Durchfluss, als 100 % gezählt: %1',
  'Valeurs au-dessus de la valeur à plein débit, comptées comme 100 % : %1',
  'Valores por encima del valor a caudal pleno, contados como 100 %: %1',
  'Valori sopra il valore a piena portata, contati come 100 %: %1',
  'Waarden boven de waarde bij vol debiet, geteld als 100 %: %1',
  'Valores acima do valor a vazão plena, contados como 100 %: %1');
-- row 205: ImportLogBelowZero
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Values below 0, counted as 0 %: %1',
  'Werte unter 0, als 0 % gezählt: %1',
  'Valeurs inférieures à 0, comptées comme 0 % : %1',
  'Valores por debajo de 0, contados como 0 %: %1',
  'Valori sotto 0, contati come 0 %: %1',
  'Waarden onder 0, geteld als 0 %: %1',
  'Valores abaixo de 0, contados como 0 %: %1');
-- row 206: ImportLogGapHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Clock hours without a sample between the first and the last row: %1',
  'Uhrstunden ohne Messwert zwischen der ersten und der letzten Zeile: %1',
  'Heures sans mesure entre la première et la dernière ligne : %1',
  'Horas sin muestra entre la primera y la última fila: %1',
  'Ore senza campione tra la prima e l''ultima riga: %1',
  'Klokuren zonder meting tussen de eerste en de laatste regel: %1',
  'Horas sem amostra entre a primeira e a última linha: %1');
-- row 207: ImportLogEmptyHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours of the day types without a sample, set to 0 %: %1',
  'Stunden der Tagestypen ohne Messwert, auf 0 % gesetzt: %1',
  'Heures des types de jour sans mesure, mises à 0 % : %1',
  'Horas de los tipos de día sin muestra, puestas a 0 %: %1',
  'Ore dei tipi di giorno senza campione, poste a 0 %: %1',
  'Uren van de dagtypen zonder meting, op 0 % gezet: %1',
  'Horas dos tipos de dia sem amostra, postas em 0 %: %1');
-- row 208: ImportLogRefused
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it %1.',
  'Das Protokoll kann nicht verwendet werden: the log %1.',
  'Le relevé ne peut pas être utilisé : the log %1.',
  'El registro no se puede usar: the log %1.',
  'Il registro non può essere usato: the log %1.',
  'Het logboek kan niet worden gebruikt: the log %1.',
  'O registro não pode ser usado: the log %1.');
-- row 209: ImportLogDatesAmbiguous
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: its dates with slashes read as day/month and as month/day alike. Choose how they are read under "Dates with slashes".',
  'Das Protokoll kann nicht verwendet werden: Seine Datumsangaben mit Schrägstrichen lassen sich als Tag/Monat wie als Monat/Tag lesen. Wählen Sie unter "Datum mit Schrägstrichen", wie sie gelesen werden.',
  'Le relevé ne peut pas être utilisé : ses dates avec barres obliques se lisent aussi bien jour/mois que mois/jour. Choisissez leur lecture sous "Dates avec barres obliques".',
  'El registro no se puede usar: sus fechas con barras se leen igual como día/mes que como mes/día. Elija cómo se leen en "Fechas con barras".',
  'Il registro non può essere usato: le sue date con barre si leggono sia come giorno/mese sia come mese/giorno. Scegliere come leggerle in "Date con barre".',
  'Het logboek kan niet worden gebruikt: de datums met schuine strepen zijn zowel als dag/maand als maand/dag te lezen. Kies onder "Datums met schuine strepen" hoe ze worden gelezen.',
  'O registro não pode ser usado: suas datas com barras se leem tanto como dia/mês quanto como mês/dia. Escolha como são lidas em "Datas com barras".');
-- row 210: ImportLogNoRowUsed
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: not one of its rows could be used.',
  'Das Protokoll kann nicht verwendet werden: Keine seiner Zeilen war verwendbar.',
  'Le relevé ne peut pas être utilisé : aucune de ses lignes n''était utilisable.',
  'El registro no se puede usar: ninguna de sus filas era utilizable.',
  'Il registro non può essere usato: nessuna delle sue righe era utilizzabile.',
  'Het logboek kan niet worden gebruikt: geen van zijn regels was bruikbaar.',
  'O registro não pode ser usado: nenhuma de suas linhas era utilizável.');
-- row 211: ImportLogCannotRead
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log "%1" cannot be read: %2.',
  'Das Protokoll "%1" kann nicht gelesen werden: %2.',
  'Le relevé "%1" ne peut pas être lu : %2.',
  'El registro "%1" no se puede leer: %2.',
  'Il registro "%1" non può essere letto: %2.',
  'Het logboek "%1" kan niet worden gelezen: %2.',
  'O registro "%1" não pode ser lido: %2.');
-- row 212: ImportLogFullFlowRefused
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The full-flow value is a number above 0, such as %1.',
  'Der Wert bei vollem Durchfluss ist eine Zahl über 0, etwa %1.',
  'La valeur à plein débit est un nombre supérieur à 0, par exemple %1.',
  'El valor a caudal pleno es un número mayor que 0, por ejemplo %1.',
  'Il valore a piena portata è un numero maggiore di 0, ad esempio %1.',
  'De waarde bij vol debiet is een getal boven 0, bijvoorbeeld %1.',
  'O valor a vazão plena é um número acima de 0, por exemplo %1.');
-- row 213: NameImportProgress
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Progress of the reading',
  'Fortschritt des Lesens',
  'Progression de la lecture',
  'Progreso de la lectura',
  'Avanzamento della lettura',
  'Voortgang van het lezen',
  'Progresso da leitura');
-- row 214: NameImportReport
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'What was used of the log',
  'Was vom Protokoll verwendet wurde',
  'Ce qui a été utilisé du relevé',
  'Lo que se usó del registro',
  'Cosa è stato usato del registro',
  'Wat van het logboek is gebruikt',
  'O que foi usado do registro');
-- row 215: LogRowOpenQuote
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'a quote is not closed',
  'ein Anführungszeichen ist nicht geschlossen',
  'un guillemet n''est pas fermé',
  'unas comillas no están cerradas',
  'una virgoletta non è chiusa',
  'een aanhalingsteken is niet gesloten',
  'uma aspa não está fechada');
-- row 216: LogRowTooManyFields
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 fields, the header has %2',
  '%1 Felder, die Kopfzeile hat %2',
  '%1 champs, l''en-tête en a %2',
  '%1 campos, el encabezado tiene %2',
  '%1 campi, l''intestazione ne ha %2',
  '%1 velden, de kopregel heeft er %2',
  '%1 campos, o cabeçalho tem %2');
-- row 217: LogRowTooFewFields
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1 fields, %2 needed',
  '%1 Felder, %2 nötig',
  '%1 champs, %2 nécessaires',
  '%1 campos, se necesitan %2',
  '%1 campi, ne servono %2',
  '%1 velden, %2 nodig',
  '%1 campos, %2 necessários');
-- row 218: LogRowNoDateTime
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'no date-time in "%1": %2',
  'kein Datum mit Uhrzeit in "%1": %2',
  'pas de date et heure dans "%1" : %2',
  'no hay fecha y hora en "%1": %2',
  'nessuna data e ora in "%1": %2',
  'geen datum en tijd in "%1": %2',
  'sem data e hora em "%1": %2');
-- row 219: LogRowNoNumber
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'no number in "%1": %2',
  'keine Zahl in "%1": %2',
  'pas de nombre dans "%1" : %2',
  'no hay número en "%1": %2',
  'nessun numero in "%1": %2',
  'geen getal in "%1": %2',
  'sem número em "%1": %2');
-- row 220: LogRowNotAfterPrevious
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'time %1 is not after the row before',
  'die Zeit %1 liegt nicht nach der Zeile davor',
  'l''heure %1 n''est pas après la ligne précédente',
  'la hora %1 no es posterior a la fila anterior',
  'l''ora %1 non è successiva alla riga precedente',
  'tijd %1 ligt niet na de regel ervoor',
  'a hora %1 não é posterior à linha anterior');
-- row 221: LogRefusedEmpty
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it is empty.',
  'Das Protokoll kann nicht verwendet werden: Es ist leer.',
  'Le relevé ne peut pas être utilisé : il est vide.',
  'El registro no se puede usar: está vacío.',
  'Il registro non può essere usato: è vuoto.',
  'Het logboek kan niet worden gebruikt: het is leeg.',
  'O registro não pode ser usado: está vazio.');
-- row 222: LogRefusedNoRows
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it has no rows below its header.',
  'Das Protokoll kann nicht verwendet werden: Unter der Kopfzeile stehen keine Zeilen.',
  'Le relevé ne peut pas être utilisé : il n''a aucune ligne sous son en-tête.',
  'El registro no se puede usar: no tiene filas bajo el encabezado.',
  'Il registro non può essere usato: non ha righe sotto l''intestazione.',
  'Het logboek kan niet worden gebruikt: er staan geen regels onder de kopregel.',
  'O registro não pode ser usado: não tem linhas abaixo do cabeçalho.');
-- row 223: LogRefusedNoHeader
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it needs a header row naming at least a timestamp column and a value column (line %1).',
  'Das Protokoll kann nicht verwendet werden: Es braucht eine Kopfzeile, die mindestens eine Zeitspalte und eine Wertespalte nennt (Zeile %1).',
  'Le relevé ne peut pas être utilisé : il lui faut un en-tête nommant au moins une colonne d''heure et une colonne de valeurs (ligne %1).',
  'El registro no se puede usar: necesita un encabezado que nombre al menos una columna de hora y una de valores (fila %1).',
  'Il registro non può essere usato: serve un''intestazione che nomini almeno una colonna dell''ora e una dei valori (riga %1).',
  'Het logboek kan niet worden gebruikt: het heeft een kopregel nodig met minstens een tijdkolom en een waardekolom (regel %1).',
  'O registro não pode ser usado: precisa de um cabeçalho que nomeie ao menos uma coluna de hora e uma de valores (linha %1).');
-- row 224: LogRefusedNoColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it has no column "%1"; its columns are %2.',
  'Das Protokoll kann nicht verwendet werden: Es hat keine Spalte "%1"; seine Spalten sind %2.',
  'Le relevé ne peut pas être utilisé : il n''a pas de colonne "%1" ; ses colonnes sont %2.',
  'El registro no se puede usar: no tiene la columna "%1"; sus columnas son %2.',
  'Il registro non può essere usato: non ha la colonna "%1"; le sue colonne sono %2.',
  'Het logboek kan niet worden gebruikt: het heeft geen kolom "%1"; de kolommen zijn %2.',
  'O registro não pode ser usado: não tem a coluna "%1"; suas colunas são %2.');
-- row 225: LogRefusedSameColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it cannot take its times and its values from the one column "%1".',
  'Das Protokoll kann nicht verwendet werden: Zeiten und Werte können nicht aus derselben Spalte "%1" kommen.',
  'Le relevé ne peut pas être utilisé : les heures et les valeurs ne peuvent pas venir de la même colonne "%1".',
  'El registro no se puede usar: las horas y los valores no pueden salir de la misma columna "%1".',
  'Il registro non può essere usato: orari e valori non possono venire dalla stessa colonna "%1".',
  'Het logboek kan niet worden gebruikt: tijden en waarden kunnen niet uit dezelfde kolom "%1" komen.',
  'O registro não pode ser usado: horas e valores não podem vir da mesma coluna "%1".');
-- row 226: LogRefusedNoDateInColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it has no row with a date-time in column "%1".',
  'Das Protokoll kann nicht verwendet werden: Keine Zeile hat ein Datum mit Uhrzeit in der Spalte "%1".',
  'Le relevé ne peut pas être utilisé : aucune ligne n''a de date et heure dans la colonne "%1".',
  'El registro no se puede usar: ninguna fila tiene fecha y hora en la columna "%1".',
  'Il registro non può essere usato: nessuna riga ha data e ora nella colonna "%1".',
  'Het logboek kan niet worden gebruikt: geen regel heeft een datum en tijd in kolom "%1".',
  'O registro não pode ser usado: nenhuma linha tem data e hora na coluna "%1".');
-- row 227: LogRefusedNoDateBesideColumn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it has no row with a date-time beside column "%1".',
  'Das Protokoll kann nicht verwendet werden: Keine Zeile hat ein Datum mit Uhrzeit neben der Spalte "%1".',
  'Le relevé ne peut pas être utilisé : aucune ligne n''a de date et heure à côté de la colonne "%1".',
  'El registro no se puede usar: ninguna fila tiene fecha y hora junto a la columna "%1".',
  'Il registro non può essere usato: nessuna riga ha data e ora accanto alla colonna "%1".',
  'Het logboek kan niet worden gebruikt: geen regel heeft een datum en tijd naast kolom "%1".',
  'O registro não pode ser usado: nenhuma linha tem data e hora ao lado da coluna "%1".');
-- row 228: LogRefusedNoDateAndNumber
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it has no row with both a date-time and a number.',
  'Das Protokoll kann nicht verwendet werden: Keine Zeile hat sowohl ein Datum mit Uhrzeit als auch eine Zahl.',
  'Le relevé ne peut pas être utilisé : aucune ligne n''a à la fois une date et heure et un nombre.',
  'El registro no se puede usar: ninguna fila tiene a la vez fecha y hora y un número.',
  'Il registro non può essere usato: nessuna riga ha sia data e ora sia un numero.',
  'Het logboek kan niet worden gebruikt: geen regel heeft zowel een datum en tijd als een getal.',
  'O registro não pode ser usado: nenhuma linha tem ao mesmo tempo data e hora e um número.');
-- row 229: LogRefusedNoLineEnd
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The log cannot be used: it is not a text log: line %1 has no line end within %2 bytes.',
  'Das Protokoll kann nicht verwendet werden: Es ist kein Textprotokoll; Zeile %1 hat innerhalb von %2 Bytes kein Zeilenende.',
  'Le relevé ne peut pas être utilisé : ce n''est pas un relevé texte ; la ligne %1 n''a pas de fin de ligne dans les %2 octets.',
  'El registro no se puede usar: no es un registro de texto; la fila %1 no tiene fin de línea en %2 bytes.',
  'Il registro non può essere usato: non è un registro di testo; la riga %1 non ha fine riga entro %2 byte.',
  'Het logboek kan niet worden gebruikt: het is geen tekstlogboek; regel %1 heeft geen regeleinde binnen %2 bytes.',
  'O registro não pode ser usado: não é um registro de texto; a linha %1 não tem fim de linha em %2 bytes.');

-- ---------------------------------------------------------------------------
-- Day types and tariff
-- ---------------------------------------------------------------------------
-- row 230: DayTariffButton
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Day Types and Tariff',
  'Tagestypen und Ta&rif',
  'T&ypes de jours et tarif',
  'Tipos de &día y tarifa',
  'Tipi di &giorno e tariffa',
  '&Dagtypen en tarief',
  'Tipos de &dia e tarifa');
-- row 231: DayTariffTitle
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day Types and Tariff',
  'Tagestypen und Tarif',
  'Types de jours et tarif',
  'Tipos de día y tarifa',
  'Tipi di giorno e tariffa',
  'Dagtypen en tarief',
  'Tipos de dia e tarifa');
-- row 232: DayTypesNote
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours and days from the day types',
  'Stunden und Tage aus den Tagestypen',
  'Heures et jours tirés des types de jours',
  'Horas y días según los tipos de día',
  'Ore e giorni dai tipi di giorno',
  'Uren en dagen uit de dagtypen',
  'Horas e dias dos tipos de dia');
-- row 233: DayTypesFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day types',
  'Tagestypen',
  'Types de jours',
  'Tipos de día',
  'Tipi di giorno',
  'Dagtypen',
  'Tipos de dia');
-- row 234: DayTypeAdd
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Add day type',
  'Tagestyp &hinzufügen',
  '&Ajouter un type',
  '&Añadir tipo',
  '&Aggiungi tipo',
  'Dagtype &toevoegen',
  '&Adicionar tipo');
-- row 235: DayTypeRemove
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Remove day type',
  'Tagestyp &entfernen',
  '&Retirer le type',
  '&Quitar tipo',
  '&Rimuovi tipo',
  'Dagtype &verwijderen',
  '&Remover tipo');
-- row 236: DayTypeName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Name',
  'Name',
  'Nom',
  'Nombre',
  'Nome',
  'Naam',
  'Nome');
-- row 237: DayTypeDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Days per year',
  'Tage pro Jahr',
  'Jours par an',
  'Días por año',
  'Giorni all''anno',
  'Dagen per jaar',
  'Dias por ano');
-- row 238: DayTypeNewName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day type %1',
  'Tagestyp %1',
  'Type de jour %1',
  'Tipo de día %1',
  'Tipo di giorno %1',
  'Dagtype %1',
  'Tipo de dia %1');
-- row 239: DayTypeChart
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow at each hour (%)',
  'Durchfluss in jeder Stunde (%)',
  'Débit à chaque heure (%)',
  'Caudal en cada hora (%)',
  'Portata in ogni ora (%)',
  'Debiet per uur (%)',
  'Vazão em cada hora (%)');
-- row 240: NameFlowAtHour
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow from %1:00 to %2:00 (%)',
  'Durchfluss von %1:00 bis %2:00 (%)',
  'Débit de %1:00 à %2:00 (%)',
  'Caudal de %1:00 a %2:00 (%)',
  'Portata dalle %1:00 alle %2:00 (%)',
  'Debiet van %1:00 tot %2:00 (%)',
  'Vazão das %1:00 às %2:00 (%)');
-- row 241: PricesFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Prices and demand charge',
  'Preise und Leistungspreis',
  'Prix et prime de puissance',
  'Precios y cargo por demanda',
  'Prezzi e quota potenza',
  'Prijzen en capaciteitstarief',
  'Preços e tarifa de demanda');
-- row 242: PeriodFrom
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'From hour',
  'Ab Stunde',
  'De l''heure',
  'Desde la hora',
  'Dall''ora',
  'Vanaf uur',
  'Da hora');
-- row 243: PeriodTo
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'To hour',
  'Bis Stunde',
  'À l''heure',
  'Hasta la hora',
  'All''ora',
  'Tot uur',
  'Até a hora');
-- row 244: PeriodPrice
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price per kWh',
  'Preis pro kWh',
  'Prix par kWh',
  'Precio por kWh',
  'Prezzo per kWh',
  'Prijs per kWh',
  'Preço por kWh');
-- row 245: PeriodAdd
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Add p&eriod',
  'Zeitraum hin&zufügen',
  'Ajouter une &période',
  'Añadir &periodo',
  'Aggiungi &periodo',
  '&Periode toevoegen',
  'Adicionar &período');
-- row 246: PeriodRemove
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Remo&ve period',
  'Zeitraum ent&fernen',
  'Retirer la pé&riode',
  'Quitar p&eriodo',
  'Rimuovi p&eriodo',
  'Periode verwij&deren',
  'Remover p&eríodo');
-- row 247: DemandChargeOn
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Demand c&harge per kW and month',
  '&Leistungspreis pro kW und Monat',
  'Prime de puissance par kW et par &mois',
  'Cargo por &demanda por kW y mes',
  'Quota &potenza per kW e mese',
  '&Capaciteitstarief per kW per maand',
  'Tarifa de &demanda por kW e mês');
-- row 248: DemandFrom
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Billed hours from',
  'Abgerechnete Stunden von',
  'Heures facturées de',
  'Horas facturadas de',
  'Ore fatturate dalle',
  'Gefactureerde uren van',
  'Horas faturadas das');
-- row 249: DemandTo
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'to',
  'bis',
  'à',
  'a',
  'alle',
  'tot',
  'às');
-- row 250: TariffCostsFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly costs',
  'Jährliche Kosten',
  'Coûts annuels',
  'Costes anuales',
  'Costi annui',
  'Jaarlijkse kosten',
  'Custos anuais');
-- row 251: TariffEnergyCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Energy cost',
  'Energiekosten',
  'Coût de l''énergie',
  'Coste de energía',
  'Costo dell''energia',
  'Energiekosten',
  'Custo de energia');
-- row 252: TariffDemandCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Demand cost',
  'Leistungskosten',
  'Coût de puissance',
  'Coste por demanda',
  'Costo della potenza',
  'Capaciteitskosten',
  'Custo de demanda');
-- row 253: TariffPeakKW
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Peak kW',
  'Spitze kW',
  'Pointe kW',
  'Pico kW',
  'Picco kW',
  'Piek kW',
  'Pico kW');
-- row 254: ImportLog
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Import log…',
  'Protokoll &importieren…',
  '&Importer un journal…',
  '&Importar registro…',
  '&Importa registro…',
  'Log &importeren…',
  '&Importar registro…');
-- row 255: OtherHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Other hours (energy rate)',
  'Übrige Stunden (Energiepreis)',
  'Autres heures (tarif de l''énergie)',
  'Otras horas (tarifa de energía)',
  'Altre ore (tariffa dell''energia)',
  'Overige uren (energietarief)',
  'Outras horas (tarifa de energia)');
-- row 256: DayTypesNone
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'No day types: the hour boxes and the days box of the data-entry screen hold the duty cycle.',
  'Keine Tagestypen: Die Stundenfelder und das Tagefeld der Eingabemaske enthalten den Lastzyklus.',
  'Aucun type de jour : les cases des heures et des jours de l''écran de saisie contiennent le cycle de service.',
  'Sin tipos de día: las casillas de horas y de días de la pantalla de datos contienen el ciclo de trabajo.',
  'Nessun tipo di giorno: le caselle delle ore e dei giorni della schermata dati contengono il ciclo di lavoro.',
  'Geen dagtypen: de vakken voor uren en dagen van het invoerscherm bevatten de bedrijfscyclus.',
  'Sem tipos de dia: as caixas de horas e de dias da tela de dados contêm o ciclo de trabalho.');
-- row 257: TariffNeedsProject
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The costs need the energy rate, the rated load power and a present method on the data-entry screen.',
  'Für die Kosten braucht die Eingabemaske den Energiepreis, die Nennleistung der Last und ein bisheriges Verfahren.',
  'Les coûts demandent le tarif de l''énergie, la puissance nominale et une méthode actuelle sur l''écran de saisie.',
  'Los costes necesitan la tarifa de energía, la potencia nominal y un método actual en la pantalla de datos.',
  'I costi richiedono la tariffa dell''energia, la potenza nominale e un metodo attuale nella schermata dati.',
  'Voor de kosten zijn het energietarief, het nominale vermogen en een huidige methode op het invoerscherm nodig.',
  'Os custos precisam da tarifa de energia, da potência nominal e de um método atual na tela de dados.');
-- row 258: RefuseTooManyDayTypes
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'At most %1 day types are allowed.',
  'Höchstens %1 Tagestypen sind erlaubt.',
  'Au plus %1 types de jours sont permis.',
  'Se permiten como máximo %1 tipos de día.',
  'Sono ammessi al massimo %1 tipi di giorno.',
  'Ten hoogste %1 dagtypen zijn toegestaan.',
  'São permitidos no máximo %1 tipos de dia.');
-- row 259: RefuseDayTypeName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Day type %1 has no name.',
  'Tagestyp %1 hat keinen Namen.',
  'Le type de jour %1 n''a pas de nom.',
  'El tipo de día %1 no tiene nombre.',
  'Il tipo di giorno %1 non ha un nome.',
  'Dagtype %1 heeft geen naam.',
  'O tipo de dia %1 não tem nome.');
-- row 260: RefuseDayTypeDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The days per year of "%1" must be a number, 0 or more.',
  'Die Tage pro Jahr von "%1" müssen eine Zahl ab 0 sein.',
  'Les jours par an de "%1" doivent être un nombre, 0 ou plus.',
  'Los días por año de "%1" deben ser un número, 0 o más.',
  'I giorni all''anno di "%1" devono essere un numero, 0 o più.',
  'De dagen per jaar van "%1" moeten een getal van 0 of meer zijn.',
  'Os dias por ano de "%1" devem ser um número, 0 ou mais.');
-- row 261: RefuseTooFewDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The day types'' days add up to less than 1.',
  'Die Tage der Tagestypen ergeben zusammen weniger als 1.',
  'Les jours des types de jours font moins de 1 au total.',
  'Los días de los tipos de día suman menos de 1.',
  'I giorni dei tipi di giorno sommano meno di 1.',
  'De dagen van de dagtypen tellen op tot minder dan 1.',
  'Os dias dos tipos de dia somam menos de 1.');
-- row 262: RefuseTooManyDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The day types'' days add up to more than %1.',
  'Die Tage der Tagestypen ergeben zusammen mehr als %1.',
  'Les jours des types de jours font plus de %1 au total.',
  'Los días de los tipos de día suman más de %1.',
  'I giorni dei tipi di giorno sommano più di %1.',
  'De dagen van de dagtypen tellen op tot meer dan %1.',
  'Os dias dos tipos de dia somam mais de %1.');
-- row 263: RefuseFlowStep
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '"%1", %2:00: the flow must be 0, 10, 20, … or 100 %.',
  '"%1", %2:00: Der Durchfluss muss 0, 10, 20, … oder 100 % sein.',
  '"%1", %2:00 : le débit doit être 0, 10, 20, … ou 100 %.',
  '"%1", %2:00: el caudal debe ser 0, 10, 20, … o 100 %.',
  '"%1", %2:00: la portata deve essere 0, 10, 20, … o 100 %.',
  '"%1", %2:00: het debiet moet 0, 10, 20, … of 100 % zijn.',
  '"%1", %2:00: a vazão deve ser 0, 10, 20, … ou 100 %.');
-- row 264: RefusePeriodHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price period %1: the hours run from 0 to 24.',
  'Preiszeitraum %1: Die Stunden reichen von 0 bis 24.',
  'Période de prix %1 : les heures vont de 0 à 24.',
  'Periodo de precio %1: las horas van de 0 a 24.',
  'Periodo di prezzo %1: le ore vanno da 0 a 24.',
  'Prijsperiode %1: de uren lopen van 0 tot 24.',
  'Período de preço %1: as horas vão de 0 a 24.');
-- row 265: RefuseEmptyPeriod
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price period %1 has no hours: from and to are the same.',
  'Preiszeitraum %1 hat keine Stunden: Von und Bis sind gleich.',
  'La période de prix %1 n''a pas d''heures : le début et la fin sont égaux.',
  'El periodo de precio %1 no tiene horas: desde y hasta son iguales.',
  'Il periodo di prezzo %1 non ha ore: inizio e fine coincidono.',
  'Prijsperiode %1 heeft geen uren: van en tot zijn gelijk.',
  'O período de preço %1 não tem horas: início e fim são iguais.');
-- row 266: RefusePeriodsOverlap
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price period %1 shares hours with an earlier period.',
  'Preiszeitraum %1 teilt Stunden mit einem früheren Zeitraum.',
  'La période de prix %1 partage des heures avec une période précédente.',
  'El periodo de precio %1 comparte horas con un periodo anterior.',
  'Il periodo di prezzo %1 condivide ore con un periodo precedente.',
  'Prijsperiode %1 deelt uren met een eerdere periode.',
  'O período de preço %1 compartilha horas com um período anterior.');
-- row 267: RefusePeriodPrice
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Price period %1: the price must be a number, 0 or more.',
  'Preiszeitraum %1: Der Preis muss eine Zahl ab 0 sein.',
  'Période de prix %1 : le prix doit être un nombre, 0 ou plus.',
  'Periodo de precio %1: el precio debe ser un número, 0 o más.',
  'Periodo di prezzo %1: il prezzo deve essere un numero, 0 o più.',
  'Prijsperiode %1: de prijs moet een getal van 0 of meer zijn.',
  'Período de preço %1: o preço deve ser um número, 0 ou mais.');
-- row 268: RefuseDemandHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The billed demand hours run from 0 to 24.',
  'Die abgerechneten Stunden reichen von 0 bis 24.',
  'Les heures de puissance facturées vont de 0 à 24.',
  'Las horas de demanda facturadas van de 0 a 24.',
  'Le ore di potenza fatturate vanno da 0 a 24.',
  'De gefactureerde uren lopen van 0 tot 24.',
  'As horas de demanda faturadas vão de 0 a 24.');
-- row 269: RefuseEmptyDemandWindow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The billed demand hours are empty: from and to are the same.',
  'Die abgerechneten Stunden sind leer: Von und Bis sind gleich.',
  'Les heures de puissance facturées sont vides : le début et la fin sont égaux.',
  'Las horas de demanda facturadas están vacías: desde y hasta son iguales.',
  'Le ore di potenza fatturate sono vuote: inizio e fine coincidono.',
  'De gefactureerde uren zijn leeg: van en tot zijn gelijk.',
  'As horas de demanda faturadas estão vazias: início e fim são iguais.');
-- row 270: RefuseDemandCharge
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The demand charge must be a number, 0 or more.',
  'Der Leistungspreis muss eine Zahl ab 0 sein.',
  'La prime de puissance doit être un nombre, 0 ou plus.',
  'El cargo por demanda debe ser un número, 0 o más.',
  'La quota potenza deve essere un numero, 0 o più.',
  'Het capaciteitstarief moet een getal van 0 of meer zijn.',
  'A tarifa de demanda deve ser um número, 0 ou mais.');
-- row 271: PeriodCostFrame
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Cost by price period',
  'Kosten nach Preiszeitraum',
  'Coût par période de prix',
  'Coste por periodo de precio',
  'Costo per periodo di prezzo',
  'Kosten per prijsperiode',
  'Custo por período de preço');
-- row 272: PeriodHeading
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours',
  'Stunden',
  'Heures',
  'Horas',
  'Ore',
  'Uren',
  'Horas');
-- row 273: PeriodHours
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1:00 to %2:00',
  '%1:00 bis %2:00',
  '%1:00 à %2:00',
  '%1:00 a %2:00',
  '%1:00 – %2:00',
  '%1:00 tot %2:00',
  '%1:00 às %2:00');
-- row 274: YearlyDemandSaving
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly demand saving',
  'Jährliche Einsparung beim Leistungspreis',
  'Économie annuelle sur la puissance',
  'Ahorro anual por demanda',
  'Risparmio annuo sulla potenza',
  'Jaarlijkse besparing op capaciteit',
  'Economia anual de demanda');
-- row 275: YearlyDemandPenalty
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Yearly demand penalty: the inverter''s peak is higher',
  'Jährliche Mehrkosten beim Leistungspreis: Die Spitze des Umrichters ist höher',
  'Surcoût annuel de puissance : la pointe de l''onduleur est plus haute',
  'Penalización anual por demanda: el pico del inversor es mayor',
  'Penale annua sulla potenza: il picco dell''inverter è più alto',
  'Jaarlijkse meerkosten op capaciteit: de piek van de omvormer is hoger',
  'Penalidade anual de demanda: o pico do inversor é maior');
-- row 276: NameProfileChart
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Flow profile of %1',
  'Durchflussprofil von %1',
  'Profil de débit de %1',
  'Perfil de caudal de %1',
  'Profilo di portata di %1',
  'Debietprofiel van %1',
  'Perfil de vazão de %1');
-- row 277: NameProfileHour
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '%1:00 to %2:00, %3 % flow',
  '%1:00 bis %2:00, %3 % Durchfluss',
  '%1:00 à %2:00, débit %3 %',
  '%1:00 a %2:00, caudal %3 %',
  '%1:00 – %2:00, portata %3 %',
  '%1:00 tot %2:00, debiet %3 %',
  '%1:00 às %2:00, vazão %3 %');
-- row 278: TariffTotalCost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Total cost',
  'Gesamtkosten',
  'Coût total',
  'Coste total',
  'Costo totale',
  'Totale kosten',
  'Custo total');

-- ---------------------------------------------------------------------------
-- Day types and hourly prices
-- ---------------------------------------------------------------------------
-- row 279: TariffNeedsDayTypes
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The hourly prices and the demand charge need day types: add day types to the project, or remove its prices and demand charge.',
  'Die Stundenpreise und der Leistungspreis brauchen Tagesarten: Fügen Sie dem Projekt Tagesarten hinzu oder entfernen Sie seine Preise und den Leistungspreis.',
  'Les prix horaires et la prime de puissance demandent des types de jour : ajoutez des types de jour au projet, ou retirez ses prix et sa prime de puissance.',
  'Los precios por hora y el cargo por demanda necesitan tipos de día: añada tipos de día al proyecto o quite sus precios y el cargo por demanda.',
  'I prezzi orari e la quota potenza richiedono tipi di giorno: aggiungere tipi di giorno al progetto, oppure togliere i prezzi e la quota potenza.',
  'De uurprijzen en het capaciteitstarief hebben dagtypen nodig: voeg dagtypen aan het project toe, of verwijder de prijzen en het capaciteitstarief.',
  'Os preços por hora e a tarifa de demanda precisam de tipos de dia: adicione tipos de dia ao projeto ou remova os preços e a tarifa de demanda.');
-- row 280: DayTypesNotUsable
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The day types cannot be used: %1.',
  'Die Tagesarten können nicht verwendet werden: %1.',
  'Les types de jour ne peuvent pas être utilisés : %1.',
  'Los tipos de día no se pueden usar: %1.',
  'I tipi di giorno non possono essere usati: %1.',
  'De dagtypen kunnen niet worden gebruikt: %1.',
  'Os tipos de dia não podem ser usados: %1.');
-- row 281: TooManyDayTypes
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'there are more than %1 day types',
  'es sind mehr als %1 Tagesarten',
  'il y a plus de %1 types de jour',
  'hay más de %1 tipos de día',
  'ci sono più di %1 tipi di giorno',
  'er zijn meer dan %1 dagtypen',
  'há mais de %1 tipos de dia');
-- row 282: DayTypeWithoutName
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'day type %1 has no name',
  'Tagesart %1 hat keinen Namen',
  'le type de jour %1 n''a pas de nom',
  'el tipo de día %1 no tiene nombre',
  'il tipo di giorno %1 non ha un nome',
  'dagtype %1 heeft geen naam',
  'o tipo de dia %1 não tem nome');
-- row 283: DayTypeDaysInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the days per year of day type %1 are not a number of 0 or more',
  'die Tage pro Jahr der Tagesart %1 sind keine Zahl von 0 oder mehr',
  'les jours par an du type de jour %1 ne sont pas un nombre de 0 ou plus',
  'los días por año del tipo de día %1 no son un número de 0 o más',
  'i giorni all''anno del tipo di giorno %1 non sono un numero di 0 o più',
  'de dagen per jaar van dagtype %1 zijn geen getal van 0 of meer',
  'os dias por ano do tipo de dia %1 não são um número de 0 ou mais');
-- row 284: DayTypesTooFewDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'their days per year add up to less than 1',
  'ihre Tage pro Jahr ergeben zusammen weniger als 1',
  'leurs jours par an font en tout moins de 1',
  'sus días por año suman menos de 1',
  'i loro giorni all''anno sommano meno di 1',
  'hun dagen per jaar tellen op tot minder dan 1',
  'os seus dias por ano somam menos de 1');
-- row 285: DayTypesTooManyDays
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'their days per year add up to more than %1',
  'ihre Tage pro Jahr ergeben zusammen mehr als %1',
  'leurs jours par an font en tout plus de %1',
  'sus días por año suman más de %1',
  'i loro giorni all''anno sommano più di %1',
  'hun dagen per jaar tellen op tot meer dan %1',
  'os seus dias por ano somam mais de %1');
-- row 286: DayTypeFlowInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'day type %1 has no flow of 0 % to 100 % at %2:00',
  'Tagesart %1 hat um %2:00 Uhr keinen Durchfluss von 0 % bis 100 %',
  'le type de jour %1 n''a pas de débit de 0 % à 100 % à %2 h 00',
  'el tipo de día %1 no tiene un caudal de 0 % a 100 % a las %2:00',
  'il tipo di giorno %1 non ha una portata da 0 % a 100 % alle %2:00',
  'dagtype %1 heeft om %2:00 uur geen debiet van 0 % tot 100 %',
  'o tipo de dia %1 não tem vazão de 0 % a 100 % às %2:00');
-- row 287: TariffNotUsable
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The hourly prices cannot be used: %1.',
  'Die Stundenpreise können nicht verwendet werden: %1.',
  'Les prix horaires ne peuvent pas être utilisés : %1.',
  'Los precios por hora no se pueden usar: %1.',
  'I prezzi orari non possono essere usati: %1.',
  'De uurprijzen kunnen niet worden gebruikt: %1.',
  'Os preços por hora não podem ser usados: %1.');
-- row 288: PricePeriodHoursInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'price period %1 does not run from an hour of 0 to 23 to an hour of 1 to 24',
  'Preiszeitraum %1 läuft nicht von einer Stunde 0 bis 23 zu einer Stunde 1 bis 24',
  'la période de prix %1 ne va pas d''une heure de 0 à 23 à une heure de 1 à 24',
  'el periodo de precio %1 no va de una hora de 0 a 23 a una hora de 1 a 24',
  'la fascia di prezzo %1 non va da un''ora da 0 a 23 a un''ora da 1 a 24',
  'prijsperiode %1 loopt niet van een uur 0 tot 23 naar een uur 1 tot 24',
  'o período de preço %1 não vai de uma hora de 0 a 23 até uma hora de 1 a 24');
-- row 289: PricePeriodEmpty
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'price period %1 starts and ends at the same hour',
  'Preiszeitraum %1 beginnt und endet zur selben Stunde',
  'la période de prix %1 commence et finit à la même heure',
  'el periodo de precio %1 empieza y termina a la misma hora',
  'la fascia di prezzo %1 inizia e finisce alla stessa ora',
  'prijsperiode %1 begint en eindigt op hetzelfde uur',
  'o período de preço %1 começa e termina na mesma hora');
-- row 290: PricePeriodsOverlap
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'price period %1 shares hours with an earlier one',
  'Preiszeitraum %1 teilt Stunden mit einem früheren',
  'la période de prix %1 partage des heures avec une précédente',
  'el periodo de precio %1 comparte horas con uno anterior',
  'la fascia di prezzo %1 ha ore in comune con una precedente',
  'prijsperiode %1 deelt uren met een eerdere',
  'o período de preço %1 partilha horas com um anterior');
-- row 291: PricePeriodPriceInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the price of period %1 is not a number of 0 or more',
  'der Preis von Zeitraum %1 ist keine Zahl von 0 oder mehr',
  'le prix de la période %1 n''est pas un nombre de 0 ou plus',
  'el precio del periodo %1 no es un número de 0 o más',
  'il prezzo della fascia %1 non è un numero di 0 o più',
  'de prijs van periode %1 is geen getal van 0 of meer',
  'o preço do período %1 não é um número de 0 ou mais');
-- row 292: DemandHoursInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the demand charge''s hours do not run from an hour of 0 to 23 to an hour of 1 to 24',
  'die Stunden des Leistungspreises laufen nicht von einer Stunde 0 bis 23 zu einer Stunde 1 bis 24',
  'les heures de la prime de puissance ne vont pas d''une heure de 0 à 23 à une heure de 1 à 24',
  'las horas del cargo por demanda no van de una hora de 0 a 23 a una hora de 1 a 24',
  'le ore della quota potenza non vanno da un''ora da 0 a 23 a un''ora da 1 a 24',
  'de uren van het capaciteitstarief lopen niet van een uur 0 tot 23 naar een uur 1 tot 24',
  'as horas da tarifa de demanda não vão de uma hora de 0 a 23 até uma hora de 1 a 24');
-- row 293: DemandHoursEmpty
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the demand charge''s hours start and end at the same hour',
  'die Stunden des Leistungspreises beginnen und enden zur selben Stunde',
  'les heures de la prime de puissance commencent et finissent à la même heure',
  'las horas del cargo por demanda empiezan y terminan a la misma hora',
  'le ore della quota potenza iniziano e finiscono alla stessa ora',
  'de uren van het capaciteitstarief beginnen en eindigen op hetzelfde uur',
  'as horas da tarifa de demanda começam e terminam na mesma hora');
-- row 294: DemandChargeInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the demand charge is not a number of 0 or more',
  'der Leistungspreis ist keine Zahl von 0 oder mehr',
  'la prime de puissance n''est pas un nombre de 0 ou plus',
  'el cargo por demanda no es un número de 0 o más',
  'la quota potenza non è un numero di 0 o più',
  'het capaciteitstarief is geen getal van 0 of meer',
  'a tarifa de demanda não é um número de 0 ou mais');
-- row 295: TariffEntryInvalid
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'the energy rate, the load power or a value of the power curves is below zero',
  'der Energiepreis, die Lastleistung oder ein Wert der Leistungskurven ist kleiner als null',
  'le tarif de l''énergie, la puissance de charge ou une valeur des courbes de puissance est inférieur à zéro',
  'la tarifa de energía, la potencia de carga o un valor de las curvas de potencia es menor que cero',
  'la tariffa dell''energia, la potenza del carico o un valore delle curve di potenza è sotto zero',
  'het energietarief, het lastvermogen of een waarde van de vermogenscurven is kleiner dan nul',
  'a tarifa de energia, a potência da carga ou um valor das curvas de potência é menor que zero');
-- row 296: DayTariffLineNotTaken
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project file "%1" was loaded without its day types and hourly prices: line %2 cannot be used.',
  'Die Projektdatei "%1" wurde ohne ihre Tagesarten und Stundenpreise geladen: Zeile %2 kann nicht verwendet werden.',
  'Le fichier de projet "%1" a été chargé sans ses types de jour ni ses prix horaires : la ligne %2 est inutilisable.',
  'El archivo de proyecto "%1" se cargó sin sus tipos de día ni sus precios por hora: la línea %2 no se puede usar.',
  'Il file di progetto "%1" è stato caricato senza i suoi tipi di giorno e prezzi orari: la riga %2 non è utilizzabile.',
  'Het projectbestand "%1" is geladen zonder zijn dagtypen en uurprijzen: regel %2 is niet bruikbaar.',
  'O arquivo de projeto "%1" foi carregado sem os seus tipos de dia e preços por hora: a linha %2 não pode ser usada.');
