#pragma once
// The sweep's check of the smallest type: a text set smaller than its
// figure's size to fit, by the labels' rule or by the figure itself, still
// prints large enough for a pupil to read. Included from the label sweep
// inside its namespace, after its Fel and Felslag (the sweep includes what
// this needs).

// The least a pupil reads on paper, in points. The page is drawn at the
// paper's size on every surface, so a size on the surface is a size on
// the paper, on the question sheet and the answer sheet alike.
inline constexpr double kLäsbarTyp = 6.0;

// Every text the rule printed smaller than the figure printed it
// (platser: the rule's places, the size wished and the size given), and
// every text the figure drew marked as set smaller, that prints under
// kLäsbarTyp.
inline std::vector<Fel> SmåTyp(const std::vector<Ritning>& logg, const std::vector<Textplats>& platser) {
    std::vector<Fel> fel;
    const auto för = [&](const QString& text, double storlek, const char* vem) {
        if (!(storlek < kLäsbarTyp)) return;
        fel.push_back({std::string(vem) + " satte '" + text.toStdString() + "' mindre, i " + std::to_string(storlek) +
                           " pt",
                       (kLäsbarTyp - storlek) * 20, Felslag::Småtyp});
    };
    for (const Textplats& p : platser)
        if (p.storlek < p.önskadStorlek) för(p.text, static_cast<double>(p.storlek), "regeln");
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Text && d.läge.mindre) för(d.text, static_cast<double>(d.läge.storlek), "figuren");
    return fel;
}

// The check itself, a tenth of a point either side of the least: a text
// marked as set smaller, and one the rule printed smaller than it was
// wished, fail under 6 points and pass at 6; a text a figure printed small
// without setting it smaller (a size its figure gives) passes.
TEST(EtikettsvepetsSmåtyp, FallerEnTiondelUnderSexPunkter) {
    const auto märkt = [](double storlek, bool mindre) {
        Ritning d;
        d.text = QStringLiteral("4,5 dm");
        d.läge.storlek = static_cast<float>(storlek);
        d.läge.mindre = mindre;
        return d;
    };
    const auto plats = [](double storlek, double önskad) {
        return Textplats{QStringLiteral("60°"), 0, 0, static_cast<float>(storlek), 0, 0, static_cast<float>(önskad)};
    };
    struct Fall {
        std::vector<Ritning> logg;
        std::vector<Textplats> platser;
        std::size_t fel;
    };
    const Fall fall[] = {
        {{märkt(5.9, true)}, {}, 1},
        {{märkt(6.0, true)}, {}, 0},
        {{märkt(5.0, false)}, {}, 0},
        {{}, {plats(5.9, 8)}, 1},
        {{}, {plats(6.0, 8)}, 0},
        {{}, {plats(5.0, 5.0)}, 0},
    };
    for (const Fall& f : fall) {
        const std::vector<Fel> fel = SmåTyp(f.logg, f.platser);
        EXPECT_EQ(fel.size(), f.fel) << (fel.empty() ? std::string("inget fel") : fel.front().text);
        for (const Fel& x : fel) EXPECT_EQ(x.slag, Felslag::Småtyp);
    }
}

// What a figure draws reaches the check: a text the figure sets smaller is
// marked in the log and held at 6 points however small it asks for, and
// the next full size ends the mark.
TEST(EtikettsvepetsSmåtyp, FigurensMindreTypSyns) {
    InspelningsYta yta;
    MätSomPapper(yta);
    yta.SetFontSize(10);
    yta.SättMindreTyp(4.5);
    yta.Print(QStringLiteral("4"));
    yta.SetFontSize(10);
    yta.Print(QStringLiteral("10,2"));
    ASSERT_EQ(yta.Logg().size(), 2u);
    EXPECT_TRUE(yta.Logg()[0].läge.mindre);
    EXPECT_FLOAT_EQ(yta.Logg()[0].läge.storlek, 6.0f);
    EXPECT_FALSE(yta.Logg()[1].läge.mindre);
    EXPECT_TRUE(SmåTyp(yta.Logg(), {}).empty());
}

