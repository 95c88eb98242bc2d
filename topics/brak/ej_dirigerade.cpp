// Methods of the fractions window that no exercise number reaches: four
// fractions over one denominator (Nr85), a chain over a common denominator
// (Nr77), division introduced and cancelling across factors (Nr65-Nr69),
// and the product square with its figures (Nr96, Nr97, Nr96s, Nr11s =
// Nr88s). They fill only part of a slot: title, tags, flags, description,
// question and worked solution; the rest keeps what the slot held.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/figurdata.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "figures/utgeometri.h"

#include <cstdlib>
#include <optional>

namespace zok {

using brak::F;
using brak::TB;

namespace {

// The part of the header these methods write: the title, the search tags
// when given, no calculator, no figures; never the version. False with
// Kort (header only).
bool DelHuvud(Byte Nr, bool Kort, const char* rubrik, std::optional<QString> sökmärken) {
    // Title, tags and the calculator flag are written with Kort too; the figure flags come after
    // that return, so a header-only call leaves them as they were. Callers stop on false, before
    // they draw numbers or write text.
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = QString::fromUtf8(rubrik);
    // std::nullopt, as from Nr65 and Nr66, keeps the tags of the slot, while QString() counts as
    // given and replaces them.
    if (sökmärken) p.Sökmärken = *sökmärken;
    p.MiniräknareTillåten = false;
    if (Kort) return false;
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    return true;
}

void Skriv(Byte Nr, const QString& beskrivning, const QString& fråga, const QString& lösning) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsbeskrivning = beskrivning;
    p.Uppgiftstext = fråga;
    p.Lösningstext = lösning;
}

// Four terms split from S with DelaUppTal, split again while villkor holds.
template <class Villkor>
void DelaUpp(int S, int (&T)[4], Villkor villkor) {
    // DelaUppTal leaves its parts in the shared Hjälp().TalDelar, read from index 1, so they are
    // copied to T, from index 0, before the next split. Nothing limits the attempts: the caller
    // must pass a villkor that some split of S fails to meet.
    do {
        DelaUppTal(S, 4);
        for (int i = 0; i < 4; ++i) T[i] = Hjälp().TalDelar[i + 1];
    } while (villkor(T));
}

}  // namespace

// With one denominator n the sum is S / n whatever the split. The terms 3, 1, -5 and 7 give S = 6;
// with n = 8 the solution shows 6/8, notes that 2 can be cancelled and ends with 3/4.
void frmBråk::Nr85(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "3/8 + 1/8 - 5/8 + 7/8", QStringLiteral("AM49M7"))) return;
    const int S = SH(-9, 9);
    int T[4];
    // Split again until the four terms differ; every sum has such splits.
    DelaUpp(S, T, [](const int (&t)[4]) {
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (t[i] == t[j]) return true;
        return false;
    });
    int M = 0;
    for (int t : T) M = std::max(M, std::abs(t));
    int n;
    // n may share no factor with the numerators, so the terms are irreducible even when their sum
    // is not. The range ends ten above the largest numerator M to make room for primes beyond it;
    // M = 7 gives 2 to 17.
    do n = SH(2, M + 10);
    while (SGF(n, T[0]) != 1 || SGF(n, T[1]) != 1 || SGF(n, T[2]) != 1 || SGF(n, T[3]) != 1);
    // The first term carries its own minus sign, while the later ones turn theirs into the
    // operator and print the absolute value, so no + meets a minus. rad collects the same signs
    // over a single fraction bar.
    QString fråga = Txt("Beräkna ", NyRad(), "#", T[0] < 0 ? "-" : "", BlandadForm(0, std::abs(T[0]), n));
    QString rad = Txt(" #ß", T[0] < 0 ? "-" : "", std::abs(T[0]));
    for (int i = 1; i < 4; ++i) {
        fråga += Txt(T[i] < 0 ? " - " : " + ", BlandadForm(0, std::abs(T[i]), n));
        rad += Txt(T[i] < 0 ? " - " : " + ", std::abs(T[i]));
    }
    fråga += "# ";
    fråga += " ";
    rad += Txt("÷", n, "¶ = ");
    if (S == 0)
        rad += Txt(" ß", 0, "÷", n, "¶ = 0 ");
    else
        rad += Txt(" ß", S, "÷", n, "¶", S < 0 ? Txt(" = - ß", std::abs(S), "÷", n, "¶") : QString());
    rad += Txt("# ", NyRad());
    const int g = SGF(std::abs(S), n);
    if (g > 1) rad += Txt("(Kan förkortas med ", g, ") ", NyRad());
    // Strictly greater, because a sum equal to n is exactly one whole with no fraction beside it.
    if (std::abs(S) > n) rad += Txt("(Kan skrivas i blandad form) ", NyRad());
    Skriv(Nr,
          "Fyra bråk i bråkform. Samma nämnare. Addition och Subtraktion. Slumpvis kan svaret bli positivt, noll, "
          "negativt, förkortningsbart, i blandad form, heltal.  ",
          fråga,
          Txt("(Alla bråk har redan samma nämnare. Alla sätts på ett bråkstreck) ", NyRad(), rad, "ÓSvar: ", TB(S, n),
              "Ò", NyRad()));
}

