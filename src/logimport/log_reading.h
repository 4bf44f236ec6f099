#pragma once

// A flow log read into day types in slices, so that the window can run its event loop between
// them: the dialog (dlg_import_log.h) reads a slice, shows the progress, lets the user cancel,
// and reads the next. Everything happens on the one thread; nothing is shared.
//
// The bytes go through the model's reader (model/flow_log.h), as zorvane-calc bin-log reads them,
// and the samples into the model's day binning (model/logged_days.h). While the log has not yet
// said in which order its slash dates are written, both orders are binned, as bin-log does.

#include "model/flow_log.h"
#include "model/logged_days.h"

#include <QIODevice>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <variant>

namespace zorvane {

// The logged value that means full flow when the user names none: bin-log's --flow-max default.
inline constexpr double kDefaultFullFlowValue = 100.0;

struct LogImportOptions
{
    QString timestampColumn; // a header name; empty: the first column holding a date-time
    QString flowColumn; // a header name; empty: the first other column holding a number
    double fullFlowValue = kDefaultFullFlowValue; // the logged value of 100 % flow, above 0
    DateOrder dateOrder = DateOrder::FromFile;
    LoggedDayNames names;
};

// What a log made: the reader's account (columns, rows used, rows not used with the first
// reasons) and the day types with their counts.
struct LogImportResult
{
    LogSummary log;
    LoggedDays days;
};

// Why a log gave no day types.
struct LogImportFailure
{
    enum class Kind {
        CannotRead, // detail: the system's description
        Refused, // refusal: the reader's
        NoSamples, // not one row could be used
    };
    Kind kind = Kind::Refused;
    QString detail {};
    LogError refusal {};
    LogSummary log {}; // NoSamples: the rows that could not be used, with their reasons
};

using LogImportOutcome = std::variant<LogImportResult, LogImportFailure>;

class LogReading
{
public:
    // Reads device from where it stands to its end. The device stays the caller's.
    LogReading(QIODevice &device, const LogImportOptions &options);
    ~LogReading();
    LogReading(const LogReading &) = delete;
    LogReading &operator=(const LogReading &) = delete;

    // Reads the next maxBytes bytes at most; true when the reading is over (the end of the log,
    // or a failure), and then outcome() tells what it made.
    bool readSome(qint64 maxBytes);
    bool isOver() const { return m_outcome.has_value(); }
    const LogImportOutcome &outcome() const { return *m_outcome; }

    qint64 bytesRead() const { return m_bytesRead; }

private:
    void finish();

    QIODevice &m_device;
    double m_fullFlowValue;
    std::array<LoggedDaysAccumulator, 2> m_days; // day first, month first
    std::unique_ptr<FlowLogReader> m_reader;
    qint64 m_bytesRead = 0;
    std::optional<LogImportOutcome> m_outcome;
};

// The whole of device at once: for tests and the benchmark.
LogImportOutcome readLogDayTypes(QIODevice &device, const LogImportOptions &options);

} // namespace zorvane