// The figures that set texts smaller mark them, so that the check sees
// them. The normal curve of 8:22 in a square of 3000 twips, whose lane
// between two lines is 400 twips and whose own type is 19/9000 of the
// width (6,33 points): its percentages print in that size or marked, at 6
// points or more, the two middle ones on two rows in their lanes, "34,1"
// over "%" between the mean's line and the next; a marked one
// printed a tenth of a point under 6 is the check's fault. In 2700 twips
// the figure's own type is 5,7 points, under 6: the percentages print in
// it, not set smaller, and pass. The stem-and-leaf diagram of 14 stems in
// 1950 twips, whose rows pass the square's foot in 6 points, stands in
// two columns inside the square, no text under 6 points.
TEST(EtikettsvepetsSmåtyp, FigurernasMindreTypMärks) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Kör().FigurTextDelare = 350;
    const auto rita = [](int moment, int nr, const char* bild, const QString& data, double b) {
        InspelningsYta yta;
        MätSomPapper(yta);
        MedUt ut(yta);
        yta.SetFontName(QStringLiteral("Arial"));
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false, QString::fromLatin1(bild), data, data,
                   static_cast<float>(b));
        yta.EndDoc();
        std::vector<Ritning> texter;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty()) texter.push_back(d);
        return texter;
    };
    const auto procent = [](const std::vector<Ritning>& texter) {
        std::vector<Ritning> p;
        for (const Ritning& d : texter)
            if (d.text.contains(QLatin1Char(',')) || d.text.trimmed() == QStringLiteral("%")) p.push_back(d);
        return p;
    };
    KörUppgift(8, 22, 1, false);
    std::vector<Ritning> smal = procent(rita(8, 22, "f", QString(), 3000));
    ASSERT_GE(smal.size(), 8u);
    std::size_t märkta = 0;
    for (const Ritning& d : smal) {
        if (!d.läge.mindre) {
            EXPECT_NEAR(d.läge.storlek, 19 * 3000 / 9000.0, 1e-3) << d.text.toStdString();
            continue;
        }
        ++märkta;
        EXPECT_GE(d.läge.storlek, 6.0f) << d.text.toStdString();
        EXPECT_LT(d.läge.storlek, 6.33f) << d.text.toStdString();
    }
    ASSERT_GE(märkta, 1u);
    // The middle lanes: from the mean (1500 twips in) 400 twips either way.
    int mitten = 0;
    for (const Ritning& d : smal)
        if (d.text.trimmed() == QStringLiteral("34,1") || d.text.trimmed() == QStringLiteral("%")) {
            const QRectF r = TextensBläck(d);
            if (r.right() < 1100 || r.left() > 1900) continue;
            ++mitten;
            EXPECT_TRUE(r.right() <= 1500 || r.left() >= 1500) << d.text.toStdString() << " över medelvärdets linje";
        }
    EXPECT_EQ(mitten, 4);
    EXPECT_TRUE(SmåTyp(smal, {}).empty());
    std::find_if(smal.begin(), smal.end(), [](const Ritning& d) { return d.läge.mindre; })->läge.storlek = 5.9f;
    EXPECT_EQ(SmåTyp(smal, {}).size(), 1u);
    for (const Ritning& d : procent(rita(8, 22, "f", QString(), 2700))) {
        EXPECT_FALSE(d.läge.mindre) << d.text.toStdString();
        EXPECT_FLOAT_EQ(d.läge.storlek, 5.7f) << d.text.toStdString();
    }

    QString data = QStringLiteral("30£");
    for (int i = 0; i < 30; ++i) data += QString::number((i % 14) * 10 + (i * 7) % 10) + QStringLiteral("£");
    const std::vector<Ritning> stamblad = rita(51, 15, "s", data, 1950);
    std::set<int> stamkolumner;
    for (const Ritning& d : stamblad) {
        EXPECT_GE(d.läge.storlek, 6.0f) << d.text.toStdString();
        const QRectF r = TextensBläck(d);
        EXPECT_LT(r.bottom(), 1950) << d.text.toStdString();
        EXPECT_LT(r.right(), 1950) << d.text.toStdString();
        if (d.text == QStringLiteral("13") || d.text == QStringLiteral("6")) stamkolumner.insert(static_cast<int>(r.left()) / 500);
    }
    EXPECT_EQ(stamkolumner.size(), 2u);
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

