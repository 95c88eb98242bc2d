#pragma once
// The output test window "Testa Output": a developer window for trying the
// page writer by hand, opened by the start menu's hidden button. Each button
// runs one fixed test: sample marked-up texts typeset through DelaText and
// SkrivOrd on the window, on the picture box or on the printer; a two-page
// print; text printed over a line; a number in words and in power-of-ten
// form. "Börja" walks the exercise catalogue of a range of topics and counts
// the exercise types by version stamp (the census).
//
// The window prints on its own surface pctFönster, which lies under the
// controls and covers the window. Both picture boxes keep their surfaces for
// the whole run, so Ut() left pointing at them never dangles.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zok {

class Yta;
class QtYta;

class frmTestaOutPut : public Formulär {
public:
    frmTestaOutPut();
    ~frmTestaOutPut() override;

    Bildruta pctFönster{*this, QStringLiteral("pctFönster")};
    Etikett lblSöktVer{*this, QStringLiteral("lblSöktVer")};
    Textruta Text1{*this, QStringLiteral("Text1")};
    Etikett lblFrånMoment{*this, QStringLiteral("lblFrånMoment")};
    Textruta Text2{*this, QStringLiteral("Text2")};
    Etikett lblTillMoment{*this, QStringLiteral("lblTillMoment")};
    Textruta Text3{*this, QStringLiteral("Text3")};
    Knapp cmdBörja{*this, QStringLiteral("cmdBörja")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Listruta List1{*this, QStringLiteral("List1")};
    Knapp cmdKoordinatsystem{*this, QStringLiteral("cmdKoordinatsystem")};
    Knapp cmdNySida{*this, QStringLiteral("cmdNySida")};
    Knapp CmdFalse{*this, QStringLiteral("CmdFalse")};
    Knapp cmdTrue{*this, QStringLiteral("cmdTrue")};
    Knapp cmdTalTillText{*this, QStringLiteral("cmdTalTillText")};
    Knapp cmdTestaTillTiopotens{*this, QStringLiteral("cmdTestaTillTiopotens")};
    Knapp cmdTestaText{*this, QStringLiteral("cmdTestaText")};
    Knapp cmdPDFtestare{*this, QStringLiteral("cmdPDFtestare")};
    Knapp cmdTestaLinje{*this, QStringLiteral("cmdTestaLinje")};
    Knapp cmdTestaSidMall{*this, QStringLiteral("cmdTestaSidMall")};
    Knapp cmdTestaTextIhopMedRita{*this, QStringLiteral("cmdTestaTextIhopMedRita")};
    Bildruta Picture1{*this, QStringLiteral("Picture1")};
    Knapp cmdTestaUppgHojd{*this, QStringLiteral("cmdTestaUppgHojd")};

    // A number in power-of-ten form as one "#" … "#" unit, the exponent not
    // closed ("#1,24·10^-4#", "#10·10^4#" for 99999: a mantissa written as
    // ten stays). With FyllUtMedDecimalNollor the caller's
    // SkrivEttSomKoefficient is set true.
    static QString TillGrundPotensFormKasta(float TalIn, Byte AntalDecimaler, bool FyllUtMedDecimalNollor,
                                            bool& SkrivEttSomKoefficient, bool SkrivEttSomExponent,
                                            bool SkrivUpphöjtINoll);

    // The lines printed on the window since it was last cleared, in order
    // (a line continued on the same row is joined to it).
    const QStringList& Utskrifter() const { return m_utskrifter; }

    // The printer job open across the tests (nullptr when none is open).
    Yta* Skrivarjobb();

    // Surfaces handed in by a test instead of the window's own (fönster,
    // nullptr: pctFönster) and the picture box's (bild, nullptr: Picture1).
    // They must outlive their use; unloading the window forgets them.
    void SättYtor(Yta* fönster, Yta* bild) {
        m_fönsteryta = fönster;
        m_bildyta = bild;
    }

    void cmdTestaText_Click();
    void cmdPDFtestare_Click();
    void cmdTestaTextIhopMedRita_Click();
    void cmdNySida_Click();
    void cmdTrue_Click();
    void CmdFalse_Click();
    void cmdTalTillText_Click();
    void cmdTestaTillTiopotens_Click();
    void cmdBörja_Click();
    void cmdAvsluta_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // The window's surface and the picture box's (or those handed in).
    Yta& Fönstret();
    Yta& Bildrutan();
    // The window's own printing surface made Ut().
    Yta& Fönsteryta();
    // The open printer job made Ut(), started when none is open; nullptr
    // (and a line on the window) when no printer could be started.
    Yta* Skrivare();
    void AvslutaSkrivarjobb();
    // Prints a line (or, with påRaden, the start of one) on the window's
    // surface and notes it.
    void Skrivrad(const QString& text, bool påRaden = false);
    void RensaFönstret();
    // Typesets rows 1-20 of the row table at the current position of Ut().
    void SättRader();
    // Typesets rows 1-20 with extra room above and below rows that hold
    // raised, lowered, root or fraction markup; each row starts at x.
    void SättRaderMedRadavstånd(double x);

    Yta* m_fönsteryta = nullptr;
    Yta* m_bildyta = nullptr;
    std::unique_ptr<QtYta> m_jobb;
    QStringList m_utskrifter;
    bool m_påRaden = false;
    int m_jobbnummer = 0;
    // The printer setting of the True and False buttons: text drawn
    // transparently over what lies beneath.
    bool m_genomskinlig = true;
};

}  // namespace zok
