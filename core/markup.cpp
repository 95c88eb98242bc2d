/*
 * Builds the text of fractions, powers, terms and whole equations as strings in which fk::
 * characters mark where a fraction or an exponent begins and ends. Numbers become text when they
 * enter a TextEllerTal, so the small builders can be nested in one another and in the larger ones.
 * The equation functions first gather their arguments into numbered triples, which EkvationAv
 * writes out from left to right; SlumpaOmEkvation uses it for both the given and the shuffled
 * order. OrdDel and CitatTecken go the other way and read marked text character by character.
 */
#include "core/markup.h"

#include "core/delbarhet.h"
#include "core/formelkod.h"
#include "core/slumptal.h"
#include "core/taltext.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace zok {

namespace {

const QChar kMultiplikationspunkt = Chr(183);  // ·
const QChar kAkutAccent = Chr(180);            // ´

// |v| of a 16-bit value; |-32768| does not fit and throws Överflöde.
Heltal Abs16(Heltal v) { return TillHeltal(std::abs(static_cast<long>(v))); }

// The first character of a letter argument, or a blank when it is empty.
QChar EttTecken(const QString& s) { return s.isEmpty() ? QChar(u' ') : s.front(); }

// The whole string has to equal one of the signs, so a sign with a blank beside it counts as
// ordinary letters.
bool ÄrRelationstecken(const QString& s) {
    static const QString tecken[] = {
        QStringLiteral(">"),
        QStringLiteral("="),
        QStringLiteral("<"),
        QString(Chr(198)) /* Æ greater than or equal */,
        QString(Chr(230)) /* æ less than or equal */,
        QStringLiteral("~"),
    };
    for (const QString& t : tecken)
        if (s == t) return true;
    return false;
}

// The size of a term's coefficient as the term shows it. A coefficient that
// shows as 1 (a single worked out as 0,99999994 included) writes no digit
// before its letters, and "1" when the term has none.
QString Koefficientdel(const QString& visad, bool harBokstäver) {
    if (visad != u"1") return visad;
    return harBokstäver ? QString() : visad;
}

}  // namespace

TextEllerTal::TextEllerTal(float v) : m_text(Taltext(v)) {}
TextEllerTal::TextEllerTal(double v) : m_text(Taltext(v)) {}

// Either part may itself hold marked text, so fractions and powers nest. Nothing is reduced, and a
// denominator of 1 is written out.
QString Bråk(const TextEllerTal& Täljare, const TextEllerTal& Nämnare) {
    return Txt(fk::BråkStart, Täljare.Text(), fk::BråkStreck, Nämnare.Text(), fk::BråkSlut);
}

QString Upphöjt(const TextEllerTal& Bas, const TextEllerTal& Exponent) {
    return Txt(Bas.Text(), fk::ExpStart, Exponent.Text(), fk::ExpSlut);
}

QString MedParentes(const TextEllerTal& Värde) { return Txt("(", Värde.Text(), ")"); }

// Writes the parts as given, without reducing or carrying: 1, 6 and 4 give 1 followed by 6/4,
// where TillBråk in mixed form makes 2 1/2. A whole part of 0 is left out.
QString BlandadForm(double Heltal_, double Täljare, double Nämnare) {
    const Byte h = CByte(Heltal_);
    const Heltal t = CInt(Täljare);
    const Heltal n = CInt(Nämnare);
    QString s;
    if (h != 0) s = Heltalstext(h);
    return s + Bråk(t, n);
}