// A review sheet of one figure type: seeds 1 to frön at each width, each
// square captioned with the smallest size a text of it prints in and the
// smallest a text set smaller prints in. A figure no exercise number
// reaches is drawn from the data its exercise method writes. Saved as
// artefakter/<namn>[-<ZOK_SEXPUNKT_BLAD>].png.
// With egen given, that draws the figure of a seed at a width instead.
inline void Granskningsblad(const QString& namn, int moment, int nr, char bild, const std::vector<double>& bredder,
                            int frön, const QString& typsnitt = QString(),
                            const std::function<void(int, double)>& egen = {}) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Kör().FigurTextDelare = 350;
    FörTextplatser() = true;
    const Momentgenerator* g = Momentgeneratorn(moment);
    ASSERT_TRUE(g || egen);
    const Rutt* utan = g ? g->UtanNummer().Hitta(nr) : nullptr;
    constexpr int ruta = 500, textrad = 26, mellan = 20, kolumner = 5;
    const int antal = frön * static_cast<int>(bredder.size());
    const int rader = (antal + kolumner - 1) / kolumner;
    QImage blad(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + textrad + mellan), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(15);
    målare.setFont(liten);
    const char bokstav[2] = {bild, 0};
    int i = 0;
    for (const double b : bredder)
        for (int frö = 1; frö <= frön; ++frö, ++i) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            if (egen) {
            } else if (utan) {
                Byte n = 1;
                NamnIUppgift namnet;
                if (utan->uppgift) utan->uppgift(n, false);
            } else {
                KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false);
            }
            const QString data = bild == 's' ? Plats(1).FigurParameterSvar : Plats(1).FigurParameter;
            const auto rita = [&] {
                if (!typsnitt.isEmpty()) Ut().SetFontName(typsnitt);
                if (egen)
                    egen(frö, b);
                else if (utan)
                    RitaFigurUtanNummer(static_cast<Byte>(moment), nr, bild, 1, data, static_cast<float>(b));
                else
                    KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false, QString::fromLatin1(bokstav),
                               data, data, static_cast<float>(b));
            };
            InspelningsYta logg;
            MätSomPapper(logg);
            {
                MedUt ut(logg);
                logg.SetCurrentX(b / 10);
                logg.SetCurrentY(b / 10);
                rita();
                logg.EndDoc();
            }
            double minst = 0, minstMindre = 0;
            for (const Ritning& d : logg.Logg()) {
                if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
                const double st = static_cast<double>(d.läge.storlek);
                if (minst == 0 || st < minst) minst = st;
                if (d.läge.mindre && (minstMindre == 0 || st < minstMindre)) minstMindre = st;
            }
            Textplatser().clear();
            const QImage bilden = granskning::RitadIRuta(b, b / 10, ruta, rita);
            const int x = mellan + (i % kolumner) * (ruta + mellan);
            const int y = mellan + (i / kolumner) * (ruta + textrad + mellan);
            målare.drawImage(QRect(x, y, ruta, ruta), bilden);
            målare.setPen(QColor(200, 200, 200));
            målare.drawRect(x, y, ruta, ruta);
            målare.setPen(Qt::black);
            målare.drawText(x, y + ruta + textrad - 6,
                            QStringLiteral("%1:%2%3 frö %4 bredd %5: minsta %6 pt, mindre satt %7")
                                .arg(moment)
                                .arg(nr)
                                .arg(QChar::fromLatin1(bild))
                                .arg(frö)
                                .arg(b)
                                .arg(minst, 0, 'f', 2)
                                .arg(minstMindre > 0 ? QStringLiteral("%1 pt").arg(minstMindre, 0, 'f', 2)
                                                     : QStringLiteral("ingen")));
        }
    målare.end();
    FörTextplatser() = false;
    Textplatser().clear();
    const QString tillägg = qEnvironmentVariableIsSet("ZOK_SEXPUNKT_BLAD")
                                ? QStringLiteral("-") + qEnvironmentVariable("ZOK_SEXPUNKT_BLAD")
                                : QString();
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/") + namn + tillägg + QStringLiteral(".png")));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

