// Going back and forth between a tool and the page window, by the windows'
// own buttons, holds no more memory after two hundred trips than after the
// first few: the picture boxes keep as many surfaces and as many bytes of
// image, and (outside AddressSanitizer, whose quarantine holds freed memory
// back) the second hundred trips leave the resident memory of the process
// as it was.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/korvarden.h"
#include "output/urvalskoppling.h"
#include "platform/kontroller.h"
#include "start/frmvaljenhet.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "topics/moment.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

#include <functional>
#include <string>

namespace zok::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMedAdressSanering = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMedAdressSanering = true;
#else
constexpr bool kMedAdressSanering = false;
#endif
#else
constexpr bool kMedAdressSanering = false;
#endif

// The process's resident memory in bytes (0 where it cannot be read).
long long Residentminne() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fält = statm.readAll().simplified().split(' ');
    if (fält.size() < 2) return 0;
    bool ok = false;
    const long long sidor = fält[1].toLongLong(&ok);
    return ok ? sidor * sysconf(_SC_PAGESIZE) : 0;
}

constexpr int kResor = 200;
// The trips made before the surfaces are first counted: every picture box
// on the way has been loaded and drawn by then.
constexpr int kFörstaResor = 5;
// The resident memory is first read halfway, when the caches the trips fill
// (fonts, glyphs, the allocator's own) have grown to their size. The
// second hundred trips may add this much; a trip that kept its pictures
// would add several megabytes.
constexpr int kHalvvägs = kResor / 2;
constexpr long long kResidentRum = 8LL * 1024 * 1024;

class Bildrutsminne : public Verktygsfönstertest {
protected:
    void SetUp() override {
        Verktygsfönstertest::SetUp();
        RegistreraMomentgeneratorer();
    }

    // Makes kResor trips with resa (to the page window and back) and fails
    // when the surfaces or their bytes after them are more than after the
    // first kFörstaResor trips, or the resident memory grew in the second
    // half of the trips.
    static void FörväntaPlattMinne(const std::function<void()>& resa) {
        const auto Resor = [&resa](int från, int till) {
            for (int i = från; i < till && !::testing::Test::HasFatalFailure(); ++i) resa();
        };
        Resor(0, kFörstaResor);
        const Bildruta::Ytminne först = Bildruta::Ytorna();
        Resor(kFörstaResor, kHalvvägs);
        const long long residentHalvvägs = Residentminne();
        Resor(kHalvvägs, kResor);
        if (::testing::Test::HasFatalFailure()) return;
        const Bildruta::Ytminne sist = Bildruta::Ytorna();
        const long long residentSist = Residentminne();
        EXPECT_GT(först.ytor, 0U);
        EXPECT_EQ(sist.ytor, först.ytor) << "surfaces after " << kFörstaResor << " and " << kResor << " trips";
        EXPECT_EQ(sist.byte, först.byte) << "image bytes after " << kFörstaResor << " and " << kResor << " trips";
        if (!kMedAdressSanering && residentHalvvägs > 0) {
            EXPECT_LT(residentSist - residentHalvvägs, kResidentRum)
                << "resident " << residentHalvvägs / 1024 / 1024 << " MB after " << kHalvvägs << " trips, "
                << residentSist / 1024 / 1024 << " MB after " << kResor;
        }
    }
};

TEST_F(Bildrutsminne, RitverktygetTillSidfönstretOchTillbakaHållerMinnetPlatt) {
    ÖppnaVerktyg(3);
    auto* v = dynamic_cast<Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(3)));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Visas());
    Klicka(v->cmdFörhandsgranska);
    FörväntaPlattMinne([&] {
        Klicka(v->cmdFortsätta);
        ASSERT_TRUE(sidor().Visas());
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(v->Visas());
        ASSERT_FALSE(sidor().Laddat());
    });
}

TEST_F(Bildrutsminne, GrafverktygetTillSidfönstretOchTillbakaHållerMinnetPlatt) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    KlickaVal(meny.OptKurvor);
    Klicka(meny.cmdFortsätta1);
    frmVäljKurva& f = Fönster<frmVäljKurva>();
    ASSERT_TRUE(f.Visas());
    KlickaRad(f.lstKurvor, 0);
    Skriv(f.txtA(), QStringLiteral("1"));
    Skriv(f.txtKoeff(2), QStringLiteral("0"));
    Skriv(f.txtKoeff(3), QStringLiteral("-4"));
    Klicka(f.cmdVisaMedKoeff);
    FörväntaPlattMinne([&] {
        Klicka(f.cmdFortsätta11);
        ASSERT_TRUE(sidor().Visas());
        ASSERT_EQ(Plats(1).Uppgiftsmoment, 99);
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(f.Visas());
        ASSERT_FALSE(sidor().Laddat());
    });
}

}  // namespace
}  // namespace zok::test
