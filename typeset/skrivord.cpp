#include "typeset/skrivord.h"

#include "core/formelkod.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/grans.h"
#include "typeset/nivaer.h"
#include "typeset/tecken.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {

Yta* g_mätyta = nullptr;

const QString& H() {
    static const QString s = QStringLiteral("H");
    return s;
}

// Characters from position från to till (1-based, both included) of a
// level string; empty when the range ends before it starts.
QString Utdrag(const QString& s, int från, int till) {
    if (från < 1 || till < från) return QString();
    return s.mid(från - 1, till - från + 1);
}

}  // namespace

double HelTeckenstorlek(double punkter) { return std::max(1.0, HalvaTillJämn(punkter)); }

void SättMätyta(Yta* yta) { g_mätyta = yta; }
Yta* Mätyta() { return g_mätyta; }

void SkrivOrd(double xin, double yIn, const QString& SträngIn) {
    Ordsättare sättare;
    sättare.SkrivOrd(xin, yIn, SträngIn);
}

void Ordsättare::SkrivOrd(double xin, double yIn, const QString& SträngIn) {
    Förbered(xin, yIn, SträngIn);
    Mät();
    AnalyseraNivåer();
    LämnaÖver();
    Rita();
}

void Ordsättare::SättSteg(Yta& yta, int steg) {
    const Enkel storlek = Storlek[steg];   // IndexFel outside steps 0..4
    Storlekssteg = steg;
    yta.SetFontSize(storlek);
}

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

void Ordsättare::Förbered(double xin, double yIn, const QString& SträngIn) {
    Yta& ut = Ut();
    SparadUt = &ut;
    Grundfont = ut.FontName();
    Grundstorlek = ut.FontSize();
    for (int k = 0; k <= HögstaStorlekssteg; ++k)
        Storlek[k] = static_cast<Enkel>(static_cast<double>(Grundstorlek) * std::pow(0.75, k));
    Ord = SträngIn;
    Roller = Teckenroller(Ord);
    Storlekssteg = 0;
    Bråk.Töm();
    Rötter.Töm();
    Bråkposter.Fyll(Bråkpost{});
    Rotposter.Fyll(Rotpost{});
    LimRäknare = 0;
    Diagnos.clear();
    Xin = CLng(xin);
    YIn = CLng(yIn);

    m_mät = Mätyta() ? Mätyta() : &ut;
    m_mätPåUt = m_mät == &ut;
    m_fetFöreMätning = ut.FontBold();
    Yta& m = *m_mät;
    m.SetFontName(Grundfont);
    m.SetFontSize(Grundstorlek);
    m.SetCurrentX(Xin);
    m.SetCurrentY(YIn);

    // The vertical positions of the word, from half the height of "H" at the
    // base size: index 11 is the word's own line, 8 its middle line (a
    // fraction bar), larger indexes lie higher on the page.
    const Långt h = CLng(m.TextHeight(H()) * 0.5);
    const Långt h1 = CLng(2.0 * h * 0.75);
    const Långt h2 = CLng(h1 * 0.75);
    const Långt mitt = YIn + h;
    const double halvH1 = h1 / 2.0;
    YPosition[0] = 0;
    YPosition[1] = mitt + 2 * h2;
    YPosition[2] = CLng(mitt + h2 + halvH1);
    YPosition[3] = mitt + h1;
    YPosition[4] = mitt + h2;
    YPosition[5] = mitt + h;
    YPosition[6] = CLng(mitt + halvH1);
    YPosition[7] = CLng(mitt + h2 - halvH1);
    YPosition[8] = mitt;
    YPosition[9] = CLng(mitt - h2 + halvH1);
    YPosition[10] = CLng(mitt - halvH1);
    YPosition[11] = mitt - h;
    YPosition[12] = mitt - h2;
    YPosition[13] = mitt - h1;
    YPosition[14] = CLng(mitt - halvH1 - h2);
    YPosition[15] = mitt - 2 * h2;
}

// ---------------------------------------------------------------------------
// Measuring pass
// ---------------------------------------------------------------------------
// Walks the word on the measuring surface keeping x, the size step and the
// weight in step with the codes. Nothing is drawn: only positions are kept.

