// Shows message boxes as the program shows them, on the screen the Qt
// platform gives (the tests start it on the offscreen platform with a
// screen of the size they test), and writes the rows each box paints its
// text in.
//
//   zok_meddelandevisare IN UT [--utan-regel]
//
// IN: a JSON array of {"text", "titel", "knappar"} (knappar: 0 OK, 1 OK and
// Avbryt, 2 Ja and Nej, 3 Ja, Nej and Avbryt). UT: a JSON array with, for
// each message, {"skarm": [width, height], "bredd": the label's text width,
// "rader": [{"stycke", "text", "bredd"}]}. With --utan-regel the box is
// shown with the text as written, where Qt breaks its rows by its own rules
// (a test plants a break with it).

#include "platform/qtdialoger.h"
#include "platform/zokprogram.h"
#include "tests/support/meddelanderader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

using namespace zok;

namespace {

void Vänta() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    ZokProgram program(argc, argv);
    const QStringList argument = QCoreApplication::arguments();
    if (argument.size() < 3) {
        std::fprintf(stderr, "zok_meddelandevisare IN UT [--utan-regel]\n");
        return 2;
    }
    const bool utanRegel = argument.contains(QStringLiteral("--utan-regel"));
    QFile in(argument.at(1));
    if (!in.open(QIODevice::ReadOnly)) return 3;
    const QJsonArray meddelanden = QJsonDocument::fromJson(in.readAll()).array();
    const QSize skärm = QGuiApplication::primaryScreen()->size();

    QJsonArray ut;
    for (const QJsonValue& v : meddelanden) {
        const QJsonObject m = v.toObject();
        const QString text = m.value(QStringLiteral("text")).toString();
        QMessageBox ruta;
        FormaMeddelanderuta(ruta, text, static_cast<Knappar>(m.value(QStringLiteral("knappar")).toInt()),
                            m.value(QStringLiteral("titel")).toString());
        ruta.show();
        Vänta();
        if (utanRegel) {
            ruta.setText(text);
            Vänta();
        }
        QJsonArray rader;
        for (const test::Meddelanderad& r : test::Meddelanderader(ruta))
            rader.append(QJsonObject{{QStringLiteral("stycke"), r.stycke},
                                     {QStringLiteral("text"), r.text},
                                     {QStringLiteral("bredd"), r.bredd}});
        ut.append(QJsonObject{{QStringLiteral("skarm"), QJsonArray{skärm.width(), skärm.height()}},
                              {QStringLiteral("bredd"), test::Meddelandebredd(ruta)},
                              {QStringLiteral("rader"), rader}});
        ruta.close();
    }
    QFile fil(argument.at(2));
    if (!fil.open(QIODevice::WriteOnly)) return 4;
    fil.write(QJsonDocument(ut).toJson(QJsonDocument::Compact));
    return 0;
}
