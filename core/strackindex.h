#pragma once
// Which of many segments may come near a box. The segments (a point is a
// segment of no length), each with the room it reaches about it, are filed
// under the cells of a grid over a square that they pass through; a box
// then names the segments filed under its cells, so a question about one
// place reads the few segments near it instead of all of them. What lies
// outside the square is filed under the edge cells. The answer may hold
// segments that do not come near the box, never leaves out one that does:
// the caller tests each named segment as it would have tested all of them.
// Few segments are read one by one, without a grid; the grid is laid at the
// first question, and finer as the segments grow. One question at a time:
// f must not ask the same index.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zok {

class Sträckindex {
public:
    // The square: top left corner and side.
    Sträckindex(double x0, double y0, double W);

    // A segment reaching luft about it (a point when both ends are one); its
    // number is the count of those given before it.
    void Lägg(double x1, double y1, double x2, double y2, double luft);
    std::size_t Antal() const { return m_poster.size(); }

    // Calls f with the number of each segment that may reach the box from
    // (xa, ya) to (xb, yb), each once, until f returns true; whether it did.
    template <class F>
    bool Någon(double xa, double ya, double xb, double yb, F&& f) const {
        Förbered();
        if (!m_rutnät) {
            for (std::size_t i = 0; i < m_poster.size(); ++i)
                if (f(i)) return true;
            return false;
        }
        Celler c;
        if (!Täcker(xa, ya, xb, yb, c)) {
            for (std::size_t i = 0; i < m_poster.size(); ++i)
                if (f(i)) return true;
            return false;
        }
        NyttVarv();
        for (std::uint32_t i : m_alltid)
            if (f(i)) return true;
        const auto läs = [&](std::uint32_t i) {
            std::uint32_t& s = m_stämpel.at(i);
            if (s == m_varv) return false;
            s = m_varv;
            return f(i);
        };
        for (std::size_t r = c.rad0; r <= c.rad1; ++r)
            for (std::size_t k = c.kol0; k <= c.kol1; ++k) {
                const std::size_t cell = r * m_sida + k;
                for (std::size_t j = m_början.at(cell); j < m_början.at(cell + 1); ++j)
                    if (läs(m_fack[j])) return true;
                if (!m_sena.empty())
                    for (std::uint32_t i : m_sena.at(cell))
                        if (läs(i)) return true;
            }
        return false;
    }

    // The numbers of the segments that may reach the box, in increasing
    // order.
    void Nära(double xa, double ya, double xb, double yb, std::vector<std::size_t>& ut) const;

private:
    struct Post {
        double x1, y1, x2, y2, luft;
    };
    struct Celler {
        std::size_t kol0, kol1, rad0, rad1;
    };
    // The cells of a box; false for a box that is not finite.
    bool Täcker(double xa, double ya, double xb, double yb, Celler& c) const {
        if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb)) return false;
        c = {Kolumn(std::min(xa, xb)), Kolumn(std::max(xa, xb)), Rad(std::min(ya, yb)), Rad(std::max(ya, yb))};
        return true;
    }
    // The column and the row a place lies in, those outside the square in
    // the edge's.
    std::size_t Fack(double v, double från) const {
        const double t = (v - från) / m_cell;
        if (!(t >= 1)) return 0;
        if (t >= static_cast<double>(m_sida - 1)) return m_sida - 1;
        return static_cast<std::size_t>(t);   // rounded down, as t is positive
    }
    std::size_t Kolumn(double x) const { return Fack(x, m_x0); }
    std::size_t Rad(double y) const { return Fack(y, m_y0); }
    // Calls fil(cell) for each cell the segment is filed under; false when
    // it is filed under none, to be read for every box.
    template <class Fil>
    bool Arkivera(std::uint32_t nr, Fil&& fil) const;
    void Förbered() const;
    void Bygg() const;
    void NyttVarv() const;

    double m_x0, m_y0, m_W;
    std::vector<Post> m_poster;
    // The grid, laid at the first question.
    mutable bool m_rutnät = false;
    mutable std::size_t m_sida = 0;   // cells along a side
    mutable double m_cell = 0;        // a cell's side
    mutable std::size_t m_byggdVid = 0;
    mutable std::size_t m_arkiverade = 0;   // the segments filed
    // The segments filed when the grid was laid, cell by cell: those of
    // cell c from m_början[c] to m_början[c + 1] in m_fack.
    mutable std::vector<std::size_t> m_början;
    mutable std::vector<std::uint32_t> m_fack;
    mutable std::vector<std::vector<std::uint32_t>> m_sena;   // filed later, for each cell
    mutable std::vector<std::uint32_t> m_alltid;   // filed under no cell, read for every box
    mutable std::vector<std::uint32_t> m_stämpel;
    mutable std::uint32_t m_varv = 0;
};

}  // namespace zok
