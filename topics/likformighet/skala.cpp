// Scale: reading and writing 1:N and F:1, the scale from two lengths, one
// length from the other, lengths in another unit, and distances on a map.

#include "topics/likformighet/likformighet.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

constexpr const char* kNivåer = "S3ystYTEN";

// A drawing or a photograph: the word, its articles and endings.
struct Medium {
    // The endings are pasted straight onto the noun: ritning gives ritningen and ritningens,
    // fotografi gives fotografiet and fotografiets. Keeping all four strings together stops a text
    // from mixing the genders of the two nouns.
    QString ord, artikel, bestämd, genitiv;
};
// Types 2 (artikel without a blank, genitive without one) and 3, 4.
Medium DraMedium(bool medBlank) {
    // The blank is part of the returned words when medBlank is true, so the caller's text must
    // then put the noun directly after the article. With false the caller writes the blank itself,
    // as type 2 does.
    if (SH(1, 2) == 1)
        return {QStringLiteral("ritning"), medBlank ? QStringLiteral("en ") : QStringLiteral("en"),
                QStringLiteral("en"), medBlank ? QStringLiteral("ens ") : QStringLiteral("ens")};
    return {QStringLiteral("fotografi"), medBlank ? QStringLiteral("ett ") : QStringLiteral("ett"),
            QStringLiteral("et"), medBlank ? QStringLiteral("ets ") : QStringLiteral("ets")};
}

// Ten to the power e in whole numbers. Zero or a negative e skips the loop and gives 1, which type
// 7 relies on when it asks for e - 3 with e = 3.
long long TioUpp(int e) {
    long long t = 1;
    for (int i = 0; i < e; ++i) t *= 10;
    return t;
}

QString T(double x, int d) { return TalTillSträng(x, d, false); }

}  // namespace

constexpr Uppgiftshuvud kNr1{
    .version = 61,
    .rubrik = "Skrivsättet  ´´Skala 1:500´´ ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Uppgiften är att antingen tolka skrivsättet ´´Skala 1:50´´ eller skriva skalan vid viss "
                   "förminskning. ",
};

void frmLikformighet::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int a = SH(1, 5, 3);
    const int e = SH(1, 4);
    const long long N = a * TioUpp(e);
    // The size of the scale number decides the noun: 1:500 is still a drawing, 1:1000 is already a
    // map. The endings below follow the same flag, since karta takes n and ns where ritning takes
    // en and ens.
    const bool ritning = N <= 500;
    const QString ord = ritning ? QStringLiteral("ritning") : QStringLiteral("karta");
    const QString bestämd = ritning ? QStringLiteral("en") : QStringLiteral("n");
    const QString genitiv = ritning ? QStringLiteral("ens") : QStringLiteral("ns");
    QString fråga, svar;
    // Two directions over the same N: one shows the notation and asks for its meaning, the other
    // gives the meaning and asks for the notation.
    if (SH(1, 2) == 1) {
        fråga = Txt("På en ", ord, " står #´´Skala 1:", N, "´´.#", NyRad(), "Förklara vad det innebär. ");
        svar = Txt("ÓSvar:Ò Längden på alla sträckor på Ó", ord, bestämd,
                   " är måtten i verkligheten dividerade med ", TalTillText(static_cast<double>(N)), "Ò.  ");
    } else {
        fråga = Txt("Längden på alla sträckor på en ", ord, " är måtten i  verkligheten dividerade med ",
                    TalTillText(static_cast<double>(N)), ". ", "Ange ", ord, genitiv, " skala. ", NyRad());
        svar = Txt("ÓSvar:Ò ", VersalFörst(ord), genitiv, " skala är Ó1:", N, ".Ò ");
    }
    // There is no calculation to show, so the answer text serves as the solution too.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 61,
    .rubrik = "Skrivsättet  ´´Skala 10:1´´ ",
    .sökmärken = Sök(kNivåer, 3, "BDT"),
    .beskrivning = "Uppgiften är att antingen tolka skrivsättet ´´Skala 10:1´´ eller skriva skalan vid viss "
                   "förstoring. ",
};

