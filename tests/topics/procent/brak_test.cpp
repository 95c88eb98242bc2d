// Fractions and words to percent (types 10-14, 20, 21) and percent to
// fraction form (types 22, 23, 25-27).

#include "procent_fixtur.h"

#include <QRegularExpression>

#include <set>

namespace zok::test {
namespace {

// The 38 numerators of hundredths that cannot be reduced, 3 to 97.
std::set<int> OförkortbaraHundradelar() {
    std::set<int> s;
    // 100 is 2·2·5·5, so a numerator without the factors 2 and 5 cannot be reduced. There are 40
    // of these below 100, and the loop bounds leave out 1 and 99.
    for (int t = 3; t <= 97; ++t)
        if (t % 2 != 0 && t % 5 != 0) s.insert(t);
    return s;
}

// These types get an empty draw list because their question and answer are fixed texts, so whole
// strings are compared. The type number is streamed into each check to show which row of the table
// failed.
TEST_F(Procent, FastaTyperDrarIngetOchGerSammaTextVarjeGång) {
    struct Fall { int typ; const char* fråga; const char* svar; };
    for (const Fall& f : {Fall{10, "Hur många procent motsvarar uttrycket ´´hälften´´? ",
                               "ÓSvar:Ò Hälften motsvarar #Ó50 %.Ò# "},
                          Fall{11, "Hur många procent motsvarar uttrycket ´´en fjärdedel´´? ",
                               "ÓSvar:ÒEn fjärdedel motsvarar Ó#25 %.#Ò "},
                          Fall{22, "Om man tar 50 % av någonting. Hur stor del tar man då?   ",
                               "ÓSvar: ÒÓ50%Ò motsvarar att man tar ÓhälftenÒ. "},
                          Fall{23, "Om man tar 10 % av någonting. Hur stor del tar man då?   ",
                               "ÓSvar: Ò10% motsvarar att man tar Óen tiondelÒ. "}}) {
        const Uppgiftsplats& p = Generera(f.typ, {});
        EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8(f.fråga)) << f.typ;
        EXPECT_EQ(p.Svarstext, QString::fromUtf8(f.svar)) << f.typ;
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext)) << f.typ;
    }
    // Slot 1 still holds type 23, the last row of the loop, so its solution can be read without a
    // new run. Adding a row after it would break this check.
    EXPECT_EQ(Plats(1).Lösningstext, Txt("(10% är en tiondel av 100%) ", NyRad(),
                                         "ÓSvar: Ò10% motsvarar att man tar Óen tiondelÒ. "));
}

TEST_F(Procent, Typ12TvåRiktningar) {
    // The single draw picks the direction: 1 asks for words in place of 10 %, 2 asks for the
    // percentage behind the words.
    const Uppgiftsplats& p1 = Generera(12, {Drag(1, 1, 2)});
    EXPECT_EQ(p1.Uppgiftstext, QString::fromUtf8("Vad kan man säga i stället för 10 %? "));
    EXPECT_EQ(p1.Svarstext, QString::fromUtf8("ÓSvar: Ò10 % är detsamma som Óen tiondelÒ. "));
    const Uppgiftsplats& p2 = Generera(12, {Drag(2, 1, 2)});
    EXPECT_EQ(p2.Uppgiftstext, QString::fromUtf8("Hur många procent motsvarar uttrycket ´´en tiondel´´? "));
    EXPECT_EQ(p2.Lösningstext, QString::fromUtf8("ÓSvar: ÒEn tiondel motsvararÓ 10 %Ò. "));
}

