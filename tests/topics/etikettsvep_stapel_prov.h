#pragma once
// The stacked lengths' check tried on a planted figure (included at the end
// of etikettsvep_granskning.cpp, after etikettsvep_streck_prov.h).

TEST_F(EtikettsvepetsKontroll, StapladeLängderTvåTwipsFörbi) {
    // Two level sides, y = 1000 and y = 2000, each length wished beside its
    // own and printed in rows of 200 twips, 400 wide: a quarter of a row
    // (50) between the rows and any column shared are the bounds.
    yta.TömLogg();
    yta.SetDrawWidth(1);
    yta.Line(500, 1000, 2500, 1000);
    yta.Line(500, 2000, 2500, 2000);
    const auto läs = [&](double glipa, double förskjutning, const char* andra) {
        const Ruta a = BläckVid("5 cm", 1500, 1300, 400, 200, std::pair{1500.0, 1200.0});
        const Ruta b = BläckVid(andra, 1500 + förskjutning, 1300 + 200 + glipa, 400, 200, std::pair{1500.0, 1800.0});
        const std::vector<Ruta> e{a, b};
        return Slagen(stapel::Staplade(e, streck::Linjerna(yta.Logg(), yta.TwipsPerPunkt(), 3000, 200)));
    };
    using V = std::vector<Felslag>;
    EXPECT_EQ(läs(48, 0, "4 cm"), V{Felslag::Staplade});
    EXPECT_EQ(läs(52, 0, "4 cm"), V{});
    EXPECT_EQ(läs(0, 398, "4 cm"), V{Felslag::Staplade});
    EXPECT_EQ(läs(0, 402, "4 cm"), V{});
    // A word under a length is no pair of lengths.
    EXPECT_EQ(läs(0, 0, "bas"), V{});
}
