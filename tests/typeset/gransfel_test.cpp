// Words that a random run of the typesetter broke: limit constructs in
// orders the generators can write, and size steps of a very small text.
// Every construct is read from its own place in the word; nothing escapes
// SkrivOrd.

#include "typeset/skrivord.h"

#include "core/utyta.h"
#include "core/win1252.h"
#include "platform/inspelningsyta.h"
#include "typeset/grans.h"
#include "typeset/tecken.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zok;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class Gränsfel : public ::testing::Test {
protected:
    void SetUp() override {
        ut.SetFontSize(12);
        medUt.emplace(ut);
        SättMätyta(&mät);
        ÅterställGränser();
    }
    void TearDown() override {
        SättMätyta(nullptr);
        ÅterställGränser();
    }
    // The texts the word draws, in order, trailing blanks left out.
    QStringList Skriv(const QString& ord) {
        ut.TömLogg();
        SkrivOrd(1000, 600, ord);
        QStringList t;
        for (const Ritning& r : ut.Logg())
            if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) t << r.text.trimmed();
        return t;
    }

    InspelningsYta ut, mät;
    std::optional<MedUt> medUt;
};

}  // namespace

TEST_F(Gränsfel, VarjeKonstruktionLäsesFrånSinEgenPlats) {
    const QString S = ChrS(SummaTecken);
    const QString I = ChrS(IntegralTecken);
    struct Fall { const char* ord; QStringList texter; };
    const Fall fall[] = {
        // the lower limit after a sum sign is not the integral's
        {"É2x+È0£1@x", {S, "2x+", I, "1", "0", "x"}},
        // two integrals in one word, each with its own limits
        {"È0£1@x+È0£1@ß1÷2¶", {I, "1", "0", "x+", I, "1", "0", "1", "2"}},
        // a sum sign, then an integral followed by an exponent
        {"É2È0£1@^a»", {S, "2", I, "1", "0", "a"}},
        // limit markers before a bracket are plain text
        {"@]£@¿«", {"@", "]"}},
        {"a]b£c@d", {"a", "]", "c", "b", "d"}},
        {"È0£2@x^2»", {I, "2", "0", "x", "2"}},
    };
    for (const Fall& f : fall) {
        QStringList t;
        ASSERT_NO_THROW(t = Skriv(U(f.ord))) << f.ord;
        EXPECT_EQ(t, f.texter) << f.ord;
        EXPECT_FLOAT_EQ(ut.FontSize(), 12) << f.ord;
    }
}

// A text so small that the deepest size steps round to 0 pt: the codes that
// set a whole-point size keep 1 pt.
TEST_F(Gränsfel, MinstaStorlekenBehålls) {
    for (const char* ord : {"^^^Í»»»", "^^^Ì»»»", "^^^Á»»»", "^^^¯x㻻»", "ß^^È0£1@x»»÷2¶", "^^^]0£1@»»»"}) {
        for (double storlek : {1.6, 1.0, 0.5, 0.2}) {
            ut.SetFontSize(storlek);
            EXPECT_NO_THROW(Skriv(U(ord))) << ord << " " << storlek;
            for (const Ritning& r : ut.Logg()) EXPECT_GT(r.läge.storlek, 0.0f) << ord;
        }
    }
}

// Fraction parts and radicals whose mix of levels the level table has no
// place for stay on their row instead of going to the top of the surface.
TEST_F(Gränsfel, OkändaNivåblandningarStannarPåRaden) {
    const QString ord = U("ß^ß^ß1÷2¶¶»÷1¶@»÷1¶»÷1¶");
    for (const QString& w : {ord, U("ßx^2»y¿3«÷2¶"), U("®3x^ß1÷2¶»y¿2«¤"), U("ß^^2»»¿¿3««÷¿¿2««¶")}) {
        Skriv(w);
        for (const Ritning& r : ut.Logg()) {
            EXPECT_GT(r.y1, 600 - 300) << w.toStdString() << " " << r.text.toStdString();
            EXPECT_LT(r.y1, 600 + 400) << w.toStdString() << " " << r.text.toStdString();
        }
    }
}