TEST_F(Procent, Typ13Och26TjugoenEfterEnFörkortbarTäljare) {
    // 50 shares a factor with 100 and is drawn again.
    const Uppgiftsplats& p13 = Generera(13, {Drag(50, 3, 97), Drag(21, 3, 97)});
    EXPECT_EQ(p13.Uppgiftstext, QString::fromUtf8("Skriv bråket ß21÷100¶ i procentform (med procenttecken). "));
    EXPECT_EQ(p13.Lösningstext, Txt("(Procent betyder hundradelar. Tjugoen hundradelar = tjugoen procent.) ",
                                    NyRad(), "#ÓSvar: 21 %Ò# ", NyRad()));
    EXPECT_EQ(p13.Svarstext, Txt("#ÓSvar: 21 %Ò# ", NyRad()));

    // 15 shares the factor 5 with 100, so the second draw, 21, is the one that must reach the
    // text.
    const Uppgiftsplats& p26 = Generera(26, {Drag(15, 3, 97), Drag(21, 3, 97)});
    EXPECT_EQ(p26.Uppgiftstext, QString::fromUtf8("#Skriv 21 %# i bråkform (med bråkstreck). "));
    EXPECT_EQ(p26.Lösningstext, Txt("(Procent betyder hundradelar. Tjugoen procent = tjugoen hundradelar.) ",
                                    NyRad(), "#ÓSvar: ß21÷100¶Ò# ", NyRad()));
}

TEST_F(Procent, Typ13Och26GerPrecisDeOförkortbaraTäljarna) {
    const QRegularExpression svar13(QStringLiteral("^#ÓSvar: (\\d+) %Ò# "));
    const QRegularExpression svar26(QString::fromUtf8("^#ÓSvar: ß(\\d+)÷100¶Ò# "));
    for (const auto& [typ, mönster] : {std::pair{13, &svar13}, std::pair{26, &svar26}}) {
        std::set<int> sett;
        // With 38 possible numerators, 2000 seeds give about 52 hits each if the draws are even,
        // so one that can be drawn is very unlikely to be missing from the set.
        for (int frö = 1; frö <= 2000; ++frö) {
            const auto m = mönster->match(GenereraMedFrö(typ, frö).Svarstext);
            // A failed match has to stop the test here, since captured(1) would then be empty and
            // toInt() would put a 0 in the set.
            ASSERT_TRUE(m.hasMatch()) << typ;
            sett.insert(m.captured(1).toInt());
        }
        // Comparing whole sets catches both a reducible numerator that slips through and an
        // irreducible one that is never drawn.
        EXPECT_EQ(sett, OförkortbaraHundradelar()) << typ;
    }
}

// The labelled items of a text ("A/ ..." up to the row break), in order.
QStringList Poster(const QString& text) {
    QStringList poster;
    // The pattern needs a letter, a slash and a space, so the ÷ inside a fraction cannot start an
    // item. An item runs to the end of its row, which means that two labels on one row would come
    // back as one item.
    const QRegularExpression post(QStringLiteral("([ABCD])/ ([^\\n]*)"));
    for (auto it = post.globalMatch(text); it.hasNext();) poster << it.next().captured(2).trimmed();
    return poster;
}

TEST_F(Procent, Typ14Och25ListarVarjePostEnGångISammaOrdning) {
    struct Fall { int typ; QStringList alla; };
    const Fall fall[] = {
        {14, {QString::fromUtf8("ß1÷100¶"), QString::fromUtf8("ß1÷10¶"), QString::fromUtf8("ß1÷4¶"),
              QString::fromUtf8("ß1÷2¶")}},
        {25, {QStringLiteral("1 %"), QStringLiteral("10 %"), QStringLiteral("25 %"), QStringLiteral("50 %")}}};
    for (const Fall& f : fall)
        for (int frö = 1; frö <= 50; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(f.typ, frö);
            const QStringList frågor = Poster(p.Uppgiftstext);
            ASSERT_EQ(frågor.size(), 4);
            // With exactly four items, equality with a set of four also rules out repeats: a
            // repeated item would leave at most three distinct ones.
            ASSERT_EQ(QSet<QString>(frågor.begin(), frågor.end()), QSet<QString>(f.alla.begin(), f.alla.end()));
            const QStringList svar = Poster(p.Svarstext);
            ASSERT_EQ(svar.size(), 4);
            // Item i of the answer has to open with item i of the question, so the answer must
            // follow whatever order the seed gave.
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(svar[i].startsWith(frågor[i] + QStringLiteral(" = "))) << f.typ;
            ASSERT_TRUE(p.Uppgiftstext.endsWith(NyRad() + NyRad()));
            ASSERT_FALSE(p.Svarstext.endsWith(NyRad() + NyRad()));
            ASSERT_EQ(p.Lösningstext, p.Svarstext);
        }
    // Type 14 asks for 1/100, not the 1/50 of its title.
    const Uppgiftsplats& p = GenereraMedFrö(14, 1);
    EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("ß1÷100¶ = 1 %")));
    EXPECT_TRUE(p.Uppgiftsrubrik.contains(QStringLiteral("1/50")));
}

