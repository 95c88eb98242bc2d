// The spreadsheet window: its dispatcher, the common shape of its types, the
// grid builder and the template type.

#include "topics/kalkylblad/kalkylblad.h"
#include "topics/kalkylblad/kalkylblad_intern.h"

#include "core/fel.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace kalkylblad {

// Routes a type number to the code that writes the task and to the code that draws its grid. A
// task is made by way of Generera and the type's own writer, with Skriv as the shared step that
// stores the texts and two figure strings. A figure is drawn by way of Rita and Rutnätet, where
// the type turns a string into cells, and RitaRutnät, which checks the cells and passes them to
// the drawing code. Cell, VälformadCell and Siffran keep to one form: column digit, row digit,
// content. Type 99 is a blank template with its own route.
QString Cell(int kol, int rad, const QString& text) {
    // The limits keep the address at exactly two characters. Column 10, row 2 would give 102 and
    // be read as column 1, row 0, with the 2 taken as content. Row 0 is allowed but column 0 is
    // not, so a column that Siffran failed to read gives an empty text and no cell.
    if (kol < 1 || kol > 9 || rad < 0 || rad > 9) return {};
    return Txt(kol, rad, text);
}

// Accepts the same addresses as Cell produces, and also the empty text, which stands for a place
// without a cell. It is needed because many cells are written as plain literals and never pass
// through Cell.
bool VälformadCell(const QString& cell) {
    if (cell.isEmpty()) return true;
    // The length is tested first, so that the two characters exist when they are looked at. An
    // address alone, such as 25, is enough: the content may be empty.
    return cell.size() >= 2 && cell[0] >= u'1' && cell[0] <= u'9' && cell[1] >= u'0' && cell[1] <= u'9';
}

// Sets the cells and the mark and leaves the other fields of Rutnät at their defaults, among them
// the column widths.
Rutnät Standard(std::initializer_list<QString> celler, const QString& markera) {
    Rutnät g;
    g.celler.assign(celler.begin(), celler.end());
    g.markera = markera;
    return g;
}

Rutnät MedKolumner(std::initializer_list<double> bredder, std::initializer_list<QString> celler,
                   const QString& markera) {
    Rutnät g = Standard(celler, markera);
    // Clears the default widths first. Otherwise a list shorter than the array would leave old
    // defaults in the remaining columns, and the widths would be a mixture of both.
    g.kolBred = {};
    std::size_t i = 0;
    // The widths fill the columns from the left. One width more than the array has room for makes
    // at throw std::out_of_range instead of writing past the end.
    for (double b : bredder) g.kolBred.at(i++) = b;
    return g;
}

// Reads one digit of a figure string, with places counted from 1: in 34X place 1 gives 3 and place
// 2 gives 4. Place 3 gives 0, as X is no digit. A real 0 and a failed reading therefore look the
// same to the caller.
int Siffran(const QString& parameter, int plats) {
    const QString c = TeckenNummer(plats, parameter);
    // Compares with 0 to 9 directly, so digits from other scripts also give 0. Subtracting the
    // code of the character 0 leaves the value itself.
    return (c.size() == 1 && c[0] >= u'0' && c[0] <= u'9') ? c[0].unicode() - u'0' : 0;
}

