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
// A table is read from its rules: level rules that all run between the same
// two upright ones and upright rules that all run between the same two
// level ones, the frame included; its cells lie between neighbouring rules.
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

// A table's cells, read from its rules: the rectangles between neighbouring
// rules, each side with half its rule's stroke.
struct Cell {
    double x0, y0, x1, y1;
    double v, h, ö, n;   // half the stroke of the left, right, top and bottom rule
};

// A frame is a table when texts were wished in half its cells or more (a
// squared grid's cells hold a few names or none).
inline std::vector<Cell> Cellerna(const std::vector<Ritning>& logg, double twipsPerPunkt,
                                  const std::vector<Ruta>& texter) {
    struct Regel {
        double läge, från, till, halv;
    };
    std::vector<Regel> vågräta, lodräta;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || ÄrStreckstil(d.läge.linjestil)) continue;
        const double h = 0.5 * d.läge.linjebredd * twipsPerPunkt;
        if (d.y1 == d.y2 && d.x1 != d.x2) vågräta.push_back({d.y1, std::min(d.x1, d.x2), std::max(d.x1, d.x2), h});
        if (d.x1 == d.x2 && d.y1 != d.y2) lodräta.push_back({d.x1, std::min(d.y1, d.y2), std::max(d.y1, d.y2), h});
    }
    // The upright rules by their span, to a twip: each span's outermost two
    // are a frame's sides when level rules close it at both ends.
    std::map<std::pair<long, long>, std::vector<Regel>> spann;
    for (const Regel& l : lodräta) spann[{std::lround(l.från), std::lround(l.till)}].push_back(l);
    const auto ordna = [](std::vector<Regel>& v) {
        std::sort(v.begin(), v.end(), [](const Regel& a, const Regel& b) { return a.läge < b.läge; });
        std::vector<Regel> u;
        for (const Regel& g : v)
            if (u.empty() || g.läge - u.back().läge > 1)
                u.push_back(g);
            else
                u.back().halv = std::max(u.back().halv, g.halv);
        v = u;
    };
    std::vector<Cell> celler;
    for (auto& [nyckel, kolumner] : spann) {
        ordna(kolumner);
        // Three rules or more each way: a frame with a rule across it
        // (a box alone, or two boxes side by side, are no table).
        if (kolumner.size() < 3) continue;
        const Regel vä = kolumner.front(), hö = kolumner.back();
        std::vector<Regel> rader;
        for (const Regel& g : vågräta)
            if (std::abs(g.från - vä.läge) <= 1 && std::abs(g.till - hö.läge) <= 1 && g.läge >= vä.från - 1 &&
                g.läge <= vä.till + 1)
                rader.push_back(g);
        ordna(rader);
        if (rader.size() < 3 || std::abs(rader.front().läge - vä.från) > 1 || std::abs(rader.back().läge - vä.till) > 1)
            continue;
        std::vector<Cell> dessa;
        for (std::size_t a = 0; a + 1 < kolumner.size(); ++a)
            for (std::size_t b = 0; b + 1 < rader.size(); ++b)
                dessa.push_back({kolumner[a].läge, rader[b].läge, kolumner[a + 1].läge, rader[b + 1].läge,
                                 kolumner[a].halv, kolumner[a + 1].halv, rader[b].halv, rader[b + 1].halv});
        std::size_t fyllda = 0;
        for (const Cell& c : dessa)
            fyllda += std::any_of(texter.begin(), texter.end(), [&](const Ruta& r) {
                const auto [x, y] = Önskad(r);
                return x > c.x0 && x < c.x1 && y > c.y0 && y < c.y1;
            });
        if (2 * fyllda >= dessa.size()) celler.insert(celler.end(), dessa.begin(), dessa.end());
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

// A length that prints as near another length's line as its own (each
// length's line the one nearest where the figure wished it).
inline std::vector<Fel> Längdparsfel(const std::vector<Ruta>& e, const std::vector<Linje>& linjer) {
    struct Längd {
        const Ruta* r;
        int linje;
    };
    std::vector<Längd> längder;
    for (const Ruta& r : e) {
        if (!ÄrLängd(r.text)) continue;
        const auto [öx, öy] = FörstaÖnskan(r, linjer);
        const auto [l, d] = Närmast(linjer, öx, öy);
        const double rad = r.flyttad ? r.öradhöjd : r.radhöjd;
        if (l >= 0 && d <= 2 * rad) längder.push_back({&r, l});
    }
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