void Ordsättare::Mät() {
    Yta& m = *m_mät;
    const auto& gränser = Gränser();
    QString ett(1, QLatin1Char(' '));   // one character, measured in place

    auto X = [&] { return static_cast<double>(m.CurrentX()); };
    auto Y = [&] { return static_cast<double>(m.CurrentY()); };
    auto SättX = [&](double x) { m.SetCurrentX(x); };
    auto SättY = [&](double y) { m.SetCurrentY(y); };
    auto TW = [&](const QString& s) { return m.TextWidth(s); };
    auto TWTecken = [&](QChar c) {
        ett[0] = c;
        return m.TextWidth(ett);
    };
    auto THH = [&] { return m.TextHeight(H()); };
    // A brace half: half the height of a letter.
    auto Klammerhalva = [&] { SättX(CLng(X()) + 2.5 * (CLng(THH()) / 5.0)); };

    const int n = static_cast<int>(Ord.size());
    for (int i = 1; i <= n; ++i) {
        const QChar c = Ord[i - 1];
        const Teckenroll roll = Roller[i - 1];
        if (roll == Teckenroll::Ignorerad) continue;
        if (roll != Teckenroll::Kod) {
            if (c == QLatin1Char('`'))
                Klammerhalva();
            else
                SättX(X() + TWTecken(c));
            continue;
        }

        if (c == fk::FetPå) {
            m.SetFontBold(true);
        } else if (c == fk::FetAv) {
            m.SetFontBold(false);
        } else if (c == fk::Vinkel) {
            SättX(CLng(X() + 0.8 * TW(H())) + Streckände(2) + Frirum(static_cast<double>(m.FontSize())));
        } else if (c == fk::RotStart) {
            const int r = Rötter.Öppna();
            Rotpost& p = Rotposter[r];
            p.RotIndex = i < n ? Ord[i] : QLatin1Char(' ');
            p.RotInnehållStart = i + 2;
            p.RotStartX = CLng(X());
            p.RotToppY = CLng(Y());
            p.RotBottenY = CLng(Y() + THH());
            // An index stands small before the sign, which starts clear of it.
            const double rotstorlek = static_cast<double>(m.FontSize());
            double indexbredd = 0;
            if (p.RotIndex != QLatin1Char(' ')) {
                SättSteg(m, Storlekssteg + 1);
                m.SetFontSize(static_cast<double>(Storlek[Storlekssteg]) * 0.9);
                indexbredd = TWTecken(p.RotIndex);
                SättSteg(m, Storlekssteg - 1);
                m.SetFontSize(rotstorlek);
                indexbredd += Streckände(CInt(std::max(1.0, rotstorlek / 6.0))) + Frirum(rotstorlek);
            }
            p.RotX3 = CLng(X() + TW(H()) + indexbredd);
            SättX(p.RotX3 + 0.2 * TW(H()));
            ++i;   // the index character
        } else if (c == fk::RotSlut) {
            Rotpost& p = Rotposter[Rötter.Aktuell];
            p.RotSlut = i - 1;
            p.RotSlutX = CLng(X() + 0.1 * TW(H()));
            // The tick at the vinculum's end, and the clear room after it.
            const double storlek = static_cast<double>(m.FontSize());
            SättX(p.RotSlutX + 0.03 * THH() + Streckände(CInt(std::max(1.0, storlek / 6.0))) + Frirum(storlek));
            Rötter.Stäng();
        } else if (c == fk::BråkStart) {
            Bråkpost& p = Bråkposter[Bråk.Öppna()];
            p.BråkStart = i;
            SättSteg(m, Storlekssteg + 1);
            SättX(CLng(X() + Bråkmarginal(static_cast<double>(m.FontSize()))));
            p.BråkStartX = CLng(X());
            p.StartY = Y();
        } else if (c == fk::BråkStreck) {
            Bråkpost& p = Bråkposter[Bråk.Aktuell];
            p.TäljarSlut = i - 1;
            p.DelningsPos = i;
            p.TäljarBredd = CLng(X() - p.BråkStartX);
            p.BråkBredd = p.TäljarBredd;
            p.BråkSlutX = CLng(X());
            SättY(Y() + 1.1 * THH());
            SättX(p.BråkStartX);
        } else if (c == fk::BråkSlut) {
            Bråkpost& p = Bråkposter[Bråk.Aktuell];
            p.NämnarSlut = i - 1;
            p.NämnarBredd = CLng(X() - p.BråkStartX);
            if (p.TäljarBredd < p.NämnarBredd) {
                p.BråkBredd = p.NämnarBredd;
                p.BråkSlutX = CLng(X());
            }
            SättX(p.BråkSlutX + Bråkmarginal(static_cast<double>(m.FontSize())));
            SättY(p.StartY);
            SättSteg(m, Storlekssteg - 1);
            Bråk.Stäng();
        } else if (c == fk::ExpStart) {
            SättSteg(m, Storlekssteg + 1);
        } else if (c == fk::ExpSlut) {
            SättSteg(m, Storlekssteg - 1);
        } else if (c == fk::IndexStart) {
            SättSteg(m, Storlekssteg + 1);
            SättY(Y() + THH());
        } else if (c == fk::IndexSlut) {
            SättY(Y() - THH());
            SättSteg(m, Storlekssteg - 1);
        } else if (c == fk::KlammerÖvre || c == fk::KlammerUndre) {
            Klammerhalva();
        } else if (c == fk::LimH || c == fk::LimDeltaX) {
            // "lim " with its label underneath; both forms take the same room.
            const double storlek = m.FontSize();
            const Långt x0 = CLng(X());
            SättX(CLng(x0 + TW(QStringLiteral("lim "))));
            m.SetFontSize(HelTeckenstorlek(storlek));
            m.SetFontName(Grundfont);
        } else if (c == fk::LimTabell) {
            const int k = ++LimRäknare;
            SättX(X() + TW(QStringLiteral("lim")));
            if (!gränser.LimVariabel[k].isEmpty() || !gränser.LimGräns[k].isEmpty()) {
                // The label goes under "lim" without moving x.
                SättX(CLng(X()));
                m.SetFontSize(HelTeckenstorlek(m.FontSize()));
                m.SetFontName(Grundfont);
            }
        } else if (c == fk::Integral) {
            m.SetFontName(SymbolTypsnitt());
            SättX(X() + TWTecken(Chr(IntegralTecken)));
            m.SetFontName(Grundfont);
            m.SetFontSize(HelTeckenstorlek(Grundstorlek));
        } else if (c == fk::Insättning) {
            const Gränsspann g = GränserVid(Ord, i - 1);
            SättX(X() + TWTecken(fk::Insättning) +
                  Insättningsgränsbredd(m, Ord.mid(g.undreStart, g.undreSlut - g.undreStart),
                                        Ord.mid(g.övreStart, g.övreSlut - g.övreStart), static_cast<double>(Grundstorlek)));
            m.SetFontName(Grundfont);
            m.SetFontSize(HelTeckenstorlek(Grundstorlek));
        } else if (c == fk::StorVänsterParentes || c == fk::StorHögerParentes) {
            const double s0 = HelTeckenstorlek(m.FontSize());
            m.SetFontSize(static_cast<double>(m.FontSize()) * 1.6);
            SättX(X() + TWTecken(c == fk::StorVänsterParentes ? QLatin1Char('(') : QLatin1Char(')')));
            m.SetFontSize(s0);
        } else if (c == fk::SmalBlank) {
            SättX(X() + 5);
        } else if (const Glyf* g = GlyfFör(c); g && c != fk::Likformig) {
            m.SetFontName(*g->typsnitt);
            SättX(X() + TWTecken(Chr(g->tecken)));
            m.SetFontName(Grundfont);
        } else {
            // "¬" is measured as the character it is.
            SättX(X() + TWTecken(c));
        }
    }
}