void frmBråk::Nr77(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "3/8 + 1/8 - 5/8 + 7/8", QString())) return;
    const int T = SH(-9, 9);
    int försök = 0, M, d[4];
    // Attempts until two or three of the terms reduce; M is drawn anew in
    // each, so some attempt is accepted.
    for (;;) {
        ++försök;
        M = SH(3, 18);
        // A term of size M would be a whole rather than a fraction, so such splits are drawn
        // again.
        DelaUpp(T, d, [M](const int (&t)[4]) {
            return std::abs(t[0]) == M || std::abs(t[1]) == M || std::abs(t[2]) == M || std::abs(t[3]) == M;
        });
        // c counts the terms that share a factor with M. Two or three of them give different
        // denominators once reduced, and the terms left over keep M as the common denominator.
        // With M = 12, the terms 3, 4, 1 and -5 give c = 2: 1/4 + 1/3 + 1/12 - 5/12.
        int c = 0;
        for (int x : d)
            if (SGF(x, M) > 1) ++c;
        if (c == 2 || c == 3) break;
    }
    auto Term = [M](int x) { return TillBråk(0, x, M, false, true, false, false); };
    QString fråga = Txt("#", Term(d[0]));
    for (int i = 1; i < 4; ++i) fråga += Txt(d[i] < 0 ? " - " : " + ", Term(std::abs(d[i])));
    fråga += Txt("# ", NyRad(), TillBråk(0, T, M, true, true, false, false));
    Skriv(Nr,
          "Många bråk i bråkform. Olika nämnare. Addition och Subtraktion. Slumpvis kan svaret bli positivt, noll, "
          "negativt, förkortningsbart, i blandad form. Största nämnaren = MGN. ",
          fråga, Txt(fråga, NyRad(), försök));
}

void frmBråk::Nr65(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "Division är ´´omvänd´´ multiplikation  ", std::nullopt)) return;
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    const int c = a * b;
    const bool r1 = SH(1, 2) == 1;
    // x is the factor named in the question and y the one sought: a = 3 and b = 7 give 21, and the
    // coin decides whether it is divided by 3 or by 7.
    const int x = r1 ? a : b, y = r1 ? b : a;
    Skriv(Nr,
          Txt("Upptäck att produkten dividerad med en av faktorerna ger andra faktorn. ", NyRad(),
              "Inledning till division med bråk. "),
          Txt("Multiplikationen ", a, "·", b, " ger produkten ", c, ". ", NyRad(), "Vad skall man göra med talen ", c,
              " och ", x, " för att svaret skall bli ", y, "? "),
          Txt("Talet Ó", c, " skall divideras med ", x, "Ò för att svaret skall bli ", y, ". ", NyRad(),
              "Division är ´´motsatsen´´ till multiplikation. "));
}

