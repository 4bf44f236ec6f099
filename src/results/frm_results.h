#pragma once

// The results screen: the power graph of the present method against the inverter, and the payback
// analysis. It computes nothing; the savings controller writes its value labels, picture, graph
// title and legends, the translation pass its fixed captions, and the printed report copies its
// texts by control name.

#include "common/screen.h"

class QLabel;
class QToolButton;

namespace zorvane {

struct SavingsResult;

class FrmResults : public Screen
{
    Q_OBJECT
public:
    FrmResults();

    // Writes the eight value labels of the payback analysis.
    void showResult(const SavingsResult &result);

    // Loads a picture file into the graph box. A missing or unreadable file leaves the box empty;
    // that is not reported, the figures stand on their own.
    void setGraphPicture(const QString &path);
    // The file the graph box shows; empty when it shows none.
    QString graphPicturePath() const { return m_graphPicturePath; }

    void setGraphTitle(const QString &title);
    void setTraceLegends(const QString &inverterTrace, const QString &alternateTrace);

    // The caption of the button that opens the analysis, in the chosen language.
    void setAnalysisCaption(const QString &caption);

    // Names the value labels for screen readers after their row and column captions ("Daily
    // Cost, Drive") and the graph after its frame; the translation pass calls it after the
    // captions change.
    void nameControls();

Q_SIGNALS:
    void dataEntryRequested(); // CmdDataEntry
    void returnRequested(); // CmdReturn
    void contactRequested(); // CmdContactTarvo
    void printRequested(); // CmdPrint
    void analysisRequested(); // CmdAnalysis

private:
    void buildButtons();
    void buildPowerGraph();
    void buildPaybackAnalysis();
    void buildAnalysisButton(QWidget *paybackFrame);

    QLabel *m_graph = nullptr;
    QLabel *m_graphTitle = nullptr;
    QLabel *m_inverterLegend = nullptr;
    QLabel *m_alternateLegend = nullptr;
    QString m_graphPicturePath;
    QToolButton *m_analysisButton = nullptr;
};

} // namespace zorvane
