#pragma once
// The label sweep's reading of dashed lines, table cells and pairs of
// lengths, from what the figure drew (included by etikettsvep_granskning.cpp
// inside its namespace, after Ruta, Streck, Fel and Felslag).
//
// A dashed or dotted line is one thing: a line drawn in a dashed or dotted
// style, or a run of equal dashes drawn one after the other along one line
// with equal gaps between them (a height, a diagonal, a radius drawn dash by
// dash). A text wished nearer such a line than any other line, within a
// row and a half of it, is its text: where it prints, its middle stands
// nearer that line than any other line.
// A table is read from the ink of its rules, as an eye finds its cells:
// the white closed in by solid level and upright strokes (a box's sides
// among them), each rectangle of it with a rule along every side a cell,
// whatever rules run past the frame or split one cell and not the next.
// A text wished with its middle in a cell and the most of its ink inside it
// prints with all its ink inside the cell: it may run onto a rule's ink,
// not past it.
// Two lengths, each wished beside its own line: neither prints as near the
// other's line as its own.

namespace streck {

// A line as the checks below measure it: a stroke a row or more long, or a
// dashed line from its first dash's start to its last dash's end.
struct Linje {
    double x1, y1, x2, y2;
    double halv;
    bool streckad;
};

inline bool ÄrStreckstil(Linjestil s) {
    return s == Linjestil::Streckad || s == Linjestil::Prickad || s == Linjestil::StreckPrick ||
           s == Linjestil::StreckPrickPrick;
}

// The dashed lines drawn, and the strokes that are their dashes (by their
// place among the log's lines). Dashes drawn one by one: at least five in
// a row, each the same step as the one before (to two twips) and each
// starting two steps after the one before began.
struct Streckade {
    std::vector<Linje> linjer;
    std::vector<bool> ärStreck;   // for each Linje primitive of the log, in order
};

inline Streckade LäsStreckade(const std::vector<Ritning>& logg, double twipsPerPunkt) {
    Streckade r;
    struct Drag {
        double x1, y1, x2, y2, halv;
    };
    std::vector<Drag> drag;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje) continue;
        const double halv = 0.5 * d.läge.linjebredd * twipsPerPunkt;
        drag.push_back({d.x1, d.y1, d.x2, d.y2, halv});
        r.ärStreck.push_back(false);
        if (ÄrStreckstil(d.läge.linjestil) && (d.x1 != d.x2 || d.y1 != d.y2)) {
            r.linjer.push_back({d.x1, d.y1, d.x2, d.y2, halv, true});
            r.ärStreck.back() = true;
        }
    }
    std::size_t i = 0;
    while (i < drag.size()) {
        const double sx = drag[i].x2 - drag[i].x1, sy = drag[i].y2 - drag[i].y1;
        std::size_t j = i + 1;
        if (std::hypot(sx, sy) > 0) {
            while (j < drag.size()) {
                const Drag& a = drag[j - 1];
                const Drag& b = drag[j];
                const bool sammaSteg = std::abs(b.x2 - b.x1 - sx) <= 2 && std::abs(b.y2 - b.y1 - sy) <= 2;
                const bool efter = std::abs(b.x1 - (a.x1 + 2 * sx)) <= 2 && std::abs(b.y1 - (a.y1 + 2 * sy)) <= 2;
                if (!sammaSteg || !efter) break;
                ++j;
            }
        }
        if (j - i >= 5) {
            r.linjer.push_back({drag[i].x1, drag[i].y1, drag[j - 1].x2, drag[j - 1].y2, drag[i].halv, true});
            for (std::size_t k = i; k < j; ++k) r.ärStreck[k] = true;
            i = j;
        } else {
            ++i;
        }
    }
    return r;
}