// Dividing the product P by its factor X must return the other factor Y, and the solution shows
// that multiplying by the inverse of X does so: 3/7 · 2/5 = 6/35, and 6/35 · 7/3 = 42/105, which
// reduced by 21 is 2/5.
void frmBråk::Nr66(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "Upptäck regeln för div. av bråk ", std::nullopt)) return;
    const int m = brak::DraPrimtal(5, 11);
    int n, a, b;
    do n = SH(5, 11, m);
    while (!Primtal(n));
    do a = SH(2, m - 1, n);
    while (!Primtal(a));
    do b = SH(2, n - 1, a, m);
    while (!Primtal(b));
    const bool r1 = SH(1, 2) == 1;
    const QString A = F(a, m), B = F(b, n), P = F(a * b, m * n);
    const QString X = r1 ? A : B, Y = r1 ? B : A;
    // u and v are the numerator and denominator of X, so they must follow the same coin. v / u is
    // the inverse, and u * v is the factor that cancels at the end.
    const int u = r1 ? a : b, v = r1 ? m : n;
    Skriv(Nr, QString(),
          Txt("Multiplikationen #", A, "#·#", B, "#", " ger produkten ", P, ". ", NyRad(),
              "A/ Vad blir då kvoten (svaret) om man dividerar ", P, " med ", X, "? ", NyRad(),
              "B/ Hur skall bråken behandlas vid divisionen för att ge det svaret? "),
          Txt("ÓA/Ò Kvoten skall #bli Ó", Y, "Ò.# ", NyRad(), "ÓB/Ò Svaret blir rätt om Ó", P,
              " multipliceras med bråket ", "#ß", v, "÷", u, "¶#", "Ò som kallade ´´inverterade värdet´´ av #", "#ß", u,
              "÷", v, "¶#", ".# ", NyRad(), P, "·", "#ß", v, "÷", u, "¶#", " = ", "#ß", v * a * b, "÷", u * m * n,
              "¶#", " som kan förkortas med ", u * v, " till ", Y, ". "));
}

// No numbers are drawn: the rule is given in letters, set in the same ß÷¶ markup as the numeric
// fractions.
void frmBråk::Nr67(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "HUR dividerar man två bråk?", QString())) return;
    Skriv(Nr, "Frågan är endast HUR man gör när man dividerar två bråk med varandra. ",
          Txt("Hur gör man när man skall dividera ett tal med bråkstreck med ett annat tal med bråkstreck? ", NyRad()),
          Txt("Man Ómultiplicerar första bråket med det andra bråkets inverterade värdeÒ. ", NyRad(),
              "Som formel kan detta skrivas ", NyRad(), "#ßa÷b¶ / ßc÷d¶# = #ßa÷b¶ · ßd÷c¶# = #ßa·d÷b·c¶# "));
}

namespace {

// " # ß" a " · " c "÷" b " · " d "¶ #", the product as one fraction of factors.
QString Faktorbråk(int a, int c, int b, int d) { return Txt(" # ß", a, " · ", c, "÷", b, " · ", d, "¶ #"); }
// Puts a full stop inside the closing markup. The three characters cut off are ¶, a blank and #,
// so s must end in exactly those, as the texts from Faktorbråk and from G in Nr69 do.
QString MedPunkt(QString s) {
    s.chop(3);
    return s + QStringLiteral("¶. #");
}

}  // namespace

// The factors are laid out so that all but k cancels: cases 1 and 3 leave k, cases 2 and 4 leave 1
// / k. Case 1 with k = 2, p = 7 and q = 3 is 6/7 · 7/3; cancelling 7 leaves 6 · 1 over 1 · 3, and
// cancelling 3 then leaves 2.
void frmBråk::Nr68(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "Multiplicera 6/7 · 7/3 ", QString())) return;
    const int k = SlumpaHeltal(2, 9, 0);
    int p, q;
    do p = SlumpaHeltal(2, 7, 0);
    while (!Primtal(p));
    do q = SlumpaHeltal(2, 7, p);
    while (!Primtal(q));
    const int s = SlumpaHeltal(1, 4, 0);
    int f[4];   // a, b, c, d
    switch (s) {
        case 1: f[0] = k * q, f[1] = p, f[2] = p, f[3] = q; break;
        case 2: f[0] = p, f[1] = k * q, f[2] = q, f[3] = p; break;
        case 3: f[0] = p, f[1] = q, f[2] = k * q, f[3] = p; break;
        default: f[0] = q, f[1] = p, f[2] = p, f[3] = k * q; break;
    }
    // g is ordered as two fractions, g[0] / g[1] and g[2] / g[3], but Faktorbråk takes both
    // numerators first.
    auto Text = [](const int (&g)[4]) { return Faktorbråk(g[0], g[2], g[1], g[3]); };
    const QString före = Text(f);
    // p cancels in b and c (cases 1 and 4) or a and d; then q in the others.
    const bool bc = s == 1 || s == 4;
    int g1[4] = {f[0], f[1], f[2], f[3]};
    if (bc) g1[1] /= p, g1[2] /= p; else g1[0] /= p, g1[3] /= p;
    int g2[4] = {g1[0], g1[1], g1[2], g1[3]};
    if (bc) g2[0] /= q, g2[3] /= q; else g2[1] /= q, g2[2] /= q;
    const bool helt = s == 1 || s == 3;
    Skriv(Nr, "Förkorta mellan täljare och nämnare redan när dessa är i faktorform.  ",
          Txt("Multiplicera ", NyRad(), " # ß", f[0], "÷", f[1], "¶ · ß", f[2], "÷", f[3], "¶ #"),
          Txt(helt ? TillBråk(0, k, 1, true, true, false, false) : TillBråk(0, 1, k, true, true, false, false), NyRad(),
              "Först förkortas bråket ", före, " dels med ", TalTillText(p), " till ", Text(g1), " och dels med ",
              TalTillText(q), " till ", MedPunkt(Text(g2))));
}

