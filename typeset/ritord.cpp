// The word typesetter's drawing pass: walks the word once more and draws it
// on the caller's surface, using the widths, vertical positions and radical
// extents that the measuring pass and the level analysis left in the
// fraction and root records.

#include "typeset/skrivord.h"

#include "core/formelkod.h"
#include "platform/skarm.h"
#include "core/yta.h"
#include "typeset/grans.h"
#include "typeset/tecken.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zok {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kHalvPi = 1.570796326794895;
constexpr double kTreHalvaPi = 4.712388980384685;
constexpr double kTvåPi = 6.28318530717958;

const QString& H() {
    static const QString s = QStringLiteral("H");
    return s;
}

}  // namespace

double Enhetspunkter(const Yta& yta, double skärmpunkter) {
    const double hela = std::max(1.0, HalvaTillJämn(skärmpunkter));
    return hela * kSkärmTwipsPerPunkt / yta.TwipsPerPunkt();
}

double Streckände(double skärmpunkter) {
    return 0.5 * std::max(1.0, HalvaTillJämn(skärmpunkter)) * kSkärmTwipsPerPunkt;
}

double Frirum(double punkter) { return std::max(kSkärmTwipsPerPunkt, punkter * 20.0 / 16.0); }

double Bråkmarginal(double punkter) { return Streckände(punkter / 6.0) + Frirum(punkter); }

double Insättningsgränsbredd(Yta& yta, const QString& undre, const QString& övre, double grundstorlek) {
    if (undre.isEmpty() && övre.isEmpty()) return 0.0;
    const Enkel s0 = yta.FontSize();
    yta.SetFontSize(grundstorlek / 2.0);
    const double bredd = std::max(yta.TextWidth(undre), yta.TextWidth(övre));
    yta.SetFontSize(s0);
    return Frirum(static_cast<double>(s0)) + bredd;
}

void Ordsättare::SättLinjebredd(double skärmpunkter) {
    SparadUt->SetDrawWidth(Enhetspunkter(*SparadUt, skärmpunkter));
}

// Takes the limits of the construct at position i (1-based) out of the word:
// they are read from that place on (GränserVid) and removed with their
// roles, the marker itself stays, so the walk goes on with the character
// after the limits and every later construct still has its own.
void Ordsättare::TaBortGränser(int i, QString& undre, QString& övre) {
    const qsizetype k = i - 1;
    if (k < 0 || k >= Ord.size()) {
        undre.clear();
        övre.clear();
        return;
    }
    const Gränsspann g = GränserVid(Ord, k);
    undre = Ord.mid(g.undreStart, g.undreSlut - g.undreStart);
    övre = Ord.mid(g.övreStart, g.övreSlut - g.övreStart);
    const qsizetype antal = g.sista - k;
    if (antal <= 0) return;
    Ord.remove(k + 1, antal);
    if (Roller.size() > k + 1) Roller.remove(k + 1, std::min(antal, Roller.size() - (k + 1)));
}

// ---------------------------------------------------------------------------
// Drawing pass
// ---------------------------------------------------------------------------
// Draws the word on SparadUt from the position the hand-over set. It walks
// the word with the same roles (Roller) as the measuring pass, skips the
// characters marked Ignorerad, prints those marked Vanlig as they are, and
// numbers fractions and roots again by their opening codes (Bråk, Rötter),
// so that fraction f and root r are the records the measuring pass and the
// level analysis filled.
//
// Line widths are given in screen dots of 15 twips (a fraction bar one
// sixth of the type size, the angle sign 2) and drawn as the same width in
// twips on every surface (Enhetspunkter).

void Ordsättare::Rita() {
    Yta& ut = *SparadUt;
    // The word is one label of a figure.
    struct Ordvakt {
        Yta& yta;
        explicit Ordvakt(Yta& y) : yta(y) { yta.BörjaOrd(); }
        ~Ordvakt() { yta.AvslutaOrd(); }
    } ordvakt(ut);
    // A word with roots and fractions is walked once without drawing first:
    // how far each vinculum rises over its radicand's ink is then known
    // when a denominator's roots are placed below its bar. Everything the
    // walk changes (the word and its records, the limit tables, the
    // surface's position and type) is put back.
    if (Rotposter[1].RotInnehållStart != 0 && Bråkposter[1].BråkStart != 0) {
        const Ordsättare sparad = *this;
        const Gränstabeller sparadeGränser = Gränser();
        const float x = ut.CurrentX(), y = ut.CurrentY();
        const QString typsnitt = ut.FontName();
        const float storlek = ut.FontSize();
        const bool fet = ut.FontBold();
        const int bredd = ut.DrawWidth();
        m_provkörning = true;
        try {
            RitaGång();
        } catch (...) {
            m_provkörning = false;
            throw;
        }
        Fält<double, 0, HögstaRot> lyft;
        for (int r = 1; r <= HögstaRot; ++r) lyft[r] = Rotposter[r].BläckLyft;
        *this = sparad;
        Gränser() = sparadeGränser;
        ut.SetCurrentX(x);
        ut.SetCurrentY(y);
        ut.SetFontName(typsnitt);
        ut.SetFontSize(storlek);
        ut.SetFontBold(fet);
        ut.SetDrawWidth(bredd);
        for (int r = 1; r <= HögstaRot; ++r) Rotposter[r].BläckLyft = lyft[r];
    }
    RitaGång();
}

