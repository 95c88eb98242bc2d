#pragma once
// The checks of etikettsvep_streck.h tried on planted figures, and the
// review sheets of the figures whose dashed lines and cells carry texts
// (included at the end of etikettsvep_granskning.cpp).

// A text's ink box with its middle at (mx, my), as the checks read it; moved
// from a wished middle when önskad is given.
inline Ruta BläckVid(const QString& text, double mx, double my, double b, double h,
                     std::optional<std::pair<double, double>> önskad = std::nullopt) {
    Ruta r{mx - b / 2, my - h / 2, mx + b / 2, my + h / 2, text, h};
    if (önskad) {
        r.flyttad = true;
        r.öx0 = önskad->first - b / 2;
        r.öx1 = önskad->first + b / 2;
        r.öy0 = önskad->second - h / 2;
        r.öy1 = önskad->second + h / 2;
        r.öradhöjd = h;
    }
    return r;
}

std::vector<Felslag> Slagen(const std::vector<Fel>& fel) {
    std::vector<Felslag> s;
    for (const Fel& f : fel) s.push_back(f.slag);
    return s;
}

TEST_F(EtikettsvepetsKontroll, StreckadLinjeCellOchLängdparTvåTwipsFörbi) {
    const auto läs = [&](const std::vector<Ruta>& e) {
        return Slagen(streck::Alla(yta.Logg(), e, yta.TwipsPerPunkt(), 3000));
    };
    using V = std::vector<Felslag>;
    // A height drawn dash by dash (fifteen dashes of one twenty-ninth, as a
    // height line draws it) at x = 1500 and a solid side at x = 2500: the
    // height's text, wished on it, stands nearer the side past x = 2000.
    const auto höjd = [&](bool streckStil) {
        yta.TömLogg();
        yta.SetDrawWidth(1);
        if (streckStil) {
            yta.SetDrawStyle(Linjestil::Streckad);
            yta.Line(1500, 2540, 1500, 800);
            yta.SetDrawStyle(Linjestil::Heldragen);
        } else {
            for (int i = 0; i < 15; ++i) yta.Line(1500, 2540 - 120.0 * i, 1500, 2540 - 120.0 * i - 60);
        }
        yta.Line(2500, 2500, 2500, 800);
        yta.Line(500, 2500, 2500, 2500);
    };
    for (const bool stil : {false, true}) {
        SCOPED_TRACE(stil ? "ritad streckad" : "streck för streck");
        höjd(stil);
        const std::pair<double, double> påHöjden{1500, 1650};
        EXPECT_EQ(läs({BläckVid("h", 1500, 1650, 100, 200)}), V{});
        EXPECT_EQ(läs({BläckVid("h", 1998, 1650, 100, 200, påHöjden)}), V{});
        EXPECT_EQ(läs({BläckVid("h", 2002, 1650, 100, 200, påHöjden)}), V{Felslag::Streckets});
        // A text wished by the side is the side's, wherever the height runs.
        EXPECT_EQ(läs({BläckVid("h", 2002, 1650, 100, 200, std::pair{2400.0, 1650.0})}), V{});
        // Where the figure's placer wished it beside the height, the text
        // is the height's though the figure printed it by the side; wished
        // across the height it is a caption, nobody's.
        Ruta vidSidan = BläckVid("h", 2400, 1650, 100, 200);
        vidSidan.placerönskan = std::pair{1600.0, 1650.0};
        EXPECT_EQ(läs({vidSidan}), V{Felslag::Streckets});
        vidSidan.placerönskan = påHöjden;
        EXPECT_EQ(läs({vidSidan}), V{});
        // Past the height's top end (y = 800): a value past a line's end
        // on an axis is the line's; once a side ends there too the end is
        // a corner and the text reads as its name, two twips either side.
        EXPECT_EQ(läs({BläckVid("h", 1500, 798, 100, 200, påHöjden)}), V{});
        yta.Line(1500, 800, 500, 2500);
        EXPECT_EQ(läs({BläckVid("h", 1500, 802, 100, 200, påHöjden)}), V{});
        EXPECT_EQ(läs({BläckVid("h", 1500, 798, 100, 200, påHöjden)}), V{Felslag::Streckets});
        // A corner's own name, wished at the corner, stands past it.
        EXPECT_EQ(läs({BläckVid("h", 1500, 700, 100, 200, std::pair{1500.0, 700.0})}), V{});
    }
    // Four dashes are no dashed line: the side's text is then nobody's.
    yta.TömLogg();
    for (int i = 0; i < 4; ++i) yta.Line(1500, 2540 - 120.0 * i, 1500, 2540 - 120.0 * i - 60);
    yta.Line(2500, 2500, 2500, 800);
    EXPECT_EQ(läs({BläckVid("h", 2400, 2300, 100, 200, std::pair{1500.0, 2400.0})}), V{});

    // A table of three columns and two rows, its frame two dots wide and the
    // rules inside one (as a value table draws them), texts in each cell.
    yta.TömLogg();
    yta.SetDrawWidth(2);
    yta.Line(300, 500, 300, 1700);
    yta.LineTill(2700, 1700);
    yta.LineTill(2700, 500);
    yta.LineTill(300, 500);
    yta.SetDrawWidth(1);
    for (const double x : {1100.0, 1900.0}) yta.Line(x, 500, x, 1700);
    yta.Line(300, 1100, 2700, 1100);
    const double ram = yta.TwipsPerPunkt(), regel = yta.TwipsPerPunkt() / 2;   // half strokes
    std::vector<Ruta> tabell;
    for (const double x : {700.0, 1500.0, 2300.0})
        for (const double y : {800.0, 1400.0}) tabell.push_back(BläckVid("12", x, y, 300, 200));
    EXPECT_EQ(läs(tabell), V{});
    // The first cell's text two twips short of and past the far edge of
    // each of its rules' ink.
    const auto iCellen = [&](double mx, double my) {
        std::vector<Ruta> e = tabell;
        e.front() = BläckVid("12", mx, my, 300, 200, std::pair{700.0, 800.0});
        return läs(e);
    };
    const double vä = 300 - ram + 150, hö = 1100 + regel - 150, ö = 500 - ram + 100, n = 1100 + regel - 100;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{vä, 800}, {hö, 800}, {700, ö}, {700, n}}) {
        const double ix = x < 700 ? 2 : x > 700 ? -2 : 0, iy = y < 800 ? 2 : y > 800 ? -2 : 0;
        EXPECT_EQ(iCellen(x + ix, y + iy), V{}) << x << "," << y;
        EXPECT_EQ(iCellen(x - ix, y - iy), V{Felslag::Utcell}) << x << "," << y;
    }
    // A header moved onto the row under it, as a wide one was.
    EXPECT_EQ(iCellen(700, 1400 + 250), V{Felslag::Utcell});
    // A squared grid with a name in one of its cells is no table.
    yta.TömLogg();
    for (int i = 0; i <= 6; ++i) {
        yta.Line(300 + 400.0 * i, 300, 300 + 400.0 * i, 2700);
        yta.Line(300, 300 + 400.0 * i, 2700, 300 + 400.0 * i);
    }
    EXPECT_EQ(läs({BläckVid("A", 900, 900, 150, 200, std::pair{500.0, 500.0})}), V{});

    // Two sides meeting at (2500, 2500), each with its length: "5 cm" moved
    // into the corner stands as near the upright side, whose length is
    // "4 cm", as its own where the two distances meet.
    yta.TömLogg();
    yta.Line(500, 2500, 2500, 2500);
    yta.Line(2500, 2500, 2500, 500);
    const Ruta fyra = BläckVid("4 cm", 2750, 1500, 400, 200);
    const std::pair<double, double> underBasen{1500, 2650};
    EXPECT_EQ(läs({BläckVid("5 cm", 2300, 2302, 400, 200, underBasen), fyra}), V{});
    EXPECT_EQ(läs({BläckVid("5 cm", 2300, 2298, 400, 200, underBasen), fyra}), V{Felslag::Längdpar});
    // Without a length of its own the upright side takes none away.
    EXPECT_EQ(läs({BläckVid("5 cm", 2300, 2298, 400, 200, underBasen)}), V{});
}

