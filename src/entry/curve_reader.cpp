#include "curve_reader.h"

#include "model/flow_control_method.h"
#include "store/record_set.h"

namespace zorvane {

CurveReader::CurveReader(RecordSet &flowData) : m_flowData(flowData) { }

void CurveReader::bind(int listIndex)
{
    if (const auto column = presentMethodColumn(listIndex))
        m_alternateColumn = *column;
    if (const auto column = inverterColumnFor(listIndex))
        m_driveColumn = *column;
}

void CurveReader::moveFirst()
{
    m_flowData.moveFirst();
}

void CurveReader::moveNext()
{
    m_flowData.moveNext();
}

bool CurveReader::atEnd() const
{
    return m_flowData.atEnd();
}

int CurveReader::rowCount() const
{
    return m_flowData.rowCount();
}

int CurveReader::position() const
{
    return m_flowData.position();
}

QString CurveReader::alternateValue() const
{
    return m_alternateColumn.isEmpty() ? QString() : m_flowData.field(m_alternateColumn);
}

QString CurveReader::driveValue() const
{
    return m_driveColumn.isEmpty() ? QString() : m_flowData.field(m_driveColumn);
}

MethodCurves readMethodCurves(RecordSet &flowData)
{
    const QStringList columns = flowControlColumns();
    MethodCurves curves;
    flowData.moveFirst();
    for (int level = 0; level < kFlowLevels && !flowData.atEnd(); ++level) {
        for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
            curves[static_cast<std::size_t>(listIndex - 1)].push_back(
                {flowData.field(*inverterColumnFor(listIndex)),
                 flowData.field(columns.at(listIndex - 1))});
        }
        flowData.moveNext();
    }
    return curves;
}

} // namespace zorvane
