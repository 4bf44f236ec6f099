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
-- Analysis screen
-- ---------------------------------------------------------------------------