// ---------------------------------------------------------------------------
// Level analysis
// ---------------------------------------------------------------------------

void Ordsättare::AnalyseraNivåer() {
    const QString nivåer = NivåSträng(Nivåord(Ord, Roller));

    for (int f = 1; f <= HögstaBråk; ++f) {
        Bråkpost& p = Bråkposter[f];
        if (p.BråkStart != 0) {
            p.TäljarNivåer = Utdrag(nivåer, p.BråkStart, p.TäljarSlut);
            p.NämnarNivåer = Utdrag(nivåer, p.DelningsPos, p.NämnarSlut);
            if (p.BråkStart >= 2 && p.BråkStart - 2 < nivåer.size())
                p.Omgivningsnivå = nivåer[p.BråkStart - 2].unicode() - u'0';
        }
        if (!p.TäljarNivåer.isEmpty()) p.TäljarMask = NivåMask(NivåerI(p.TäljarNivåer));
        if (!p.NämnarNivåer.isEmpty()) p.NämnarMask = NivåMask(NivåerI(p.NämnarNivåer));
        p.TäljarIndex = NivåIndex(p.TäljarMask);
        p.NämnarIndex = NivåIndex(p.NämnarMask);
        // A mix of levels the table has no place for stands where a plain
        // fraction's part stands, never at the top edge of the surface
        // (element 0 of the positions).
        if (p.TäljarIndex == 0) p.TäljarIndex = 13;
        if (p.NämnarIndex == 0) p.NämnarIndex = 8;
    }

    if (MedDiagnos) Diagnos << QStringLiteral("Hela nivåsträngen = ") + nivåer;
    for (int r = 1; r <= HögstaRot; ++r) {
        Rotpost& p = Rotposter[r];
        if (p.RotInnehållStart == 0) continue;
        p.RotNivåer = Utdrag(nivåer, p.RotInnehållStart, p.RotSlut);
        if (MedDiagnos) Diagnos << Txt("RotNivåSträng(", r, ") = ", p.RotNivåer);
    }
    for (int r = 1; r <= HögstaRot; ++r) {
        Rotpost& p = Rotposter[r];
        if (p.RotNivåer.isEmpty()) continue;   // an empty radicand keeps the measured extent
        const auto finns = NivåerI(p.RotNivåer);
        p.RotTakIndex = RotTaknivå(finns);
        if (MedDiagnos) Diagnos << Txt("RotTaknivå(", r, " ) = ", static_cast<int>(p.RotTakIndex));
        p.RotGolvIndex = RotGolvNivå(finns);
        if (MedDiagnos) Diagnos << Txt("RotGolvNivå(", r, " ) = ", static_cast<int>(p.RotGolvIndex));
        // Levels without a place keep the extent the measuring pass found.
        if (p.RotTakIndex != 0) p.RotToppY = YPosition[p.RotTakIndex];
        // A radicand with raised parts (a numerator, an exponent in one)
        // reaches the top of its place: the vinculum stands a twelfth of a
        // letter higher, clear of it (within the room its row is given).
        if (p.RotTakIndex >= 13 && p.RotTakIndex <= 15)
            p.RotToppY = CLng(p.RotToppY - 0.16 * (YPosition[8] - YPosition[11]));
        if (p.RotGolvIndex != 0) p.RotBottenY = YPosition[p.RotGolvIndex];
    }
}

// ---------------------------------------------------------------------------
// Hand-over
// ---------------------------------------------------------------------------

void Ordsättare::LämnaÖver() {
    Yta& ut = *SparadUt;
    // Measured on the caller's own surface: its weight is the caller's again.
    if (m_mätPåUt) ut.SetFontBold(m_fetFöreMätning);
    ut.SetFontName(Grundfont);
    ut.SetFontSize(Grundstorlek);
    ut.SetCurrentX(Xin);
    ut.SetCurrentY(YIn);
    Bråk.Töm();
    Rötter.Töm();
    Bråkdjup = 0;
    Rotdjup = 0;
    YttreTäljare = false;
    YttreNämnare = false;
    LimRäknare = 0;
    ut.SetCurrentY(YPosition[11]);
    Nivåindex = 11;
    SparadNivåindex = 11;
}

// The drawing pass, Rita(), is in typeset/ritord.cpp.

}  // namespace zok
