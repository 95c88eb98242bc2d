#pragma once
// The preview of an exercise type in the exercise window: one fresh
// exercise generated into the scratch slot 0, then its description, its
// question (with the question figure) and its worked solution or short answer
// (with the answer figure) typeset into three pictures, and its search tags
// shown as a difficulty per level and its type letters.
//
// The preview sets its text in its own sizes and places, not the page
// writer's: the rows of the line breaker are drawn from the top of the
// picture, at most 25 rows, and whatever does not fit is cut off at the
// picture's edge.
//
// Kept free of windows (plain surfaces), so it can be measured on its own.

#include "core/dispatcher.h"
#include "core/falt.h"
#include "core/figurskala.h"
#include "core/omvandla.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <QString>

#include <array>

namespace zok {

// The difficulty box (1..11) that shows the difficulty of a tag group's
// level letter, 0 for a letter that no box shows. Case matters.
inline int SvårighetsrutaFörNivå(QChar nivå) {
    static constexpr char16_t kNivåer[] = u"123ystYSTEN";
    for (int i = 0; i < 11; ++i)
        if (nivå == QChar(kNivåer[i])) return i + 1;
    return 0;
}

// The type box (0..10) of a type letter, either case; -1 for none.
inline int TyprutaFörBokstav(QChar typ) {
    static constexpr char16_t kTyper[] = u"BCDEHKMPRTV";
    const QChar stor = typ.toUpper();
    for (int i = 0; i < 11; ++i)
        if (stor == QChar(kTyper[i])) return i;
    return -1;
}

// What the difficulty boxes 1..11 and the type boxes 0..10 show for a tag
// string: the difficulty character of the last group of each level, and
// each type letter that occurs, as a capital.
struct Märkesvisning {
    std::array<QString, 12> svårighet;   // entries 1..11
    std::array<QString, 11> typ;         // entries 0..10
};

inline Märkesvisning VisaSökmärken(const QString& märken) {
    Märkesvisning v;
    const int grupper = CInt(märken.size() / 3.0);
    for (int k = 1; k <= grupper; ++k) {
        const QString grupp = märken.mid(3 * k - 3, 3);
        if (grupp.isEmpty()) continue;
        const int ruta = SvårighetsrutaFörNivå(grupp[0]);
        if (ruta > 0) v.svårighet[static_cast<std::size_t>(ruta)] = grupp.mid(2, 1);
    }
    for (int k = 1; k <= grupper; ++k) {
        const QString grupp = märken.mid(3 * k - 3, 3);
        if (grupp.size() < 2) continue;
        const int ruta = TyprutaFörBokstav(grupp[1]);
        if (ruta >= 0) v.typ[static_cast<std::size_t>(ruta)] = grupp[1].toUpper();
    }
    return v;
}

// Generates a fresh exercise of the type into slot 0.
inline void GenereraFörhandsvisning(Byte moment, Byte nummer) {
    Uppgiftsplats& p = Plats(0);
    p.Uppgiftsmoment = moment;
    p.Uppgiftsnummer = nummer;
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    KörUppgift(moment, nummer, 0, false);
}

// The window metrics the preview is drawn with.
struct Förhandsmått {
    float FontFaktor = 1;
    float Skärmskala = 1;
};

// Draws one picture: text T, and the figure of sheet letter blankett ("f",
// "s") when figur is set. frågebredd is the width of the question picture,
// which places the figures of both figure pictures. Ut() is left at B.
inline void RitaFörhandsruta(Yta& B, const QString& T, const QString& blankett, bool figur,
                             double frågebredd, const Förhandsmått& m) {
    SättUt(&B);
    B.Cls();
    B.SetFontSize(static_cast<double>(Fontstorlek(18) * m.FontFaktor));
    const Uppgiftsplats& p = Plats(0);
    if (figur) {
        const Enkel bredd = CSng(0.7 * B.ScaleWidth());
        B.SetCurrentY(static_cast<double>(30.0f * m.Skärmskala));
        B.SetCurrentX(0.15 * frågebredd);
        const bool fråga = blankett == QStringLiteral("f");
        KörUppgift(p.Uppgiftsmoment, p.Uppgiftsnummer, 0, false, blankett,
                   fråga ? p.FigurParameter : QString(), fråga ? QString() : p.FigurParameterSvar, bredd);
    }
    B.SetFontName(QStringLiteral("Times new roman"));
    B.SetFontSize(static_cast<double>(Fontstorlek(21) * m.FontFaktor));
    DelaText(T, CLng(B.ScaleWidth() - 300.0 * static_cast<double>(m.Skärmskala)));

    B.SetCurrentX(100.0 * static_cast<double>(m.Skärmskala));
    B.SetCurrentY(figur ? 0.71 * B.ScaleWidth() : 30.0 * static_cast<double>(m.Skärmskala));

    const double h = B.TextHeight(QStringLiteral("H"));
    Fält<Långt, 0, 4> E;
    E[1] = CLng(0.3 * h);
    E[2] = CLng(0.525 * h);
    E[3] = CLng(0.75 * h);
    E[4] = CLng(0.2 * h + E[3]);
    KollaMerPlatsRadHöjd();

    const Radtabell& rader = Radbrytning();
    for (int i = 1; i <= Radtabell::KlassadeRader; ++i) {
        if (i == 1) B.SetCurrentY(static_cast<double>(B.CurrentY()) + E[rader.RadExtraÖver[1]]);
        const int antal = rader.AntalOrd(i);
        for (int w = 1; w <= antal; ++w) {
            const QString& ord = rader.Rader(i, w);
            if (!ord.isEmpty())
                SkrivOrd(static_cast<double>(B.CurrentX()), static_cast<double>(B.CurrentY()), ord);
        }
        if (!rader.Rader(i + 1, 1).isEmpty()) B.PrintNyRad();
        B.SetCurrentY(static_cast<double>(B.CurrentY()) + E[rader.RadExtraUnder[i]] + E[rader.RadExtraÖver[i + 1]]);
        B.SetCurrentX(100);
    }
    B.PrintNyRad();
}

// Draws the three pictures of the exercise in slot 0: description, question
// with its figure, worked solution (or the short answer alone) with the
// answer figure. Ut() is left at the answer picture.
inline void RitaFörhandsvisning(Yta& beskrivning, Yta& fråga, Yta& svar, bool baraSvar,
                                const Förhandsmått& m) {
    const Uppgiftsplats& p = Plats(0);
    LäsInSummagränser(p.Summor);
    const double frågebredd = fråga.ScaleWidth();
    RitaFörhandsruta(beskrivning, p.Uppgiftsbeskrivning, QString(), false, frågebredd, m);
    RitaFörhandsruta(fråga, p.Uppgiftstext, QStringLiteral("f"), p.HarFigur, frågebredd, m);
    RitaFörhandsruta(svar, baraSvar ? p.Svarstext : p.Lösningstext, QStringLiteral("s"), p.HarSvarsfigur,
                     frågebredd, m);
}

}  // namespace zok