// The lines the checks measure against: every solid stroke at least minst
// long (not a grid's or a hatching's, not a dash), and the dashed lines.
inline std::vector<Linje> Linjerna(const std::vector<Ritning>& logg, double twipsPerPunkt, double W, double minst) {
    const Streckade s = LäsStreckade(logg, twipsPerPunkt);
    std::vector<Streck> solida;
    std::size_t nr = 0;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje) continue;
        if (!s.ärStreck[nr++]) solida.push_back({d.x1, d.y1, d.x2, d.y2, 0.5 * d.läge.linjebredd * twipsPerPunkt, false});
    }
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Ruta) {
            const double h = 0.5 * d.läge.linjebredd * twipsPerPunkt;
            solida.push_back({d.x1, d.y1, d.x2, d.y1, h, false});
            solida.push_back({d.x2, d.y1, d.x2, d.y2, h, false});
            solida.push_back({d.x2, d.y2, d.x1, d.y2, h, false});
            solida.push_back({d.x1, d.y2, d.x1, d.y1, h, false});
        }
    MärkRutnät(solida, W);
    std::vector<Linje> r = s.linjer;
    for (const Streck& l : solida)
        if (!l.rutnät && std::hypot(l.x2 - l.x1, l.y2 - l.y1) >= minst) r.push_back({l.x1, l.y1, l.x2, l.y2, l.halv, false});
    return r;
}

inline double Avstånd(double px, double py, const Linje& l) {
    return PunktTillStreck(px, py, {l.x1, l.y1, l.x2, l.y2, 0, false});
}

