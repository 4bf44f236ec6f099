#pragma once

// "Import Log": day types made from a logged flow series. The dialog shows the first rows of the
// log as the reader splits them, lets the user pick the time column, the flow column, the logged
// value of full flow and how dates with slashes are read (zorvane-calc bin-log's choices are the
// defaults), and on Import reads the whole log in slices between which the event loop runs, with
// a progress bar; Cancel stops the reading and closes the dialog with nothing. What the log made
// is shown before it is taken: the three day types with their days per year and hourly flow, the
// rows used and those not used with the reader's reasons, values clamped, and hours without a
// sample. A log the reader refuses says why, and OK stays off.
//
// Reading happens on the window's own thread (log_reading.h), so nothing is shared and a
// cancelled reading is simply dropped. Every text from the file is shown as plain text.

#include "localisation/program_texts.h"
#include "logimport/log_reading.h"
#include "model/day_types.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QFile;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zorvane {

class DlgImportLog : public QDialog
{
    Q_OBJECT
public:
    explicit DlgImportLog(const ProgramTexts &texts, QWidget *parent = nullptr);
    ~DlgImportLog() override;

    // The log to read, opened, and its name as the user chose it (shown, never parsed). Reads the
    // beginning for the preview and the columns the reader would take; each Import reads the file
    // from its start again.
    void setLog(std::unique_ptr<QFile> file, const QString &name);

    // The day types of the last import, once it has made them; nothing before that, after a
    // change of the choices, or when the log was refused.
    const std::optional<DayTypes> &dayTypes() const { return m_dayTypes; }
    bool isReading() const { return m_reading != nullptr; }

public Q_SLOTS:
    void startImport();
    // Cancel and Escape: stops a reading, then closes with nothing.
    void reject() override;

Q_SIGNALS:
    // After each slice of the reading: the bytes read so far.
    void progressed(qint64 bytesRead);
    // A reading has ended with day types or with a refusal, shown in the dialog.
    void importFinished();

private:
    void buildControls();
    void setTexts();
    void readSlice();
    void endReading();
    void forgetResult(); // the choices changed: what was shown no longer follows from them
    void setReadingState(bool reading);
    void showResult(const LogImportResult &result);
    void showFailure(const LogImportFailure &failure);
    void showProblem(const QString &text);
    std::optional<double> fullFlowValue() const;
    QString badRowsText(const LogSummary &log) const;

    ProgramTexts m_texts;
    std::unique_ptr<QFile> m_file;
    QString m_name;
    std::unique_ptr<LogReading> m_reading;
    QTimer *m_sliceTimer = nullptr;
    std::optional<DayTypes> m_dayTypes;

    QLabel *m_fileLabel = nullptr;
    QGroupBox *m_previewFrame = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_timeCaption = nullptr;
    QComboBox *m_timeColumn = nullptr;
    QLabel *m_flowCaption = nullptr;
    QComboBox *m_flowColumn = nullptr;
    QLabel *m_fullFlowCaption = nullptr;
    QLineEdit *m_fullFlow = nullptr;
    QLabel *m_dateOrderCaption = nullptr;
    QComboBox *m_dateOrder = nullptr;
    QPushButton *m_import = nullptr;
    QProgressBar *m_progress = nullptr;
    QGroupBox *m_resultFrame = nullptr;
    QTableWidget *m_dayTable = nullptr;
    QLabel *m_stepsNote = nullptr;
    QLabel *m_problem = nullptr;
    QPlainTextEdit *m_report = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace zorvane
