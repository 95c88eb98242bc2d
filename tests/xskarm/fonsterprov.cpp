// The program with another first window: the windows no teacher's click
// opens (the figure benches and developer windows behind the start menu's
// hidden buttons, the heading suggestions, the window-size window), opened
// as their openers do, for the screen reader's tests on the X server.
// ZOK_XTEST_FONSTER names the window; ZOK_XTEST_OVERLAPP lays one of the
// window-size window's boxes over another, ZOK_XTEST_SMAL sets one of its
// captions smaller and cuts one of its boxes' text, and ZOK_XTEST_STORLEKAR
// sets one of its captions smaller than the others of its kind and one box's
// text below the smallest caption (tests/support/planteradestorlekar.h),
// for the layout check to find.
#include "app/korning.h"
#include "devtools/bench/frmtestamodule3.h"
#include "devtools/output/frmtestaoutput.h"
#include "output/frmrubrikforslag.h"
#include "output/frmvisningpaskarmen.h"
#include "platform/fonster.h"
#include "platform/testkrok.h"
#include "start/frmutdiagrambank.h"
#include "start/frmutgeometri.h"
#include "start/frmutkoordinatsystembank.h"
#include "start/frmutlikformighet.h"
#include "start/frmutvolymkroppar.h"
#include "start/frmvalkommen.h"
#include "tests/support/planteradestorlekar.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <map>
#include <string>

int main(int argc, char** argv) {
    using namespace zok;
    const std::map<std::string, std::function<void()>> öppna = {
        {"frmUtDiagram", [] { Fönster<frmUtDiagramBänk>().Show(); }},
        {"frmUTGeometri", [] { Fönster<frmUTGeometriFönster>().Show(); }},
        {"frmUtKoordinatsystem", [] { Fönster<frmUtKoordinatsystemBänk>().Show(); }},
        {"frmUTLikformighet", [] { Fönster<frmUTLikformighetBänk>().Show(); }},
        {"frmUTVolymKroppar", [] { Fönster<frmUTVolymKropparBänk>().Show(); }},
        {"frmTestaOutPut", [] { Fönster<frmTestaOutPut>().Show(); }},
        {"frmTestaModule3", [] { Fönster<frmTestaModule3>().Show(); }},
        {"frmRubrikförslag", [] { Fönster<frmRubrikförslag>().Show(); }},
        {"frmVisningPåSkärmen", [] { ÖppnaVisningPåSkärmen(); }},
    };
    const QByteArray namn = qgetenv("ZOK_XTEST_FONSTER");
    const auto it = öppna.find(namn.toStdString());
    if (it == öppna.end()) {
        std::fprintf(stderr, "ZOK_XTEST_FONSTER: inget fönster \"%s\"\n", namn.constData());
        return 2;
    }
    return KörProgrammet(argc, argv, [&] {
        // As the start menu leaves the program when its button opens the
        // window: the menu loaded, with the window metrics it works out.
        Fönster<frmVälkommen>().Load();
        it->second();
        // ZOK_XTEST_OVERLAPP plants a fault for the layout check to find:
        // the window-size window's box for the move to the right laid half
        // a box below the top of the box of the size, over it.
        if (qEnvironmentVariableIsSet("ZOK_XTEST_OVERLAPP")) {
            frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
            v.txtHöger.Move(v.txtProcent.Left(), v.txtProcent.Top() + v.txtProcent.Height() / 2, v.txtProcent.Width(),
                            v.txtProcent.Height());
        }
        // ZOK_XTEST_SMAL: the test button's caption set as large as it can
        // be with its small letters painted a dot and 15 % lower than the
        // other two buttons' (their mean), and "-0,023" in the box
        // of the size, the box two dots narrower than the narrowest that
        // shows it whole (which cuts its minus). Kept so while the window
        // places its controls again.
        if (qEnvironmentVariableIsSet("ZOK_XTEST_SMAL")) {
            auto* klocka = new QTimer(QCoreApplication::instance());
            auto bredd = std::make_shared<int>(0);
            QObject::connect(klocka, &QTimer::timeout, klocka, [bredd] {
                frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
                if (!v.Visas()) return;
                const auto Etikett = [](Knapp& k) { return k.Widget()->findChild<QLabel*>(); };
                QLabel* l = Etikett(v.cmdProva);
                const QLabel *a = Etikett(v.cmdAvsluta), *b = Etikett(v.cmdBacka);
                if (!l || !a || !b) return;
                const auto Höjd = [](Knapp& k) { return TextytaFör(&k, k.Widget())->punkter; };
                const double medel = (Höjd(v.cmdAvsluta) + Höjd(v.cmdBacka)) / 2;
                const double mål = std::min(medel - 1, std::floor(0.85 * medel));
                QFont f = l->font();
                while (Höjd(v.cmdProva) > mål && f.pointSizeF() > 2) {
                    f.setPointSizeF(f.pointSizeF() - 0.05);
                    l->setFont(f);
                }
                auto* e = qobject_cast<QLineEdit*>(v.txtProcent.Widget());
                if (!e) return;
                if (*bredd == 0) {
                    // Without the focus: no blinking cursor among the ink.
                    if (e->hasFocus()) v.cmdBacka.Widget()->setFocus();
                    const QSignalBlocker spärr(e);
                    e->setText(QStringLiteral("-0,023"));
                    const int höjd = e->height();
                    e->resize(4 * e->width(), höjd);
                    const int hel = TestkrokBläck(e->grab().toImage()).width();
                    int w = e->width();
                    while (w > 10) {
                        e->resize(w - 1, höjd);
                        if (TestkrokBläck(e->grab().toImage()).width() < hel) break;
                        --w;
                    }
                    *bredd = w - 2;
                }
                if (e->width() != *bredd) e->resize(*bredd, e->height());
            });
            klocka->start(100);
        }
        // Kept so while the window places its controls again.
        if (qEnvironmentVariableIsSet("ZOK_XTEST_STORLEKAR")) {
            auto* klocka = new QTimer(QCoreApplication::instance());
            QObject::connect(klocka, &QTimer::timeout, klocka, [] {
                frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
                if (v.Visas()) zok::test::PlanteraTypstorlekar(v);
            });
            klocka->start(100);
        }
    });
}