// Shared last step for the writers. The two figure strings belong to the question figure and the
// answer figure, in that order, and must have the layout that the type's grid function reads.
void Skriv(Byte Nr, const QString& fråga, const QString& lösning, const QString& svar, const QString& figur,
           const QString& figurSvar) {
    // Both fields are assigned even when the string is empty, so a type without figure data also
    // clears what an earlier task may have left at the same place.
    Plats(Nr).FigurParameter = figur;
    Plats(Nr).FigurParameterSvar = figurSvar;
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

// Makes the grid of a type from its figure string without drawing anything. svar chooses between
// the question's cells and the answer's.
Rutnät Rutnätet(int typ, bool svar, const QString& parameter) {
    // The template has no entry in the type tables, so it must be caught before the lookup, which
    // would otherwise go to SenareTyperna with 99.
    if (typ == 99) return Standard({});
    // Numbers below 1 also take the first branch, where FörstaTyperna answers with a null pointer:
    // type 0 ends in IndexFel on the next line and is not used as an index.
    const Typ* t = typ <= 15 ? FörstaTyperna(typ) : SenareTyperna(typ);
    if (!t) throw IndexFel();
    return t->rutnät(svar, parameter);
}

// Moves the cells into the fixed array that the drawing call takes. Places beyond the last cell
// stay as empty texts.
void RitaRutnät(const Rutnät& g, float Bredd) {
    std::array<QString, 20> tx;
    // Too many cells is treated as an error and not cut off, as a shortened grid would show a
    // wrong figure without any sign of it.
    if (g.celler.size() > tx.size()) throw IndexFel();
    // A rejected cell leaves an empty text at its own index, so the cells after it keep their
    // places.
    for (std::size_t i = 0; i < g.celler.size(); ++i) {
        // A malformed cell text would stop the grid: it is never handed on.
        tx.at(i) = VälformadCell(g.celler[i]) ? g.celler[i] : QString();
    }
    UTGeometri().Kalkylblad(Bredd, g.antalRader, g.rubrik, g.kolBred, tx, g.markera);
}

namespace {

// Finds types 1 to 32: 15 comes from FörstaTyperna and 16 from SenareTyperna. The template number
// 99 gives a null pointer here, so Generera cannot be used for it.
const Typ* Typen(int typ) {
    if (typ < 1 || typ > 32) return nullptr;
    return typ <= 15 ? FörstaTyperna(typ) : SenareTyperna(typ);
}

// Header of the template type, with empty title and description. It promises both a question
// figure and an answer figure, which is why Rutnätet must have an answer for 99.
constexpr Uppgiftshuvud kMall{.version = 190716,
                              .rubrik = "",
                              .sökmärken = Sök("23tsyYSETN", 1, "BT"),
                              .beskrivning = "",
                              .harFigur = true,
                              .harSvarsfigur = true};

}  // namespace
}  // namespace kalkylblad

// Fills the two route tables. The routes are made with this, so they lead to the member functions
// of this very window.
frmKalkylblad::frmKalkylblad() {
    using K = frmKalkylblad;
    // One row per type: its number, the function that makes the task and the functions that draw
    // the question and the answer. The first takes Nr by reference, the other two by value, so the
    // columns cannot be swapped without a compile error between them.
    struct Rad {
        int nr;
        void (K::*uppgift)(Byte&, bool);
        void (K::*fråga)(Byte, const QString&, float);
        void (K::*svar)(Byte, const QString&, float);
    };
    // The names are written out because their endings vary: Nr1F but Nr2f, Nr12S but Nr13s. A new
    // type needs a row here as well as its three functions. A wrong number in a row compiles,
    // since the number is not tied to the function names.
    static constexpr Rad tabell[] = {
        {1, &K::Nr1, &K::Nr1F, &K::Nr1s},
        {2, &K::Nr2, &K::Nr2f, &K::Nr2s},
        {3, &K::Nr3, &K::Nr3f, &K::Nr3s},
        {4, &K::Nr4, &K::Nr4F, &K::Nr4s},
        {5, &K::Nr5, &K::Nr5F, &K::Nr5s},
        {6, &K::Nr6, &K::Nr6F, &K::Nr6s},
        {7, &K::Nr7, &K::Nr7F, &K::Nr7s},
        {8, &K::Nr8, &K::Nr8F, &K::Nr8s},
        {9, &K::Nr9, &K::Nr9F, &K::Nr9s},
        {10, &K::Nr10, &K::Nr10F, &K::Nr10s},
        {11, &K::Nr11, &K::Nr11F, &K::Nr11s},
        {12, &K::Nr12, &K::Nr12F, &K::Nr12S},
        {13, &K::Nr13, &K::Nr13F, &K::Nr13s},
        {14, &K::Nr14, &K::Nr14F, &K::Nr14s},
        {15, &K::Nr15, &K::Nr15F, &K::Nr15s},
        {16, &K::Nr16, &K::Nr16F, &K::Nr16s},
        {17, &K::Nr17, &K::Nr17F, &K::Nr17s},
        {18, &K::Nr18, &K::Nr18F, &K::Nr18s},
        {19, &K::Nr19, &K::Nr19F, &K::Nr19s},
        {20, &K::Nr20, &K::Nr20f, &K::Nr20s},
        {21, &K::Nr21, &K::Nr21F, &K::Nr21s},
        {22, &K::Nr22, &K::Nr22F, &K::Nr22S},
        {23, &K::Nr23, &K::Nr23F, &K::Nr23s},
        {24, &K::Nr24, &K::Nr24F, &K::Nr24s},
        {25, &K::Nr25, &K::Nr25f, &K::Nr25s},
        {26, &K::Nr26, &K::Nr26F, &K::Nr26S},
        {27, &K::Nr27, &K::Nr27f, &K::Nr27s},
        {28, &K::Nr28, &K::Nr28f, &K::Nr28s},
        {29, &K::Nr29, &K::Nr29f, &K::Nr29s},
        {30, &K::Nr30, &K::Nr30F, &K::Nr30s},
        {31, &K::Nr31, &K::Nr31F, &K::Nr31s},
        {32, &K::Nr32, &K::Nr32F, &K::Nr32s},
    };
    for (const Rad& r : tabell) m_rutter.Lägg(Rutt{r.nr, Metod(this, r.uppgift), Figur(this, r.fråga), Figur(this, r.svar)});
    // The template is kept in a table of its own, apart from the numbered types 1 to 32.
    m_utanNummer = Ruttabell({
        {99, Metod(this, &K::Nr99), Figur(this, &K::Nr99F), Figur(this, &K::Nr99s)},
    });
}