// The middle of a text's ink where it printed, and where the figure wished it.
inline std::pair<double, double> Mitten(const Ruta& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
inline std::pair<double, double> Önskad(const Ruta& r) {
    return r.flyttad ? std::pair{(r.öx0 + r.öx1) / 2, (r.öy0 + r.öy1) / 2} : Mitten(r);
}

// The line nearest a point, and its distance; -1 for none.
inline std::pair<int, double> Närmast(const std::vector<Linje>& linjer, double x, double y) {
    int bäst = -1;
    double d = 1e300;
    for (std::size_t i = 0; i < linjer.size(); ++i)
        if (const double a = Avstånd(x, y, linjer[i]); a < d) {
            d = a;
            bäst = static_cast<int>(i);
        }
    return {bäst, d};
}

inline std::string Citat(const QString& t) { return "\"" + t.toStdString() + "\""; }

// Where a text was first wished: where the figure's placer wished it, when
// it wished it beside a dashed line (its box clear of that line, not a
// caption across it, and not an angle's degrees), or else where the figure
// printed it.
inline std::pair<double, double> FörstaÖnskan(const Ruta& r, const std::vector<Linje>& linjer) {
    if (!r.placerönskan || r.text.endsWith(QChar(0x00b0)) || r.text.endsWith(QChar(0x00ba))) return Önskad(r);
    const auto [px, py] = *r.placerönskan;
    const auto [l, d] = Närmast(linjer, px, py);
    if (l < 0 || !linjer[static_cast<std::size_t>(l)].streckad) return Önskad(r);
    const double b = (r.x1 - r.x0) / 2, h = (r.y1 - r.y0) / 2;
    const Linje& m = linjer[static_cast<std::size_t>(l)];
    if (SträckanGenomRutan(px - b, py - h, px + b, py + h, m.x1, m.y1, m.x2, m.y2)) return Önskad(r);
    return *r.placerönskan;
}

// A dashed line's text nearer another line than its own dashed line, or
// beyond one of its ends (where it reads as the end's name).
inline std::vector<Fel> Streckfel(const std::vector<Ruta>& e, const std::vector<Linje>& linjer) {
    std::vector<Fel> fel;
    for (const Ruta& r : e) {
        if (r.vinkeltext || ÄrPunktnamn(r.text)) continue;
        const auto [öx, öy] = FörstaÖnskan(r, linjer);
        const std::pair<int, double> närmast = Närmast(linjer, öx, öy);
        const int egen = närmast.first;
        const double rad = r.flyttad ? r.öradhöjd : r.radhöjd;
        if (egen < 0 || !linjer[static_cast<std::size_t>(egen)].streckad || närmast.second > 1.5 * rad) continue;
        const Linje& l = linjer[static_cast<std::size_t>(egen)];
        const auto [mx, my] = Mitten(r);
        const double dEgen = Avstånd(mx, my, l);
        int annan = -1;
        double dAnnan = 1e300;
        for (std::size_t i = 0; i < linjer.size(); ++i)
            if (static_cast<int>(i) != egen)
                if (const double a = Avstånd(mx, my, linjer[i]); a < dAnnan) {
                    dAnnan = a;
                    annan = static_cast<int>(i);
                }
        if (annan >= 0 && dAnnan < dEgen) {
            std::ostringstream t;
            t << Citat(r.text) << " står " << (dEgen - dAnnan) / 20 << " pt närmare en annan linje än sin streckade";
            fel.push_back({t.str(), dEgen - dAnnan, Felslag::Streckets});
            continue;
        }
        // Wished beside the line, printed beyond an end that is a corner of
        // the figure (another line ends there): the middle's foot on the
        // line's direction falls outside the line, and the text reads as
        // the corner's name. (A corner's own name is wished at its corner.)
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, längd = std::hypot(dx, dy);
        if (längd == 0) continue;
        const double längsÖ = ((öx - l.x1) * dx + (öy - l.y1) * dy) / längd;
        if (längsÖ <= 0 || längsÖ >= längd) continue;
        const double längs = ((mx - l.x1) * dx + (my - l.y1) * dy) / längd;
        const bool vidFörsta = längs < 0;
        const double bortom = vidFörsta ? -längs : längs - längd;
        const double ex = vidFörsta ? l.x1 : l.x2, ey = vidFörsta ? l.y1 : l.y2;
        const bool hörn = std::any_of(linjer.begin(), linjer.end(), [&](const Linje& m) {
            return &m != &l && (std::hypot(m.x1 - ex, m.y1 - ey) <= 3 || std::hypot(m.x2 - ex, m.y2 - ey) <= 3);
        });
        if (bortom > 0 && hörn) {
            std::ostringstream t;
            t << Citat(r.text) << " står " << bortom / 20 << " pt bortom sin streckade linjes hörn";
            fel.push_back({t.str(), bortom, Felslag::Streckets});
        }
    }
    return fel;
}

// A table's cells, read from the ink of its rules: each cell the rectangle
// between the middles of the rules round it, each side with half its
// rule's stroke.
struct Cell {
    double x0, y0, x1, y1;
    double v, h, ö, n;   // half the stroke of the left, right, top and bottom rule
};

namespace tabell {

// A solid level or upright stroke (a box's side among them) as its ink
// lies: along it from a0 to a1, across it at b, half a stroke either side.
struct Regel {
    bool lodrät;
    double b, a0, a1, halv;
    // The ink's rectangle, cut off square at the ends (a thick rule's
    // round end is no notch in the cell beside it).
    double X0() const { return lodrät ? b - halv : a0; }
    double X1() const { return lodrät ? b + halv : a1; }
    double Y0() const { return lodrät ? a0 : b - halv; }
    double Y1() const { return lodrät ? a1 : b + halv; }
};

// The strokes a reader sees as rules: solid, not white nor the
// background's colour, level or upright to half a twip.
inline std::vector<Regel> Reglerna(const std::vector<Ritning>& logg, double twipsPerPunkt) {
    std::vector<Regel> r;
    const auto lägg = [&r](double x1, double y1, double x2, double y2, double halv) {
        if (!(std::abs(x1) < 1e7 && std::abs(x2) < 1e7 && std::abs(y1) < 1e7 && std::abs(y2) < 1e7)) return;
        if (std::abs(y1 - y2) <= 0.5 && std::abs(x1 - x2) > 0.5)
            r.push_back({false, (y1 + y2) / 2, std::min(x1, x2), std::max(x1, x2), halv});
        else if (std::abs(x1 - x2) <= 0.5 && std::abs(y1 - y2) > 0.5)
            r.push_back({true, (x1 + x2) / 2, std::min(y1, y2), std::max(y1, y2), halv});
    };
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form == Linjeform::FylldRuta) continue;
        if (d.läge.linjestil != Linjestil::Heldragen && d.läge.linjestil != Linjestil::HeldragenInnanför) continue;
        if (d.färg == d.läge.bakgrund || d.färg == RGB(255, 255, 255)) continue;
        const double h = 0.5 * d.läge.linjebredd * twipsPerPunkt;
        if (!(h > 0)) continue;
        if (d.form == Linjeform::Linje) {
            lägg(d.x1, d.y1, d.x2, d.y2, h);
        } else {
            lägg(d.x1, d.y1, d.x2, d.y1, h);
            lägg(d.x2, d.y1, d.x2, d.y2, h);
            lägg(d.x1, d.y2, d.x2, d.y2, h);
            lägg(d.x1, d.y1, d.x1, d.y2, h);
        }
    }
    return r;
}