// Works on the sizes of the three numbers and puts the sign back at the end. With Blandad, whole
// units are carried out of the numerator: 1, 6, 4 gives H = 1 + 1 = 2 and T = 2, and reducing
// leaves 2 1/2. Without it the whole part is multiplied in: T = 6 + 4 x 1 = 10 over 4, which
// becomes 5/2.
QString TillBråk(double Heltal_, double Täljare, double Nämnare, bool Blandad, bool Först,
                 bool Näm1, bool Allt) {
    const Heltal h0 = CInt(Heltal_);
    const Heltal t0 = CInt(Täljare);
    const Heltal n0 = CInt(Nämnare);
    // This marker text comes back whether or not Allt is set, so a caller has to test for it
    // before using the result as markup. The test must stand before the divisions by N below.
    if (n0 == 0) return QStringLiteral("x£y£0£NollNämnare");

    // Heltal and Täljare negative together still count once.
    int negativa = (h0 < 0 || t0 < 0) ? 1 : 0;
    // The sign is the parity of the count: -1 and 1/-2 count two and give plus 1 1/2, while -1 and
    // -1/2 count one and give minus 1 1/2.
    if (n0 < 0) ++negativa;
    const bool negativ = negativa % 2 == 1;

    Heltal H = Abs16(h0);
    Heltal T = Abs16(t0);
    Heltal N = Abs16(n0);
    if (Blandad) {
        if (T >= N) {
            H = Plus16(H, Kvot16(T, N));
            T = Rest16(T, N);
        }
    } else {
        T = Plus16(T, Gånger16(N, H));
        H = 0;
    }
    const Heltal g = SGF(T, N);
    if (g > 1) {
        T = Kvot16(T, g);
        N = Kvot16(N, g);
    }

    QString s;
    if (Allt) {
        // The minus goes on the whole part when there is one, otherwise on the numerator: minus 1
        // 1/2 gives the fields -1, 1, 2 and minus 1/2 gives 0, -1, 2.
        s += Txt(negativ && H != 0 ? "-" : "", TalTillSträng(H, 0), fk::Fältskiljare);
        s += Txt(negativ && H == 0 ? "-" : "", TalTillSträng(T, 0), fk::Fältskiljare);
        s += Txt(TalTillSträng(N, 0), fk::Fältskiljare);
    }
    // Zero gets no leading plus, even when it is not the first term.
    if (H == 0 && T == 0) return s + QStringLiteral("0");

    if (!Först)
        s += negativ ? QStringLiteral("- ") : QStringLiteral("+ ");
    else if (negativ)
        s += QStringLiteral("-");

    // Only the mixed form gets here with T = 0, since the other form has set H to 0 and a zero
    // value has already returned. 6/3 becomes H = 2, T = 0 and is written 2/1.
    if (Näm1 && T == 0) return s + Bråk(TalTillSträng(H, 0), 1);

    if (H != 0) s += TalTillSträng(H, 0);
    // N is 1 here when an improper fraction comes out whole: 8/4 is reduced to 2/1 and written as
    // 2.
    if (T != 0) s += N > 1 ? Bråk(T, N) : TalTillSträng(T, 0);
    return s;
}

// The letters are built first, because whether any remain decides if a coefficient of 1 shows its
// digit. A zero Koeff gives an empty string; the caller must then pass Först to the next term
// instead, or the expression begins with a plus sign.
QString Term(bool Först, double Koeff, const TextEllerTal& Bokstav1, const TextEllerTal& Exp1,
             const TextEllerTal& Bokstav2, const TextEllerTal& Exp2, const TextEllerTal& Bokstav3,
             const TextEllerTal& Exp3, const TextEllerTal& Bokstav4, const TextEllerTal& Exp4,
             double Decimaler, double /*Oanvänd*/) {
    const Byte decimaler = CByte(Decimaler);
    if (Koeff == 0) return {};

    QString bokstäver;
    const std::array<std::pair<const TextEllerTal*, const TextEllerTal*>, 4> par{
        {{&Bokstav1, &Exp1}, {&Bokstav2, &Exp2}, {&Bokstav3, &Exp3}, {&Bokstav4, &Exp4}}};
    for (const auto& [b, e] : par) {
        const QString& exp = e->Text();
        // Exponents are compared as text. Empty, blank and "0" all drop the letter, so any of them
        // marks an unused letter slot.
        if (exp.isEmpty() || exp == QStringLiteral("0") || exp == QStringLiteral(" ")) continue;
        if (exp == QStringLiteral("1"))
            bokstäver += b->Text();
        else
            bokstäver += Upphöjt(b->Text(), exp);
    }

    QString s;
    if (Koeff < 0)
        s = Först ? QStringLiteral("-") : QStringLiteral(" - ");
    else if (!Först)
        s = QStringLiteral(" + ");

    const double belopp = std::fabs(Koeff);
    // Rounding can also produce a 1: 0.999 with Decimaler 2 shows as 1 and loses its digit when
    // letters follow.
    const QString visad = belopp == 1 ? QStringLiteral("1") : Taltext(Avrundat(belopp, decimaler));
    return s + Koefficientdel(visad, !bokstäver.isEmpty()) + bokstäver;
}

