// The line factor asked for when a drawing tool's figure is printed: every
// whole number 1..255 prints the figure with lines that thicken with it,
// 0, an empty answer and Cancel print nothing, anything else is refused
// with a message; printing stays possible after each of them.
#include "tests/tools/ritverktygstest.h"

#include "core/ritverktygsval.h"
#include "core/txt.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace zok::test {
namespace {

// Dark pixels of the first page of a PDF file, rendered at 50 dpi in grey.
long Bläck(const QString& pdf) {
    QTemporaryDir dir;
    const QString bas = dir.filePath(QStringLiteral("sida"));
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, bas}) != 0)
        return -1;
    const QImage bild(bas + QStringLiteral(".png"));
    long mörka = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) ++mörka;
    return mörka;
}

class Linjefaktorn : public Diagramverktygen {};

TEST_F(Linjefaktorn, SkriverUtVägrarEllerAvstår) {
    enum Utfall { Skrivs, Ingenting, Vägras };
    const struct {
        std::optional<QString> svar;
        Utfall utfall;
    } fall[] = {
        {QStringLiteral("1"), Skrivs},      {QStringLiteral(" 20 "), Skrivs},   {QStringLiteral("255"), Skrivs},
        {QStringLiteral("256"), Vägras},    {QStringLiteral("-1"), Vägras},     {QStringLiteral("1.5,2"), Vägras},
        {QStringLiteral("2,5"), Vägras},    {QStringLiteral("1e309"), Vägras},  {QStringLiteral("٣"), Vägras},  {QStringLiteral("tjock"), Vägras},
        {QStringLiteral("3 mm"), Vägras},   {QStringLiteral("0"), Ingenting},   {QStringLiteral(""), Ingenting},
        {QStringLiteral("  "), Ingenting},  {std::nullopt, Ingenting},
    };
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        ÖppnaVerktyg(n);
        auto* v = dynamic_cast<zok::Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(n)));
        ASSERT_NE(v, nullptr);
        Klicka(v->cmdFörhandsgranska);
        Klicka(v->cmdFortsätta);
        ASSERT_TRUE(sidor().Visas());
        std::vector<long> bläck;
        for (const auto& c : fall) {
            SCOPED_TRACE(c.svar.value_or(QStringLiteral("<Avbryt>")).toStdString());
            const qsizetype filer = pdf->Filer().size();
            dialoger->VäntaInmatning(kFrågaLinjefaktor, c.svar, kLinjefaktorRubrik);
            if (c.utfall == Vägras)
                dialoger->VäntaMeddelande(Txt("Linjetjockleken ska vara ett heltal från 1 till 255 (0 skriver inte ut "
                                              "något), inte ´´",
                                              c.svar->trimmed(), "´´. Ingenting skrevs ut. "),
                                          Svar::OK, kLinjefaktorRubrik);
            Klicka(sidor().cmdSkrivUt);
            EXPECT_EQ(Layout().Linjefaktor, 1);
            if (c.utfall != Skrivs) {
                EXPECT_EQ(pdf->Filer().size(), filer);
                EXPECT_TRUE(sidor().cmdSkrivUt.Enabled());
                continue;
            }
            ASSERT_EQ(pdf->Filer().size(), filer + 1);
            bläck.push_back(Bläck(pdf->Filer().back()));
            if (n == 3) {   // the histogram at each factor, for a person to look at
                QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
                const QString kopia = QDir(QStringLiteral(ZOK_ARTEFAKTER))
                                          .filePath(QStringLiteral("linjefaktor-%1.pdf").arg(c.svar->trimmed()));
                QFile::remove(kopia);
                QFile::copy(pdf->Filer().back(), kopia);
            }
            EXPECT_GT(bläck.back(), 0);
            EXPECT_FALSE(sidor().cmdSkrivUt.Enabled());
            // Printing again takes the way through the tool.
            Klicka(sidor().cmdBacka5);
            Klicka(v->cmdFortsätta);
            ASSERT_TRUE(sidor().Visas());
        }
        // Thicker lines with each larger factor: the factor reached the paper.
        ASSERT_EQ(bläck.size(), 3u);
        EXPECT_LT(bläck[0], bläck[1]);
        EXPECT_LT(bläck[1], bläck[2]);
        LaddaUrAllaFönster();
    }
}

// Every tool's example, as it opens, printed at the largest factor and at
// 20: a page with ink each time, and no failure on the way.
TEST_F(Linjefaktorn, VarjeVerktygSkriverMedStoraFaktorer) {
    for (int n = 1; n <= kRitVerktygAntal; ++n) {
        SCOPED_TRACE(n);
        LaddaUrAllaFönster();
        TömBortkastade();
        TömRitverktygen();
        ÖppnaVerktyg(n);
        Formulär* v = FönsterMedNamn(RitverktygFönster(n));
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->Visas());
        Klicka(Verktygsknapp(*v, n == 1 ? "cmdVisaAktuell" : "cmdFörhandsgranska"));
        for (const char* faktor : {"255", "20"}) {
            SCOPED_TRACE(faktor);
            Klicka(Verktygsknapp(*v, "cmdFortsätta"));
            ASSERT_TRUE(sidor().Visas());
            const qsizetype filer = pdf->Filer().size();
            dialoger->VäntaInmatning(kFrågaLinjefaktor, QString::fromUtf8(faktor), kLinjefaktorRubrik);
            Klicka(sidor().cmdSkrivUt);
            ASSERT_EQ(pdf->Filer().size(), filer + 1);
            EXPECT_GT(Bläck(pdf->Filer().back()), 0);
            EXPECT_EQ(Layout().Linjefaktor, 1);
            Klicka(sidor().cmdBacka5);
            ASSERT_TRUE(v->Visas());
        }
    }
    LaddaUrAllaFönster();
}

}  // namespace
}  // namespace zok::test