// How far each rule's ink is grown when laid onto the grid: rules that
// come within twice this of each other close up, as they do to the eye.
inline constexpr double kSlutna = 2;

// Each rule from the first rule across it to the last (an end that runs on
// past the frame is no side of a cell), and none that meets fewer than two
// across it: a fraction's bar or a tally's stroke in a cell, a stub from
// one rule, is ink in the cell and no side of it.
inline std::vector<Regel> Kapade(std::vector<Regel> regler) {
    for (bool ändrad = true; ändrad;) {
        ändrad = false;
        std::vector<Regel> kvar;
        for (const Regel& g : regler) {
            double från = 1e300, till = -1e300;
            for (const Regel& t : regler) {
                if (t.lodrät == g.lodrät) continue;
                const double nå = t.halv + kSlutna, nåG = g.halv + kSlutna;
                if (t.b < g.a0 - nå || t.b > g.a1 + nå || g.b < t.a0 - nåG || g.b > t.a1 + nåG) continue;
                const double vid = std::clamp(t.b, g.a0, g.a1);
                från = std::min(från, vid);
                till = std::max(till, vid);
            }
            if (!(till > från)) {
                ändrad = true;
                continue;
            }
            ändrad = ändrad || från != g.a0 || till != g.a1;
            kvar.push_back({g.lodrät, g.b, från, till, g.halv});
        }
        regler = std::move(kvar);
    }
    return regler;
}

// The rules' ink, grown by kSlutna, laid onto a grid whose lines are the
// edges of that ink (and a line of white round it all): each square lies
// wholly inside or wholly outside each rule's ink.
struct Raster {
    std::vector<double> xs, ys;   // the grid's lines; square (i, j) is [xs[i], xs[i+1]] x [ys[j], ys[j+1]]
    std::size_t nx = 0, ny = 0;
    std::vector<unsigned char> bläck;
    std::size_t Index(std::size_t i, std::size_t j) const { return j * nx + i; }
};

inline Raster Rastrera(const std::vector<Regel>& regler) {
    Raster r;
    for (const Regel& g : regler) {
        r.xs.insert(r.xs.end(), {g.X0() - kSlutna, g.X1() + kSlutna});
        r.ys.insert(r.ys.end(), {g.Y0() - kSlutna, g.Y1() + kSlutna});
    }
    for (std::vector<double>* v : {&r.xs, &r.ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
        v->insert(v->begin(), v->front() - 100);
        v->push_back(v->back() + 100);
    }
    r.nx = r.xs.size() - 1;
    r.ny = r.ys.size() - 1;
    r.bläck.assign(r.nx * r.ny, 0);
    const auto index = [](const std::vector<double>& v, double a) {
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), a) - v.begin());
    };
    for (const Regel& g : regler) {
        const std::size_t i0 = index(r.xs, g.X0() - kSlutna), i1 = index(r.xs, g.X1() + kSlutna);
        const std::size_t j0 = index(r.ys, g.Y0() - kSlutna), j1 = index(r.ys, g.Y1() + kSlutna);
        for (std::size_t j = j0; j < j1; ++j)
            for (std::size_t i = i0; i < i1; ++i) r.bläck.at(r.Index(i, j)) = 1;
    }
    return r;
}