// Only the first character of Variabel is used. The cases are chosen on the exponent after CInt,
// and negative exponents are raised like the larger ones.
QString Potens(const QString& Variabel, double Exponent, bool SkrivUpp1, bool Skriv1vid0) {
    const QChar v = EttTecken(Variabel);
    const Heltal e = CInt(Exponent);
    if (e == 0) return Skriv1vid0 ? QStringLiteral("1") : QString();
    if (e == 1) return SkrivUpp1 ? Upphöjt(v, 1) : QString(v);
    return Upphöjt(v, e);
}

// Unlike Term, this leaves out neither a coefficient of 1 nor an exponent of 0 or 1: 1, x and 1
// give 1x with a raised 1.
QString AlgebraTermTillPDF(bool Först, float Koeff, const std::optional<TextEllerTal>& Bokstav1,
                           const std::optional<TextEllerTal>& Exp1,
                           const std::optional<TextEllerTal>& Bokstav2,
                           const std::optional<TextEllerTal>& Exp2,
                           const std::optional<TextEllerTal>& Bokstav3,
                           const std::optional<TextEllerTal>& Exp3) {
    if (Koeff == 0) return {};
    QString s;
    if (!Först)
        s = Koeff < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    else if (Koeff < 0)
        s = QStringLiteral("-");
    s += Taltext(std::fabs(Koeff));
    for (const auto& [b, e] :
         {std::pair{&Bokstav1, &Exp1}, std::pair{&Bokstav2, &Exp2}, std::pair{&Bokstav3, &Exp3}}) {
        // Letter and exponent are tested separately, so an exponent given without its letter is
        // attached to whatever was written before it.
        if (*b) s += (*b)->Text();
        if (*e) s += Txt(fk::ExpStart, (*e)->Text(), fk::ExpSlut);
    }
    return s;
}

// Writes a product with its signs, where a second factor of 0 means that there is none. -3 and 4
// give (-3)·4 as the first term and " - 3·4" later on; a negative second factor is bracketed in
// both places.
QString TermMedTecken(float Faktor1, float Faktor2, bool Först) {
    const float a = Faktor1;
    const float b = Faktor2;
    QString s;
    if (!Först) {
        if (a > 0) s += QStringLiteral(" + ");
        if (a < 0) s += QStringLiteral(" - ");
    }
    // A lone negative first factor takes a bare minus here, and its size is added below. With a
    // second factor the brackets carry the minus instead.
    if (Först && a < 0 && b == 0) s += QStringLiteral("-");
    if (a < 0) {
        if (Först && b != 0)
            s += MedParentes(Taltext(a));
        else
            s += Taltext(-a);
    } else if (a > 0) {
        s += Taltext(a);
    }
    if (b != 0) {
        s += kMultiplikationspunkt;
        s += b < 0 ? MedParentes(Taltext(b)) : Taltext(b);
    }
    return s;
}

