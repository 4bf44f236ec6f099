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

-- row 54: UnsavedChangesQuestion
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'The project has changed since it was last saved or loaded. Do you want to save it?',
  'Das Projekt wurde seit dem letzten Speichern oder Laden geändert. Möchten Sie es speichern?',
  'Le projet a été modifié depuis son dernier enregistrement ou chargement. Voulez-vous l''enregistrer ?',
  'El proyecto ha cambiado desde que se guardó o cargó por última vez. ¿Desea guardarlo?',
  'Il progetto è stato modificato dall''ultimo salvataggio o caricamento. Salvarlo?',
  'Het project is gewijzigd sinds het voor het laatst is opgeslagen of geladen. Wilt u het opslaan?',
  'O projeto foi alterado desde que foi salvo ou carregado pela última vez. Deseja salvá-lo?');
-- row 55: UnsavedChangesSave
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Save', '&Speichern', '&Enregistrer', '&Guardar', '&Salva', '&Opslaan', '&Salvar');
-- row 56: UnsavedChangesDiscard
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  '&Discard', '&Verwerfen', '&Ne pas enregistrer', '&Descartar', '&Non salvare', '&Niet opslaan', '&Descartar');
-- row 57: UnsavedChangesCancel
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Cancel', 'Abbrechen', 'Annuler', 'Cancelar', 'Annulla', 'Annuleren', 'Cancelar');

-- ---------------------------------------------------------------------------
-- Entry reasons
-- ---------------------------------------------------------------------------
-- row 54: ReasonDigitsOnly
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Only digits are allowed here: no decimal separator, sign or blank.',
  'Hier sind nur Ziffern erlaubt: kein Dezimaltrennzeichen, Vorzeichen oder Leerzeichen.',
  'Seuls les chiffres sont autorisés ici : pas de séparateur décimal, de signe ni d''espace.',
  'Aquí solo se permiten dígitos: sin separador decimal, signo ni espacio.',
  'Qui sono ammesse solo cifre: nessun separatore decimale, segno o spazio.',
  'Hier zijn alleen cijfers toegestaan: geen decimaalteken, plus- of minteken of spatie.',
  'Aqui só são permitidos dígitos: sem separador decimal, sinal ou espaço.');
-- row 55: ReasonDigitsAndSeparator
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Only digits and one decimal separator are allowed here, as in %1; no sign, blank or digit grouping.',
  'Hier sind nur Ziffern und ein Dezimaltrennzeichen erlaubt, wie in %1; kein Vorzeichen, Leerzeichen oder Tausendertrennzeichen.',
  'Seuls les chiffres et un séparateur décimal sont autorisés ici, comme dans %1 ; pas de signe, d''espace ni de séparateur de milliers.',
  'Aquí solo se permiten dígitos y un separador decimal, como en %1; sin signo, espacio ni separador de miles.',
  'Qui sono ammesse solo cifre e un separatore decimale, come in %1; nessun segno, spazio o separatore delle migliaia.',
  'Hier zijn alleen cijfers en één decimaalteken toegestaan, zoals in %1; geen plus- of minteken, spatie of scheidingsteken voor duizendtallen.',
  'Aqui só são permitidos dígitos e um separador decimal, como em %1; sem sinal, espaço ou separador de milhares.');
-- row 56: ReasonAtMost
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'At most %1 is allowed here.',
  'Hier ist höchstens %1 erlaubt.',
  'La valeur maximale autorisée ici est %1.',
  'Aquí se permite como máximo %1.',
  'Qui è ammesso al massimo %1.',
  'Hier is ten hoogste %1 toegestaan.',
  'Aqui é permitido no máximo %1.');
-- row 57: ReasonDayOver24Hours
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
-- row 58: NameHoursAtFlow
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Hours at %1 % flow',
  'Stunden bei %1 % Durchfluss',
  'Heures à %1 % de débit',
  'Horas al %1 % de caudal',
  'Ore al %1 % di portata',
  'Uren bij %1 % debiet',
  'Horas a %1 % de vazão');
-- row 59: NameLanguageList
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Language',
  'Sprache',
  'Langue',
  'Idioma',
  'Lingua',
  'Taal',
  'Idioma');
-- row 60: NameOfficesButton
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Offices by country',
  'Niederlassungen nach Land',
  'Bureaux par pays',
  'Oficinas por país',
  'Uffici per paese',
  'Vestigingen per land',
  'Escritórios por país');
-- row 61: NameOpensWebPage
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Opens the web page in the browser',
  'Öffnet die Webseite im Browser',
  'Ouvre la page web dans le navigateur',
  'Abre la página web en el navegador',
  'Apre la pagina web nel browser',
  'Opent de webpagina in de browser',
  'Abre a página web no navegador');
-- row 62: NameCountryList
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Country',
  'Land',
  'Pays',
  'País',
  'Paese',
  'Land',
  'País');
-- row 63: NamePhone
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Phone',
  'Telefon',
  'Téléphone',
  'Teléfono',
  'Telefono',
  'Telefoon',
  'Telefone');
-- row 64: NameFax
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax',
  'Fax');
-- row 65: NameEMail
INSERT INTO "Translation_Table" ("English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português") VALUES (
  'E-mail',
  'E-Mail',
  'E-mail',
  'Correo electrónico',
  'E-mail',
  'E-mail',
  'E-mail');
-- row 66: NameWeb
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