void frmLikformighet::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // A multiple of ten between 10 and 50, placed before the colon because the picture is larger
    // than reality.
    const int F = 10 * SH(1, 5, 3);
    const Medium m = DraMedium(false);
    QString fråga, svar;
    if (SH(1, 2) == 1) {
        fråga = Txt("På ", m.artikel, " ", m.ord, " står #´´Skala ", F, ":1´´.#", NyRad(), "Förklara vad det innebär. ");
        svar = Txt("ÓSvar:Ò Längden på alla sträckor på Ó", m.ord, m.bestämd, " är ", F,
                   " gånger längre än i verkligheten.Ò ");
    } else {
        fråga = Txt("Längden på alla sträckor på ", m.artikel, " ", m.ord, " är ", F, " gånger längre än i verkligheten. ",
                    "Ange ", m.ord, m.genitiv, " skala. ", NyRad());
        svar = Txt("ÓSvar:Ò ", VersalFörst(m.ord), m.genitiv, " skala är Ó", F, ":1.Ò ");
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr int kSkaltal[] = {5, 10, 20};

constexpr Uppgiftshuvud kNr3{
    .version = 61,
    .rubrik = "´´Båda´´ måtten givna. Ange skalan. ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Givna mått både i verkligheten och på bild. Beräkna bildens skala. Slumpvis "
                   "förstoring/förminskning. Enkel huvudberäkning. Inga enhetsomvandlingar. ",
};

void frmLikformighet::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Medium md = DraMedium(true);
    const bool förstoring = SH(1, 2) == 2;
    const int S = kSkaltal[SH(1, 3) - 1];
    const QString enhet = Enhetsnamn(SH(1, 2));
    // The short length is chosen first and the long one is built from it, so the division in the
    // solution comes out even: m = 3 and S = 20 give o = 60, and 60 / 3 = 20.
    const int m = SH(2, 5);
    const int o = m * S;
    // An enlargement has the long length on the picture, a reduction has it in reality. With 60
    // and 3 the same numbers thus give either 20:1 or 1:20.
    const int bild = förstoring ? o : m;
    const int verklig = förstoring ? m : o;
    const QString fråga = Txt("På ", md.artikel, md.ord, " är en sträcka #", bild, " ", enhet, ".# ",
                              "I verkligheten är sträckan #", verklig, " ", enhet, ".# ", "Beräkna ", md.ord,
                              md.genitiv, " skala. ");
    // The longer length is divided by the shorter in both cases, so this line needs no branch.
    // Only the sentence after it and the order in the answer depend on the direction.
    QString C = Txt("ß", o, "÷", m, "¶ = ", S, NyRad());
    QString A;
    if (förstoring) {
        C += Txt("En sträcka på ", md.ord, md.bestämd, " är ", S, " gånger längre ",
                 " än motsvarande sträcka i verkligheten. ", NyRad());
        A = Txt("ÓSvar:Ò ", VersalFörst(md.ord), md.genitiv, " skala är #Ó", S, ":1.#Ò ");
    } else {
        C += Txt("En sträcka i verkligheten är ", S, " gånger längre ", " än motsvarande sträcka på ", md.ord,
                 md.bestämd, ". ", NyRad());
        A = Txt("ÓSvar:Ò ", VersalFörst(md.ord), md.genitiv, " skala är #Ó1:", S, ".#Ò ");
    }
    SkrivUppgift(Nr, fråga, C + A, A, 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 61,
    .rubrik = "Skala+Ett mått givna. Ingen enhetsomv. ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Förstorings- / Förminskningsskalan är given. Dessutom ett mått på bilden / verkligheten. "
                   "Måttet i verkligheten / på bilden skall beräknas. Inga enhetsomvandlingar. ",
};

void frmLikformighet::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Medium md = DraMedium(true);
    // The four cases combine direction and given length. 1 and 2 are reductions, 3 and 4
    // enlargements; the odd ones give the real length and ask for the picture's, the even ones the
    // reverse.
    const int k = SH(1, 4);
    const int a = SH(2, 5);
    const int S = kSkaltal[SH(1, 3) - 1];
    const int p = a * S;
    const QString enhet = Enhetsnamn(SH(1, 2));
    const bool förminskning = k <= 2;
    const QString skaltext = förminskning ? Txt("1:", S, ". ") : Txt(S, ":1. ");
    // The long length p is the given one when reality is given in a reduction (1) or the picture
    // in an enlargement (4). With a = 3 and S = 10, case 1 gives 30 and asks for 3, while case 3
    // gives 3 and asks for 30.
    const int givet = (k == 1 || k == 4) ? p : a;
    const int sökt = (k == 1 || k == 4) ? a : p;
    const QString G = (k == 1 || k == 3) ? QStringLiteral(" är i verkligheten #")
                                         : Txt(" på ", md.ord, md.bestämd, " är #");
    const QString Q = (k == 2 || k == 4) ? QStringLiteral(" i verkligheten? ")
                                         : Txt(" på ", md.ord, md.bestämd, "? ");
    const QString fråga = Txt(VersalFörst(md.artikel), " ", md.ord, " har skalan ", skaltext, "En sträcka ", G,
                              givet, " ", enhet, ".# Hur lång är motsvarande sträcka ", Q);
    QString R = Txt(VersalFörst(md.ord), md.bestämd,
                    förminskning ? " är en förminskning. " : " är en förstoring. ");
    // The rule in words has to agree with the calculation line below: cases 1 and 4 divide by the
    // scale number, 2 and 3 multiply.
    switch (k) {
        case 1: R += Txt(VersalFörst(md.ord), md.genitiv, " mått fås om verklighetens mått divideras med skaltalet "); break;
        case 3: R += Txt(VersalFörst(md.ord), md.genitiv, " mått fås om verklighetens mått multipliceras med skaltalet "); break;
        case 2: R += Txt("Verklighetens ", " mått fås om ", md.ord, md.genitiv, " mått multipliceras med skaltalet "); break;
        default: R += Txt("Verklighetens ", " mått fås om ", md.ord, md.genitiv, " mått divideras med skaltalet "); break;
    }
    R += Txt(S, ". ", NyRad());
    const QString rad = (k == 1 || k == 4) ? Txt("ß", p, "÷", S, "¶ = ", a, NyRad()) : Txt(a, " · ", S, " = ", p, NyRad());
    const QString A = Txt("ÓSvar:Ò Sträckan är#Ó", sökt, " ", enhet, ".Ò# ");
    SkrivUppgift(Nr, fråga, R + rad + A, A, 0, 11);
}