namespace {

// One term, or a relation when bokstav is exactly a relation sign. A relation needs koeff 0,
// because any other value makes EkvationAv write the sign a second time as a term.
struct Trippel {
    float koeff = 0;
    QString bokstav;
    QString exponentdel;
};

// Triples 1..antal of an equation; index 0 and antal + 1 stay empty.
using Tripplar = std::array<Trippel, 12>;

// The relations are marked beforehand, since the sign of a term depends on whether the triple
// before it is a relation. The empty triples at both ends let k - 1 and k + 1 be read without
// bounds tests.
QString EkvationAv(const Tripplar& t) {
    std::array<bool, 12> relation{};
    for (int k = 1; k <= 10; ++k) relation[k] = ÄrRelationstecken(t[k].bokstav);

    QString s;
    for (int k = 1; k <= 10; ++k) {
        const Trippel& tr = t[k];
        if (relation[k]) {
            if (k == 1)
                s += Txt("0 ", tr.bokstav, " ");
            else
                s += Txt(" ", tr.bokstav, " ");
            // An empty right side reads ... = 0; after a relation in the last
            // triple there is nothing more to come.
            if (t[k + 1].koeff == 0) s += QStringLiteral("0");
        }
        const float c = tr.koeff;
        if (c == 0) continue;
        // A minus between terms has a blank on both sides, but after a relation or at the start it
        // sits against its number. The triples 2x, -3, =, -5 thus give "2x - 3" on the left and
        // "-5" on the right. A plus is written only between terms.
        if (c < 0 && !relation[k]) {
            if (k == 1)
                s += QStringLiteral("-");
            else
                s += relation[k - 1] ? QStringLiteral(" -") : QStringLiteral(" - ");
        } else if (c > 0 && !relation[k]) {
            if (k != 1 && !relation[k - 1]) s += QStringLiteral(" + ");
        }
        const float belopp = std::fabs(c);
        // The single has been widened to double here, so 0.1 arrives as 0.10000000149; without the
        // rounding Taltext would be handed that tail.
        const QString visad = belopp == 1 ? QStringLiteral("1") : Taltext(AvrundaGällande(belopp, 6));
        s += Koefficientdel(visad, !tr.bokstav.isEmpty());
        s += tr.bokstav;
        s += tr.exponentdel;
    }
    return s;
}

// A relation sign must therefore come with an explicit coefficient of 0; without one it is dropped
// along with its triple.
void SättTrippel(Tripplar& t, int k, std::optional<float> koeff, const QString& bokstav,
                 const QString& exponentdel) {
    if (!koeff) return;  // a triple without a coefficient is not read at all
    t[k] = {*koeff, bokstav, exponentdel};
}

}  // namespace

// Coefficients may be left out in the middle as well as at the end, and such a triple is skipped
// like a zero term.
QString Ekvation(float Koeff1, const QString& Bokstav1, const QString& Exponentdel1,
                 std::optional<float> Koeff2, const QString& Bokstav2, const QString& Exponentdel2,
                 std::optional<float> Koeff3, const QString& Bokstav3, const QString& Exponentdel3,
                 std::optional<float> Koeff4, const QString& Bokstav4, const QString& Exponentdel4,
                 std::optional<float> Koeff5, const QString& Bokstav5, const QString& Exponentdel5,
                 std::optional<float> Koeff6, const QString& Bokstav6, const QString& Exponentdel6,
                 std::optional<float> Koeff7, const QString& Bokstav7, const QString& Exponentdel7,
                 std::optional<float> Koeff8, const QString& Bokstav8, const QString& Exponentdel8,
                 std::optional<float> Koeff9, const QString& Bokstav9, const QString& Exponentdel9,
                 std::optional<float> Koeff10, const QString& Bokstav10,
                 const QString& Exponentdel10) {
    Tripplar t;
    SättTrippel(t, 1, Koeff1, Bokstav1, Exponentdel1);
    SättTrippel(t, 2, Koeff2, Bokstav2, Exponentdel2);
    SättTrippel(t, 3, Koeff3, Bokstav3, Exponentdel3);
    SättTrippel(t, 4, Koeff4, Bokstav4, Exponentdel4);
    SättTrippel(t, 5, Koeff5, Bokstav5, Exponentdel5);
    SättTrippel(t, 6, Koeff6, Bokstav6, Exponentdel6);
    SättTrippel(t, 7, Koeff7, Bokstav7, Exponentdel7);
    SättTrippel(t, 8, Koeff8, Bokstav8, Exponentdel8);
    SättTrippel(t, 9, Koeff9, Bokstav9, Exponentdel9);
    SättTrippel(t, 10, Koeff10, Bokstav10, Exponentdel10);
    return EkvationAv(t);
}

