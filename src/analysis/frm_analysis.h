#pragma once

// The analysis screen: the analysis of the project just calculated (energy, carbon, lifetime
// economics, every method compared, what moves the result), the four analysis settings, and the
// buttons to print the analysis, save it as PDF and close it back to the results screen.
//
// Like every screen it computes nothing: the analysis controller fills it. A setting is checked
// when the user leaves its box or presses Enter (clear limits, the reason of a refusal shown under
// the boxes, the focus kept in a refused box) and an accepted change is announced at once, so the
// controller recomputes. Escape closes the screen, as CmdClose does.

#include "analysis_panels.h"
#include "common/screen.h"
#include "model/savings_analysis.h"
#include "tariff_panel.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvane {

class LeaveCheck;
class ProgramTexts;

class FrmAnalysis : public Screen
{
    Q_OBJECT
public:
    FrmAnalysis();
    ~FrmAnalysis() override;

    // Captions in the chosen language. texts must outlive the screen (the screen set's texts).
    void setTexts(const ProgramTexts &texts);

    void showAnalysis(const AnalysisView &view);
    // The settings the boxes show; the user's accepted changes update them.
    void setSettings(const AnalysisSettings &settings, const QLocale &locale);
    const AnalysisSettings &settings() const { return m_settings; }
    // Whether a saved PDF begins with the printed report (ChkIncludeReport).
    bool includesReport() const;

Q_SIGNALS:
    void settingsChanged(const zorvane::AnalysisSettings &settings);
    void printRequested(); // CmdPrint
    void pdfRequested(); // CmdSavePdf
    void closeRequested(); // CmdClose

protected:
    // Escape closes the screen as CmdClose does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildSettings();
    QWidget *buildButtons();
    // The leave check of a setting's box: true when its entry may stand.
    bool acceptSetting(AnalysisSetting setting);

    AnalysisPanels m_panels;
    TariffPanel m_tariffPanel;
    const ProgramTexts *m_texts = nullptr;
    AnalysisSettings m_settings;
    QLocale m_locale;
    std::unique_ptr<LeaveCheck> m_leaveCheck;
    std::array<QLineEdit *, kAnalysisSettingCount> m_settingBoxes {};
    std::array<QLabel *, kAnalysisSettingCount> m_settingCaptions {};
    std::array<QLabel *, kAnalysisSettingCount> m_settingLimits {};
    QLabel *m_settingReason = nullptr;
    QWidget *m_settingsFrame = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_close = nullptr;
    QCheckBox *m_includeReport = nullptr;
};

} // namespace zorvane