constexpr Uppgiftshuvud kNr5{
    .version = 61,
    .rubrik = "Skala+Ett mått givna. Enhetsomv. Förminsk. ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Förminskning med given skala. Ett längdmått är givet på antingen bilden eller i verkligheten. "
                   "Längden i verkligheten / på bilden skall beräknas. Innehåller enhetsomvandlingar mm-cm-dm-m. ",
};

void frmLikformighet::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const bool ritning = SH(1, 2) == 1;
    const QString M = ritning ? QStringLiteral(" en ritning ") : QStringLiteral(" ett fotografi ");
    const int n = SH(1, 5, 3, 4);
    const int e = SH(1, 2);
    const int L = SH(2, 9);
    const int u = SH(1, 3);
    const int v = SH(1, 2);
    const long long S = n * TioUpp(e);
    const QString U = Enhetsnamn(u);
    // The real length in the small unit u, at least 20 and at most 4500. Both question directions
    // are built from this one whole number.
    const long long R = S * L;
    // A larger unit: one step from dm, up to two from cm, up to three from mm.
    int j = 1;
    // Each step of j is a factor of 10, which holds because u + j never passes 4, the metre.
    // Centimetres above 99 go to metres. Millimetres go to cm, dm or m, so 1200 mm becomes 1,2 m
    // with j = 3.
    if (u == 2 && R > 99) j = 2;
    if (u == 1) j = R > 999 ? 3 : (R > 99 ? 2 : 1);
    const QString B = Enhetsnamn(u + j);
    // One decimal is enough to show this exactly. R is a multiple of 10, which covers one and two
    // steps, and three steps need R above 999, which only the factor 100 in S can reach.
    const double R2 = static_cast<double>(R) / static_cast<double>(TioUpp(j));
    // The picture length in the larger unit, which is L divided by ten to the power j. For S = 200
    // and L = 6 mm the real length is 1,2 m and L2 is 0,006 m, the bracketed form of the answer 6
    // mm.
    const double L2 = R2 / static_cast<double>(S);
    QString fråga, E, A;
    if (v == 1) {
        fråga = Txt("På ", M, " i skala 1:", S, " är en sträcka #", T(L, 0), " ", U, ".# ",
                    "Hur lång är sträckan i verkligheten? ");
        E = Txt("Verkligheten är ", S, " gånger större än på ritningen. ", NyRad(), S, " · ", T(L, 0), " = ",
                T(static_cast<double>(R), 0), NyRad());
        A = Txt("ÓSvar:Ò I verkligheten är sträckan ", "#Ó", T(R2, 1), " ", B, " Ò#", "#(",
                T(static_cast<double>(R), 0), " ", U, ").# ");
    } else {
        // The reverse question gives the real length in the larger unit, so the pupil divides
        // first and then converts back to the unit u.
        fråga = Txt("En sträcka är i verkligheten #", T(R2, 1), " ", B, ".# ", "Hur lång är sträckan på ", M,
                    " i skala #1:", S, "?# ");
        E = Txt("Måtten på ritningen är måtten i verkligheten dividerade med skaltalet ", S, ". ", NyRad(),
                T(R2, 1), " / ", S, " = ", T(L2, 4), NyRad());
        A = Txt("ÓSvar:Ò ", ritning ? "På ritningen" : "På fotografiet", " är sträckan #Ó", T(L, 1), " ", U, "Ò#",
                "#(", T(L2, 3), " ", B, ").# ");
    }
    SkrivUppgift(Nr, fråga, E + A, A, 0, 11);
}

