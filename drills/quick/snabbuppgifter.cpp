/*
 * Draws the items of a sheet at random and turns each into question or answer text. A draw picks a
 * ticked operation, then one of its three forms, then A and B by level; R is computed from these,
 * so a division never leaves a remainder. Each new item is compared by key with those already
 * kept, and too many repeats end the draw early with klar still false. Both texts are built from
 * the same stored numbers.
 */
#include "drills/quick/snabbuppgifter.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/txt.h"

namespace zok {

namespace {

struct Tal {
    Heltal A = 0, B = 0;
};

// A and B from one range; at levels 4 and 5 at least one of them then
// becomes negative.
Tal Båda(int lo, int hi, bool teckenregel) {
    Tal t;
    t.A = SH(lo, hi);
    t.B = SH(lo, hi);
    if (teckenregel) {
        // 1 negates A, 2 negates B and 3 negates both, so two positive numbers cannot come out: 4
        // and 5 with s = 2 become 4 and -5.
        const Heltal s = SH(1, 3);
        if (s == 1 || s == 3) t.A = TillHeltal(-t.A);
        if (s == 2 || s == 3) t.B = TillHeltal(-t.B);
    }
    return t;
}

// The numbers of the addition and subtraction forms.
Tal AdditivaTal(int nivå) {
    Tal t;
    switch (nivå) {
    case 1:
        t.A = SH(3, 9);
        // The lower limit makes the sum at least 10: A = 3 leaves B from 7 to 9, while A = 9
        // allows 1 to 9.
        t.B = SH(10 - t.A, 9);
        break;
    case 2: {
        // No carrying: the tens and the units add up to at most 9.
        const Heltal a = SH(1, 8);
        const Heltal b = SH(2, 8);
        // c is limited by the tens digit a and d by the units digit b: 47 gives c from 1 to 5 and
        // d from 1 to 2, so the largest sum is 47 + 52 = 99.
        const Heltal c = SH(1, 9 - a);
        const Heltal d = SH(1, 9 - b);
        t.A = TillHeltal(10 * a + b);
        t.B = TillHeltal(10 * c + d);
        break;
    }
    case 3: {
        const Heltal e = SH(2, 8);
        t.A = TillHeltal(10 * SH(1, 8) + SH(5, 9));
        t.B = TillHeltal(10 * SH(2, 9) + SH(11 - e, 9));
        break;
    }
    case 4: return Båda(1, 5, true);
    default: return Båda(11, 39, true);
    }
    return t;
}

// The numbers of the multiplication and division forms.
Tal MultiplikativaTal(int nivå, int form) {
    Tal t;
    switch (nivå) {
    case 1: {
        // No zero divisor, no zero quotient in form 11, no zero factor in 8
        // and 9; A and B always differ.
        const bool nollA = form == 7 || form == 10 || form == 12;
        t.A = SH(nollA ? 0 : 1, 5);
        // The third argument keeps A's value out of the draw for B.
        t.B = SH(form == 7 ? 0 : 1, 5, t.A);
        break;
    }
    case 2: return Båda(5, 10, false);
    case 3: return Båda(6, 13, false);
    case 4: return Båda(1, 5, true);
    default: return Båda(6, 13, true);
    }
    return t;
}

QString Inom(bool parentes, Heltal v) {
    return parentes && v < 0 ? Txt("(", v, ")") : Heltalstext(v);
}

QString Text(const Snabbuppgift& u, bool fråga) {
    const int f = u.Uppgiftsform;
    const QString a = Heltalstext(u.Tal1);
    const QString r = Heltalstext(u.Resultat);
    // B in brackets when negative, except as a divisor under the bar; A in
    // brackets only as a negative factor.
    const QString tb = Inom(f <= 9, u.Tal2);
    const QString ta = Inom(f >= 7 && f <= 9, u.Tal1);
    // Subtractions and divisions start from R: A = 3 and B = 9 give R = 12, and form 4 asks for 12
    // - 9. In the answers Ó and Ò enclose the missing number.
    switch (u.Uppgiftsform) {
    case 1: return fråga ? Txt(a, "  +  ", tb, "  =  ", "........")
                     : Txt(a, "  +  ", tb, "  =  Ó", r, "Ò ");
    case 2: return fråga ? Txt(a, "  +  ........   =  ", r)
                     : Txt(a, "  +  Ó", tb, "Ò  =  ", r);
    case 3: return fråga ? Txt("........ + ", tb, " = ", r)
                     : Txt("Ó", a, "Ò  +  ", tb, "  =  ", r);
    case 4: return fråga ? Txt(r, "  -  ", tb, "  =  ", "........")
                     : Txt(r, "  -  ", tb, "  =  Ó", a, "Ò ");
    case 5: return fråga ? Txt(r, "  -  ........   =  ", a)
                     : Txt(r, "  -  Ó", tb, "Ò  =  ", a);
    case 6: return fråga ? Txt("........  -  ", tb, "   =  ", a)
                     : Txt("Ó", r, "Ò  -  ", tb, "  =  ", a);
    case 7: return fråga ? Txt(ta, "  ·  ", tb, "  =  ........")
                     : Txt(ta, "  ·  ", tb, "  =  Ó", r, "Ò ");
    case 8: return fråga ? Txt(ta, "  ·  ........  =  ", r)
                     : Txt(ta, "  ·  Ó", tb, "Ò  =  ", r);
    case 9: return fråga ? Txt("........  ·  ", tb, "  =  ", r)
                     : Txt("Ó", ta, "Ò  ·  ", tb, "  =  ", r);
    case 10: return fråga ? Txt("#ß", r, " ÷", tb, "¶  =  ........#")
                     : Txt("#ß", r, "÷", tb, "¶  =  Ó", a, "Ò#");
    case 11: return fråga ? Txt("#ß", r, " ÷       ¶  =  ", a, "#")
                     : Txt("#ß", r, "÷Ó", tb, "Ò¶  =  ", a, "#");
    // The answer prints r without Ó and Ò, unlike the other eleven forms.
    case 12: return fråga ? Txt("#       ß      ÷  ", tb, "    ¶  =  ", a, "#")
                     : Txt("#        ß   ", r, "  ÷ ", tb, "¶  =  ", a, "#");
    default: throw OgiltigtArgument(QStringLiteral("Snabbuppgift utan form"));
    }
}

}  // namespace

Snabbomgång SlumpaSnabbuppgifter(const std::array<bool, 5>& räknesätt, int nivå, int n) {
    bool någon = false;
    for (int o = 1; o <= 4; ++o) någon = någon || räknesätt[static_cast<std::size_t>(o)];
    if (!någon || nivå < 1 || nivå > 5 || n < 1 || n > 100)
        throw OgiltigtArgument(QStringLiteral("SlumpaSnabbuppgifter utanför sina gränser"));
    Snabbomgång g;
    g.uppgifter.reserve(static_cast<std::size_t>(n));
    while (static_cast<int>(g.uppgifter.size()) < n) {
        Heltal o;
        do {
            // Unticked operations are drawn again. With none ticked this loop would never end,
            // which the check at the top rules out.
            o = SH(1, 4);
        } while (!räknesätt[static_cast<std::size_t>(o)]);
        const Heltal f = SH(3 * o - 2, 3 * o);
        const Tal t = f <= 6 ? AdditivaTal(nivå) : MultiplikativaTal(nivå, f);
        Snabbuppgift u;
        u.Uppgiftsform = TillByte(f);
        u.Tal1 = t.A;
        u.Tal2 = t.B;
        u.Resultat = f <= 6 ? Plus16(t.A, t.B) : TillHeltal(static_cast<long>(t.A) * t.B);
        // Form and order both count: in form 7, 5 · 6 gives 756 and 6 · 5 gives 765, so both may
        // appear on one sheet.
        u.Nyckel = Txt(f, t.A, t.B);
        bool dublett = false;
        for (const Snabbuppgift& tidigare : g.uppgifter) {
            if (tidigare.Nyckel == u.Nyckel) {
                dublett = true;
                break;
            }
        }
        if (dublett) {
            // The count covers the whole generation, not one item: 1000 rejections are tolerated
            // and the next one gives up. Without the limit a narrow choice would loop forever.
            // Multiplication alone at level 1 has 30 + 20 + 20 = 70 different items, so a request
            // for 100 ends here.
            if (++g.Dubletter > kSnabbaDubletterHögst) return g;
            continue;
        }
        g.uppgifter.push_back(std::move(u));
    }
    g.klar = true;
    return g;
}

QString Snabbfråga(const Snabbuppgift& u) { return Text(u, true); }
QString Snabbsvar(const Snabbuppgift& u) { return Text(u, false); }

QString FörFåOlikaSnabbaText(int n) { return Txt("Med dina val finns det inte ", n, " OLIKA uppgifter. "); }

}  // namespace zok