// A table of three columns and two rows drawn four other ways: each cell
// its own box, every rule running 40 twips past the frame, the last cell
// split in two by a rule across that row alone, and strokes in a cell that
// are no rules (one run onto a rule). A text in the cell left of a rule at
// x = r, its ink's right edge two twips short of and past the far edge of
// that rule's ink: only past it has it left its cell.
TEST_F(EtikettsvepetsKontroll, TabellAvRutorÖverskjutandeReglerOchDeladCell) {
    struct Fall {
        const char* namn;
        std::function<void()> rita;
        std::vector<std::pair<double, double>> texter;   // the middles wished, one to a cell
        double mx, my, r;                                  // the planted text's cell middle, its rule
    };
    const std::vector<std::pair<double, double>> sex = {{700, 800}, {1500, 800}, {2300, 800},
                                                        {700, 1400}, {1500, 1400}, {2300, 1400}};
    std::vector<std::pair<double, double>> sju(sex.begin(), sex.end() - 1);
    sju.insert(sju.end(), {{2100, 1400}, {2500, 1400}});
    const std::vector<Fall> fall = {
        {"rutor",
         [&] {
             for (const double x : {300.0, 1100.0, 1900.0})
                 for (const double y : {500.0, 1100.0}) yta.Line(x, y, x + 800, y + 600, std::nullopt, Linjeform::Ruta);
         },
         sex, 700, 800, 1100},
        {"förbi ramen",
         [&] {
             for (const double x : {300.0, 1100.0, 1900.0, 2700.0}) yta.Line(x, 460, x, 1740);
             for (const double y : {500.0, 1100.0, 1700.0}) yta.Line(260, y, 2740, y);
         },
         sex, 700, 800, 1100},
        {"delad cell",
         [&] {
             yta.Line(300, 500, 2700, 1700, std::nullopt, Linjeform::Ruta);
             for (const double x : {1100.0, 1900.0}) yta.Line(x, 500, x, 1700);
             yta.Line(300, 1100, 2700, 1100);
             yta.Line(2300, 1100, 2300, 1700);
         },
         sju, 2100, 1400, 2300},
        {"streck i cellen",
         [&] {
             yta.Line(300, 500, 2700, 1700, std::nullopt, Linjeform::Ruta);
             for (const double x : {1100.0, 1900.0}) yta.Line(x, 500, x, 1700);
             yta.Line(300, 1100, 2700, 1100);
             yta.Line(900, 1000, 1100, 1000);   // a fraction's bar run onto the rule
             yta.Line(400, 950, 400, 1050);     // a tally's stroke
         },
         sex, 700, 800, 1100},
    };
    const double regel = yta.TwipsPerPunkt() / 2;
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        yta.TömLogg();
        yta.SetDrawWidth(1);
        f.rita();
        const auto läs = [&](double förbi) {
            std::vector<Ruta> e;
            for (const auto& [x, y] : f.texter)
                e.push_back(x == f.mx && y == f.my
                                ? BläckVid("12", f.r + regel + förbi - 150, y, 300, 200, std::pair{x, y})
                                : BläckVid("12", x, y, 300, 200));
            return Slagen(streck::Alla(yta.Logg(), e, yta.TwipsPerPunkt(), 3000));
        };
        EXPECT_EQ(läs(-2), std::vector<Felslag>{});
        EXPECT_EQ(läs(2), std::vector<Felslag>{Felslag::Utcell});
    }
}

