#pragma once

// How results are written: text for people, JSON lines and CSV for other programs. Each piece is
// returned as UTF-8 bytes as soon as its project is done, so a batch streams out and never holds
// more than one project's output.

#include "cli/batch_summary.h"
#include "cli/cli_options.h"
#include "cli/project_outcome.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <memory>

namespace zorvane::cli {

class ResultFormat
{
public:
    virtual ~ResultFormat() = default;

    // Written once before the first project (the CSV header row).
    virtual QByteArray header() const = 0;
    virtual QByteArray project(const ProjectOutcome &outcome) const = 0;
    virtual QByteArray summary(const BatchSummary &summary) const = 0;
};

// resultLabels: the names of the eight result labels, in the order of ProjectOutcome's texts.
// locale: the number format of the summary's money texts in the text format.
// analysis: each evaluated project's analysis and the plant totals are written too.
// plantColumns: the CSV rows carry the plant model's curves (the plant model is on for the whole
// batch); JSON writes a project's "plant" whenever it has one.
// tariffColumns: the CSV rows carry the tariff's figures (prices or a demand charge are given for
// the whole batch); JSON and text write a project's tariff whenever it has one.
std::unique_ptr<ResultFormat> makeResultFormat(OutputFormat format, QStringList resultLabels,
                                               QLocale locale, bool analysis = false,
                                               bool plantColumns = false,
                                               bool tariffColumns = false);

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line end, with its
// quotes doubled.
QString csvField(const QString &text);
// A JSON string literal, quotes included.
QString jsonString(const QString &text);

} // namespace zorvane::cli
