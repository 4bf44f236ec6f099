// Draws the seven power-graph pictures that the results screen shows beside the payback analysis.
//
//   zorvane-graphgen DATABASE.mdb OUTPUT_FOLDER
//
// For each present method (list index N = 1..7) it reads the method's curve and the matching
// inverter curve from Flow_Data_Table and writes "Power Graph N.jpg": power in % of the rated
// load against flow in %, the inverter green and the present method orange, the colours of the
// results screen's keys. The pictures hold numbers only, no words, so they serve every language.
// The pictures come from the database at build time, so they always show the curves the
// calculation uses. Run with QT_QPA_PLATFORM=offscreen.

#include "common/power_graph.h"
#include "model/flow_control_method.h"
#include "model/number_text.h"
#include "model/project_record.h"
#include "store/database.h"
#include "store/record_set.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

using namespace zorvane;

constexpr int kJpegQuality = 92;

int fail(const QString &text)
{
    std::fprintf(stderr, "zorvane-graphgen: %s\n", qPrintable(text));
    return 1;
}

std::optional<QString> readCurves(RecordSet &table, int listIndex, PowerGraphCurves *curves)
{
    const QString present = *presentMethodColumn(listIndex);
    const QString inverter = *inverterColumnFor(listIndex);
    for (const QString &column : {present, inverter}) {
        if (!table.hasColumn(column))
            return QStringLiteral("Flow_Data_Table has no column \"%1\".").arg(column);
    }
    if (table.rowCount() < kFlowLevels)
        return QStringLiteral("Flow_Data_Table has fewer than %1 rows.").arg(kFlowLevels);
    table.moveFirst();
    for (int level = 0; level < kFlowLevels; ++level) {
        curves->presentPercent.push_back(leadingNumber(table.field(present)));
        curves->inverterPercent.push_back(leadingNumber(table.field(inverter)));
        table.moveNext();
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: zorvane-graphgen DATABASE.mdb OUTPUT_FOLDER"));

    Database database;
    if (const auto error = database.open(args[1]))
        return fail(*error);
    QString error;
    const auto table = RecordSet::open(database, QStringLiteral("Flow_Data_Table"), &error);
    if (!table)
        return fail(error);

    const QDir output(args[2]);
    if (!output.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(args[2]));

    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
        PowerGraphCurves curves;
        if (const auto problem = readCurves(*table, listIndex, &curves))
            return fail(*problem);
        const QString file = output.filePath(QStringLiteral("Power Graph %1.jpg").arg(listIndex));
        if (!drawPowerGraph(curves).save(file, "JPG", kJpegQuality))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