// Review sheets of the three figures that set texts smaller to fit their
// lanes, rows or levels, at the narrowest widths of the sweep and of the
// answer sheet (four and three columns): the normal curve's percentages
// (8:22 and the answer of 8:23, in the surface's font as the sweep leaves
// it, Arial, and at 3000 twips, where they are set smaller to 6 points),
// the stem-and-leaf rows (51:15, up to 29 values) and the probability
// tree's test figure (50:99, up to 81 leaves).
TEST(EtikettsvepetsSmåtyp, GranskningsbladNormalkurva) {
    Granskningsblad(QStringLiteral("sexpunkt-normalkurva"), 8, 22, 'f', {1950, 2700, 3000}, 5,
                    QStringLiteral("Arial"));
}
TEST(EtikettsvepetsSmåtyp, GranskningsbladNormalkurvaSvar) {
    Granskningsblad(QStringLiteral("sexpunkt-normalkurva-svar"), 8, 23, 's', {1950, 2700, 3000}, 5,
                    QStringLiteral("Arial"));
}
TEST(EtikettsvepetsSmåtyp, GranskningsbladStamblad) {
    Granskningsblad(QStringLiteral("sexpunkt-stamblad"), 51, 15, 's', {1950, 2700}, 10);
}
// The stem-and-leaf rows at their most: 51:15's answer figure drawn from
// 30 values over 14 and 12 stems, at widths where the rows pass the
// square's foot in 6 points.
TEST(EtikettsvepetsSmåtyp, GranskningsbladStambladMångaRader) {
    Granskningsblad(QStringLiteral("sexpunkt-stamblad-rader"), 51, 15, 's', {1950, 2400, 2700}, 2, QString(),
                    [](int frö, double b) {
                        const int stammar = frö == 1 ? 14 : 12;
                        QString data = QStringLiteral("30£");
                        for (int i = 0; i < 30; ++i) data += QString::number((i % stammar) * 10 + (i * 7) % 10) + QStringLiteral("£");
                        KörUppgift(51, 15, 1, false, QStringLiteral("s"), data, data, static_cast<float>(b));
                    });
}
TEST(EtikettsvepetsSmåtyp, GranskningsbladTräd) {
    Granskningsblad(QStringLiteral("sexpunkt-trad"), 50, 99, 'f', {2700, 4200}, 10);
}

// Review sheet: 30:18's answer figure, its inscribed angle's degrees set
// smaller in a crowded circle, on seeds 1 to 10 at the answer sheet's
// widths of four and three columns, each square captioned with the
// smallest size a text of it prints in. Saved as
// artefakter/sexpunkt-3018s[-<ZOK_SEXPUNKT_BLAD>].png.
TEST(EtikettsvepetsSmåtyp, Granskningsblad3018) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Kör().FigurTextDelare = 350;
    FörTextplatser() = true;
    constexpr int ruta = 500, textrad = 26, mellan = 20, kolumner = 5;
    constexpr double bredder[] = {1950, 2700};
    constexpr int frön = 10;
    const int antal = frön * 2;
    const int rader = (antal + kolumner - 1) / kolumner;
    QImage blad(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + textrad + mellan), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(15);
    målare.setFont(liten);
    int i = 0;
    for (const double b : bredder)
        for (int frö = 1; frö <= frön; ++frö, ++i) {
            StandardSlump().Frö(static_cast<std::uint64_t>(frö));
            KörUppgift(30, 18, 1, false);
            const QString data = Plats(1).FigurParameterSvar;
            Textplatser().clear();
            const QImage bilden = granskning::RitadIRuta(b, b / 10, ruta, [&] {
                KörUppgift(30, 18, 1, false, QStringLiteral("s"), data, data, static_cast<float>(b));
            });
            double minst = 0;
            for (const Textplats& p : Textplatser())
                if (minst == 0 || static_cast<double>(p.storlek) < minst) minst = static_cast<double>(p.storlek);
            const int x = mellan + (i % kolumner) * (ruta + mellan);
            const int y = mellan + (i / kolumner) * (ruta + textrad + mellan);
            målare.drawImage(QRect(x, y, ruta, ruta), bilden);
            målare.setPen(QColor(200, 200, 200));
            målare.drawRect(x, y, ruta, ruta);
            målare.setPen(Qt::black);
            målare.drawText(x, y + ruta + textrad - 6,
                            QStringLiteral("30:18s frö %1 bredd %2: %3")
                                .arg(frö)
                                .arg(b)
                                .arg(QStringLiteral("minsta text %1 pt").arg(minst, 0, 'f', 2)));
        }
    målare.end();
    FörTextplatser() = false;
    Textplatser().clear();
    const QString namn = qEnvironmentVariableIsSet("ZOK_SEXPUNKT_BLAD")
                             ? QStringLiteral("-") + qEnvironmentVariable("ZOK_SEXPUNKT_BLAD")
                             : QString();
    EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/sexpunkt-3018s") + namn +
                          QStringLiteral(".png")));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}
