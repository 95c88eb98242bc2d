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