constexpr Uppgiftshuvud kNr6{
    .version = 61,
    .rubrik = "Skala+Ett mått givna. Enhetsomv. Förstor. ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Förstoring med given skala. Ett längdmått är givet på antingen bilden eller i verkligheten. "
                   "Längden i verkligheten / på bilden skall beräknas. Innehåller enhetsomvandlingar mm-cm-dm. ",
};

void frmLikformighet::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const bool ritning = SH(1, 2) == 1;
    const QString M = ritning ? QStringLiteral(" en ritning ") : QStringLiteral(" ett fotografi ");
    constexpr int kFaktor[] = {5, 10, 20, 50};
    const int F = kFaktor[SH(1, 4) - 1];
    const int u = SH(2, 3);
    const QString U = Enhetsnamn(u);
    // The length on the picture is drawn first and the real length follows by division, so the
    // answer is a whole number of cm or dm.
    const int L = u == 2 ? SH(2, 9) : SH(1, 6);
    const double Q = static_cast<double>(L) / F;
    // A smaller unit when the real length is below one unit.
    int j = 0;
    // No conversion when the real length is one unit or more. Centimetres drop to mm; decimetres
    // drop to cm, or to mm below a tenth. L = 3 dm with F = 50 gives Q = 0,06, so j = 2 and the
    // question says 6 mm.
    if (L < F) j = (u == 2) ? 1 : (Q < 0.1 ? 2 : 1);
    const QString D = Enhetsnamn(u - j);
    const double Q2 = Q * static_cast<double>(TioUpp(j));
    // Taken from the whole number L, not from Q2, so no rounding error from the division reaches
    // the text. In the example above it is 300 mm, that is 3 dm.
    const double L2 = static_cast<double>(L) * static_cast<double>(TioUpp(j));   // F · Q2
    const QString fråga = Txt("En sträcka är i verkligheten #", T(Q2, 1), " ", D, ".# ", "Hur lång är sträckan på ",
                              M, " i skala #", F, ":1?# ");
    const QString E = Txt("Måtten på ritningen är måtten i verkligheten multiplicerade med skaltalet ", F, ". ",
                          NyRad(), T(Q2, 3), " · ", F, " = ", T(L2, 4), NyRad());
    QString A = Txt("ÓSvar:Ò ", ritning ? "På ritningen" : "På fotografiet", " är sträckan #Ó", T(L, 3), " ", U, "Ò#");
    // The bracket repeats the length in the smaller unit, so it is added under the same condition
    // that made j greater than 0. At L = F both units are equal and it would only say the same
    // thing twice.
    if (F > L) A += Txt("#(", T(L2, 3), " ", D, ").# ");
    SkrivUppgift(Nr, fråga, E + A, A, 0, 11);
}

