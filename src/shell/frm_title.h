#pragma once

// The title screen: the language choice, the way into the calculator, the exit, the office
// directory (the globe) and the maker's web link. Start-up and navigation live in ScreenSet; this
// class is the screen's controls and the signals of its user actions.

#include "common/screen.h"
#include "localisation/program_texts.h"

class QComboBox;
class QToolButton;

namespace zorvane {

class HyperlinkLabel;
class UrlOpener;

class FrmTitle : public Screen
{
    Q_OBJECT
public:
    explicit FrmTitle(UrlOpener &opener);

    // The maker's web address that the link shows and opens.
    static QString makerWebAddress();

    QComboBox *languageList() const { return m_languages; }
    HyperlinkLabel *webLink() const { return m_webLink; }
    // Puts the focus back on the start button, where it starts, when the screen is next shown: a
    // title screen hidden before the user saw it hands its focus on to Exit as Qt finishes
    // activating it.
    void focusStartButton();

    // Names the language list, the globe and the link for screen readers in the chosen language.
    void setTexts(const ProgramTexts &texts);

Q_SIGNALS:
    void startRequested(); // CmdStartCalc
    void exitRequested(); // CmdExit
    void officeDirectoryRequested(); // a click on ImgGlobe
    void languagePicked(); // an item of CboTranslationSelect picked (not typing)

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_languages = nullptr;
    HyperlinkLabel *m_webLink = nullptr;
    QToolButton *m_start = nullptr;
    bool m_focusStartOnShow = false;
    QWidget *m_globe = nullptr;
};

} // namespace zorvane
