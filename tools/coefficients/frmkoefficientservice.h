#pragma once
// The coefficient service: the teacher chooses a kind (function or
// equation) and a task, types the wished properties and presses "Visa ";
// the window shows the function or the equation with those properties.

#include "platform/fonster.h"
#include "platform/kontroller.h"
#include "tools/coefficients/koefficienter.h"
#include "tools/coefficients/resultatrader.h"

namespace zok {

class frmKoefficientservice : public Formulär {
public:
    frmKoefficientservice();

    // The window's own surface, behind every control.
    Bildruta pctYta{*this, QStringLiteral("pctYta")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta10{*this, QStringLiteral("cmdAvsluta10")};
    Knapp cmdBacka10{*this, QStringLiteral("cmdBacka10")};
    Knapp cmdVisa{*this, QStringLiteral("cmdVisa")};
    Knapp cmdRita{*this, QStringLiteral("cmdRita")};
    Etikett lblRubrik10{*this, QStringLiteral("lblRubrik10")};
    Ram fraValet{*this, QStringLiteral("fraValet")};
    Alternativ optFunktion{*this, QStringLiteral("optFunktion"), &fraValet};
    Alternativ optEkvation{*this, QStringLiteral("optEkvation"), &fraValet};
    Ram fraEkvFunk{*this, QStringLiteral("fraEkvFunk")};
    Kontrollfält<Alternativ> optEF{*this, QStringLiteral("optEF"), 1, 8, &fraEkvFunk};
    Kontrollfält<Etikett> lbl{*this, QStringLiteral("lbl"), 1, 6};
    Kontrollfält<Textruta> txt{*this, QStringLiteral("txt"), 1, 6};
    // The result as a reader hears it: Tab reaches it after "Visa ", and it
    // reads what the surface shows there. Shown only while the surface
    // shows a result or a refusal.
    Läsyta pctResultat{*this, QStringLiteral("pctResultat")};

    // The input values by box (x1, y1, x2, y2, x3, y3), read when a box is
    // left; they and the last result live for the whole run. The
    // computations take the exact value of what was typed.
    static inline double Värde[6] = {0, 0, 0, 0, 0, 0};
    static inline Exakt ExaktVärde[6];
    static inline double Koefficient[6] = {0, 0, 0, 0, 0, 0};
    static inline int Kurvtyp = 0;
    static inline bool HarResultat = false;
    // The last function result, leading coefficient first: what "Visa /
    // Rita grafen" hands over, whatever the window showed after it (an
    // equation writes Koefficient too).
    static inline std::vector<double> Funktionsresultat;

    // The function text as last written, and the type size it was written at.
    QString Funktionsrad() const { return m_funktionsrad; }
    double Funktionsstorlek() const { return m_funktionsstorlek; }
    // Writes the result the window shows on another surface as the window
    // writes it on its own (a paper copy of the window's result); nothing
    // when it shows none.
    void SkrivResultatet(Yta& yta);

protected:
    void Form_Load() override;

private:
    int ValdUppgift();
    void VäljArt(bool funktion);
    void VäljUppgift(int n);
    void LämnaRuta(int i);
    // Reads box i (1..6) into its value and its exact value.
    void LäsRuta(int i);
    void cmdVisa_Click();
    void cmdRita_Click();
    // Both write from the surface's top left part on, over what is there;
    // the function returns the type size its line was fitted to.
    double SkrivFunktionOchText(Yta& y, const double (&k)[5], const QString& beskrivning);
    void SkrivEkvation(Yta& y, const std::vector<double>& koef, const std::vector<Tal>& rötter);
    // The result lines set in the result area and drawn on y; on the
    // window's own surface they also become the accessible name of the
    // result area, pctResultat, which follows "Visa " in the tab order.
    // Returns the type size of the first.
    double SkrivRaderna(Yta& y, const std::vector<Resultatrad>& rader);
    // How far right a row of the result starting at x and standing between
    // the heights may reach: to the first control shown beside it, or the
    // surface's edge.
    double Högerkant(double x, double topp, double botten);
    // The surface emptied: nothing shown, nothing to hear.
    void TömYtan();
    void Vägra();

    int m_aktivRuta = 0;   // the box that has the focus (1..6), 0 for none
    // What the surface shows: nothing, a function or an equation, with the
    // numbers it was written from.
    enum class Visat { Inget, Funktion, Ekvation } m_visat = Visat::Inget;
    double m_k[5] = {0, 0, 0, 0, 0};
    QString m_beskrivning;
    std::vector<double> m_ekvation;
    std::vector<Tal> m_rötter;
    QString m_funktionsrad;
    double m_funktionsstorlek = 0;
};

}  // namespace zok
