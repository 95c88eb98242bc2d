// The worked column set-ups of types 15, 16, 19 and 20 on squared paper:
// the numbers under each other with their commas in one column, filled up
// with zeros to the same number of decimals, the operator, a thick line,
// the result, and above the first number the carries of an addition, or
// "10" over each column that borrowed with strokes through the digits that
// lent (and through the "10" of a zero that passed a loan on).

#include "topics/decimaltal/decimaltal.h"

#include "core/figurskala.h"
#include "core/formelkod.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include <array>
#include <vector>

namespace zok {

namespace {

enum class Fyllning {
    TillLängsta,        // "0" appended to the shorter of two texts
    TiotalEllerEntalFem,  // "0" after a number from 10, before one below 10; then "00" to reach five characters
    TiotalEllerEntal,   // "0" after a number from 10, before one below 10
};

struct Uppställning {
    bool addition;
    int antal;        // numbers in the figure data
    int K;            // digit positions
    int heltal;       // positions left of the comma
    Fyllning fyllning;
    int C, R;
    int operatorRad;
    int L, E;         // the line under the last number: along grid line L to grid line E
    int kommaRader;
    double cx, cy;
    int kommaStorlek;
};

constexpr Uppställning kNr15s{true, 2, 3, 1, Fyllning::TillLängsta, 7, 7, 4, 4, 6, 3, 2.75, 0.75, 20};
constexpr Uppställning kNr16s{true, 3, 5, 2, Fyllning::TiotalEllerEntalFem, 9, 8, 5, 5, 8, 4, 3.7, 0.75, 18};
constexpr Uppställning kNr19s{false, 2, 3, 1, Fyllning::TillLängsta, 7, 7, 4, 4, 6, 3, 2.75, 0.8, 20};
constexpr Uppställning kNr20s{false, 2, 5, 2, Fyllning::TiotalEllerEntal, 9, 7, 4, 4, 8, 3, 3.75, 0.85, 20};

// The fields of the figure data, character by character: "£" moves on to
// the next field. More than four fields is no set-up.
bool Fält(const QString& Parameter, std::vector<QString>& fält) {
    fält.assign(1, QString());
    for (QChar c : Parameter) {
        if (c == fk::Fältskiljare) {
            fält.emplace_back();
            if (fält.size() > 4) return false;
        } else {
            fält.back() += c;
        }
    }
    return true;
}

int Heltalsdel(const QString& t) {
    const qsizetype komma = t.indexOf(u',');
    return (komma < 0 ? t : t.left(komma)).toInt();
}

// The digit rows of the set-up, or false for data of another shape than the
// exercise writes.
bool Siffertabell(const Uppställning& u, const QString& Parameter, std::vector<std::vector<int>>& tal) {
    std::vector<QString> t;
    if (!Fält(Parameter, t) || static_cast<int>(t.size()) != u.antal) return false;
    switch (u.fyllning) {
    case Fyllning::TillLängsta:
        if (t[0].size() > t[1].size()) t[1] += u'0';
        else t[0] += u'0';
        break;
    case Fyllning::TiotalEllerEntalFem:
    case Fyllning::TiotalEllerEntal:
        for (QString& s : t) {
            if (Heltalsdel(s) >= 10) s += u'0';
            else s.prepend(u'0');
            if (u.fyllning == Fyllning::TiotalEllerEntalFem && s.size() < 5) s += QStringLiteral("00");
        }
        break;
    }
    tal.clear();
    for (const QString& s : t) {
        if (s.size() != u.K + 1 || s.at(u.heltal) != u',') return false;
        std::vector<int> rad;
        for (int k = 1; k <= u.K; ++k) {
            const QChar c = s.at(k <= u.heltal ? k - 1 : k);
            if (!c.isDigit()) return false;
            rad.push_back(c.digitValue());
        }
        tal.push_back(rad);
    }
    return true;
}

struct Uträkning {
    std::vector<int> resultat;          // r1..rK (index 0 = position 1)
    std::vector<int> minne;             // addition: the carry into each position
    std::vector<bool> lånade, fickTio, lämnadeVidare;  // subtraction
};

bool Addera(const Uppställning& u, const std::vector<std::vector<int>>& tal, Uträkning& r) {
    r.resultat.assign(u.K, 0);
    r.minne.assign(u.K, 0);
    for (int k = u.K - 1; k >= 0; --k) {
        int s = r.minne[k];
        for (const auto& rad : tal) s += rad[k];
        if (k > 0) {
            r.minne[k - 1] = s / 10;
            s %= 10;
        }
        if (s > 9) return false;
        r.resultat[k] = s;
    }
    return true;
}

bool Subtrahera(const Uppställning& u, const std::vector<std::vector<int>>& tal, Uträkning& r) {
    const auto& a = tal[0];
    const auto& b = tal[1];
    r.resultat.assign(u.K, 0);
    r.lånade.assign(u.K, false);
    r.fickTio.assign(u.K, false);
    r.lämnadeVidare.assign(u.K, false);
    for (int k = u.K - 1; k >= 1; --k) {
        int x = r.lämnadeVidare[k] ? 9 : a[k] - (r.lånade[k] ? 1 : 0);
        if (x >= b[k]) {
            r.resultat[k] = x - b[k];
            continue;
        }
        r.resultat[k] = x + 10 - b[k];
        r.fickTio[k] = true;
        int j = k - 1;
        while (j >= 0 && a[j] == 0) --j;
        if (j < 0) return false;   // a difference below zero
        r.lånade[j] = true;
        for (int m = j + 1; m < k; ++m) r.fickTio[m] = r.lämnadeVidare[m] = true;
    }
    const int r1 = a[0] - (r.lånade[0] ? 1 : 0) - b[0];
    if (r1 < 0) return false;
    r.resultat[0] = r1;
    return true;
}

void RitaUppställning(const Uppställning& u, const QString& Parameter, float BreddIn) {
    std::vector<std::vector<int>> tal;
    Uträkning r;
    if (!Siffertabell(u, Parameter, tal)) return;
    if (!(u.addition ? Addera(u, tal, r) : Subtrahera(u, tal, r))) return;
    tal.push_back(r.resultat);

    // The paper, with the column width and row height rounded to whole twips.
    const naturligatal::Rutnät nät(BreddIn, u.C, u.R, u.kommaStorlek);
    const double W = nät.Bredd();
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    Yta& ut = Ut();
    if (u.antal == 3) ut.SetFontBold(false);

    ks.SkrivRB(W, u.C, u.R, u.addition ? QStringLiteral("+") : QStringLiteral("-"), 2, u.operatorRad);
    ks.LinjeRB(W, u.C, u.R, 1, u.L, u.E, u.L, 10);

    for (std::size_t i = 0; i < tal.size(); ++i)
        for (int k = 1; k <= u.K; ++k) {
            const int siffra = tal[i][static_cast<std::size_t>(k - 1)];
            if (k == 1 && siffra == 0) continue;
            ks.SkrivRB(W, u.C, u.R, QString::number(siffra), k + 2, static_cast<double>(i) + 3);
        }

    for (int n = 1; n <= u.kommaRader; ++n) {
        nät.Storlek(u.kommaStorlek);
        nät.Text(u.cx, n + u.cy, QStringLiteral(","));
    }
    nät.Tillbaka();

    if (u.addition) {
        for (int k = 1; k <= u.K; ++k)
            if (r.minne[static_cast<std::size_t>(k - 1)] != 0)
                ks.SkrivRB(W, u.C, u.R, QString::number(r.minne[static_cast<std::size_t>(k - 1)]), k + 2, 2);
        if (u.antal == 2) nät.Tjocklek(1);
        return;
    }
    for (int k = 1; k <= u.K; ++k)
        if (r.fickTio[static_cast<std::size_t>(k - 1)]) ks.SkrivRB(W, u.C, u.R, QStringLiteral("10"), k + 2, 2);
    nät.Tillbaka();
    nät.Tjocklek(1);
    for (int k = 1; k <= u.K; ++k)
        if (r.lämnadeVidare[static_cast<std::size_t>(k - 1)]) nät.Linje(k + 1, 1, k + 1.8, 2);
    nät.Tillbaka();
    nät.Tjocklek(1);
    for (int k = 1; k <= u.K; ++k)
        if (r.lånade[static_cast<std::size_t>(k - 1)]) nät.Linje(k + 1, 2, k + 1.8, 3);
}

}  // namespace

void frmDecimaltal::Nr15s(Byte, const QString& Parameter, float BreddIn) { RitaUppställning(kNr15s, Parameter, BreddIn); }
void frmDecimaltal::Nr16s(Byte, const QString& Parameter, float BreddIn) { RitaUppställning(kNr16s, Parameter, BreddIn); }
void frmDecimaltal::Nr19s(Byte, const QString& Parameter, float BreddIn) { RitaUppställning(kNr19s, Parameter, BreddIn); }
void frmDecimaltal::Nr20s(Byte, const QString& Parameter, float BreddIn) { RitaUppställning(kNr20s, Parameter, BreddIn); }

}  // namespace zok
