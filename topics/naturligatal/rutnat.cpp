/*
 * Places numbers, text and lines on a sheet of squared paper and does the column arithmetic behind
 * worked set-ups. A Rutnät draws its sheet when constructed and keeps the cursor position it found
 * as its origin, so it must exist before anything is written on the sheet; Tillbaka returns the
 * cursor there. Addera and Subtrahera take digits with the ones first, the order Siffror produces,
 * and return the result digits with a flag per column telling whether it carried or borrowed.
 */
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

namespace zok::naturligatal {

Rutnät::Rutnät(float BreddIn, int kolumner, int rader, int storlek)
    : m_bredd(CInt(BreddIn)), m_x0(CLng(Ut().CurrentX())), m_y0(CLng(Ut().CurrentY())),
      m_m(CInt(static_cast<double>(m_bredd) / kolumner)), m_v(CInt(static_cast<double>(m_bredd) / rader)) {
    Yta& ut = Ut();
    ut.SetFontSize(Textstorlek(m_bredd, storlek));
    ut.SetCurrentX(m_x0);
    ut.SetCurrentY(m_y0);
    UtKoordinatsystem().RutBlad(m_bredd, kolumner, rader);
    // What the figure writes on the squared paper stands one digit to a
    // column, read as numbers however close the columns stand.
    ut.SättKolumner(true);
    Tillbaka();
}

void Rutnät::Tal(double x, double y, long long värde) const {
    Yta& ut = Ut();
    ut.SetCurrentX(X(x));
    ut.SetCurrentY(Y(y));
    PrintTal(ut, värde, false);
}

void Rutnät::Text(double x, double y, const QString& text) const {
    Yta& ut = Ut();
    ut.SetCurrentX(X(x));
    ut.SetCurrentY(Y(y));
    ut.Print(text, true);
}

void Rutnät::Linje(double x1, double y1, double x2, double y2) const { Ut().Line(X(x1), Y(y1), X(x2), Y(y2)); }

void Rutnät::Punkt(double x, double y) const { Ut().PSet(X(x), Y(y)); }

void Rutnät::Storlek(int storlek) const { Ut().SetFontSize(Textstorlek(m_bredd, storlek)); }

void Rutnät::Tjocklek(int tjocklek) const { Ut().SetDrawWidth(Linjebredd(m_bredd, tjocklek)); }

void Rutnät::Tillbaka(double dy) const {
    Ut().SetCurrentX(m_x0);
    Ut().SetCurrentY(m_y0 + dy);
}

// The range test comes before the cast, so a value outside 0 to 9 gives 0 instead of an undefined
// conversion. A fraction is cut: 3.7 gives 3.
int Siffrefält(const Figurdata& d, int n) {
    const double v = d.Tal(n);
    return v >= 0 && v <= 9 ? static_cast<int>(v) : 0;
}

// Ones first: 305 with minst 4 gives 5, 0, 3, 0. The sign is dropped, and the do loop gives zero
// one digit.
std::vector<int> Siffror(long long tal, std::size_t minst) {
    std::vector<int> s;
    if (tal < 0) tal = -tal;
    do {
        s.push_back(static_cast<int>(tal % 10));
        tal /= 10;
    } while (tal > 0);
    while (s.size() < minst) s.push_back(0);
    return s;
}

namespace {

int Siffra(const std::vector<int>& t, std::size_t k) { return k < t.size() ? t[k] : 0; }

void UtanLedandeNollor(std::vector<int>& s) {
    while (s.size() > 1 && s.back() == 0) s.pop_back();
}

}  // namespace

Kolumnräkning Addera(const std::vector<int>& a, const std::vector<int>& b) {
    Kolumnräkning r;
    const std::size_t n = std::max(a.size(), b.size());
    int minne = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int s = Siffra(a, k) + Siffra(b, k) + minne;
        minne = s / 10;
        r.siffror.push_back(s % 10);
        r.över.push_back(minne > 0);
    }
    // A carry out of the last column adds a digit but no flag: 67 + 46 gives 3, 1, 1 with two
    // entries in över.
    if (minne > 0) r.siffror.push_back(minne);
    UtanLedandeNollor(r.siffror);
    return r;
}

Kolumnräkning Subtrahera(const std::vector<int>& a, const std::vector<int>& b) {
    Kolumnräkning r;
    const std::size_t n = std::max(a.size(), b.size());
    int lån = 0;
    for (std::size_t k = 0; k < n; ++k) {
        int s = Siffra(a, k) - Siffra(b, k) - lån;
        lån = s < 0 ? 1 : 0;
        if (lån) s += 10;
        r.siffror.push_back(s);
        r.över.push_back(lån > 0);
    }
    // A borrow left after the highest column means that b is larger than a. Only siffror is
    // emptied; över keeps its flags, so test siffror before using them.
    if (lån > 0) {
        r.siffror.clear();  // below zero: nothing to write in the result row
        return r;
    }
    UtanLedandeNollor(r.siffror);
    return r;
}

}  // namespace zok::naturligatal