TEST_F(Procent, Typ20FrasernaISammaOrdningISvaret) {
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(20, frö);
        const QStringList frågor = Poster(p.Uppgiftstext);
        ASSERT_EQ(frågor.size(), 3);
        ASSERT_EQ(QSet<QString>(frågor.begin(), frågor.end()),
                  (QSet<QString>{QString::fromUtf8("Hälften"), QStringLiteral("Var fjärde"),
                                 QStringLiteral("Var tionde")}));
        const QStringList svar = Poster(p.Svarstext);
        // Including the words after the phrase makes sure the whole phrase was matched, in the
        // same position as in the question.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(svar[i].startsWith(frågor[i] + QStringLiteral(" motsvarar #Ó")));
        ASSERT_EQ(p.Skrivrader, 2);
    }
}

TEST_F(Procent, Typ21EnHalvEnFjärdedelOchEnFemtedel) {
    const QStringList fjärdedelar{QString::fromUtf8("ß1÷4¶"), QString::fromUtf8("ß3÷4¶")};
    const QStringList femtedelar{QString::fromUtf8("ß1÷5¶"), QString::fromUtf8("ß2÷5¶"),
                                 QString::fromUtf8("ß3÷5¶"), QString::fromUtf8("ß4÷5¶")};
    std::set<QString> kombinationer;
    for (int frö = 1; frö <= 800; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(21, frö);
        ASSERT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("ß1÷2¶")));
        // Summing the occurrences over each list shows that exactly one quarter and one fifth are
        // asked. 2/4 is not listed, as it would equal the half.
        int f4 = 0, f5 = 0;
        for (const QString& b : fjärdedelar) f4 += p.Uppgiftstext.count(b);
        for (const QString& b : femtedelar) f5 += p.Uppgiftstext.count(b);
        ASSERT_EQ(f4, 1);
        ASSERT_EQ(f5, 1);
        const QStringList frågor = Poster(p.Uppgiftstext);
        const QStringList svar = Poster(p.Svarstext);
        ASSERT_EQ(frågor.size(), 3);
        ASSERT_EQ(svar.size(), 3);
        QString ordning;
        for (int i = 0; i < 3; ++i) {
            const QString bråk = frågor[i].chopped(1).trimmed();  // without the closing "#"
            ASSERT_TRUE(svar[i].startsWith(bråk + QStringLiteral(" = "))) << svar[i].toStdString();
            // The joined fractions form a key for both choice and order: 1/2, 3/4, 2/5 and 3/4,
            // 1/2, 2/5 give different strings.
            ordning += bråk;
        }
        kombinationer.insert(ordning);
        ASSERT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
    // Two quarters, four fifths and 3! = 6 orders make 48 combinations, so 800 seeds give about 17
    // tries for each if the draws are even.
    EXPECT_EQ(kombinationer.size(), 2u * 4u * 6u);
}

TEST_F(Procent, Typ27FörkortarAldrigTioProcent) {
    std::set<QString> frågor;
    for (int frö = 1; frö <= 300; ++frö) frågor.insert(GenereraMedFrö(27, frö).Uppgiftstext);
    EXPECT_EQ(frågor.size(), 7u);
    for (const QString& f : frågor) EXPECT_FALSE(f.contains(QStringLiteral("#10 %#")));

    // The draw is a position among the seven percentages, not a percentage: 3 gives 75 %. Dividing
    // both parts of 75/100 by 25 gives 3/4.
    const Uppgiftsplats& p = Generera(27, {Drag(3, 1, 7)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Omvandla #75 %# till enklaste bråkform ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt(" #(75 % = ß75÷100¶ = ß75/25÷100/25¶ = ß3÷4¶ )# ", NyRad(),
                                  "#ÓSvar:  ß3÷4¶Ò# ", NyRad()));
}

}  // namespace
}  // namespace zok::test