// A white region: the squares [i0, i1] x [j0, j1] round it, whether it
// reaches the grid's edge (the white outside the rules) and whether it
// holds every square of that rectangle's border (a rectangle closed in by
// ink all round; ink may lie inside it, as a tally's strokes in a cell).
struct Område {
    std::size_t i0, j0, i1, j1;
    bool ute = false, rektangel = false;
};

// The white regions, four neighbours to a square.
inline std::vector<Område> Områdena(const Raster& r) {
    std::vector<Område> områden;
    std::vector<std::size_t> nr(r.bläck.size(), 0);   // 1 + the region's place, 0 for none yet
    std::vector<std::pair<std::size_t, std::size_t>> kö;
    for (std::size_t j = 0; j < r.ny; ++j)
        for (std::size_t i = 0; i < r.nx; ++i) {
            if (r.bläck.at(r.Index(i, j)) || nr.at(r.Index(i, j))) continue;
            Område o{i, j, i, j};
            const std::size_t detta = områden.size() + 1;
            nr.at(r.Index(i, j)) = detta;
            kö.assign(1, {i, j});
            while (!kö.empty()) {
                const std::pair<std::size_t, std::size_t> p = kö.back();
                kö.pop_back();
                const std::size_t pi = p.first, pj = p.second;
                o.i0 = std::min(o.i0, pi);
                o.i1 = std::max(o.i1, pi);
                o.j0 = std::min(o.j0, pj);
                o.j1 = std::max(o.j1, pj);
                if (pi == 0 || pj == 0 || pi + 1 == r.nx || pj + 1 == r.ny) {
                    o.ute = true;
                    continue;
                }
                for (const std::pair<std::size_t, std::size_t>& q :
                     {std::pair{pi - 1, pj}, std::pair{pi + 1, pj}, std::pair{pi, pj - 1}, std::pair{pi, pj + 1}})
                    if (!r.bläck.at(r.Index(q.first, q.second)) && !nr.at(r.Index(q.first, q.second))) {
                        nr.at(r.Index(q.first, q.second)) = detta;
                        kö.push_back(q);
                    }
            }
            o.rektangel = true;
            for (std::size_t k = o.i0; k <= o.i1; ++k)
                o.rektangel = o.rektangel && nr.at(r.Index(k, o.j0)) == detta && nr.at(r.Index(k, o.j1)) == detta;
            for (std::size_t k = o.j0; k <= o.j1; ++k)
                o.rektangel = o.rektangel && nr.at(r.Index(o.i0, k)) == detta && nr.at(r.Index(o.i1, k)) == detta;
            områden.push_back(o);
        }
    return områden;
}