// For factors and inserted values, where a minus must not meet another operator: -3 gives (-3) and
// 3 stays 3.
QString MedEvParentes(double Tal) {
    const QString t = TalTillSträng(CSng(Tal), 4, false);
    return Tal < 0 ? MedParentes(t) : t;
}

namespace {

// The number decides whether letter and exponent are shown, and the text is what gets written.
struct Bokstavsdel {
    QChar bokstav;
    float exponent;
    QString exponenttext;
};

// One term of a bracketed expression: the size of the coefficient (or "1"
// alone) and the letters with their exponents.
QString Parentesterm(float koeff, const std::array<Bokstavsdel, 3>& delar) {
    QString s;
    // Only the first letter is looked at: a blank there marks a constant term, whose 1 must be
    // shown. A term with letters therefore has to fill its first slot.
    s += Koefficientdel(Taltext(std::fabs(koeff)), delar[0].bokstav != QChar(u' '));
    for (const Bokstavsdel& d : delar) {
        if (d.exponent == 0) continue;
        s += d.bokstav;
        if (d.exponent != 1) s += Txt(fk::ExpStart, d.exponenttext, fk::ExpSlut);
    }
    return s;
}

}  // namespace

// Both terms are written without a test for zero, and the sign of Koeff2 becomes the operator: 2,
// x with exponent 1, and -3 with blank letters and exponents 0 give (2x - 3).
QString Parentesuttryck(float Koeff1, const QString& Bokstav1, float Exp1, const QString& Bokstav2,
                        float Exp2, const QString& Bokstav3, double Exp3, float Koeff2,
                        const QString& Bokstav4, float Exp4, const QString& Bokstav5, float Exp5,
                        const QString& Bokstav6, float Exp6) {
    const Heltal exp3 = CInt(Exp3);
    QString s = QStringLiteral("(");
    if (Koeff1 < 0) s += QStringLiteral("-");
    s += Parentesterm(Koeff1,
                      {{{EttTecken(Bokstav1), Exp1, Taltext(Exp1)},
                        {EttTecken(Bokstav2), Exp2, Taltext(Exp2)},
                        {EttTecken(Bokstav3), static_cast<float>(exp3), Heltalstext(exp3)}}});
    s += Koeff2 < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    s += Parentesterm(Koeff2, {{{EttTecken(Bokstav4), Exp4, Taltext(Exp4)},
                                {EttTecken(Bokstav5), Exp5, Taltext(Exp5)},
                                {EttTecken(Bokstav6), Exp6, Taltext(Exp6)}}});
    return s + QStringLiteral(")");
}