void Ordsättare::RitaGång() {
    Yta& ut = *SparadUt;
    const bool prov = m_provkörning;
    Gränstabeller& gränser = Gränser();
    QString ett(1, QLatin1Char(' '));

    auto X = [&] { return static_cast<double>(ut.CurrentX()); };
    auto Y = [&] { return static_cast<double>(ut.CurrentY()); };
    auto SättX = [&](double x) { ut.SetCurrentX(x); };
    // Everything of the outermost numerator stands lyft higher than its
    // level: its box (a parenthesis' foot, a descender) ends above the
    // bar's upper edge.
    // A level's position goes through SättNivåY, which lifts it; a position
    // taken from the current one (a sign raised a little, a saved place put
    // back) already holds the lift and goes through SättY as it is.
    // Likewise everything of an outermost denominator that holds a root
    // stands sänkning lower, so the vinculum keeps clear of the bar.
    double lyft = 0;
    double sänkning = 0;
    auto SättY = [&](double y) { ut.SetCurrentY(y); };
    auto SättNivåY = [&](double y) {
        ut.SetCurrentY(y - (YttreTäljare ? lyft : 0.0) + (YttreNämnare ? sänkning : 0.0));
    };
    // What is drawn inside a root is noted for the vinculum over it: the
    // highest ink of each open root's radicand, the outermost djup roots'
    // (all of them unless told).
    auto NoteraBläck = [&](double y, int djup) {
        for (int k = 1; k <= djup; ++k) {
            double& topp = Rotposter[Rötter.Öppen(k)].BläckToppY;
            topp = std::min(topp, y);
        }
    };
    // A trial walk moves as the drawing would and draws nothing.
    auto Skriv_ = [&](const QString& text, bool påRaden, int djup) {
        if (djup > 0)
            if (const std::optional<double> topp = ut.TextBläcktopp(text)) NoteraBläck(Y() + *topp, djup);
        if (!prov) {
            ut.Print(text, påRaden);
        } else if (påRaden) {
            ut.SetCurrentX(X() + ut.TextWidth(text));
        } else {
            ut.SetCurrentX(0);
            ut.SetCurrentY(Y() + ut.TextHeight(text.isEmpty() ? QStringLiteral("Ag") : text));
        }
    };
    auto Tryck = [&](const QString& text, bool påRaden) { Skriv_(text, påRaden, Rötter.Djup()); };
    auto Pennhalva = [&] { return 0.5 * static_cast<double>(ut.DrawWidth()) * ut.TwipsPerPunkt(); };
    auto Streck = [&](double x1, double y1, double x2, double y2) {
        NoteraBläck(std::min(y1, y2) - Pennhalva(), Rötter.Djup());
        if (!prov) {
            ut.Line(x1, y1, x2, y2);
        } else {
            ut.SetCurrentX(x2);
            ut.SetCurrentY(y2);
        }
    };
    auto StreckTill = [&](double x2, double y2) {
        NoteraBläck(std::min(Y(), y2) - Pennhalva(), Rötter.Djup());
        if (!prov) {
            ut.LineTill(x2, y2);
        } else {
            ut.SetCurrentX(x2);
            ut.SetCurrentY(y2);
        }
    };
    auto Båge = [&](double x, double y, double r, Färg färg, double start, double slut) {
        NoteraBläck(y - r - Pennhalva(), Rötter.Djup());
        if (!prov) {
            ut.Circle(x, y, r, färg, start, slut);
        } else {
            ut.SetCurrentX(x);
            ut.SetCurrentY(y);
        }
    };
    // The lift at the size in force (a fraction's parts): half the bar as it
    // will be drawn (a sixth of the parts' size, in whole dots of the
    // surface) and a twentieth of the parts' height, at least the clear room
    // a stroke keeps (a descender reaches a little below the box).
    auto Täljarlyft = [&] {
        const double punkter =
            std::max(1.0, std::nearbyint(Enhetspunkter(ut, static_cast<double>(ut.FontSize()) / 6.0)));
        return 0.5 * punkter * ut.TwipsPerPunkt() +
               std::max(0.05 * ut.TextHeight(H()), Frirum(static_cast<double>(ut.FontSize())));
    };
    // The length is taken once: a limit construct shortens the word, and
    // the positions past its end are drawn as blanks.
    const int n = static_cast<int>(Ord.size());
    auto Tecken = [&](int i) { return i <= Ord.size() ? Ord[i - 1] : QLatin1Char(' '); };
    auto Roll = [&](int i) { return i <= Ord.size() && i <= Roller.size() ? Roller[i - 1] : Teckenroll::Vanlig; };
    // A sum sign in the numerator of the fraction opened at position ß
    // writes its lower limit below the numerator's line (0.8 of a letter
    // down, at half the base size): the numerator rises as much more, so
    // that the limit too ends above the bar. At the parts' size.
    auto Summalyft = [&](int ß) {
        bool summa = false;
        for (int k = ß + 1, djup = 0; k <= n && !summa; ++k) {
            if (Roll(k) != Teckenroll::Kod) continue;
            const QChar d = Tecken(k);
            if (d == fk::BråkStart) ++djup;
            if ((d == fk::BråkStreck || d == fk::BråkSlut) && djup-- == 0) break;
            summa = d == fk::Summa;
        }
        // The next sum sign drawn takes the next entry of the table.
        const int nästa = gränser.SummaRäknare + 1;
        if (!summa || nästa > 3 || gränser.SummagränsUnder[nästa].isEmpty()) return 0.0;
        const double delar = ut.TextHeight(H());
        const Enkel s0 = ut.FontSize();
        ut.SetFontSize(static_cast<double>(Grundstorlek) / 2.0);
        const double gräns = ut.TextHeight(H());
        ut.SetFontSize(s0);
        return std::max(0.0, gräns - 0.2 * delar);
    };
    auto TW = [&](const QString& s) { return ut.TextWidth(s); };
    auto TH = [&](const QString& s) { return ut.TextHeight(s); };
    auto Skriv = [&](QChar c, bool påRaden = true) {
        ett[0] = c;
        Tryck(ett, påRaden);
    };
    auto Grund = [&] { ut.SetFontName(Grundfont); };
    QString mätt(1, QLatin1Char(' '));
    auto TWTecken = [&](QChar c) {
        mätt[0] = c;
        return ut.TextWidth(mätt);
    };

    QString följd;
    for (int i = 1; i <= n; ++i) {
        const QChar c = Tecken(i);
        const Teckenroll roll = Roll(i);
        if (roll == Teckenroll::Ignorerad) continue;
        if (roll != Teckenroll::Kod) {
            // Characters drawn as they are go out together, up to the next
            // code, as one text in the font in force. The text ends where
            // the characters' own widths end, as the measuring pass counts
            // them (a pair the font would kern takes no less room).
            följd.clear();
            följd += c;
            double bredd = TWTecken(c);
            while (i < n) {
                const Teckenroll nästa = Roll(i + 1);
                if (nästa == Teckenroll::Kod) break;
                ++i;
                if (nästa == Teckenroll::Ignorerad) continue;
                följd += Tecken(i);
                bredd += TWTecken(Tecken(i));
            }
            const double x0 = X();
            Tryck(följd, true);
            SättX(x0 + bredd);
            continue;
        }

        if (c == fk::FetPå) {
            ut.SetFontBold(true);
        } else if (c == fk::FetAv) {
            ut.SetFontBold(false);

        // --- Exponents and indexes ---
        } else if (c == fk::ExpStart || c == fk::IndexStart) {
            SparadNivåindex = Nivåindex;
            int mål = 0;
            if (c == fk::ExpStart) {
                switch (Nivåindex) {
                    case 7: mål = 8; break;
                    case 11: mål = 13; break;
                    case 13: mål = 14; break;
                    case 14: mål = 15; break;
                    default: break;
                }
            } else {
                switch (Nivåindex) {
                    case 7: mål = 4; break;
                    case 8: mål = 6; break;
                    case 11: mål = 8; break;
                    case 14: mål = 12; break;
                    default: break;
                }
            }
            if (mål != 0) SättNivåY(YPosition[mål]);
            SättSteg(ut, Storlekssteg + 1);
        } else if (c == fk::ExpSlut || c == fk::IndexSlut) {
            SättNivåY(YPosition[SparadNivåindex]);
            SättSteg(ut, Storlekssteg - 1);

        // --- Fractions ---
        } else if (c == fk::BråkStart) {
            ++Bråkdjup;
            if (Bråkdjup == 1) {
                YttreTäljare = true;
                YttreNämnare = false;
            }
            Bråkpost& p = Bråkposter[Bråk.Öppna()];
            Nivåindex = p.TäljarIndex;
            SättSteg(ut, Storlekssteg + 1);
            if (Bråkdjup == 1) lyft = 0;
            // Under a root the numerator clears the bar by the plain lift;
            // the vinculum over it stands above its place.
            if (Bråkdjup == 1 && Rotdjup > 0) lyft = Täljarlyft();
            if (Bråkdjup == 1 && Rotdjup == 0) {
                // The numerator's box ends above the bar's upper edge by a
                // twentieth of its height, wherever its level puts it; a
                // numerator whose box ends on the bar's middle (a fraction in
                // it whose denominator does) rises by that much too. (Not
                // under a root: the vinculum over it keeps the room its row
                // is given.)
                const int streck = p.Omgivningsnivå != 0 && p.NämnarIndex != 0 ? p.NämnarIndex : 8;
                lyft = std::max(Täljarlyft(), YPosition[p.TäljarIndex] + ut.TextHeight(H()) -
                                                  (YPosition[streck] - Täljarlyft()));
            }
            if (Bråkdjup == 1) lyft += Summalyft(i);
            // The bar starts clear of the glyph before the fraction.
            SättX(CLng(X() + Bråkmarginal(static_cast<double>(ut.FontSize()))));
            p.BråkStreckStartX = CLng(X());
            SättX(X() + 0.5 * p.BråkBredd - 0.5 * static_cast<double>(p.TäljarBredd));
            SättNivåY(YPosition[p.TäljarIndex]);
        } else if (c == fk::BråkStreck) {
            Bråkpost& p = Bråkposter[Bråk.Aktuell];
            if (Bråkdjup == 1) {
                YttreTäljare = false;
                YttreNämnare = true;
                // The denominator's box starts below the bar's lower edge by
                // the plain lift: no glyph's ink rises above its line's top
                // (the font's ascent), so nothing of it comes nearer the bar
                // than the clear room. The roots of the denominator (up to
                // its "¶"): each vinculum's upper edge stays clear of the
                // bar's lower edge, and the denominator comes down as far as
                // the deepest needs.
                const int streck = p.Omgivningsnivå != 0 && p.NämnarIndex != 0 ? p.NämnarIndex : 8;
                sänkning = std::max(0.0, Täljarlyft() - (YPosition[p.NämnarIndex] - YPosition[streck]));
                const double storlek = static_cast<double>(ut.FontSize());
                const double streckhalva =
                    0.5 * std::max(1.0, std::nearbyint(Enhetspunkter(ut, storlek / 6.0))) * ut.TwipsPerPunkt();
                const double rothalva =
                    0.5 * std::max(1.0, std::nearbyint(Enhetspunkter(ut, CInt(std::max(1.0, storlek / 6.0))))) *
                    ut.TwipsPerPunkt();
                const double golv = YPosition[streck] + streckhalva + Frirum(storlek) + rothalva;
                int djup = 0, rot = Rötter.Räknare;
                for (int k = i + 1; k <= n; ++k) {
                    if (Roll(k) != Teckenroll::Kod) continue;
                    const QChar d = Tecken(k);
                    if (d == fk::BråkStart) ++djup;
                    if (d == fk::BråkSlut && djup-- == 0) break;
                    if (d == fk::RotStart && ++rot <= HögstaRot) {
                        const Rotpost& r = Rotposter[rot];
                        const double topp =
                            r.RotToppY + 0.05 * static_cast<double>(r.RotBottenY - r.RotToppY) - r.BläckLyft;
                        sänkning = std::max(sänkning, golv - topp);
                        ++k;   // the index character
                    }
                }
            }
            if (Bråkdjup != 0) {
                Nivåindex = p.NämnarIndex;
                SättNivåY(YPosition[p.NämnarIndex]);
            }
            SättX(p.BråkStreckStartX + 0.5 * p.BråkBredd - 0.5 * static_cast<double>(p.NämnarBredd));
            p.NämnarStartX = CLng(X());
        } else if (c == fk::BråkSlut) {
            Bråkpost& p = Bråkposter[Bråk.Aktuell];
            --Bråkdjup;
            p.NämnarBredd = CLng(X() - p.NämnarStartX);
            if (p.TäljarBredd < p.NämnarBredd) p.BråkBredd = p.NämnarBredd;
            // The bar is as thick as one sixth of the parts' size.
            SättLinjebredd(static_cast<double>(ut.FontSize()) / 6.0);
            p.BråkSlutX = CLng(p.BråkStreckStartX + p.BråkBredd);
            // The outermost bar lies on the middle line, a bar inside the
            // outer numerator or denominator above or below it. An
            // outermost fraction that stands raised or lowered (in an
            // exponent or an index, or after a fixed "lim") has its parts
            // above or below the middle line: its bar lies between them, at
            // the top of the denominator.
            int streck = 0;
            if (YttreTäljare) streck = 12;
            if (YttreNämnare) streck = 4;
            if (Bråkdjup == 0) streck = 8;
            if (Bråkdjup == 0 && p.Omgivningsnivå != 0 && p.NämnarIndex != 0) streck = p.NämnarIndex;
            const double y = YPosition[streck] - (YttreTäljare ? lyft : 0.0) +
                             (YttreNämnare && Bråkdjup > 0 ? sänkning : 0.0);
            Streck(p.BråkStreckStartX, y, p.BråkSlutX, y);
            // What follows the fraction starts clear of the bar's end.
            SättX(p.BråkSlutX + Bråkmarginal(static_cast<double>(ut.FontSize())));
            SättSteg(ut, Storlekssteg - 1);
            Bråk.Stäng();
            if (Bråkdjup == 1) {
                Nivåindex = YttreTäljare ? Bråkposter[Bråk.Aktuell].TäljarIndex
                                         : Bråkposter[Bråk.Aktuell].NämnarIndex;
                SättNivåY(YPosition[Nivåindex]);
            } else {
                Nivåindex = 11;
                if (Bråkdjup == 0) {
                    YttreTäljare = YttreNämnare = false;
                    SättNivåY(YPosition[11]);
                }
            }

        // --- Roots ---
        } else if (c == fk::RotStart) {
            const Långt y0 = CLng(Y());
            ++Rotdjup;
            Rotpost& p = Rotposter[Rötter.Öppna()];
            p.RotIndex = i < Ord.size() ? Ord[i] : QLatin1Char(' ');
            ++i;   // the index character
            const double h = static_cast<double>(p.RotBottenY - p.RotToppY);
            // Inside a denominator (or a root inside a numerator) the top
            // comes down a little, clear of the bar above.
            if (YttreNämnare) p.RotToppY = CLng(p.RotToppY + 0.05 * h);
            // In the outermost denominator the root comes down with it.
            if (YttreNämnare) {
                p.RotToppY = CLng(p.RotToppY + sänkning);
                p.RotBottenY = CLng(p.RotBottenY + sänkning);
            }
            if (Rotdjup == 2 && YttreTäljare) p.RotToppY = CLng(p.RotToppY + 0.05 * h);
            // A root in the outermost numerator is lifted with it.
            const double rotlyft = YttreTäljare ? lyft : 0.0;
            p.RotToppY = CLng(p.RotToppY - rotlyft);
            // A fraction in the radicand (outside any fraction) has its
            // numerator lifted clear of its bar: the vinculum rises as much.
            if (Bråkdjup == 0) {
                int djup = 0, bråk = 0;
                for (int k = i + 1; k <= n && bråk == 0; ++k) {
                    if (Roll(k) != Teckenroll::Kod) continue;
                    const QChar d = Tecken(k);
                    if (d == fk::RotStart) ++djup;
                    if (d == fk::RotSlut && djup-- == 0) break;
                    if (d == fk::BråkStart) bråk = k;
                }
                if (bråk != 0 && Storlekssteg < HögstaStorlekssteg) {
                    const Enkel s0 = ut.FontSize();
                    ut.SetFontSize(Storlek[Storlekssteg + 1]);
                    p.RotToppY = CLng(p.RotToppY - Täljarlyft() - Summalyft(bråk));
                    ut.SetFontSize(s0);
                }
            }
            p.RotBottenY = CLng(p.RotBottenY - rotlyft);
            p.RotY1 = CLng(p.RotToppY + 0.5 * h);
            // The sign starts a fifth of a letter after the character before
            // it, in the room the measuring pass gives it, so neither runs
            // into the other; the radicand then starts where it was measured.
            // An index stands there, small and high, and the sign starts
            // clear of it.
            const double rotstorlek = static_cast<double>(ut.FontSize());
            const double xFöre = X();
            const double bH = TW(H());
            p.RotLinjebredd = CInt(std::max(1.0, rotstorlek / 6.0));
            double indexbredd = 0;
            if (p.RotIndex != QLatin1Char(' ')) {
                SättSteg(ut, Storlekssteg + 1);
                ut.SetFontSize(static_cast<double>(Storlek[Storlekssteg]) * 0.9);
                indexbredd = TWTecken(p.RotIndex);
                SättSteg(ut, Storlekssteg - 1);
                ut.SetFontSize(rotstorlek);
                indexbredd += Streckände(p.RotLinjebredd) + Frirum(rotstorlek);
            }
            const double x0 = xFöre + 0.2 * bH + indexbredd;
            p.RotX1 = CLng(x0);
            p.RotX2 = CLng(x0 + 0.4 * bH);
            p.RotX3 = CLng(x0 + 0.8 * bH);
            // The sign is drawn with the vinculum, once the radicand's ink
            // is known.
            p.BläckToppY = std::numeric_limits<double>::infinity();
            if (p.RotIndex != QLatin1Char(' ')) {
                // The index stands small in the crook of the radical, outside
                // its own radicand (inside an enclosing one).
                SättSteg(ut, Storlekssteg + 1);
                ut.SetFontSize(static_cast<double>(Storlek[Storlekssteg]) * 0.9);
                SättX(xFöre + 0.2 * bH);
                SättY(p.RotToppY);
                ett[0] = p.RotIndex;
                Skriv_(ett, false, Rötter.Djup() - 1);
                SättSteg(ut, Storlekssteg - 1);
            }
            SättY(y0);
            SättX(p.RotX3 + 0.2 * bH);
        } else if (c == fk::RotSlut) {
            Rotpost& p = Rotposter[Rötter.Aktuell];
            p.RotSlutX = CLng(X() + 0.1 * TW(H()));
            p.RotSlutY = CLng(Y());
            SättLinjebredd(p.RotLinjebredd);
            const double h = static_cast<double>(p.RotBottenY - p.RotToppY);
            // The vinculum stands at the radical's top, and higher where the
            // radicand's ink comes nearer it than the clear room (a
            // superscript or a ring that rises to the line's top in some
            // fonts, an inner root's vinculum): its lower edge clears the
            // highest ink. The sign's long stroke ends under it; a short
            // tick goes down at its end, and the next character follows
            // clear of the tick.
            const double halv = 0.5 * std::max(1.0, std::nearbyint(Enhetspunkter(ut, p.RotLinjebredd))) * ut.TwipsPerPunkt();
            const double topp = std::min(static_cast<double>(p.RotToppY),
                                         p.BläckToppY - halv - Frirum(static_cast<double>(ut.FontSize())));
            p.BläckLyft = p.RotToppY - topp;
            Streck(p.RotX1, p.RotY1, p.RotX2, p.RotBottenY - 0.07 * h);
            StreckTill(p.RotX3, topp);
            Streck(p.RotX3, topp, p.RotSlutX, topp);
            StreckTill(p.RotSlutX + 0.03 * h, topp + 0.1 * h);
            SättX(p.RotSlutX + 0.03 * h + Streckände(p.RotLinjebredd) +
                  Frirum(static_cast<double>(ut.FontSize())));
            SättY(p.RotSlutY);
            SättLinjebredd(1);
            Rötter.Stäng();
            --Rotdjup;

        // --- Drawn signs ---
        } else if (c == fk::Vinkel) {
            const double y = Y();
            const Långt xA = CLng(X() + 0.2 * TW(H()));
            const Långt yA = CLng(y + 0.2 * TH(H()));
            const Långt xB = CLng(X() + 0.5 * TW(H()));
            const Långt xC = CLng(X() + 0.8 * TW(H()));
            const Långt yC = CLng(y + 0.8 * TH(H()));
            SättLinjebredd(2);
            Streck(xA, yC, xB, yA);
            StreckTill(xC, yC);
            // The next character starts clear of the stroke's end.
            SättX(xC + Streckände(2) + Frirum(static_cast<double>(ut.FontSize())));
            SättY(y);
            SättLinjebredd(1);
        } else if (c == fk::KlammerÖvre || c == fk::KlammerUndre) {
            // Half of a two-row brace: the upper half ends at the bottom of
            // its row and the lower half starts at the top of the next, so
            // the two meet at the brace's point between the rows.
            const Långt x0 = CLng(X());
            const Långt y0 = CLng(Y());
            const Långt hH = CLng(TH(H()));
            const float r = static_cast<float>(hH) / 5.0f;
            const double rd = static_cast<double>(r);
            SättLinjebredd(std::max(1.0, static_cast<double>(ut.FontSize()) / 10.0));
            const Färg svart = QBColor(0);
            if (c == fk::KlammerÖvre) {
                Båge(x0 + 2 * rd, y0 + 1.5 * rd, rd, svart, kHalvPi, kPi);
                Streck(x0 + rd, y0 + 1.5 * rd, x0 + rd, y0 + 4 * rd);
                Båge(x0, y0 + hH - rd, rd, svart, kTreHalvaPi, kTvåPi);
            } else {
                Båge(x0, y0 + rd, rd, svart, 0.0, kHalvPi);
                Streck(x0 + rd, y0 + rd, x0 + rd, y0 + 3.5 * rd);
                Båge(x0 + 2 * rd, y0 + hH - 2 * rd, rd, svart, kPi, kTreHalvaPi);
            }
            SättX(x0 + 2.5 * rd);
            SättY(y0);
            SättLinjebredd(1);
        } else if (c == fk::StorVänsterParentes || c == fk::StorHögerParentes) {
            const double s0 = HelTeckenstorlek(ut.FontSize());
            ut.SetFontSize(static_cast<double>(ut.FontSize()) * 1.6);
            const Långt y0 = CLng(Y());
            SättY(Y() - 0.3 * TH(H()));
            Skriv(c == fk::StorVänsterParentes ? QLatin1Char('(') : QLatin1Char(')'));
            ut.SetFontSize(s0);
            SättY(y0);
        } else if (c == fk::SmalBlank) {
            SättX(X() + 5);

        // --- Limit constructs ---
        } else if (c == fk::LimH || c == fk::LimDeltaX) {
            const Långt x0 = CLng(X());
            const Långt xSlut = CLng(x0 + TW(QStringLiteral("lim ")));
            const Långt y0 = CLng(Y());
            SättY(Y() - 0.15 * TH(H()));
            Tryck(QStringLiteral("lim"), false);
            SättX(x0);
            SättY(Y() - 0.25 * TH(H()));
            const double s0 = HelTeckenstorlek(ut.FontSize());
            ut.SetFontSize(static_cast<double>(ut.FontSize()) / 2.0);
            // The label under "lim": h -> 0, or delta x -> 0.
            if (c == fk::LimH) {
                Grund();
                Tryck(QStringLiteral("h "), true);
            } else {
                ut.SetFontName(SymbolTypsnitt());
                Skriv(Chr(68));
                ut.SetFontName(ArialTypsnitt());
                Skriv(QLatin1Char('x'));
            }
            ut.SetFontName(SymbolTypsnitt());
            Skriv(Chr(PilTecken));
            Grund();
            Tryck(QStringLiteral(" 0"), true);
            ut.SetFontSize(s0);
            SättY(y0);
            SättX(xSlut);
        } else if (c == fk::LimTabell) {
            const int k = ++LimRäknare;
            const QString& variabel = gränser.LimVariabel[k];
            const QString& mål = gränser.LimGräns[k];
            if (variabel.isEmpty() && mål.isEmpty()) {
                Tryck(QStringLiteral("lim"), true);
                continue;
            }
            const Långt xS = CLng(X());
            const Långt yS = CLng(Y());
            const double sS = HelTeckenstorlek(ut.FontSize());
            SättY(Y() - 0.2 * TH(H()));
            Tryck(QStringLiteral("lim"), true);
            SättY(yS + 0.73 * TH(H()));
            ut.SetFontSize(static_cast<double>(ut.FontSize()) / 2.0);
            const Långt xEfter = CLng(X());
            SättX(xS);
            Tryck(variabel + QLatin1Char(' '), true);
            ut.SetFontName(SymbolTypsnitt());
            Skriv(Chr(PilTecken));
            if (mål != QString(fk::Oändligt)) {
                Grund();
                Tryck(QLatin1Char(' ') + mål, true);
            } else {
                Tryck(QLatin1Char(' ') + Chr(OändlighetsTecken), false);
            }
            Grund();
            SättX(xEfter);
            SättY(yS);
            ut.SetFontSize(sS);
        } else if (c == fk::Integral || c == fk::Insättning) {
            const bool integral = c == fk::Integral;
            if (integral) {
                ut.SetFontName(SymbolTypsnitt());
                Skriv(Chr(IntegralTecken));
                Grund();
            } else {
                Skriv(c);
                Grund();
            }
            const Långt xS = CLng(X());
            const Långt yS = CLng(Y());
            QString undre, övre;
            TaBortGränser(i, undre, övre);
            if (!integral) {
                gränser.KlammergränsUnder[0] = undre;
                gränser.KlammergränsÖver[0] = övre;
            }
            const bool fr = gränser.FormelredigerarLäge;
            const double halv = static_cast<double>(Grundstorlek) / 2.0;
            const double hel = HelTeckenstorlek(Grundstorlek);
            // The integral's limits stand left of the sign's top and further
            // left at its foot, each moved left by a quarter of its width;
            // the bracket's stand after it, clear of its advance (where its
            // ink ends whatever the font), and what follows comes after them.
            const double frirum = Frirum(static_cast<double>(ut.FontSize()));
            const double efter = integral ? 0.0 : Insättningsgränsbredd(ut, undre, övre, static_cast<double>(Grundstorlek));

            ut.SetFontSize(halv);
            SättY(yS - (integral ? (fr ? 0.7 : 0.8) : (fr ? 0.6 : 0.7)) * TH(H()));
            SättX(integral ? xS - 0.25 * TW(övre) - 0.3 * TW(H()) : xS + frirum);
            Tryck(övre, false);
            SättX(xS);
            SättY(yS);
            ut.SetFontSize(hel);
            ut.SetFontSize(halv);
            SättY(yS + (integral ? (fr ? 1.9 : 1.7) : 1.8) * TH(H()));
            SättX(integral ? xS - 0.25 * TW(undre) - 0.8 * TW(H()) : xS + frirum);
            Tryck(undre, false);
            SättX(xS + efter);
            SättY(yS);
            ut.SetFontSize(hel);
            if (!integral) {
                gränser.KlammergränsÖver[0].clear();
                gränser.KlammergränsUnder[0].clear();
            }
        } else if (c == fk::Summa) {
            gränser.NästaSumma();
            ut.SetFontName(SymbolTypsnitt());
            Skriv(Chr(SummaTecken));
            const Långt xS = CLng(X());
            const Långt yS = CLng(Y());
            Grund();
            const bool fr = gränser.FormelredigerarLäge;
            // The limits start 0.8 letter widths left of the sign's end.
            // The text after the sign goes on at the size in force at it
            // (the measuring pass keeps it: in a numerator the rest of the
            // numerator stays at the numerator's size).
            const double sS = static_cast<double>(ut.FontSize());
            auto Gräns = [&](QString& text, double dy) {
                if (text.isEmpty()) return;
                Grund();
                SättY(yS + dy * TH(H()));
                SättX(xS - 0.8 * TW(H()));
                ut.SetFontSize(static_cast<double>(Grundstorlek) / 2.0);
                Tryck(text, false);
                SättX(xS);
                SättY(yS);
                ut.SetFontSize(sS);
                text.clear();
            };
            Gräns(gränser.SummagränsÖver[0], fr ? -0.21 : -0.22);
            Gräns(gränser.SummagränsUnder[0], fr ? 0.9 : 0.8);

        // --- Signs and letters of other fonts ---
        } else if (const Glyf* g = GlyfFör(c)) {
            ut.SetFontName(*g->typsnitt);
            switch (g->slag) {
                case Glyfslag::Grekisk: {
                    const Långt d = CLng(0.1 * TH(H()));
                    SättY(Y() - d);
                    Skriv(Chr(g->tecken));
                    SättY(Y() + d);
                    break;
                }
                case Glyfslag::LyftVidStorStil: {
                    const Långt y0 = CLng(Y());
                    if (ut.FontSize() > 10.0f) SättY(Y() - 0.1 * TH(ChrS(112)));
                    Skriv(Chr(g->tecken));
                    SättY(y0);
                    break;
                }
                case Glyfslag::Klammerbit: {
                    const Långt y0 = CLng(Y());
                    Skriv(Chr(g->tecken));
                    SättY(y0);
                    break;
                }
                case Glyfslag::Rak:
                case Glyfslag::Summatecken:
                    Skriv(Chr(g->tecken));
                    break;
            }
            Grund();
        } else {
            Skriv(c);
        }
    }
}

}  // namespace zok
