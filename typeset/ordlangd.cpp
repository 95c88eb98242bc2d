/*
 * Measures one marked-up word by moving a pen x through it, with the roles from Teckenroller
 * deciding which characters act as codes. Codes switch the font size on the shared surface or move
 * the pen, and measured characters push it to the right. The roles must come first, because they
 * keep the size steps and fraction numbers inside the tables used here.
 */
#include "typeset/ordlangd.h"

#include "core/falt.h"
#include "core/formelkod.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/ordstruktur.h"
#include "typeset/skrivord.h"

#include <algorithm>

namespace zok {

namespace {

// Pen positions of one fraction. Both flags are set at its start; the bar clears the first and the
// end clears the second.
struct Bråkläge {
    Långt startX = 0;
    Långt täljarSlutX = 0;
    bool täljareÖppen = false;
    bool nämnareÖppen = false;
};

}  // namespace

Långt Ordlängd(const QString& Text) {
    Yta& ut = Ut();
    const Enkel grundstorlek = ut.FontSize();
    Fält<Enkel, 0, HögstaStorlekssteg> storlek;
    Enkel faktor = 1.0f;
    // Each step is three quarters of the one before: a size of 12 gives 12, 9, 6.75 and so on.
    for (int k = 0; k <= HögstaStorlekssteg; ++k) {
        storlek[k] = grundstorlek * faktor;
        faktor *= 0.75f;
    }
    int steg = 0;
    auto SättSteg = [&](int nytt) {
        ut.SetFontSize(storlek[nytt]);
        steg = nytt;
    };

    const Ordroller roller = Teckenroller(Text);
    Fält<Bråkläge, 0, HögstaBråk> bråk;
    int antalBråk = 0;
    Långt x = 0;
    // The pen jumps back at a bar, so the furthest reach is kept apart from x.
    Långt störst = 0;
    QString ett(1, QLatin1Char(' '));
    static const QString kH = QStringLiteral("H");
    static const QString kLim = QStringLiteral("lim");

    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        const Teckenroll roll = roller[i];
        if (roll == Teckenroll::Ignorerad) continue;
        const bool kod = roll == Teckenroll::Kod;

        if (kod && c == fk::BråkStart) {
            // Numbers are not reused when a fraction ends. Teckenroller lets at most HögstaBråk
            // starts per word act as codes, so the index stays in range.
            ++antalBråk;
            SättSteg(steg + 1);
            // The room before the bar (typeset/skrivord.h).
            x = CLng(x + Bråkmarginal(static_cast<double>(ut.FontSize())));
            bråk[antalBråk] = Bråkläge{x, 0, true, true};
        } else if (kod && c == fk::BråkStreck) {
            // Fractions nested in this numerator have higher numbers but are already closed, so
            // the downward search passes them and stops at the right one.
            for (int f = antalBråk; f >= 1; --f) {
                if (!bråk[f].täljareÖppen) continue;
                bråk[f].täljarSlutX = x;
                bråk[f].täljareÖppen = false;
                x = bråk[f].startX;
                break;
            }
        } else if (kod && c == fk::BråkSlut) {
            for (int f = antalBråk; f >= 1; --f) {
                if (!bråk[f].nämnareÖppen) continue;
                bråk[f].nämnareÖppen = false;
                // With a start at 100, a numerator ending at 400 and a denominator ending at 300,
                // the pen goes on from 400.
                x = std::max(x, bråk[f].täljarSlutX);
                break;
            }
            // Taken before the size goes back up, so this margin is computed at the same size as
            // the one at the start.
            x = CLng(x + Bråkmarginal(static_cast<double>(ut.FontSize())));
            SättSteg(steg - 1);
        } else if (kod && (c == fk::ExpStart || c == fk::IndexStart)) {
            SättSteg(steg + 1);
        } else if (kod && (c == fk::ExpSlut || c == fk::IndexSlut)) {
            SättSteg(steg - 1);
        } else if (kod && c == fk::RotStart) {
            x = CLng(x + 1.1 * ut.TextWidth(kH));
        } else if (kod && c == fk::RotSlut) {
            // The tick at the vinculum's end and the clear room after it.
            const double storlek = static_cast<double>(ut.FontSize());
            x = CLng(x + 0.03 * ut.TextHeight(kH) + Streckände(CInt(std::max(1.0, storlek / 6.0))) + Frirum(storlek));
        } else if ((kod && c == fk::KlammerÖvre) || c == QLatin1Char('`')) {
            x = CLng(x + 0.3 * ut.TextHeight(kH));
        } else if ((kod && (c == fk::FetPå || c == fk::FetAv)) || c == fk::Enhet) {
        } else if (kod && (c == fk::LimH || c == fk::LimDeltaX)) {
            x = CLng(x + ut.TextWidth(kLim));
        } else if (kod && c == fk::Insättning) {
            // The bracket and its limits after it.
            const Gränsspann g = GränserVid(Text, i);
            ett[0] = c;
            x = CLng(x + ut.TextWidth(ett) +
                     Insättningsgränsbredd(ut, Text.mid(g.undreStart, g.undreSlut - g.undreStart),
                                           Text.mid(g.övreStart, g.övreSlut - g.övreStart), static_cast<double>(grundstorlek)));
            störst = std::max(störst, x);
        } else {
            // An ordinary character, the root's index character included.
            ett[0] = c;
            x = CLng(x + ut.TextWidth(ett));
            störst = std::max(störst, x);
        }
    }
    ut.SetFontSize(storlek[0]);
    return störst;
}

}  // namespace zok