// Rearranges an equation without changing its solutions, by gathering all terms on the left and
// negating those that land right of the relation. Take 2x + 3 = 7, with the relation in triple 3,
// and the order 4312: 7 becomes -7 and is placed first, then the relation, then 2x and 3 with
// their signs changed, which gives -7 = -2x - 3.
QString SlumpaOmEkvation(
    float Koeff1, const QString& Bokstav1, const QString& Exponentdel1, float Koeff2,
    const QString& Bokstav2, const QString& Exponentdel2, float Koeff3, const QString& Bokstav3,
    const QString& Exponentdel3, std::optional<float> Koeff4, const QString& Bokstav4,
    const QString& Exponentdel4, std::optional<float> Koeff5, const QString& Bokstav5,
    const QString& Exponentdel5, std::optional<float> Koeff6, const QString& Bokstav6,
    const QString& Exponentdel6, std::optional<float> Koeff7, const QString& Bokstav7,
    const QString& Exponentdel7, std::optional<float> Koeff8, const QString& Bokstav8,
    const QString& Exponentdel8, std::optional<float> Koeff9, const QString& Bokstav9,
    const QString& Exponentdel9, std::optional<float> Koeff10, const QString& Bokstav10,
    const QString& Exponentdel10, const std::function<void(const QString&)>& VidGivenOrdning) {
    const std::array<std::optional<float>, 11> koeff{std::nullopt, Koeff1, Koeff2, Koeff3,
                                                     Koeff4,       Koeff5, Koeff6, Koeff7,
                                                     Koeff8,       Koeff9, Koeff10};
    const std::array<const QString*, 11> bokstav{nullptr,   &Bokstav1, &Bokstav2, &Bokstav3,
                                                 &Bokstav4, &Bokstav5, &Bokstav6, &Bokstav7,
                                                 &Bokstav8, &Bokstav9, &Bokstav10};
    const std::array<const QString*, 11> exponentdel{
        nullptr,       &Exponentdel1, &Exponentdel2, &Exponentdel3, &Exponentdel4, &Exponentdel5,
        &Exponentdel6, &Exponentdel7, &Exponentdel8, &Exponentdel9, &Exponentdel10};

    // The equation runs to its last given triple; a left-out triple before
    // it is a zero term.
    int n = 3;
    for (int k = 4; k <= 10; ++k)
        if (koeff[k]) n = k;
    // Each place in the order is a single digit, so a tenth triple could not be named.
    if (n > 9)
        throw OgiltigtArgument(QStringLiteral("SlumpaOmEkvation: högst nio led kan ordnas om"));

    Tripplar gamla;
    int R = 0;
    for (int k = 1; k <= n; ++k) {
        if (!koeff[k]) continue;
        // Only the first letter is kept, unlike in Ekvation. The test for R accepts just "=", so
        // an inequality is rejected below.
        gamla[k] = {*koeff[k], bokstav[k]->left(1), *exponentdel[k]};
        if (gamla[k].bokstav == QStringLiteral("=")) R = k;
    }
    // Called before the test for a missing relation, so the caller receives the text in its given
    // order even when the exception follows.
    if (VidGivenOrdning) VidGivenOrdning(EkvationAv(gamla));
    if (R == 0)
        throw OgiltigtArgument(QStringLiteral("SlumpaOmEkvation: ekvationen saknar likhetstecken"));

    const QChar Rsiffra(char16_t(u'0' + R));
    QString ordning;
    // Draws again until the relation has left its old place, so the number of triples on each side
    // always changes. n is at least 3, so other places exist. The rest relies on the order holding
    // each digit from 1 to n once.
    do {
        ordning = SlumpaSiffror(n);
    } while (ordning.at(R - 1) == Rsiffra);

    // Every term first moves to the left side ...
    for (int k = R + 1; k <= n; ++k) gamla[k].koeff = -gamla[k].koeff;
    // ... and everything placed from the relation on goes to the right side.
    Tripplar nya;
    bool relationPlacerad = false;
    for (int i = 1; i <= n; ++i) {
        const int j = ordning.at(i - 1).unicode() - u'0';
        nya[i] = gamla[j];
        // The relation's own triple is negated too, which does no harm because its coefficient is
        // 0 and minus zero still compares equal to 0.
        if (j == R) relationPlacerad = true;
        if (relationPlacerad) nya[i].koeff = -nya[i].koeff;
    }
    return EkvationAv(nya);
}

