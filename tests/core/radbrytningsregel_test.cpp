// Where a text holds together when it is broken into rows, as a reader
// reads it: a number with its groups of three and with its sign or unit,
// a closing quote or stop with the word it ends; every other blank is a
// place to break.
#include "core/radbrytningsregel.h"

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

}  // namespace
}  // namespace zok
