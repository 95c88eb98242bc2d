/*
 * Counts, draws and words the items of a table drill. KanSlumpas decides whether the choices can
 * fill a sheet, and SlumpaTabellUppgifter asks it again before doing any work. Small choices are
 * listed through Tillåten and shuffled, larger ones drawn at random with 0 excluded in the call.
 * The zero rules thus stand in three places, Tillåten, AntalTillåtnaIForm and the drawing loop,
 * which have to agree. An item holds just form, A and B; Text works out the sum, difference or
 * product.
 */
#include "drills/tables/tabelluppgifter.h"

#include "core/fel.h"
#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"

namespace zok {

namespace {

// Both ends count: -32768 to 32767 gives 65536, more than a Heltal holds, hence the wider type.
long long Bredd(Heltal min, Heltal max) { return static_cast<long long>(max) - min + 1; }
// The values of a range other than 0.
long long UtanNoll(Heltal min, Heltal max) { return Bredd(min, max) - (min <= 0 && max >= 0 ? 1 : 0); }

// Negative numbers: in brackets, or led by a blank when not negative.
QString Inom(long long v) { return v < 0 ? Txt("(", v, ")") : Heltalstext(v); }

// Ó and Ò enclose the missing number in the answers, so each form's answer marks the same place
// that its question leaves open.
QString Text(Tabellfamilj familj, const Tabelluppgift& u, bool fråga) {
    // Widened because results can outgrow the 16-bit operands: 300 · 200 is 60000.
    const long long A = u.A, B = u.B;
    if (familj == Tabellfamilj::AdditionSubtraktion) {
        const QString a = Heltalstext(A);
        const QString b = Inom(B);
        const QString s = Heltalstext(u.Uppgiftsform <= 3 ? A + B : A - B);
        switch (u.Uppgiftsform) {
    case 1: return fråga ? Txt("#", a, "  +  ", b, "  = .........", "# ")
                     : Txt("#", a, " + ", b, " = Ó", s, "Ò# ");
    case 2: return fråga ? Txt("#", a, "  + ......... = ", s, "# ")
                     : Txt("#", a, " + Ó", b, "Ò = ", s, "# ");
    case 3: return fråga ? Txt("#", " ......... +  ", b, "  = ", s, "# ")
                     : Txt("#Ó", a, "Ò + ", b, " = ", s, "# ");
    case 4: return fråga ? Txt("#", a, "  -  ", b, "  = ......... ", "# ")
                     : Txt("#", a, " - ", b, " = Ó", s, "Ò# ");
    case 5: return fråga ? Txt("#", a, "  - ......... = ", s, "# ")
                     : Txt("#", a, " - Ó", b, "Ò = ", s, "# ");
    case 6: return fråga ? Txt("#", " ......... -  ", b, "  = ", s, "# ")
                     : Txt("#Ó", a, "Ò - ", b, " = ", s, "# ");
        default: break;
        }
    } else {
        const bool mult = u.Uppgiftsform <= 3;
        const QString a = mult ? Inom(A) : Punkttext(A);
        const QString b = mult ? Inom(B) : Punkttext(B);
        // In the division forms A is the quotient and B the divisor, so the dividend is built here
        // and the division comes out even: A = 6, B = 7 gives 42 ÷ 7 = 6.
        const QString p = Punkttext(A * B);
        switch (u.Uppgiftsform) {
    case 1: return fråga ? Txt("#", a, "  ·  ", b, "   = ..........         # ")
                     : Txt("#", a, "  ·  ", b, "   =  Ó", p, "Ò# ");
    case 2: return fråga ? Txt("#", a, "  · .......... =  ", p, "# ")
                     : Txt("#", a, "  ·  Ó", b, "Ò   =  ", p, "# ");
    case 3: return fråga ? Txt("# ..........  ·  ", b, "   =  ", p, "# ")
                     : Txt("#Ó", a, "Ò  ·  ", b, "   =  ", p, "# ");
    case 4: return fråga ? Txt("#ß           ÷", b, "¶ = ", a, "# ")
                     : Txt("#ß Ó", p, "Ò ÷", b, "¶ = ", a, "# ");
    case 5: return fråga ? Txt("#ß ", p, " ÷", b, "¶ =             # ")
                     : Txt("#ß ", p, " ÷", b, "¶ = Ó", a, "Ò# ");
    case 6: return fråga ? Txt("#ß ", p, " ÷           ¶ = ", a, "# ")
                     : Txt("#ß ", p, " ÷ Ó", b, "Ò¶ = ", a, "# ");
        default: break;
        }
    }
    // Reached when the form is outside 1 to 6, such as the 0 of a default Tabelluppgift.
    throw OgiltigtArgument(QStringLiteral("Tabelluppgift utan form"));
}

}  // namespace

long long AntalOlika(const Tabellval& val) {
    long long k = 0;
    for (int f = 1; f <= 6; ++f) k += val.former[static_cast<std::size_t>(f)] ? 1 : 0;
    return Bredd(val.AMin, val.AMax) * k * Bredd(val.BMin, val.BMax);
}

// The rules keep the answer unique and the divisor nonzero: 0 · ? = 0 fits any number, and so does
// 0 ÷ ? = 0 for any nonzero one. They hold for addition and subtraction too, as the family is not
// asked for.
bool Tillåten(int form, long long a, long long b) {
    switch (form) {
    case 2: return a != 0;
    case 3:
    case 4:
    case 5: return b != 0;
    case 6: return a != 0 && b != 0;
    default: return true;
    }
}

// Counts without listing. With A and B both 0 to 4, form 1 has 25 items, form 2 has 4 · 5 = 20 and
// form 6 has 4 · 4 = 16.
long long AntalTillåtnaIForm(const Tabellval& val, int form) {
    const bool utanNollA = form == 2 || form == 6;
    const bool utanNollB = form >= 3;
    const long long a = utanNollA ? UtanNoll(val.AMin, val.AMax) : Bredd(val.AMin, val.AMax);
    const long long b = utanNollB ? UtanNoll(val.BMin, val.BMax) : Bredd(val.BMin, val.BMax);
    return a * b;
}

long long AntalTillåtna(const Tabellval& val) {
    long long m = 0;
    for (int f = 1; f <= 6; ++f)
        if (val.former[static_cast<std::size_t>(f)]) m += AntalTillåtnaIForm(val, f);
    return m;
}

// With A only 0 and forms 1 and 2 ticked, B from 1 to 50 makes 100 combinations, and form 1 alone
// fills the list. B from 1 to 60 makes 120, and form 2 could then be drawn with no A to take, so
// the answer is false.
bool KanSlumpas(const Tabellval& val) {
    if (AntalOlika(val) <= 100) return AntalTillåtna(val) > 0;
    for (int f = 1; f <= 6; ++f)
        if (val.former[static_cast<std::size_t>(f)] && AntalTillåtnaIForm(val, f) == 0) return false;
    return true;
}

std::vector<Tabelluppgift> SlumpaTabellUppgifter(const Tabellval& val, int n) {
    // KanSlumpas also rejects choices with no form ticked, which would leave the modulo below
    // dividing by 0.
    if (n < 1 || n > 100 || !KanSlumpas(val))
        throw OgiltigtArgument(QStringLiteral("SlumpaTabellUppgifter utanför sina gränser"));
    std::vector<Tabelluppgift> blad;
    blad.reserve(static_cast<std::size_t>(n));
    if (AntalOlika(val) <= 100) {
        // Every admissible item, form by form, A within form, B within A.
        std::vector<Tabelluppgift> lista;
        for (int f = 1; f <= 6; ++f) {
            if (!val.former[static_cast<std::size_t>(f)]) continue;
            // The counters are wider than Heltal so that the loops can step past an upper bound of
            // 32767 and end.
            for (long a = val.AMin; a <= val.AMax; ++a)
                for (long b = val.BMin; b <= val.BMax; ++b)
                    if (Tillåten(f, a, b)) lista.push_back({TillByte(f), TillHeltal(a), TillHeltal(b)});
        }
        // Shuffled; a longer sheet repeats the shuffled list from its start.
        const int m = static_cast<int>(lista.size());
        const Figurdata ordning(SlumpaOrdning(m));
        for (int j = 1; j <= n; ++j) {
            // With m = 3 and n = 5 the places are 1, 2, 3, 1, 2: no item returns before the whole
            // list is used.
            const int plats = (j - 1) % m + 1;
            blad.push_back(lista.at(static_cast<std::size_t>(ordning.TalSomHeltal(plats) - 1)));
        }
        return blad;
    }
    // Each item on its own: the form, then B, then A, after the form's zero rule.
    for (int j = 1; j <= n; ++j) {
        Heltal f;
        // Redraws until a ticked form comes up; this ends because at least one is ticked.
        do {
            f = SH(1, 6);
        } while (!val.former[static_cast<std::size_t>(f)]);
        const bool utanNollA = f == 2 || f == 6;
        const bool utanNollB = f >= 3;
        // The third argument is the value left out. Items are not compared with earlier ones, so a
        // drawn sheet can hold duplicates.
        const Långt b = utanNollB ? SHLångt(val.BMin, val.BMax, 0) : SHLångt(val.BMin, val.BMax);
        const Långt a = utanNollA ? SHLångt(val.AMin, val.AMax, 0) : SHLångt(val.AMin, val.AMax);
        blad.push_back({TillByte(f), TillHeltal(a), TillHeltal(b)});
    }
    return blad;
}

QString Tabellfråga(Tabellfamilj familj, const Tabelluppgift& u) { return Text(familj, u, true); }
QString Tabellsvar(Tabellfamilj familj, const Tabelluppgift& u) { return Text(familj, u, false); }

QString Tabellrubrik(Tabellfamilj familj) {
    return familj == Tabellfamilj::AdditionSubtraktion
               ? QStringLiteral("Huvudräkning addition och subtraktion med hela tal")
               : QStringLiteral("Huvudräkning multiplikation och division med hela tal");
}

QString TabellNamnrad() { return Txt("Namn: ", QString(65, u'.'), "  Klass: ", QString(10, u'.')); }

}  // namespace zok