// Integrates Koeff / Divisor times a power: the exponent rises by one and the new exponent joins
// the denominator. 6, 1 and exponent 2 give D = 3, reduced to 2 over 1, so 2x with a raised 3. The
// signs of Koeff and Divisor are dropped, so the caller has to write them.
QString PrimitivTerm(double Koeff, double Divisor, const QString& Variabel, float Exponent) {
    Heltal A = Abs16(CInt(Koeff));
    const Heltal divisor = Abs16(CInt(Divisor));
    const float E1 = Exponent + 1.0f;
    if (E1 == 0)
        throw OgiltigtArgument(
            QStringLiteral("PrimitivTerm: exponenten -1 ger ingen potensfunktion"));
    // CInt makes the denominator whole, so the coefficient is exact only if this product is whole
    // already: Divisor 2 and exponent 0.5 give 2 x 1.5 = 3.
    Heltal D = CInt(static_cast<float>(divisor) * E1);
    if (D == 0) throw DivisionMedNoll();
    const QChar v = EttTecken(Variabel);

    const Heltal g = SGF(A, D);
    if (g >= 2) {
        A = Kvot16(A, g);
        D = Kvot16(D, g);
    }

    QString koefftext = std::abs(D) == 1 ? Heltalstext(A) : Bråk(A, D);
    const double kvot = static_cast<double>(A) / static_cast<double>(D);
    // A quotient that three decimals hold exactly replaces the fraction: 1/8 is shown as 0.125,
    // while 2/3 stays a fraction. This also gives the minus when D is -1, which the line above
    // leaves out.
    if (kvot == Avrundat(kvot, 3)) koefftext = TalTillSträng(kvot, 3, false);

    QString s;
    if (koefftext == QStringLiteral("1"))
        s = QString(v);
    else
        s = koefftext + (D != 1 ? QStringLiteral(" ") : QString()) + v;
    // The integral of a constant has exponent 1 and ends at the letter, without the trailing blank
    // that follows a raised exponent.
    if (E1 != 1) s += Txt(fk::ExpStart, Taltext(E1), fk::ExpSlut, " ");
    return s;
}

// Splits marked text into lower limit (1), upper limit (2) and the rest (3). An integral sign, 0,
// lower end mark, 2, upper end mark and x give 0, 2 and the sign followed by x. With several
// operators the limits of the same kind run together in one part.
QString OrdDel(const QString& Ord, double Del) {
    const Byte del = CByte(Del);
    // Marker seen, lower limit ended, upper limit ended.
    bool M = false, L = false, U = false;
    std::array<QString, 4> delar;
    for (qsizetype i = 0; i < Ord.size(); ++i) {
        const QChar c = Ord[i];
        const bool markör = c == fk::Summa || c == fk::Integral || fk::ÄrInsättningsklammer(Ord, i);
        // A sum or integral sign starts a new set of limits and is kept in part 3. An insertion
        // bracket does so only after a finished upper limit.
        if (markör && (c != fk::Insättning || U)) {
            M = true;
            L = U = false;
            delar[3] += c;
            continue;
        }
        // Before that, the bracket only opens the limits and is itself left out of all parts.
        if (markör) {
            M = true;
            continue;
        }
        if (c == fk::UndreGränsSlut) {
            L = true;
            continue;
        }
        if (c == fk::ÖvreGränsSlut) {
            U = true;
            continue;
        }
        if (!M && !L && !U)
            delar[3] += c;
        else if (M && !L && !U)
            delar[1] += c;
        else if (M && L && !U)
            delar[2] += c;
        else if (M && L && U)
            delar[3] += c;
    }
    // Slot 0 stays unused so that Del can index directly; numbers outside 1 to 3 give an empty
    // string.
    return del >= 1 && del <= 3 ? delar[del] : QString();
}

// Each bold mark, on or off, becomes two acute accents, so the result can grow beyond the reserved
// length.
QString CitatTecken(const QString& Text) {
    QString s;
    s.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == fk::FetPå || c == fk::FetAv) {
            s += kAkutAccent;
            s += kAkutAccent;
        } else {
            s += c;
        }
    }
    return s;
}

}  // namespace zok