// The ink along one side of a white rectangle: the rules of that side's
// way (lodrät: the left or right side) whose grown ink ends at the white's
// edge kant (ut -1 for a left or top side, +1 for a right or bottom one)
// beside the side's length [från, till], and the rules whose grown ink
// runs on into theirs. Its middle and half its width (of the ink as
// drawn), or nothing where those rules leave some of the side open.
inline std::optional<std::pair<double, double>> Sidan(const std::vector<Regel>& regler, bool lodrät, double kant,
                                                      int ut, double från, double till) {
    std::vector<unsigned char> med(regler.size(), 0);
    double b0 = kant, b1 = kant;   // the band of grown ink
    for (bool vidare = true; vidare;) {
        vidare = false;
        for (std::size_t k = 0; k < regler.size(); ++k) {
            const Regel& g = regler.at(k);
            if (med.at(k) || g.lodrät != lodrät) continue;
            const double p = g.b - g.halv - kSlutna, q = g.b + g.halv + kSlutna;
            const double l0 = g.a0 - kSlutna, l1 = g.a1 + kSlutna;
            const bool vidKanten = ut < 0 ? std::abs(q - kant) < 1e-6 : std::abs(p - kant) < 1e-6;
            const bool iBandet = p < b1 - 1e-6 && q > b0 + 1e-6 && (ut < 0 ? q <= kant + 1e-6 : p >= kant - 1e-6);
            if (!(l0 < till && l1 > från) || !(vidKanten || (b0 < b1 && iBandet))) continue;
            med.at(k) = 1;
            b0 = std::min(b0, p);
            b1 = std::max(b1, q);
            vidare = true;
        }
    }
    std::vector<std::pair<double, double>> längs;
    double inner = ut < 0 ? -1e300 : 1e300, yttre = ut < 0 ? 1e300 : -1e300;
    for (std::size_t k = 0; k < regler.size(); ++k) {
        if (!med.at(k)) continue;
        const Regel& g = regler.at(k);
        längs.push_back({g.a0 - kSlutna, g.a1 + kSlutna});
        inner = ut < 0 ? std::max(inner, g.b + g.halv) : std::min(inner, g.b - g.halv);
        yttre = ut < 0 ? std::min(yttre, g.b - g.halv) : std::max(yttre, g.b + g.halv);
    }
    std::sort(längs.begin(), längs.end());
    double täckt = från;
    for (const std::pair<double, double>& l : längs)
        if (l.first <= täckt + 1e-6) täckt = std::max(täckt, l.second);
    if (längs.empty() || täckt < till - 1e-6) return std::nullopt;
    return std::pair{(inner + yttre) / 2, std::abs(inner - yttre) / 2};
}

}  // namespace tabell