void frmBråk::Nr69(Byte& Nr, bool Kort) {
    if (!DelHuvud(Nr, Kort, "Förkorta (2·49)/(5·42) ", QString())) return;
    static constexpr int kVärde[] = {0, 1, 2, 3, 5, 7, 11};
    int v[6];
    // Each digit must lie within kVärde, whose entry 0 fills the place before digit 1. A V or W of
    // 1 is drawn again, since cancelling by 1 would change nothing.
    do {
        const QString siffror = SlumpaSiffror(6);
        for (int i = 0; i < 6; ++i) v[i] = kVärde[siffror.at(i).digitValue()];
    } while (v[4] == 1 || v[5] == 1);
    const int s = SlumpaHeltal(1, 4, 5);
    const int N1 = v[0], D1 = v[1], N2 = v[2], D2 = v[3], V = v[4], W = v[5];
    // Factors in the order N1, N2, D1, D2; which two each of V and W multiply.
    const int vPar[4][2] = {{0, 2}, {0, 2}, {1, 3}, {1, 3}};
    // Each pair joins a numerator (0 or 1) with a denominator (2 or 3), so V and W cancel
    // completely: V in factors straight above each other, W in factors on the diagonal. For s = 1
    // with 1/2 · 5/3, V = 7 and W = 11, the question is 77 · 5 over 14 · 33, then 11 · 5 over 2 ·
    // 33, then 1 · 5 over 2 · 3.
    const int wPar[4][2] = {{0, 3}, {1, 2}, {0, 3}, {1, 2}};
    int f[4] = {N1, N2, D1, D2};
    for (int i : vPar[s - 1]) f[i] *= V;
    for (int i : wPar[s - 1]) f[i] *= W;
    auto G = [](const int (&g)[4]) { return Txt(" # ß", g[0], " · ", g[1], "÷", g[2], " · ", g[3], "¶ #"); };
    const QString fråga = G(f);
    int f1[4] = {f[0], f[1], f[2], f[3]};
    for (int i : vPar[s - 1]) f1[i] /= V;
    int f2[4] = {f1[0], f1[1], f1[2], f1[3]};
    for (int i : wPar[s - 1]) f2[i] /= W;
    const int n = N1 * N2, m = D1 * D2;
    // V and W are gone, so the answer comes from the four first factors. Above one it is given
    // twice, the second time in parentheses, with calls that differ only in the fourth argument.
    const QString svar = n > m ? Txt(TillBråk(0, n, m, true, true, false, false), " (",
                                     TillBråk(0, n, m, false, true, false, false), ")")
                               : TillBråk(0, n, m, true, true, false, false);
    Skriv(Nr, "Fel i facit! Förkorta både mellan faktorer under varandra och ´´diagonalt´´. ",
          Txt("Förkorta bråket ", fråga, " så långt som möjligt. "),
          Txt(svar, NyRad(), "Dels kan ", fråga, " förkortas med ", TalTillText(V), " till ", G(f1), " dels med ",
              TalTillText(W), " till ", MedPunkt(G(f2))));
}

namespace {

// The common draws of Nr96 and Nr97: f and g columns and rows three or more
// apart, a and b shaded columns and rows that differ.
QString DraProduktkvadrat(int& f, int& g, int& a, int& b) {
    // The sides become 3 and 6, 3 and 7 or 4 and 7, in either order. The longer one leaves at
    // least four choices of shading, so a and b can always be made to differ.
    do {
        f = SH(3, 7);
        g = SH(3, 7);
    } while (std::abs(f - g) <= 2);
    do {
        a = SH(2, f - 1);
        b = SH(2, g - 1);
    } while (a == b);
    // Nr11s reads these as fields 1 to 4, so their order must stay; f = 3, g = 7, a = 2 and b = 5
    // give 3£7£2£5.
    return Txt(f, "£", g, "£", a, "£", b);
}

}  // namespace