// Makes one task in a fixed order: find the type, let Huvud deal with the header, then write the
// texts. An unknown type throws before Huvud is called, so no header is handled for it.
void frmKalkylblad::Generera(int typ, Byte& Nr, bool Kort) {
    const kalkylblad::Typ* t = kalkylblad::Typen(typ);
    if (!t) throw IndexFel();
    // When Huvud returns false the work ends here, and neither texts nor figure strings are
    // written.
    if (!Huvud(Nr, Kort, t->huvud)) return;
    // The writer gets Nr by value, with the value it has after the call to Huvud, and cannot
    // change the caller's number.
    t->skriv(Nr);
}

// Common path for both kinds of figure. The functions below differ only in type number and in
// svar: false for the question, true for the answer.
void frmKalkylblad::Rita(int typ, bool svar, const QString& Parameter, float Bredd) {
    kalkylblad::RitaRutnät(kalkylblad::Rutnätet(typ, svar, Parameter), Bredd);
}

// Three functions per type: make the task, draw the question, draw the answer. The number must be
// the same in all three. With Generera(4) beside Rita(5), for example, type 5 would try to read a
// string written by type 4.
void frmKalkylblad::Nr1(Byte& Nr, bool Kort) { Generera(1, Nr, Kort); }
void frmKalkylblad::Nr1F(Byte, const QString& Parameter, float Bredd) { Rita(1, false, Parameter, Bredd); }
void frmKalkylblad::Nr1s(Byte, const QString& Parameter, float Bredd) { Rita(1, true, Parameter, Bredd); }
void frmKalkylblad::Nr2(Byte& Nr, bool Kort) { Generera(2, Nr, Kort); }
void frmKalkylblad::Nr2f(Byte, const QString& Parameter, float Bredd) { Rita(2, false, Parameter, Bredd); }
void frmKalkylblad::Nr2s(Byte, const QString& Parameter, float Bredd) { Rita(2, true, Parameter, Bredd); }
void frmKalkylblad::Nr3(Byte& Nr, bool Kort) { Generera(3, Nr, Kort); }
void frmKalkylblad::Nr3f(Byte, const QString& Parameter, float Bredd) { Rita(3, false, Parameter, Bredd); }
void frmKalkylblad::Nr3s(Byte, const QString& Parameter, float Bredd) { Rita(3, true, Parameter, Bredd); }
void frmKalkylblad::Nr4(Byte& Nr, bool Kort) { Generera(4, Nr, Kort); }
void frmKalkylblad::Nr4F(Byte, const QString& Parameter, float Bredd) { Rita(4, false, Parameter, Bredd); }
void frmKalkylblad::Nr4s(Byte, const QString& Parameter, float Bredd) { Rita(4, true, Parameter, Bredd); }
void frmKalkylblad::Nr5(Byte& Nr, bool Kort) { Generera(5, Nr, Kort); }
void frmKalkylblad::Nr5F(Byte, const QString& Parameter, float Bredd) { Rita(5, false, Parameter, Bredd); }
void frmKalkylblad::Nr5s(Byte, const QString& Parameter, float Bredd) { Rita(5, true, Parameter, Bredd); }
void frmKalkylblad::Nr6(Byte& Nr, bool Kort) { Generera(6, Nr, Kort); }
void frmKalkylblad::Nr6F(Byte, const QString& Parameter, float Bredd) { Rita(6, false, Parameter, Bredd); }
void frmKalkylblad::Nr6s(Byte, const QString& Parameter, float Bredd) { Rita(6, true, Parameter, Bredd); }
void frmKalkylblad::Nr7(Byte& Nr, bool Kort) { Generera(7, Nr, Kort); }
void frmKalkylblad::Nr7F(Byte, const QString& Parameter, float Bredd) { Rita(7, false, Parameter, Bredd); }
void frmKalkylblad::Nr7s(Byte, const QString& Parameter, float Bredd) { Rita(7, true, Parameter, Bredd); }
void frmKalkylblad::Nr8(Byte& Nr, bool Kort) { Generera(8, Nr, Kort); }
void frmKalkylblad::Nr8F(Byte, const QString& Parameter, float Bredd) { Rita(8, false, Parameter, Bredd); }
void frmKalkylblad::Nr8s(Byte, const QString& Parameter, float Bredd) { Rita(8, true, Parameter, Bredd); }
void frmKalkylblad::Nr9(Byte& Nr, bool Kort) { Generera(9, Nr, Kort); }
void frmKalkylblad::Nr9F(Byte, const QString& Parameter, float Bredd) { Rita(9, false, Parameter, Bredd); }
void frmKalkylblad::Nr9s(Byte, const QString& Parameter, float Bredd) { Rita(9, true, Parameter, Bredd); }
void frmKalkylblad::Nr10(Byte& Nr, bool Kort) { Generera(10, Nr, Kort); }
void frmKalkylblad::Nr10F(Byte, const QString& Parameter, float Bredd) { Rita(10, false, Parameter, Bredd); }
void frmKalkylblad::Nr10s(Byte, const QString& Parameter, float Bredd) { Rita(10, true, Parameter, Bredd); }
void frmKalkylblad::Nr11(Byte& Nr, bool Kort) { Generera(11, Nr, Kort); }
void frmKalkylblad::Nr11F(Byte, const QString& Parameter, float Bredd) { Rita(11, false, Parameter, Bredd); }
void frmKalkylblad::Nr11s(Byte, const QString& Parameter, float Bredd) { Rita(11, true, Parameter, Bredd); }
void frmKalkylblad::Nr12(Byte& Nr, bool Kort) { Generera(12, Nr, Kort); }
void frmKalkylblad::Nr12F(Byte, const QString& Parameter, float Bredd) { Rita(12, false, Parameter, Bredd); }
void frmKalkylblad::Nr12S(Byte, const QString& Parameter, float Bredd) { Rita(12, true, Parameter, Bredd); }
void frmKalkylblad::Nr13(Byte& Nr, bool Kort) { Generera(13, Nr, Kort); }
void frmKalkylblad::Nr13F(Byte, const QString& Parameter, float Bredd) { Rita(13, false, Parameter, Bredd); }
void frmKalkylblad::Nr13s(Byte, const QString& Parameter, float Bredd) { Rita(13, true, Parameter, Bredd); }
void frmKalkylblad::Nr14(Byte& Nr, bool Kort) { Generera(14, Nr, Kort); }
void frmKalkylblad::Nr14F(Byte, const QString& Parameter, float Bredd) { Rita(14, false, Parameter, Bredd); }
void frmKalkylblad::Nr14s(Byte, const QString& Parameter, float Bredd) { Rita(14, true, Parameter, Bredd); }
void frmKalkylblad::Nr15(Byte& Nr, bool Kort) { Generera(15, Nr, Kort); }
void frmKalkylblad::Nr15F(Byte, const QString& Parameter, float Bredd) { Rita(15, false, Parameter, Bredd); }
void frmKalkylblad::Nr15s(Byte, const QString& Parameter, float Bredd) { Rita(15, true, Parameter, Bredd); }
// From here the numbers are above 15, so the lookup in Typen and Rutnätet goes to SenareTyperna.
// The three functions keep the same pattern.
void frmKalkylblad::Nr16(Byte& Nr, bool Kort) { Generera(16, Nr, Kort); }
void frmKalkylblad::Nr16F(Byte, const QString& Parameter, float Bredd) { Rita(16, false, Parameter, Bredd); }
void frmKalkylblad::Nr16s(Byte, const QString& Parameter, float Bredd) { Rita(16, true, Parameter, Bredd); }
void frmKalkylblad::Nr17(Byte& Nr, bool Kort) { Generera(17, Nr, Kort); }
void frmKalkylblad::Nr17F(Byte, const QString& Parameter, float Bredd) { Rita(17, false, Parameter, Bredd); }
void frmKalkylblad::Nr17s(Byte, const QString& Parameter, float Bredd) { Rita(17, true, Parameter, Bredd); }
void frmKalkylblad::Nr18(Byte& Nr, bool Kort) { Generera(18, Nr, Kort); }
void frmKalkylblad::Nr18F(Byte, const QString& Parameter, float Bredd) { Rita(18, false, Parameter, Bredd); }
void frmKalkylblad::Nr18s(Byte, const QString& Parameter, float Bredd) { Rita(18, true, Parameter, Bredd); }
void frmKalkylblad::Nr19(Byte& Nr, bool Kort) { Generera(19, Nr, Kort); }
void frmKalkylblad::Nr19F(Byte, const QString& Parameter, float Bredd) { Rita(19, false, Parameter, Bredd); }
void frmKalkylblad::Nr19s(Byte, const QString& Parameter, float Bredd) { Rita(19, true, Parameter, Bredd); }
void frmKalkylblad::Nr20(Byte& Nr, bool Kort) { Generera(20, Nr, Kort); }
void frmKalkylblad::Nr20f(Byte, const QString& Parameter, float Bredd) { Rita(20, false, Parameter, Bredd); }
void frmKalkylblad::Nr20s(Byte, const QString& Parameter, float Bredd) { Rita(20, true, Parameter, Bredd); }
void frmKalkylblad::Nr21(Byte& Nr, bool Kort) { Generera(21, Nr, Kort); }
void frmKalkylblad::Nr21F(Byte, const QString& Parameter, float Bredd) { Rita(21, false, Parameter, Bredd); }
void frmKalkylblad::Nr21s(Byte, const QString& Parameter, float Bredd) { Rita(21, true, Parameter, Bredd); }
void frmKalkylblad::Nr22(Byte& Nr, bool Kort) { Generera(22, Nr, Kort); }
void frmKalkylblad::Nr22F(Byte, const QString& Parameter, float Bredd) { Rita(22, false, Parameter, Bredd); }
void frmKalkylblad::Nr22S(Byte, const QString& Parameter, float Bredd) { Rita(22, true, Parameter, Bredd); }
void frmKalkylblad::Nr23(Byte& Nr, bool Kort) { Generera(23, Nr, Kort); }
void frmKalkylblad::Nr23F(Byte, const QString& Parameter, float Bredd) { Rita(23, false, Parameter, Bredd); }
void frmKalkylblad::Nr23s(Byte, const QString& Parameter, float Bredd) { Rita(23, true, Parameter, Bredd); }
void frmKalkylblad::Nr24(Byte& Nr, bool Kort) { Generera(24, Nr, Kort); }
void frmKalkylblad::Nr24F(Byte, const QString& Parameter, float Bredd) { Rita(24, false, Parameter, Bredd); }
void frmKalkylblad::Nr24s(Byte, const QString& Parameter, float Bredd) { Rita(24, true, Parameter, Bredd); }
void frmKalkylblad::Nr25(Byte& Nr, bool Kort) { Generera(25, Nr, Kort); }
void frmKalkylblad::Nr25f(Byte, const QString& Parameter, float Bredd) { Rita(25, false, Parameter, Bredd); }
void frmKalkylblad::Nr25s(Byte, const QString& Parameter, float Bredd) { Rita(25, true, Parameter, Bredd); }
void frmKalkylblad::Nr26(Byte& Nr, bool Kort) { Generera(26, Nr, Kort); }
void frmKalkylblad::Nr26F(Byte, const QString& Parameter, float Bredd) { Rita(26, false, Parameter, Bredd); }
void frmKalkylblad::Nr26S(Byte, const QString& Parameter, float Bredd) { Rita(26, true, Parameter, Bredd); }
void frmKalkylblad::Nr27(Byte& Nr, bool Kort) { Generera(27, Nr, Kort); }
void frmKalkylblad::Nr27f(Byte, const QString& Parameter, float Bredd) { Rita(27, false, Parameter, Bredd); }
void frmKalkylblad::Nr27s(Byte, const QString& Parameter, float Bredd) { Rita(27, true, Parameter, Bredd); }
void frmKalkylblad::Nr28(Byte& Nr, bool Kort) { Generera(28, Nr, Kort); }
void frmKalkylblad::Nr28f(Byte, const QString& Parameter, float Bredd) { Rita(28, false, Parameter, Bredd); }
void frmKalkylblad::Nr28s(Byte, const QString& Parameter, float Bredd) { Rita(28, true, Parameter, Bredd); }
void frmKalkylblad::Nr29(Byte& Nr, bool Kort) { Generera(29, Nr, Kort); }
void frmKalkylblad::Nr29f(Byte, const QString& Parameter, float Bredd) { Rita(29, false, Parameter, Bredd); }
void frmKalkylblad::Nr29s(Byte, const QString& Parameter, float Bredd) { Rita(29, true, Parameter, Bredd); }
void frmKalkylblad::Nr30(Byte& Nr, bool Kort) { Generera(30, Nr, Kort); }
void frmKalkylblad::Nr30F(Byte, const QString& Parameter, float Bredd) { Rita(30, false, Parameter, Bredd); }
void frmKalkylblad::Nr30s(Byte, const QString& Parameter, float Bredd) { Rita(30, true, Parameter, Bredd); }
void frmKalkylblad::Nr31(Byte& Nr, bool Kort) { Generera(31, Nr, Kort); }
void frmKalkylblad::Nr31F(Byte, const QString& Parameter, float Bredd) { Rita(31, false, Parameter, Bredd); }
void frmKalkylblad::Nr31s(Byte, const QString& Parameter, float Bredd) { Rita(31, true, Parameter, Bredd); }
void frmKalkylblad::Nr32(Byte& Nr, bool Kort) { Generera(32, Nr, Kort); }
void frmKalkylblad::Nr32F(Byte, const QString& Parameter, float Bredd) { Rita(32, false, Parameter, Bredd); }
void frmKalkylblad::Nr32s(Byte, const QString& Parameter, float Bredd) { Rita(32, true, Parameter, Bredd); }

// Follows the same order as Generera, but takes the header from kMall, as Typen does not know 99.
void frmKalkylblad::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kalkylblad::kMall)) return;
    // Question and solution get blank texts, and the short answer and both figure strings are
    // empty. The strings are not needed, since Rutnätet returns an empty grid for 99 without
    // reading them.
    kalkylblad::Skriv(Nr, Txt(" ", NyRad()), Txt(" ", NyRad()), {}, {}, {});
}
// Question and answer look alike for the template: svar and Parameter are passed along but do not
// affect the empty grid.
void frmKalkylblad::Nr99F(Byte, const QString& Parameter, float Bredd) { Rita(99, false, Parameter, Bredd); }
void frmKalkylblad::Nr99s(Byte, const QString& Parameter, float Bredd) { Rita(99, true, Parameter, Bredd); }

}  // namespace zok