// Review sheets of the figures whose dashed heights and table cells carry
// texts: the first six seeds of each at the sweep's widths, onto
// artefakter/<figure>-<ZOK_STRECK_BLAD>.png ("efter" unless set).
TEST(EtikettsvepetsGranskning, StreckOchCeller) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Kör().FigurTextDelare = 350;
    const QString blad = qEnvironmentVariableIsSet("ZOK_STRECK_BLAD") ? qEnvironmentVariable("ZOK_STRECK_BLAD")
                                                                        : QStringLiteral("efter");
    struct Typ {
        int moment, nr;
        char bild;
        std::vector<int> frön;
    };
    std::vector<Typ> typer = {{51, 21, 's', {1, 2, 3, 4, 5, 6}},
                              {28, 52, 's', {1, 2, 3, 4, 5, 6}},
                              {28, 61, 'f', {1, 2, 3, 4, 5, 6}},
                              {28, 62, 'f', {1, 2, 5, 8, 11, 14}}};
    // ZOK_STRECK_TYPER="28:33s 8:12f@7,9" draws those types instead, at their
    // first six seeds or at the seeds after "@".
    if (const QString egna = qEnvironmentVariable("ZOK_STRECK_TYPER"); !egna.isEmpty()) {
        typer.clear();
        static const QRegularExpression typ(QStringLiteral("^(\\d+):(\\d+)([fs])(@([0-9,]+))?$"));
        for (const QString& t : egna.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const QRegularExpressionMatch m = typ.match(t); m.hasMatch()) {
                std::vector<int> frön{1, 2, 3, 4, 5, 6};
                if (m.hasCaptured(5)) {
                    frön.clear();
                    for (const QString& f : m.captured(5).split(QLatin1Char(','), Qt::SkipEmptyParts))
                        frön.push_back(f.toInt());
                }
                typer.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).at(0).toLatin1(), frön});
            }
    }
    for (const Typ& typ : typer) {
        constexpr int ruta = 660, textrad = 28, mellan = 24, kolumner = 3;
        const int rader = (static_cast<int>(typ.frön.size()) + kolumner - 1) / kolumner;
        QImage bild(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + textrad + mellan), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter målare(&bild);
        QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
        liten.setPixelSize(15);
        målare.setFont(liten);
        for (std::size_t i = 0; i < typ.frön.size(); ++i) {
            const int frö = typ.frön[i];
            const int x = mellan + static_cast<int>(i % kolumner) * (ruta + mellan);
            const int y = mellan + static_cast<int>(i / kolumner) * (ruta + textrad + mellan);
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            KörUppgift(static_cast<Byte>(typ.moment), static_cast<Byte>(typ.nr), 1, false);
            const Uppgiftsplats& p = Plats(1);
            const QString data = typ.bild == 's' ? p.FigurParameterSvar : p.FigurParameter;
            const double b = Bredd(frö), m = b / 10;
            const char bokstav[2] = {typ.bild, 0};
            const QImage bilden = granskning::RitadIRuta(b, m, ruta, [&] {
                KörUppgift(static_cast<Byte>(typ.moment), static_cast<Byte>(typ.nr), 1, false,
                           QString::fromLatin1(bokstav), data, data, static_cast<float>(b));
            });
            målare.drawImage(QRect(x, y, ruta, ruta), bilden);
            målare.setPen(QColor(200, 200, 200));
            målare.drawRect(x, y, ruta, ruta);
            målare.setPen(Qt::black);
            målare.drawText(x, y + ruta + textrad - 8, QStringLiteral("%1:%2%3 frö %4 bredd %5")
                                                           .arg(typ.moment)
                                                           .arg(typ.nr)
                                                           .arg(QChar::fromLatin1(typ.bild))
                                                           .arg(frö)
                                                           .arg(b));
        }
        målare.end();
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        EXPECT_TRUE(bild.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/%1-%2%3-").arg(typ.moment).arg(typ.nr).arg(QChar::fromLatin1(typ.bild)) +
                              blad + QStringLiteral(".png")));
    }
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}
