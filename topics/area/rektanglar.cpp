// The area of rectangles and squares: whole measures in a figure or in the
// text (24-26), one-decimal measures (27, 28), two units (29) and measured
// values (30), the one-decimal measures in whole tenths (areamatt.h).

#include "topics/area/area.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"
#include "topics/area/areamatt.h"

namespace zok {

using area::Avrundade;
using area::Hundradel;
using area::Tiondel;
using area::Tiondelar;

namespace {

// Sets area exercises on rectangles and squares, and draws the figure for the one that has it.
// Each exercise method asks Huvud whether to go on, draws its unit and measures at random, and
// builds the question, the short answer and the solution for SkrivUppgift. The solution text
// includes the short answer, so the answer has to be built first. Decimal measures are kept as
// whole tenths and multiplied to whole hundredths, which become decimal text only on output. Nr24
// also fills FigurParameter, which Nr24F splits again to draw the same rectangle.
constexpr const char* kNivåer = "s23ytYST";

}  // namespace

// Designated initialisers must keep the order in which Uppgiftshuvud declares its fields, and a
// constexpr header requires Sök to work at compile time. harFigur belongs with the parameter Nr24
// stores and the drawing in Nr24F.
constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Ber A på rektangel, heltal, figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Beräkna arean på en rektangel. Figur med längder i heltal. Samma enhet på längd och bredd. ",
    .harFigur = true,
};

void frmArea::Nr24(Byte& Nr, bool Kort) {
    // When Huvud returns false, the method ends before it draws a number or touches a slot, so
    // this call has to stay first.
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString u = area::Längdenhet(SH(1, 3), false);
    const QString fråga = QStringLiteral("Hur stor är arean på den här rektangeln? ");
    const int a = SH(5, 12);
    // b is kept off a and both its neighbours, so the sides differ by at least two and the figure
    // is never a square: a = 8 leaves 5, 6, 10, 11 and 12.
    const int b = SH(5, 12, a - 1, a, a + 1);
    // The order a, b, unit is fixed by the field numbers 1, 2 and 3 in Nr24F, so a change here has
    // to be made there too.
    Plats(Nr).FigurParameter = Txt(a, "£", b, "£", u);
    const QString svar = Txt("ÓSvar:Ò #AreanÓ = ", a * b, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = b · h ger# ", NyRad(), "#A = ", a, " · ", b, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmArea::Nr24F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata fält(Parameter);
    const Byte a = fält.TalSomByte(1), b = fält.TalSomByte(2);
    const QString u = fält.Text(3);
    // The labels use the same fields as the sides, so the drawing cannot show other numbers than
    // the solution. The unit was stored as the question uses it, and the blank before it is added
    // here.
    UTGeometri().Rektangel(Bredd, a, b, 0, {}, {}, {}, {}, Txt(b, " ", u), {}, {}, Txt(" ", a, " ", u, " "));
}

// Both measures stand in the question text, so harFigur is left out and the method stores no
// figure parameter.
constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "Ber A på rekt, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Beräkna arean på en rektangel. Måtten i heltal. Samma enhet på längd och bredd. Ingen figur. ",
};