// The cells: the white regions closed in by rules that are rectangles with
// a rule along each whole side. Cells that meet across a rule are one
// table when they fill the rectangle of their frame and rules run across
// it both ways (a box alone, or boxes in one row, are no table), and texts
// were wished in half its cells or more (a squared grid's cells hold a few
// names or none).
inline std::vector<Cell> Cellerna(const std::vector<Ritning>& logg, double twipsPerPunkt,
                                  const std::vector<Ruta>& texter) {
    const std::vector<tabell::Regel> regler = tabell::Kapade(tabell::Reglerna(logg, twipsPerPunkt));
    if (std::count_if(regler.begin(), regler.end(), [](const tabell::Regel& g) { return g.lodrät; }) < 3 ||
        std::count_if(regler.begin(), regler.end(), [](const tabell::Regel& g) { return !g.lodrät; }) < 3)
        return {};
    const tabell::Raster r = tabell::Rastrera(regler);
    std::vector<Cell> alla;
    for (const tabell::Område& o : tabell::Områdena(r)) {
        if (o.ute || !o.rektangel) continue;
        const double x0 = r.xs.at(o.i0), x1 = r.xs.at(o.i1 + 1), y0 = r.ys.at(o.j0), y1 = r.ys.at(o.j1 + 1);
        const auto vä = tabell::Sidan(regler, true, x0, -1, y0, y1);
        const auto hö = tabell::Sidan(regler, true, x1, 1, y0, y1);
        const auto ö = tabell::Sidan(regler, false, y0, -1, x0, x1);
        const auto n = tabell::Sidan(regler, false, y1, 1, x0, x1);
        if (!vä || !hö || !ö || !n) continue;
        alla.push_back({vä->first, ö->first, hö->first, n->first, vä->second, hö->second, ö->second, n->second});
    }
    // Cells that meet across a rule, found by where their sides lie.
    std::vector<std::size_t> rot(alla.size());
    for (std::size_t i = 0; i < rot.size(); ++i) rot.at(i) = i;
    const auto roten = [&rot](std::size_t i) {
        while (rot.at(i) != i) i = rot.at(i) = rot.at(rot.at(i));
        return i;
    };
    const auto nyckel = [](double v) { return std::lround(std::floor(v / 5)); };
    std::map<long, std::vector<std::size_t>> vänster, uppe;
    for (std::size_t i = 0; i < alla.size(); ++i) {
        vänster[nyckel(alla.at(i).x0)].push_back(i);
        uppe[nyckel(alla.at(i).y0)].push_back(i);
    }
    const auto möts = [](double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0) > 1; };
    for (std::size_t i = 0; i < alla.size(); ++i) {
        const Cell& a = alla.at(i);
        for (long k = nyckel(a.x1) - 1; k <= nyckel(a.x1) + 1; ++k)
            if (const auto f = vänster.find(k); f != vänster.end())
                for (const std::size_t j : f->second) {
                    const Cell& b = alla.at(j);
                    if (std::abs(b.x0 - a.x1) <= 1 && möts(a.y0, a.y1, b.y0, b.y1)) rot.at(roten(j)) = roten(i);
                }
        for (long k = nyckel(a.y1) - 1; k <= nyckel(a.y1) + 1; ++k)
            if (const auto f = uppe.find(k); f != uppe.end())
                for (const std::size_t j : f->second) {
                    const Cell& b = alla.at(j);
                    if (std::abs(b.y0 - a.y1) <= 1 && möts(a.x0, a.x1, b.x0, b.x1)) rot.at(roten(j)) = roten(i);
                }
    }
    std::map<std::size_t, std::vector<std::size_t>> tabeller;
    for (std::size_t i = 0; i < alla.size(); ++i) tabeller[roten(i)].push_back(i);
    std::vector<Cell> celler;
    for (const auto& tabellen : tabeller) {
        const std::vector<std::size_t>& dessa = tabellen.second;
        double fx0 = 1e300, fy0 = 1e300, fx1 = -1e300, fy1 = -1e300, yta = 0;
        std::vector<double> xs, ys;
        std::size_t fyllda = 0;
        for (const std::size_t i : dessa) {
            const Cell& c = alla.at(i);
            fx0 = std::min(fx0, c.x0);
            fy0 = std::min(fy0, c.y0);
            fx1 = std::max(fx1, c.x1);
            fy1 = std::max(fy1, c.y1);
            yta += (c.x1 - c.x0) * (c.y1 - c.y0);
            xs.insert(xs.end(), {c.x0, c.x1});
            ys.insert(ys.end(), {c.y0, c.y1});
            fyllda += std::any_of(texter.begin(), texter.end(), [&c](const Ruta& t) {
                const auto [x, y] = Önskad(t);
                return x > c.x0 && x < c.x1 && y > c.y0 && y < c.y1;
            });
        }
        // The rules' places, each counted once (to a twip).
        const auto antal = [](std::vector<double>& v) {
            std::sort(v.begin(), v.end());
            std::size_t k = 0;
            for (std::size_t i = 0; i < v.size(); ++i) k += i == 0 || v.at(i) - v.at(i - 1) > 1;
            return k;
        };
        const double ram = (fx1 - fx0) * (fy1 - fy0);
        if (std::abs(yta - ram) <= 0.01 * ram && antal(xs) >= 3 && antal(ys) >= 3 && 2 * fyllda >= dessa.size())
            for (const std::size_t i : dessa) celler.push_back(alla.at(i));
    }
    return celler;
}

