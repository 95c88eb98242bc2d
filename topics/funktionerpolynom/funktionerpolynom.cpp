#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "typeset/skrivord.h"

namespace zok {

frmFunktionerPolynom::frmFunktionerPolynom() {
    // A figure request for a type without figure methods does nothing: it
    // would otherwise generate new numbers into a slot whose question is
    // already on the page. A figure letter without a method of its own does
    // nothing either.
    m_figurBaraMedFigurmetod = true;
    using T = frmFunktionerPolynom;
    m_rutter = Ruttabell({
        // The function concept, values, f(a) = b
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        // 12-24 (matching and reading graphs) come here, with their figure
        // methods as {nr, exercise, question figure, answer figure}.
        // Signs of a function
        {25, Metod(this, &T::Nr25), Figur(this, &T::Nr25f), Figur(this, &T::Nr25s)},
        {26, Metod(this, &T::Nr26), Figur(this, &T::Nr26F), Figur(this, &T::Nr26S)},
        {27, Metod(this, &T::Nr27), {}, Figur(this, &T::Nr27s)},
        {28, Metod(this, &T::Nr28), Figur(this, &T::Nr28f), Figur(this, &T::Nr28s)},
        {29, Metod(this, &T::Nr29), {}, Figur(this, &T::Nr29s)},
        // 30-95 come here. 77 has only an answer figure, whose method is
        // named Nr77f: {77, Metod(this, &T::Nr77), {}, Figur(this, &T::Nr77f)}.
    });
}

namespace funktionerpolynom {

QString Funktionsbokstav(bool tillåtF) {
    const QString L = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), tillåtF);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L;
}

Fältdelning::Fältdelning(const QString& data, int antal) : m_data(data.left(255)), m_antal(antal) {}

double Fältdelning::Tal(int n) const {
    if (n < 1 || n > m_antal) throw IndexFel();
    return m_data.Tal(n);
}

namespace {

// Advance widths of Times New Roman in thousandths of an em.
double TimesBredd(QChar c) {
    if (c.isDigit()) return 500;
    switch (c.unicode()) {
    case u' ': return 250;
    case u'-': return 333;
    case u':': return 278;
    case u'#': return 500;
    case u'x': return 500;
    case u'y': return 500;
    default: return 500;
    }
}

}  // namespace

double Radbredd(const QString& rad) {
    Yta* yta = Mätyta();
    if (!yta && HarUt()) yta = &Ut();
    if (yta) {
        const QString namn = yta->FontName();
        const float storlek = yta->FontSize();
        const bool fet = yta->FontBold();
        yta->SetFontName(Layout().Typsnitt);
        yta->SetFontSize(Layout().TypstorlekFrågor);
        yta->SetFontBold(false);
        const double b = yta->TextWidth(rad);
        yta->SetFontName(namn);
        yta->SetFontSize(storlek);
        yta->SetFontBold(fet);
        return b;
    }
    double b = 0;
    for (QChar c : rad) b += TimesBredd(c);
    return b * Layout().TypstorlekFrågor * 20.0 / 1000.0;
}

}  // namespace funktionerpolynom

}  // namespace zok