namespace {

// A whole number of metres rounded half up to two significant digits, then
// divided by the unit's metres: exact, so a half is never lost in binary.
QString TvåGällande(long long meter, long long perEnhet) {
    // Grows until at most two digits stand above it: 1375 m ends with a step of 100. A length
    // below 100 m keeps step 1 and passes through unchanged.
    long long steg = 1;
    while (meter / steg >= 100) steg *= 10;
    // Adding half a step before the whole-number division rounds a half upwards: (1375 + 50) / 100
    // is 14, giving 1400 m and, with 1000 metres per unit, 1,4 km.
    const long long avrundat = (meter + steg / 2) / steg * steg;
    return TillGällande(static_cast<double>(avrundat) / static_cast<double>(perEnhet), 2);
}

}  // namespace

constexpr Uppgiftshuvud kNr7{
    .version = 61,
    .rubrik = "Karta med skala:  mm, cm <-> m, km, mil ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Givet kartans skala och avståndet mellan två punkter på kartan. Avståndet i verkligheten "
                   "söks. Svaret blir i m, km eller mil. ",
};

void frmLikformighet::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int u = SH(1, 3);
    const QString U = Enhetsnamn(u);
    const int k = SH(1, 5);
    const int e = SH(3, 6);
    // The scale number is set for a map distance in cm and then shifted by ten for mm or dm. The
    // shift cancels the change of unit, so the real distance in metres does not depend on u.
    long long S = 5LL * k * TioUpp(e);
    if (u == 1) S *= 10;
    if (u == 3) S /= 10;
    const int j = SH(11, 79);
    const double a = j / 10.0;
    // In whole numbers: W in the map's unit, M in metres.
    const long long W = S * j / 10;
    // For k = 2, e = 4 and j = 35 in cm, S is 100000, W is 350000 cm and M is 3500 m. The smallest
    // M is 55 and the largest 1975000.
    const long long M = 5LL * k * j * TioUpp(e - 3);
    // Each later test overwrites the one before, so the order must run from small unit to large.
    // The limits are strict: exactly 1000 m stays in metres, and exactly 10000 m is written in km.
    QString V = Txt(TvåGällande(M, 1), " m");
    if (M > 1000) V = Txt(TvåGällande(M, 1000), " km");
    if (M > 10000) V = Txt(TvåGällande(M, 10000), " mil");
    const QString A = Txt("ÓSvar:Ò Avståndet är ungefär #Ó", V, ".Ò# ");
    QString lösning = Txt("Avståndet i verkligheten fås genom multiplikation med skaltalet ", S, ". ", NyRad(), S,
                          " · ", TalTillSträng(a, 1, true), " ", U, " = ", NyRad(), W, " ", U, " = ", NyRad(), M,
                          " m");
    // Unlike the choice of V, these add to the text: a distance above 10000 m is shown in metres,
    // then km, then mil, as one chain of equalities.
    if (M > 1000) lösning += Txt(" = ", NyRad(), T(static_cast<double>(M) / 1000, 3), " km");
    if (M > 10000) lösning += Txt(" = ", NyRad(), T(static_cast<double>(M) / 10000, 3), " mil ");
    lösning += Txt(NyRad(), A);
    // The map distance has two figures: the note stands unless the third
    // digit of the real distance is 0.
    const QString siffror = Txt(M);
    // M = 3500 has a third digit 0 and gets no note, while 1375 was rounded to 1,4 km and gets
    // one. A distance of two digits, such as 55 m, also gets it; the size test must come first, or
    // the index would run past the end.
    if (!(siffror.size() >= 3 && siffror[2] == u'0'))
        lösning += Txt(NyRad(), "(Avståndet på kartan har tvåsiffrig noggrannhet.) ");
    const QString fråga = Txt("På en karta i skala 1:", S, " är avståndet mellan två platser ungefär #",
                              TillGällande(a, 2), " ", U, ".# Hur långt är avståndet mellan platserna i verkligheten? ");
    SkrivUppgift(Nr, fråga, lösning, A, 0, 18);
}

}  // namespace zok
