#pragma once

// The two curve values of the current row of the curve table: the present method's and the
// matching inverter's. Choosing a method binds the two columns; the calculation moves to the first
// row and then row by row, reading both values as texts.

#include "model/savings_analysis.h"

#include <QString>

namespace zorvane {

class RecordSet;

class CurveReader
{
public:
    explicit CurveReader(RecordSet &flowData);

    // Binds by list index as a method choice does: 1..7 set the present method's column and the
    // inverter column that goes with it; any other index leaves each binding as it was.
    // Does not move the record set.
    void bind(int listIndex);

    QString alternateColumn() const { return m_alternateColumn; } // empty until the first choice
    QString driveColumn() const { return m_driveColumn; }

    void moveFirst();
    void moveNext();
    bool atEnd() const;
    int rowCount() const;
    int position() const;

    // Values of the current row as stored texts; empty when unbound or past the last row.
    QString alternateValue() const;
    QString driveValue() const;

private:
    RecordSet &m_flowData;
    QString m_alternateColumn;
    QString m_driveColumn;
};

// The curve rows of every present method with its inverter curve, read from the curve table's
// first row on (at most kFlowLevels rows), as a method choice binds them. Leaves the record set
// past its last row read.
MethodCurves readMethodCurves(RecordSet &flowData);

} // namespace zorvane