void frmBråk::Nr96(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    if (!DelHuvud(Nr, Kort, "Träna: Dela i 7 bitar ger 1/7 + 1/7... ", QString())) return;
    p.Uppgiftsbeskrivning = Txt("En kvadrat med sidan 1 m delas i mindre lika stora rektanglar. ", NyRad(),
                                "En liten rektangels längd, bredd och area efterfrågas i bråkform. ", NyRad(),
                                "Förberedelse till regeln för bråkmultiplikation. ");
    p.Uppgiftstext = Txt("Detta är en kvadrat med sidan #1 m.# Alla smårutor är lika stora. ", NyRad(),
                         "A/ Hur breda är alla smårutorna? ", NyRad(), "B/ Hur höga är alla smårutorna? ", NyRad(),
                         "C/ Hur många smårutor rymmer kvadraten? ", NyRad(),
                         "D/ Hur stor är arean på en av smårutorna? ", NyRad());
    int f, g, a, b;
    // f and g get their values in this call, so the solution has to be put together after it.
    // Sides 3 and 7 give 21 tiles, each 1/3 m wide, 1/7 m high and 1/21 m² in area.
    p.FigurParameter = DraProduktkvadrat(f, g, a, b);
    p.FigurParameterSvar = p.FigurParameter;
    p.Lösningstext = Txt("ÓA/Ò Alla rutors Óbredd är #ß1÷", f, "¶ m#Ò ", NyRad(), "ÓB/Ò Alla rutors Óhöjd är #ß1÷", g,
                         "¶ m#Ò ", NyRad(), "ÓC/Ò Antalet rutor är Ó", f * g, "Ò", NyRad(),
                         "ÓD/Ò En rutas area är #Óß1÷", f * g, "¶ m²Ò# ", NyRad());
}

void frmBråk::Nr97(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    if (!DelHuvud(Nr, Kort, "Rekt: Längd 2/3m, Bredd 4/5m, Area?", QString())) return;
    p.Uppgiftsbeskrivning = QStringLiteral("Figur visas, där man geometriskt kan inse, att längden 2/3 m och bredden "
                                           "4/5 m  på en rektangel ger arean 8/15 m². ");
    p.Uppgiftstext = Txt("Kvadratens hela area = 1 m². ", NyRad(), "A/ Hur bred är den skuggade rektangeln? ", NyRad(),
                         "B/ Hur hög är den skuggade rektangeln? ", NyRad(), "C/ Hur stor är arean på en liten ruta? ",
                         NyRad(), "D/ Hur stor är arean på skuggade rektangeln? ", NyRad());
    int f, g, a, b;
    p.FigurParameter = DraProduktkvadrat(f, g, a, b);
    p.FigurParameterSvar = p.FigurParameter;
    // The fractions stay as counted in the square, not reduced: 4 of 6 columns is 4/6. For f = 3,
    // g = 7, a = 2 and b = 5 the sides are 2/3 m and 5/7 m, and the area is 10/21 m².
    p.Lösningstext = Txt("ÓA/Ò Skuggad bredd #Óß", a, "÷", f, "¶ mÒ# ", NyRad(), "ÓB/Ò Skuggad höjd #Óß", b, "÷", g,
                         "¶ mÒ# ", NyRad(), "ÓC/Ò En rutas area #Óß1÷", f * g, "¶ m²Ò# ", NyRad(),
                         "ÓD/Ò Skuggad area #Óß", a * b, "÷", f * g, "¶ m²Ò# ", NyRad());
}

void frmBråk::Nr96s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const Byte f = d.TalSomByte(1), g = d.TalSomByte(2);
    if (f == 0 || g == 0) return;
    // The parameter from Nr96 has shading in fields 3 and 4 too, but zeros go in their places, as
    // its questions concern no shaded part.
    UTGeometri().BråkMultKvadrat(BreddIn, f, g, 0, 0, true, true, true);
}

void frmBråk::Nr11s(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const Byte f = d.TalSomByte(1), g = d.TalSomByte(2);
    if (f == 0 || g == 0) return;
    UTGeometri().BråkMultKvadrat(BreddIn, f, g, d.TalSomByte(3), d.TalSomByte(4), true, true, true);
}

// Draws through Nr11s, so a change there shows here too.
void frmBråk::Nr88s(Byte Nr, const QString& Parameter, float BreddIn) { Nr11s(Nr, Parameter, BreddIn); }

}  // namespace zok
