// Where a text holds together when it is broken into rows, as a reader
// reads it: a number with its groups of three and with its sign or unit,
// a closing quote or stop with the word it ends; every other blank is a
// place to break.
#include "core/radbrytningsregel.h"

#include "tests/support/radbrott.h"
#include "tests/support/unicodetal.h"

#include <gtest/gtest.h>

namespace zok {
namespace {

// "¦" marks the place asked about: before a blank, the blank; before any
// other character, the place between it and the one before.
TEST(Radbrytningsregel, TaletOchDessTeckenHållsIhop) {
    const struct {
        const char* text;
        bool hålls;
    } fall[] = {
        // a number in groups of three
        {"kostar 1¦ 000 kr", true},
        {"12¦ 345,5", true},
        {"1 000¦ 000", true},
        {"1000¦ 000", true},
        // its sign or unit
        {"41¦ % av", true},
        {"2,5¦ ‰ av", true},
        {"30¦ ° vinkel", true},
        {"12¦ cm lång", true},
        {"3¦ m² stor", true},
        {"1 000¦ kr.", true},
        {"väger 5¦ kg, och", true},
        {"60¦ km/h", true},
        // a number's digits, where a word too long for its row is cut
        {"0,0336+0,00¦69", true},
        {"0,0336+0,¦0069", true},
        {"0,0336+0¦,0069", true},
        {"0,0336+¦0,0069", false},
        {"x¦y", false},
        // a closing quote or stop
        {"står ´´5´´¦ . Hur", true},
        {"inte ´´1 000¦´´. ", true},
        {"inte ´´Klassbredd¦´´ ska", true},
        {"inte ´´၀၁၂၃၄၅၆၇၈၉´´¦. ", true},
        {"inte ´´၀၁၂၃၄၅¦၆၇၈၉´´. ", true},   // Myanmar digits
        {"inte ´´¦၀၁၂၃၄၅၆၇၈၉´´. ", true},   // the opening quote
        // the same through the markup that prints nothing
        {"ÓSvar:Ò Ó41Ò¦ % av", true},
        {"#1 000#¦ kr", true},
        {"och 20¦ cmÒ. (Eventuellt", true},
        {"12¦ ¨ av", true},   // the per mille code
        // every other blank breaks
        {"ab¦ cd", false},
        {"1¦ 5", false},
        {"10¦ 00", false},
        {"1¦ 0000", false},
        {"5¦ mer", false},
        {"5¦ och 6", false},
        {"x¦ %", false},
        {"ökade med¦ 5 %", false},
        {"´´Klassbredd´´¦ ska", false},
        {"Rutan¦ ´´Klassbredd´´", false},
        {"x¦-värdet", false},
        // a row break of the text, and the text's ends
        {"1¦ \n000", false},
        {"41 %¦", false},
        {"¦ 000", false},
    };
    for (const auto& f : fall) {
        QString text = QString::fromUtf8(f.text);
        const qsizetype i = text.indexOf(QChar(u'¦'));
        ASSERT_GE(i, 0) << f.text;
        text.remove(i, 1);
        EXPECT_EQ(HållsIhop(text, i), f.hålls) << f.text;
    }
}

// Every unit the rule knows, and every unit a reader of the rows takes for
// one (tests/support/radbrott.h), each as a reader meets it after a
// number: held to the number before a blank, a stop or a comma, and a
// longer word that only begins with its letters is no unit, so the blank
// before it breaks.
TEST(Radbrytningsregel, VarjeEnhetHållsTillSittTal) {
    ASSERT_GE(EnheterEfterTal().size(), 40u);
    QStringList enheter = test::Mätenheter();
    for (const char16_t* e : EnheterEfterTal()) enheter << QString::fromUtf16(e);
    for (const QString& enhet : enheter) {
        SCOPED_TRACE(enhet.toStdString());
        const struct {
            QString före, efter;
            bool hålls;
        } fall[] = {
            {QStringLiteral("väger 5"), QStringLiteral(" ") + enhet + QStringLiteral(" och"), true},
            {QStringLiteral("är 3"), QStringLiteral(" ") + enhet + QStringLiteral("."), true},
            {QStringLiteral("1 000"), QStringLiteral(" ") + enhet + QStringLiteral(", sedan"), true},
            {QStringLiteral("Ó12"), QStringLiteral(" ") + enhet + QStringLiteral("Ò av"), true},
            {QStringLiteral("är 5"), QStringLiteral(" ") + enhet + QStringLiteral("x sedan"), false},
            {QStringLiteral("är fem"), QStringLiteral(" ") + enhet + QStringLiteral(" sedan"), false},
        };
        for (const auto& f : fall)
            EXPECT_EQ(HållsIhop(f.före + f.efter, f.före.size()), f.hålls) << (f.före + f.efter).toStdString();
    }
}

// Every blank the boxes' number reader takes between a number's groups of
// three (asked of the reader, over every code point) holds the number as a
// blank does, and breaks elsewhere as a blank does; the line feed is the
// text's own row break and always breaks.
TEST(Radbrytningsregel, VarjeBlankLäsarenTarHållerTalet) {
    const std::vector<char32_t> blanka = test::LäsarensBlanksteg();
    ASSERT_GE(blanka.size(), 17u);
    for (const char32_t b : blanka) {
        const QString s = test::Tecknet(b);
        SCOPED_TRACE(QString::number(b, 16).toStdString());
        const bool radbrytning = b == U'\n';
        const struct {
            const char *före, *efter;
            bool hålls;
        } fall[] = {
            {"kostar 1", "000 kr", !radbrytning}, {"12", "345,5", !radbrytning}, {"41", "% av", !radbrytning},
            {"12", "cm lång", !radbrytning},      {"inte ´´1 000", "´´. Det", !radbrytning},
            {"ab", "cd", false},                  {"1", "5", false},            {"ökade med", "5 %", false},
        };
        for (const auto& f : fall) {
            const QString före = QString::fromUtf8(f.före);
            EXPECT_EQ(HållsIhop(före + s + QString::fromUtf8(f.efter), före.size()), f.hålls) << f.före << "|" << f.efter;
        }
    }
}

}  // namespace
}  // namespace zok
