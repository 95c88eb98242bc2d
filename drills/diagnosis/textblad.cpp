// The word-problem sheets AG5 and AG9 and the fixed sheet AS1.
#include "drills/diagnosis/diagnosblad.h"

#include "core/formelkod.h"
#include "core/layoutinstallningar.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/uppgiftsplatser.h"
#include "drills/drillblad.h"

#include <vector>

namespace zok::diagnos {

namespace {

// Widths are counted in characters, so the printed length of a writing line follows the font and
// type size.
QString Blanka(int n) { return QString(n, u' '); }
QString Streck(int n) { return QString(n, u'_'); }
QString T(long v) { return QString::number(v); }

// A writing line at the end of a row: the row's last words, then a unit of
// blanks and underscores that is never broken.
QString Linje(const QString& före, int blanka, int streck) {
    // The words in före stay outside the #...# unit, so a row may still break between them and the
    // line. Linje(" år.  ", 19, 23) gives the words, then 19 blanks and 23 underscores as one
    // unit.
    return före + u'#' + Blanka(blanka) + Streck(streck) + QStringLiteral("# ");
}
// Like Linje, but with "Svar: " and a fixed line of 16 underscores. The blanks push the answer to
// the right: rows without words of their own pass an empty före and 69 or 70 blanks, rows that
// begin with words pass fewer.
QString Svarslinje(const QString& före, int blanka) {
    return före + u'#' + Blanka(blanka) + QStringLiteral("Svar: ") + Streck(16) + QStringLiteral("# ");
}

struct Person {
    QString namn;
    bool kvinna = false;
};

// Persons with different indexes and, as the names go through Namn's
// replacement of one men's name, different names too: the draw is made
// again until no two names are equal. kvinna[i] true: a woman always.
std::vector<Person> Personer(std::vector<bool> alltidKvinna) {
    // The length of the list is the number of persons; its values only say who must be a woman.
    const int antal = static_cast<int>(alltidKvinna.size());
    for (;;) {
        std::vector<int> index;
        for (int i = 0; i < antal; ++i) {
            // Only the first two indexes can be excluded, so the indexes are sure to differ for up
            // to three persons. For the first person nothing is excluded, and the value given to
            // u1 here is not used.
            const double u1 = i >= 1 ? index[0] : -32766;
            const std::optional<double> u2 = i >= 2 ? std::optional<double>(index[1]) : std::nullopt;
            index.push_back(i == 0 ? SH(1, 21) : SH(1, 21, u1, u2));
        }
        std::vector<Person> p;
        for (int i = 0; i < antal; ++i) {
            // The draw stands first so that it is made even for a person who must be a woman; with
            // the operands swapped, the number of random draws would depend on alltidKvinna.
            const bool kvinna = SH(0, 1) == 1 || alltidKvinna[static_cast<std::size_t>(i)];
            p.push_back({Namn(index[static_cast<std::size_t>(i)], kvinna, false), kvinna});
        }
        bool olika = true;
        for (int i = 0; i < antal; ++i)
            for (int j = i + 1; j < antal; ++j) olika = olika && p[i].namn != p[j].namn;
        // With a single person there is no pair to compare, so the first round is returned.
        if (olika) return p;
    }
}

// The last step of each sheet: records how many slots are in use and leaves the headings in
// Layout(), where frmDiamant reads them when it fills the layout window. The three Byte values are
// returned in the field order of Bladinställningar; as they share one type, a swap would compile
// unnoticed.
Bladinställningar Avsluta(int antal, const QString& rubrik, const QString& underrubrik, Byte kolumner,
                          Byte frågor, Byte svar) {
    Valda().AntalValda = TillByte(antal);
    Layout().Huvudrubrik = rubrik;
    Layout().Underrubrik = underrubrik;
    return {kolumner, frågor, svar};
}

// The subheading of AG5 and AG9 promises a worked example, so slot 1 of both sheets has to remain
// the solved item.
const QString kRedovisa = QStringLiteral("Första uppgiften visar hur du skall redovisa dina svar. ");

// AG5 slots 4 and 9: who is older.
void Äldre(int slot, long aLåg, long aHög, long bLåg) {
    const auto p = Personer({false, false});
    // The upper limit a - 2 keeps the difference at 2 or more. With 14..19 and 11, a = 14 leaves b
    // 11..12 and a = 19 leaves 11..17, so the answer lies in 2..8. This needs aLåg - 2 >= bLåg; a
    // reversed range would give bLåg itself, and the difference could then be smaller.
    const long a = SH(aLåg, aHög), b = SH(bLåg, a - 2);
    const QString R = NyRad();
    SkrivDrilluppgift(slot,
                      p[0].namn + QStringLiteral(" är ") + T(a) + QStringLiteral(" år och ") + p[1].namn +
                          QStringLiteral(" är ") + T(b) + Linje(QStringLiteral(" år.  "), 19, 23) + R +
                          QStringLiteral("Hur mycket äldre är ") + p[0].namn + QStringLiteral(" än ") + p[1].namn +
                          QStringLiteral("? ") + R + Svarslinje(QString(), 69),
                      T(a) + QStringLiteral(" - ") + T(b) + QStringLiteral(" = ") + T(a - b) + u' ' + R +
                          QStringLiteral("Svar: ") + T(a - b) + QStringLiteral(" år "));
}

}  // namespace

// Nine items with one addition or subtraction each, written from slot 9 down to slot 1. The slots
// are independent of each other, but their order here is also the order of the random draws. Each
// question row ends in a writing line, and the last one in the answer line.
Bladinställningar AG5() {
    // Slots above 9 are not written below, so the clearing is what removes the texts of a longer
    // selection from them.
    Rensa();
    const QString R = NyRad();
    Äldre(9, 14, 19, 11);
    {   // 8: the young of pets
        // Must be a woman, because the question goes on with the fixed word "hon".
        const auto p = Personer({true});
        // The two tables give the indefinite and the definite plural of the same animal, so they
        // must keep the same order, and the range of k must follow their length.
        const char16_t* djur[] = {u"kattor", u"kaniner", u"hundar", u"fåglar", u"hamstrar"};
        const char16_t* djuren[] = {u"Katterna", u"Kaninerna", u"Hundarna", u"Fåglarna", u"Hamstrarna"};
        const int k = SH(1, 5);
        // The sum runs from 2 + 9 = 11 to 4 + 15 = 19.
        const long n = SH(2, 4), y = SH(9, 15);
        const QString d = QString::fromUtf16(djur[k - 1]);
        SkrivDrilluppgift(8,
                          p[0].namn + QStringLiteral(" hade ") + T(n) + u' ' + d + QStringLiteral(". ") +
                              QString::fromUtf16(djuren[k - 1]) + Linje(QStringLiteral(" fick      "), 20, 21) + R +
                              QStringLiteral("tillsammans ") + T(y) + QStringLiteral(" ungar. Hur många ") + R + d +
                              Svarslinje(QStringLiteral(" hade hon då?  "), 33),
                          T(n) + QStringLiteral(" + ") + T(y) + QStringLiteral(" = ") + T(n + y) + u' ' + R +
                              QStringLiteral("Svar: ") + T(n + y) + QStringLiteral(" (") + d + u')');
    }
    {   // 7: giving things away
        // The giver is called "hon" in the text and must be a woman; the receiver is mentioned by
        // name only and may be either.
        const auto p = Personer({true, false});
        const char16_t* saker[] = {u"kakor", u"äpplen", u"karameller", u"plommon", u"frimärken", u"pennor"};
        const int k = SH(1, 6);
        // What is left runs from 11 - 9 = 2 to 14 - 5 = 9, so each draw starts above ten and ends
        // below it.
        const long h = SH(11, 14), g = SH(5, 9);
        const QString s = QString::fromUtf16(saker[k - 1]);
        SkrivDrilluppgift(7,
                          p[0].namn + QStringLiteral(" hade ") + T(h) + u' ' + s +
                              Linje(QStringLiteral(". Hon gav     "), 20, 21) + R + T(g) + u' ' + s +
                              QStringLiteral(" till ") + p[1].namn + QStringLiteral(". Hur många ") + R + s +
                              Svarslinje(QStringLiteral(" har hon då kvar?  "), 33),
                          T(h) + QStringLiteral(" - ") + T(g) + QStringLiteral(" = ") + T(h - g) + u' ' + R +
                              QStringLiteral("Svar: ") + T(h - g) + QStringLiteral(" (") + s + u')');
    }
    {   // 6: pocket money from two people
        // All three names stand in the same question, so they have to differ for it to be clear
        // who gives what to whom.
        const auto p = Personer({false, false, false});
        // Excluding a from the second draw avoids two equal amounts; the sums go from 6 + 7 = 13
        // to 8 + 9 = 17.
        const long a = SH(6, 9), b = SH(6, 9, a);
        SkrivDrilluppgift(6,
                          p[0].namn + QStringLiteral(" får ") + T(a) + QStringLiteral(" kr av ") + p[1].namn +
                              Linje(QStringLiteral(" och     "), 29, 21) + R + T(b) + QStringLiteral(" kr av ") +
                              p[2].namn + QStringLiteral(". Hur mycket är ") + R +
                              Svarslinje(QStringLiteral("det tillsammans? "), 42),
                          // The answer row ends in blanks only: no unit left open.
                          T(a) + QStringLiteral(" + ") + T(b) + QStringLiteral(" = ") + T(a + b) + u' ' + R +
                              QStringLiteral("Svar: ") + T(a + b) + QStringLiteral(" kr    "));
    }
    {   // 5: money missing for a purchase
        // The text begins with a fixed "En ", so a new entry must be a noun that takes "en", with
        // its definite form in the same place in den.
        const char16_t* en[] = {u"glass", u"tidning", u"chokladkaka", u"godispåse", u"stiftpenna", u"spritpenna"};
        const char16_t* den[] = {u"glassen", u"tidningen", u"chokladkakan", u"godispåsen", u"stiftpennan",
                                 u"spritpennan"};
        const int k = SH(1, 6);
        // The price is above the money in every draw: between 11 - 9 = 2 and 15 - 7 = 8 kr are
        // missing.
        const long pris = SH(11, 15), m = SH(7, 9);
        const auto p = Personer({false});
        SkrivDrilluppgift(5,
                          QStringLiteral("En ") + QString::fromUtf16(en[k - 1]) + QStringLiteral(" kostar ") + T(pris) +
                              QStringLiteral(" kr. ") + p[0].namn + QStringLiteral(" har ") + T(m) +
                              Linje(QStringLiteral(" kr.  "), 5, 21) + R +
                              QStringLiteral("Hur mycket pengar fattas det för att ") + R + p[0].namn +
                              QStringLiteral(" ska kunna köpa ") + QString::fromUtf16(den[k - 1]) +
                              Svarslinje(QStringLiteral("? "), 18),
                          T(pris) + QStringLiteral(" - ") + T(m) + QStringLiteral(" = ") + T(pris - m) + u' ' + R +
                              QStringLiteral("Svar: ") + T(pris - m) + QStringLiteral(" kr    "));
    }
    // The same item as slot 9 with smaller ages: a in 6..9 and b in 2..a - 2 give differences from
    // 2 to 7.
    Äldre(4, 6, 9, 2);
    {   // 3: age some years ago
        const auto p = Personer({false});
        // y ends at a - 2, so the earlier age is at least 2. For a = 6, y is 3 or 4; for a = 9 it
        // is 3..7.
        const long a = SH(6, 9), y = SH(3, a - 2);
        SkrivDrilluppgift(3,
                          p[0].namn + QStringLiteral(" är ") + T(a) + Linje(QStringLiteral(" år. "), 41, 23) + R +
                              QStringLiteral("Hur gammal var ") + p[0].namn + QStringLiteral(" för ") + T(y) +
                              QStringLiteral(" år sedan? ") + R + Svarslinje(QString(), 69),
                          T(a) + QStringLiteral(" - ") + T(y) + QStringLiteral(" = ") + T(a - y) + u' ' + R +
                              QStringLiteral("Svar: ") + T(a - y) + QStringLiteral(" år "));
    }
    {   // 2: age in some years
        const auto p = Personer({false});
        const long a = SH(3, 6);
        long y = 0;
        // Redrawn until the new age is at most 9, with y different from a. Each a leaves a way out
        // of the loop: 3 takes 4, 5 or 6, 4 takes 3 or 5, 5 takes 3 or 4, and 6 takes only 3.
        // Wider ranges must be checked for this, since an a without a fitting y would never end
        // the loop.
        do y = SH(3, 6, a); while (a + y > 9);
        SkrivDrilluppgift(2,
                          p[0].namn + QStringLiteral(" är ") + T(a) + Linje(QStringLiteral(" år gammal. "), 37, 21) +
                              R + QStringLiteral("Hur gammal är ") + p[0].namn + QStringLiteral(" om ") + T(y) +
                              QStringLiteral(" år? ") + R + Svarslinje(QString(), 70),
                          T(a) + QStringLiteral(" + ") + T(y) + QStringLiteral(" = ") + T(a + y) + u' ' + R +
                              QStringLiteral("Svar: ") + T(a + y) + QStringLiteral(" år "));
    }
    // 1: the fixed example
    SkrivDrilluppgift(1,
                      QStringLiteral("Pia har 7 bollar, 3 bollar är röda och #") + Blanka(13) +
                          QStringLiteral("____7_-_3_=_4__________# ") + R +
                          QStringLiteral("resten är gula. Hur många bollar är gula? ") + R + u'#' + Blanka(70) +
                          QStringLiteral("Svar: __4 (bollar)____# "),
                      QStringLiteral("7 - 3 = 4 ") + R + QStringLiteral("Svar: 4 (bollar) "));
    return Avsluta(9, Titelrad(QStringLiteral("AG5")), kRedovisa, 1, 11, 11);
}

namespace {

// The space for working under an AG9 question: a spacing row, a row for the calculation with its
// equals sign, another spacing row and the answer row, each closed by a row break. streck sets
// only the length of the line before the equals sign.
QString Block(int streck) {
    const QString R = NyRad();
    return QStringLiteral("#    # ") + R + Streck(streck) + QStringLiteral("  =_____  ") + R + QStringLiteral("#    # ") +
           R + QStringLiteral("Svar:") + Streck(12) + u' ' + R;
}

// "#ÓSvar: <räkning> = <resultat> Ò<efter># " and a row break.
QString Fetsvar(const QString& räkning, long resultat, const QString& efter) {
    // The calculation is bold and efter, usually the unit, is not; both lie within one # unit and
    // so stay on one row. Räkning "24 / 6" with resultat 4 reads "Svar: 24 / 6 = 4". The result is
    // not worked out from the text, so the caller must pass two that agree.
    return QStringLiteral("#") + fk::FetPå + QStringLiteral("Svar: ") + räkning + QStringLiteral(" = ") + T(resultat) +
           u' ' + fk::FetAv + efter + QStringLiteral("# ") + NyRad();
}

struct Ensam {
    QString namn, pronomen;
};
// Name and pronoun come from the same draw of kvinna and therefore agree. versal gives the pronoun
// a capital letter for texts where it begins a sentence. With one person there are no names to
// compare, so the redrawing of Personer is not needed.
Ensam EnPerson(bool versal) {
    const long i = SH(1, 21);
    const bool kvinna = SH(0, 1) == 1;
    QString pr = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    if (versal) pr[0] = pr[0].toUpper();
    return {Namn(i, kvinna, false), pr};
}

}  // namespace

// Nine items on the tables: division in slots 9 to 6, multiplication in 5 to 2, where slot 4 also
// adds an extra cost, and a solved example in slot 1. The division items draw divisor and quotient
// first and multiply them to get the number shown, so the answers are known whole numbers.
Bladinställningar AG9() {
    Rensa();
    const QString R = NyRad();
    // The wider working space goes with the longer questions in slots 9 to 4, the narrower one
    // with slots 3 and 2.
    const QString A = Block(18), B = Block(14);
    {   // 9: the school café, a remainder
        const auto p = EnPerson(false);
        const char16_t* en[] = {u"en bulle", u"ett äpple", u"ett päron", u"en banan", u"en apelsin"};
        const char16_t* flera[] = {u"bullar", u"äpplen", u"päron", u"bananer", u"apelsiner"};
        const int k = SH(1, 5);
        // r lies in 1..pris - 1, so there is a remainder in each draw and n is the exact number
        // that can be bought. With pris 5, n 4 and r 3 the sum is 5 * 4 + 3 = 23, and the answer
        // reads 23 / 5 = 4 rest 3. The order of the declarations matters, as n, r and m use the
        // values before them.
        const long pris = SH(4, 7), n = SH(3, 6, pris), r = SH(1, pris - 1), m = pris * n + r;
        const QString f = QString::fromUtf16(flera[k - 1]);
        // The answer is put together here and not by Fetsvar, because it shows a remainder and has
        // the calculation and the bold answer on separate rows.
        SkrivDrilluppgift(9,
                          QStringLiteral("I skolans cafeteria kostar ") + QString::fromUtf16(en[k - 1]) +
                              QStringLiteral(" #") + T(pris) + QStringLiteral(" kr.# ") + QStringLiteral("Hur många ") +
                              f + QStringLiteral(" kan ") + p.namn + QStringLiteral(" köpa om ") + p.pronomen +
                              QStringLiteral(" har ") + T(m) + QStringLiteral(" kr? ") + R + A,
                          u'#' + T(m) + QStringLiteral(" / ") + T(pris) + QStringLiteral(" = ") + T(n) +
                              QStringLiteral(" rest ") + T(r) + QStringLiteral("# ") + R + u'#' + fk::FetPå +
                              QStringLiteral("Svar: ") + T(n) + fk::FetAv + QStringLiteral(" (") + f +
                              QStringLiteral(")# ") + R);
    }
    {   // 8: stamps in an album
        // The pronoun begins the second sentence, hence the capital letter.
        const auto p = EnPerson(true);
        // r * q stamps in r rows leave q per row without remainder, and q differs from r, so the
        // answer cannot be read off as the number of rows.
        const long r = SH(4, 7), q = SH(3, 7, r);
        SkrivDrilluppgift(8,
                          p.namn + QStringLiteral(" har fått ") + T(r * q) +
                              QStringLiteral(" frimärken till sin frimärkssamling. ") + p.pronomen +
                              QStringLiteral(" skall sätta dem i ") + T(r) +
                              QStringLiteral(" rader i sitt album med lika många märken på varje rad. ") +
                              QStringLiteral(" Hur många frimärken blir det på varje rad? ") + R + A,
                          Fetsvar(T(r * q) + QStringLiteral(" / ") + T(r), q, QStringLiteral(" (frimärken)")));
    }
    {   // 7: sharing out treats
        const auto p = EnPerson(false);
        const char16_t* godis[] = {u"plommon", u"kakor", u"körsbär", u"godisbitar"};
        const long f = SH(3, 5), q = SH(5, 8);
        // c takes no part in the calculation; it only chooses the word for the plates. Singular
        // and plural below must both test it, since "fat" is the same in both forms while
        // "tallrik" is not.
        const int g = SH(1, 4), c = SH(5, 6);
        const QString s = QString::fromUtf16(godis[g - 1]);
        const QString fat = c == 5 ? QStringLiteral("fat") : QStringLiteral("tallrikar");
        const QString ettFat = c == 5 ? QStringLiteral("fat") : QStringLiteral("tallrik");
        // f appears twice in the question, in words for the friends and in digits for the plates,
        // so there is one plate for each friend.
        SkrivDrilluppgift(7,
                          p.namn + QStringLiteral(" skall  bjuda ") + TalTillText(f) + QStringLiteral(" kamrater på ") +
                              s + QStringLiteral(". ") + p.namn + QStringLiteral(" har ") + T(q * f) + u' ' + s +
                              QStringLiteral(" och ska dela upp dem på ") + T(f) + u' ' + fat + QStringLiteral(". ") +
                              QStringLiteral("Hur många ") + s + QStringLiteral(" blir det på varje ") + ettFat +
                              QStringLiteral("? ") + R + A,
                          Fetsvar(T(q * f) + QStringLiteral(" / ") + T(f), q, QStringLiteral(" (") + s + u')'));
    }
    {   // 6: marking tests
        const auto p = EnPerson(false);
        const char16_t* prov[] = {u"matteprov", u"fysikprov", u"kemiprov", u"engelskaprov", u"historiaprov",
                                  u"svenskaprov"};
        // The text gives d and the product n * d, from 6 * 6 = 36 to 9 * 9 = 81, and asks for n.
        // Here the two factors may be equal.
        const long d = SH(6, 9), n = SH(6, 9);
        const QString s = QString::fromUtf16(prov[SH(1, 6) - 1]);
        SkrivDrilluppgift(6,
                          QStringLiteral("Läraren ") + p.namn + QStringLiteral(" rättar ") + T(d) + u' ' + s +
                              QStringLiteral(" varje dag. ") + QStringLiteral("Efter hur många dagar har ") +
                              p.pronomen + QStringLiteral(" rättat ") + T(n * d) + u' ' + s + QStringLiteral("? ") + R +
                              A,
                          Fetsvar(T(n * d) + QStringLiteral(" / ") + T(d), n, QStringLiteral(" (dagar)")));
    }
    {   // 5: pay by the hour
        const auto p = EnPerson(false);
        const char16_t* jobb[] = {u"rensa ogräs", u"klippa gräs", u"plocka jordgubbar", u"plocka hallon",
                                  u"vara barnvakt", u"plocka vinbär"};
        // The hourly pay is a whole number of tens, 60..90, so the item is a table product with a
        // zero added: 8 · 70 = 560.
        const long w = 10 * SH(6, 9), h = SH(6, 9);
        const int j = SH(1, 6);
        SkrivDrilluppgift(5,
                          p.namn + QStringLiteral(" får ") + T(w) + QStringLiteral(" kr i timmen för att ") +
                              QString::fromUtf16(jobb[j - 1]) + QStringLiteral(". ") + QStringLiteral("Hur mycket tjänar ") +
                              p.pronomen + QStringLiteral(" om ") + p.pronomen + QStringLiteral(" arbetar ") + T(h) +
                              QStringLiteral(" timmar? ") + R + A,
                          Fetsvar(T(h) + QStringLiteral(" · ") + T(w), h * w, QStringLiteral(" kr")));
    }
    {   // 4: vegetables and an extra
        const auto p = EnPerson(false);
        const char16_t* grönt[] = {u"potatis", u"rödbetor", u"morötter", u"lök"};
        // The total runs from 3 * 6 + 2 = 20 to 5 * 9 + 4 = 49. The extra x is paid once, not per
        // kg, which is why it is added after the product.
        const long pris = SH(6, 9), x = SH(2, 4), q = SH(3, 5);
        const int v = SH(1, 4), e = SH(5, 6);
        const QString g = QString::fromUtf16(grönt[v - 1]);
        SkrivDrilluppgift(4,
                          QStringLiteral("Ett kg ") + g + QStringLiteral(" kostar ") + T(pris) + QStringLiteral(" kr.") +
                              R + p.namn + QStringLiteral(" köper ") + T(q) + QStringLiteral(" kg ") + g +
                              QStringLiteral(" och en ") + (e == 5 ? QStringLiteral("godisbit") : QStringLiteral("kasse")) +
                              QStringLiteral(" för  ") + T(x) + QStringLiteral(" kr. ") +
                              QStringLiteral("Hur mycket skall ") + p.pronomen + QStringLiteral(" betala? ") + A,
                          Fetsvar(T(q) + QStringLiteral(" · ") + T(pris) + QStringLiteral(" + ") + T(x), q * pris + x,
                                  QStringLiteral(" kr")));
    }
    {   // 3: packs
        // Package, contents and plural of the package share the index t - 1, so the three tables
        // must be kept in the same order and length.
        const char16_t* förp[] = {u"äggkartong", u"frimärkskarta", u"bullpåse"};
        const char16_t* innehåll[] = {u"ägg", u"frimärken", u"bullar"};
        const char16_t* flera[] = {u"kartonger", u"kartor", u"påsar"};
        // Doubling a draw of 3 or 4 makes a package hold 6 or 8 pieces; with 6..9 packages the
        // answer lies between 36 and 72.
        const long n = 2 * SH(3, 4), m = SH(6, 9);
        const int t = SH(1, 3);
        const QString inn = QString::fromUtf16(innehåll[t - 1]);
        SkrivDrilluppgift(3,
                          QStringLiteral("En ") + QString::fromUtf16(förp[t - 1]) + QStringLiteral(" innehåller ") + T(n) +
                              u' ' + inn + QStringLiteral(". ") + QStringLiteral("Hur många ") + inn +
                              QStringLiteral(" har ") + T(m) + u' ' + QString::fromUtf16(flera[t - 1]) +
                              QStringLiteral("? ") + R + B,
                          Fetsvar(T(m) + QStringLiteral(" · ") + T(n), m * n, QStringLiteral(" (") + inn + u')'));
    }
    {   // 2: weeks
        // The answers are 14, 21, 28 or 35 days; no person is drawn for this item.
        const long w = SH(2, 5);
        SkrivDrilluppgift(2,
                          QStringLiteral("En vecka har 7 dagar. ") + R + QStringLiteral("Hur många dagar har ") + T(w) +
                              QStringLiteral(" veckor? ") + R + B,
                          Fetsvar(T(w) + QStringLiteral(" · 7"), 7 * w, QStringLiteral("(dagar)")));
    }
    // 1: the fixed example
    SkrivDrilluppgift(1,
                      fk::FetPå + QStringLiteral("(Exempel hur du skall redovisa:") + fk::FetAv + QStringLiteral(") ") + R +
                          QStringLiteral("Aida, Berra, Carola och Dennis har ") + R +
                          QStringLiteral("4 cd-skivor var. Hur många cd-skivor ") + R +
                          QStringLiteral("har de tillsammans?   ") + R + QStringLiteral("#    # ") + R +
                          QStringLiteral("__4_·_4_=_16____  ") + R + QStringLiteral("#    # ") + R +
                          QStringLiteral("Svar:___16_st____ ") + R,
                      fk::FetPå + QStringLiteral("Svar: 16 st") + fk::FetAv + u' ');
    return Avsluta(9, Titelrad(QStringLiteral("AG9")), kRedovisa, 2, 12, 11);
}

// Nothing is drawn here: the five slots get the same question and an empty answer, so the sheet is
// alike each time.
Bladinställningar AS1() {
    Rensa();
    for (int k = 1; k <= 5; ++k)
        SkrivDrilluppgift(k, QStringLiteral("Beräkna 67 + 86") + NyRad(), QString());
    // Set only after the items have been written, so that nothing SkrivDrilluppgift does to a slot
    // can undo the six writing rows.
    for (int k = 1; k <= 5; ++k) Plats(k).Skrivrader = 6;
    // The dots in the subheading are space for filling in name, class and points by hand; this
    // sheet has no worked example and so does not use kRedovisa.
    return Avsluta(5, QStringLiteral("Diagnos AS1  "),
                   QStringLiteral("Namn: ") + QString(56, u'.') + QStringLiteral(" Klass: ") + QString(7, u'.') +
                       QStringLiteral("  Poäng: ") + QString(8, u'.') + u' ',
                   1, 14, 14);
}

}  // namespace zok::diagnos