void frmArea::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString u = area::Längdenhet(SH(1, 3), false);
    const int a = SH(5, 12);
    const int b = SH(5, 12, a - 1, a, a + 1);
    const QString fråga = Txt("Hur stor är arean på en rektangel med längden #", a, " ", u, "# och ", "bredden #", b,
                              " ", u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean = Ó", a * b, " ", u, "²Ò# ", NyRad());
    const QString lösning = Txt("Formeln # A = b · h ger # ", NyRad(), "#A = ", a, " · ", b, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Ber A på kvadrat, heltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Beräkna arean på en kvadrat. Måtten i heltal. Ingen figur. ",
};

void frmArea::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString u = area::Längdenhet(SH(1, 3), false);
    const int s = SH(5, 12);
    const QString fråga = Txt("Hur stor är arean på en kvadrat med en sida #", s, " ", u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean Ó= ", TalTillSträng(s * s, 2, false), " ", u, "²Ò# ", NyRad());
    // This solution goes on after the answer with a remark on why the rectangle formula holds for
    // a square. The remark is kept out of svar, so the short answer stays a single row.
    const QString lösning =
        Txt(" #A = ", s, " · ", s, "# ", NyRad(), svar,
            "(Formeln #A = b · h# gäller för en kvadrat, eftersom det är en rektangel med alla sidor lika långa.) ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr27{
    .version = 60,
    .rubrik = "Ber A på rekt, decimaltal, ingen figur ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Måtten med decimaler. Samma enhet på längd och bredd. Ingen "
                   "figur. ",
};

void frmArea::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    // The unit is joined straight to the numbers in this method, while 24 to 26 pass false and
    // write the blank themselves. Changing the flag means changing every text that uses u.
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int L = Tiondelar();
    const int W = Tiondelar(L);
    // Tenths times tenths are hundredths, so the product is exact: 8,5 · 4,2 is 85 · 42 = 3570,
    // that is 35,70. Casting L first makes the multiplication itself run in long long.
    const long long A = static_cast<long long>(L) * W;   // hundredths
    const QString fråga = Txt("Hur stor är arean på en rektangel med längden #", Tiondel(L, 1, true), u, "# och ",
                              "bredden #", Tiondel(W, 1, true), u, "?# ");
    // The rounded area comes first and the exact one in the bracket; both are formed from A, never
    // one from the other.
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", Avrundade(A), u, "²# #(", Hundradel(A, 2, false), u,
                             "²)Ò#", NyRad());
    const QString lösning = Txt("Formeln #A = b · h# ger  ", NyRad(), "#A = ", Tiondel(L, 1, false), " · ",
                                Tiondel(W, 1, false), " = ", Hundradel(A, 2, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "Ber A på kvadrat, dec.tal, ingen figur ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en kvadrat. Mått med decimaler. Samma enhet på längd och bredd. Ingen figur. ",
};

void frmArea::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int S = Tiondelar();
    // The square of whole tenths is exact as well: S = 65 gives 4225 hundredths, that is 42,25.
    const long long A = static_cast<long long>(S) * S;
    const QString fråga = Txt("Hur stor är arean på en kvadrat med en sida #", Tiondel(S, 1, true), u, "?# ");
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", Avrundade(A), u, "²# #(", Hundradel(A, 2, false), u,
                             "²)Ò#", NyRad());
    const QString lösning = Txt("Formeln #A = b · h# ger ", NyRad(), " #A = ", Tiondel(S, 1, false), " · ",
                                Tiondel(S, 1, false), " = ", Hundradel(A, 2, true), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr29{
    .version = 60,
    .rubrik = "Ber A på rektangel, blandade enheter ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Olika enheter på längd och bredd. Mått med decimaler. Ingen "
                   "figur. ",
};

void frmArea::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    // The first length of m serves as the rectangle's length and the second as its width;
    // förstaStor tells whether the length is the one given in U. U and u below refer into m, which
    // therefore has to live as long as they do.
    const area::TvåEnheter m = area::SlumpaTvåEnheter();
    const bool längdStor = m.förstaStor;
    const QString &U = m.U, &u = m.w;
    // One U² is 100 u², so a single whole number serves both units: 1234 reads as 12,34 U² or as
    // 1234 u².
    const long long Pq = m.P();   // the area in hundredths of U², in u²
    const QString fråga =
        Txt("Beräkna arean på en rektangel med längden #", m.Första(), "# och bredden #", m.Andra(), ".# ");
    // Just the side in the smaller unit is converted: the width when the length is given in U,
    // otherwise the length.
    const QString E = Txt("[Först måste längd och bredd ges samma enhet (här har valts ", U, ").] ", NyRad(),
                          längdStor ? "#Bredden " : "#Längden ", m.Omvandling(), "#", NyRad(),
                          "Formeln #A = b · h# ger  ", NyRad(), "#A = ", m.Produkt(), "# ", NyRad());
    QString svar;
    // The last digit of Pq is the second decimal in U². 1230 is exactly 12,3 and gets an equals
    // sign, while 1234 has to be rounded in the other branch.
    if (Pq % 10 == 0) {
        // At most one decimal: the area is exact.
        svar = Txt("ÓSvar:Ò Arean #Ó", "= ", Hundradel(Pq, 1, true), U, "²Ò# ", NyRad(), "(Eller #", Pq, u, "²)# ");
    } else {
        // 1234 becomes 123 and 1235 becomes 124. Ar * 10 below carries the same rounded area over
        // to u², as 1230 or 1240, so the two rounded answers agree with each other.
        const long long Ar = Avrundade(Pq, 10);   // tenths of U², a half upwards
        svar = Txt("ÓSvar:Ò Arean #Ó", "Ã ", Tiondel(Ar, 1, true), U, "²# #(", Hundradel(Pq, 2, false), U, "²)Ò# ",
                   NyRad(), "[Eller #Ã ", Ar * 10, u, "²# #(", Pq, u, "²)]# ");
    }
    SkrivUppgift(Nr, fråga, Txt(E, svar), svar, 2, 19);
}

constexpr Uppgiftshuvud kNr30{
    .version = 60,
    .rubrik = "Ber A på rekt, närmevärden, ingen fig ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna arean på en rektangel. Texten visar att måtten är närmevärden. Samma enhet på längd och "
                   "bredd. Ingen figur. ",
};

void frmArea::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString u = area::Längdenhet(SH(1, 3), true);
    const int L = Tiondelar();
    const int W = Tiondelar(L);
    const long long A = static_cast<long long>(L) * W;
    // Name and pronoun come from the same draw, so they belong together in the question.
    const area::Mätare mätare = area::SlumpaMätare();
    const QString fråga = Txt(mätare.namn, " mätte längden på en rektangel till #", Tiondel(L, 1, true), u, "# och ",
                              "bredden till #", Tiondel(W, 1, true), u, "?# Hur stor area bör ", mätare.pronomen,
                              " ange på rektangeln? ");
    // Unlike 27, the short answer gives no exact product, since measured lengths do not support
    // its decimals. The product is shown in the solution's calculation only.
    const QString svar = Txt("ÓSvar:Ò #Arean ÓÃ ", Avrundade(A), u, "²Ò# ", NyRad());
    const QString lösning =
        Txt("Formeln #A = b · h# ger ", NyRad(), "#A Ã ", Tiondel(L, 1, false), " · ", Tiondel(W, 1, false), " = ",
            Hundradel(A, 2, true), "# ", NyRad(), svar,
            "(Eftersom mätvärdena bara har tvåsiffrig noggrannhet, ÓMÅSTEÒ svaret avrundast till HÖGST tvåsiffrig "
            "noggrannhet. ",
            NyRad(), "Större noggrannhet i svaret blir så kallad ´´ÓFALSK NOGGRANNHETÒ´´.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

}  // namespace zok