// A cell's text whose ink leaves its cell or runs onto a rule.
inline std::vector<Fel> Cellfel(const std::vector<Ruta>& e, const std::vector<Cell>& celler) {
    std::vector<Fel> fel;
    for (const Ruta& r : e) {
        const auto [öx, öy] = Önskad(r);
        const double ö0 = r.flyttad ? r.öx0 : r.x0, ö1 = r.flyttad ? r.öx1 : r.x1;
        const double öy0 = r.flyttad ? r.öy0 : r.y0, öy1 = r.flyttad ? r.öy1 : r.y1;
        for (const Cell& c : celler) {
            if (!(öx > c.x0 && öx < c.x1 && öy > c.y0 && öy < c.y1)) continue;
            const double yta = (ö1 - ö0) * (öy1 - öy0);
            const double inne = std::max(0.0, std::min(ö1, c.x1) - std::max(ö0, c.x0)) *
                                std::max(0.0, std::min(öy1, c.y1) - std::max(öy0, c.y0));
            if (!(yta > 0) || inne < 0.5 * yta) break;
            // Ink may run onto a rule's ink (a descender onto its row's
            // rule), not past it.
            const double ut =
                std::max({c.x0 - c.v - r.x0, r.x1 - (c.x1 + c.h), c.y0 - c.ö - r.y0, r.y1 - (c.y1 + c.n)});
            if (ut > 0) {
                std::ostringstream t;
                t << Citat(r.text) << " går " << ut / 20 << " pt utanför sin cell";
                fel.push_back({t.str(), ut, Felslag::Utcell});
            }
            break;
        }
    }
    return fel;
}

// A length and its own line: the line nearest where it was first wished,
// within two rows of it.
struct Längd {
    const Ruta* r;
    int linje;
};
inline std::vector<Längd> Längderna(const std::vector<Ruta>& e, const std::vector<Linje>& linjer) {
    std::vector<Längd> längder;
    for (const Ruta& r : e) {
        if (!ÄrLängd(r.text)) continue;
        const auto [öx, öy] = FörstaÖnskan(r, linjer);
        const auto [l, d] = Närmast(linjer, öx, öy);
        const double rad = r.flyttad ? r.öradhöjd : r.radhöjd;
        if (l >= 0 && d <= 2 * rad) längder.push_back({&r, l});
    }
    return längder;
}

// A length that prints as near another length's line as its own.
inline std::vector<Fel> Längdparsfel(const std::vector<Ruta>& e, const std::vector<Linje>& linjer) {
    const std::vector<Längd> längder = Längderna(e, linjer);
    std::vector<Fel> fel;
    for (const Längd& a : längder)
        for (const Längd& b : längder) {
            if (a.r == b.r || a.linje == b.linje) continue;
            const auto [mx, my] = Mitten(*a.r);
            const double egen = Avstånd(mx, my, linjer[static_cast<std::size_t>(a.linje)]);
            const double andras = Avstånd(mx, my, linjer[static_cast<std::size_t>(b.linje)]);
            if (andras <= egen) {
                std::ostringstream t;
                t << Citat(a.r->text) << " står lika nära " << Citat(b.r->text) << "s linje som sin egen ("
                  << (egen - andras) / 20 << " pt närmare)";
                fel.push_back({t.str(), egen - andras + 1, Felslag::Längdpar});
                break;
            }
        }
    return fel;
}

// All three readings of a figure drawn on the recording surface.
inline std::vector<Fel> Alla(const std::vector<Ritning>& logg, const std::vector<Ruta>& e, double twipsPerPunkt,
                             double W) {
    double rad = 1e300;
    for (const Ruta& r : e) rad = std::min(rad, r.radhöjd);
    const std::vector<Linje> linjer = Linjerna(logg, twipsPerPunkt, W, e.empty() ? 0 : rad);
    std::vector<Fel> fel = Streckfel(e, linjer);
    for (Fel& f : Cellfel(e, Cellerna(logg, twipsPerPunkt, e))) fel.push_back(std::move(f));
    for (Fel& f : Längdparsfel(e, linjer)) fel.push_back(std::move(f));
    return fel;
}

}  // namespace streck
