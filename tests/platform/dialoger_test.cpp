#include "platform/dialoger.h"

#include "tests/support/skriptadedialoger.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace zok {
namespace {

using test::SkriptadeDialoger;

TEST(Dialoger, UtanInstalleradeDialogerSvarasFörstaKnappen) {
    // The setter returns what was installed before, so null here also proves that no earlier test
    // left its dialogs behind.
    ASSERT_EQ(SättDialoger(nullptr), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Dialog().Meddelande(QStringLiteral("Spara?"), Knappar::JaNejAvbryt), Svar::Ja);
    EXPECT_EQ(Dialog().Meddelande(QStringLiteral("Klart"), Knappar::OKAvbryt), Svar::OK);
    // An input question has no first button; the fallback returns the proposed text given as the
    // third argument.
    EXPECT_EQ(Dialog().Inmatning(QStringLiteral("Namn?"), {}, QStringLiteral("Blad 1")), QStringLiteral("Blad 1"));
    const std::string fel = testing::internal::GetCapturedStderr();
    EXPECT_NE(fel.find("Spara?"), std::string::npos);
}

TEST(SkriptadeDialoger, SvararIOrdningOchÅterställerFöregående) {
    {
        SkriptadeDialoger yttre;
        {
            SkriptadeDialoger d;
            EXPECT_EQ(&Dialog(), &d);
            d.VäntaMeddelande(QStringLiteral("Spara?"), Svar::Nej, QStringLiteral("ZOK"));
            d.VäntaInmatning(QStringLiteral("Namn?"), QStringLiteral("Ada"));
            d.VäntaInmatning(QStringLiteral("Igen?"), std::nullopt);
            EXPECT_EQ(Dialog().Meddelande(QStringLiteral("Spara?"), Knappar::JaNej, QStringLiteral("ZOK")), Svar::Nej);
            EXPECT_EQ(Dialog().Inmatning(QStringLiteral("Namn?")), QStringLiteral("Ada"));
            EXPECT_EQ(Dialog().Inmatning(QStringLiteral("Igen?")), std::nullopt);
            Dialog().Pip();
            EXPECT_EQ(d.AntalPip(), 1);
            d.KontrolleraFörbrukade();
        }
        // The outer object exists to show that the inner one restores its predecessor rather than
        // just clearing the installation.
        EXPECT_EQ(&Dialog(), &yttre);
    }
    EXPECT_EQ(SättDialoger(nullptr), nullptr);
}

TEST(SkriptadeDialoger, OväntadFrågaÄrEttFelOchAvbryts) {
    SkriptadeDialoger d;
    // Starts as an answer that neither question below should give, so the checks prove it was
    // assigned.
    Svar svar = Svar::OK;
    EXPECT_NONFATAL_FAILURE(svar = Dialog().Meddelande(QStringLiteral("Radera allt?"), Knappar::JaNejAvbryt),
                            "Radera allt?");
    EXPECT_EQ(svar, Svar::Avbryt);
    EXPECT_NONFATAL_FAILURE(svar = Dialog().Meddelande(QStringLiteral("Radera?"), Knappar::JaNej), "Oväntad");
    // Without an Avbryt button the refusal becomes Nej.
    EXPECT_EQ(svar, Svar::Nej);
    std::optional<QString> text = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(text = Dialog().Inmatning(QStringLiteral("Namn?")), "Namn?");
    EXPECT_EQ(text, std::nullopt);
}

TEST(SkriptadeDialoger, FelTextTitelEllerSvarÄrEttFel) {
    SkriptadeDialoger d;
    d.VäntaMeddelande(QStringLiteral("Spara?"), Svar::Ja);
    EXPECT_NONFATAL_FAILURE(Dialog().Meddelande(QStringLiteral("Spara!"), Knappar::JaNej), "Spara!");
    // The mismatched expectation above must be used up: left in the queue, its untitled "Spara?"
    // would answer the next question and no failure would come.
    d.VäntaMeddelande(QStringLiteral("Spara?"), Svar::Ja, QStringLiteral("Blad"));
    EXPECT_NONFATAL_FAILURE(Dialog().Meddelande(QStringLiteral("Spara?"), Knappar::JaNej), "Blad");
    // Ja is not one of OK/Avbryt.
    d.VäntaMeddelande(QStringLiteral("Fortsätt?"), Svar::Ja);
    EXPECT_NONFATAL_FAILURE(Dialog().Meddelande(QStringLiteral("Fortsätt?"), Knappar::OKAvbryt), "knapparna");
    d.VäntaInmatning(QStringLiteral("Namn?"), QStringLiteral("Ada"));
    // An answer still waiting at the check is a failure that names its question.
    EXPECT_NONFATAL_FAILURE(d.KontrolleraFörbrukade(), "Namn?");
}

}  // namespace
}  // namespace zok
