#pragma once

// The power graph of the results screen: power in % of the rated load against flow in %, the
// inverter green and the present method orange, the colours of the results screen's keys. The
// build draws the seven pictures of the database's curves with it (tools/graphgen); the results
// screen draws the curves in use at run time with it when they are not the database's (the plant
// model).

#include <QColor>
#include <QImage>

#include <vector>

namespace zorvane {

inline constexpr int kPowerGraphLevels = 11; // 0 %, 10 %, ..., 100 % flow

// The curves' colours, which the results screen's keys and the plant screen's chart show too.
inline const QColor kInverterCurveColour(0, 192, 0);
inline const QColor kPresentCurveColour(255, 128, 0);

struct PowerGraphCurves
{
    std::vector<double> presentPercent; // one value per flow level
    std::vector<double> inverterPercent;
};

// The picture, at twice the size of the results screen's picture box so that it stays sharp
// when stretched.
QImage drawPowerGraph(const PowerGraphCurves &curves);

} // namespace zorvane
