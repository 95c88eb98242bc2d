// Outcome spaces and tree diagrams (1-4) and the tree diagram's developer
// test (99).

#include "topics/sannolikhet/sannolikhet.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

namespace zok {

using namespace sannolikhet;

namespace {

// One outcome space, U, with a situation E that gives rise to it. Nr1 shows U and answers with E,
// Nr2 does the reverse. Each has its own table because the sentences around E differ.
struct Rum {
    const char* U;
    const char* E;
};

}  // namespace

void frmSannolikhet::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(1))) return;
    // Each E ends with its own full stop and space, since the answer adds none. The number of rows
    // must agree with the upper limit of the draw below.
    static constexpr Rum kRum[] = {
        {"{Spader,  Hjärter, Ruter, klöver}", "man drar ett kort ur en vanlig kortlek. "},
        {"{Etta, Kryss, Tvåa}", "man skall gissa hur en match på en tipskupong skall sluta. "},
        {"{Vinst, Nit}", "man tar en lott i ett lotteri. "},
        {"{Smöret uppåt, Smöret nedåt, (högkant)}", "man tappar en smörgås. "},
        {"{Etta, Tvåa, Trea, Fyra, Femma, Sexa}", "man slår en tärning en gång. "},
        {"{IG, G, VG, MVG}", "man får betyg på en kurs i ett ämne. "},
        {"{Flicka, Pojke}", "en kvinna skall föda ett barn. "},
        {"{Krona, Klave}", "man singlar slant. "},
    };
    const Rum& r = kRum[SH(1, 8) - 1];
    const QString fråga = Txt("Ge exempel på något, där utfallsrummet (U) består av följande händelser (utfall): ",
                              NyRad(), "U = ", r.U);
    const QString svar = Txt("ÓSvar: Ò Exempelvis när Ó", r.E, "Ò", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmSannolikhet::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(2))) return;
    // Here E has no closing full stop, because the question text supplies it after the phrase.
    static constexpr Rum kRum[] = {
        {"{Etta, Tvåa, Trea, Fyra, Femma, Sexa}", "man slår en vanlig tärning en gång"},
        {"{Krona, Klave}", "man singar slant"},
        {"{FlFl, FlPo, PoFl, PoPo}", "föräldrar tänker skaffa två barn"},
        {"{Smöret uppåt, Smöret nedåt, (högkant)}", "man tappar en smörgås med smör på"},
        {"{Rött, Gult, Grönt}", "man med bil kommer till ett trafikljus"},
        {"{Spetsen uppåt, Spetsen nedåt}", "man tappar ett häftstift"},
        {"{A, B, C, D, E, F}", "man får betyg på en mattekurs"},
        {"{Må, Ti, On, To, Fr, Lö, Sö}", "man skall gissa på en veckodag"},
    };
    // The row number is kept because the third row, the two children, needs an extra explanation
    // further down. If rows are moved, that test has to follow.
    const int k = SH(1, 8);
    const Rum& r = kRum[k - 1];
    const QString fråga = Txt("Beskriv utfallsrummet när ", r.E, ". ");
    const QString svar = Txt("ÓSvar: U = ", r.U, "Ò", NyRad());
    // The full solution starts as a copy of the short answer and grows with the explanations,
    // while svar is passed on unchanged.
    QString lösning = svar;
    if (k == 3) lösning += Txt(" (FlPo betyder här att man först får en flicka sedan en pojke.) ", NyRad());
    lösning += Txt("[Utfallsrummet (U) består av en uppräkning av de olika HÄNDELSER, ", "som kan inträffa i detta fall. ",
                   NyRad(), "Händelserna räknas upp inom mängdklamrar.] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 99);
}

void frmSannolikhet::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(3))) return;
    // S completes the sentence "när man ..." in the question, and A and B are the marks for the
    // two alternatives. They should be the same marks that S spells out, since the tree and the
    // answer are built from A and B alone.
    struct Situation {
        const char* S;
        const char* A;
        const char* B;
    };
    static constexpr Situation kSituationer[] = {
        {"anger kön (F eller P) i ordning på barnen i en trebarnsfamilj. ", "F", "P"},
        {"gissar krona eller klave (kr eller kl), då man singlar slant tre gånger i rad. ", "kr", "kl"},
        {"gissar ja eller nej (J eller N) på tre ja/nej-frågor i rad. ", "J", "N"},
        {"gissar upp eller ner (U eller N), då man släpper ett häftstift tre gånger i rad. ", "U", "N"},
        {"gissar ´´vilken hand´´ [vänster(V) eller höger(H)], tre gånger i rad. ", "V", "H"},
        {"skjuter träff eller bom (T eller B), då man skjuter tre gånger mot ett mål. ", "T", "B"},
        {"gissar udda eller jämt (U eller J), då man slumpvis pekar på nummer i telefonkatalogen. ", "U", "J"},
    };
    const Situation& s = kSituationer[SH(1, 7) - 1];
    const QString A = QString::fromUtf8(s.A), B = QString::fromUtf8(s.B);
    // The same two marks go to the tree through Nr3f and into the answer below, so figure and text
    // agree.
    Plats(Nr).FigurParameter = A + QStringLiteral("£") + B;
    const QString fråga = Txt("Ett ´´träddiagram´´ kan vara till hjälp, då man skall beskriva ",
                              "utfallsrummet vid upprepning. ", "Här ses de olika varianterna när man ", s.S, NyRad(),
                              "Beskriv utfallsrummet. ");
    QString U;
    // Lists the eight paths from left to right, with i - 1 read as three binary digits where 0
    // means A and 1 means B. The first mark changes after four paths, the second after every two
    // and the third each time. For i = 6 the digits are 101, which gives BAB.
    for (int i = 1; i <= 8; ++i) {
        if (i > 1) U += QStringLiteral(", ");
        U += (i <= 4 ? A : B) + ((i - 1) % 4 < 2 ? A : B) + (i % 2 == 1 ? A : B);
    }
    const QString svar = Txt("ÓSvar: ", "U = {", U, "}", "Ò", NyRad());
    const QString lösning =
        svar + QStringLiteral("(Följ de 8 olika ´´vägarna´´ från starten längst upp ner till nedersta nivån.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 81);
}

void frmSannolikhet::Nr3f(Byte, const QString& Parameter, float Bredd) {
    const std::vector<QString> f = Parameterfält(Parameter, 2, 1);
    QString lista;
    // A tree with two branches at each of three levels has 2 + 4 + 8 = 14 branches. Eight copies
    // of the pair give 16 labels, enough for them all.
    for (int i = 0; i < 8; ++i) lista += QStringLiteral("£") + f[0] + QStringLiteral("££") + f[1] + QStringLiteral("£");
    UtDiagram().Träddiagram(Bredd, 3, lista, QString(), 2, 2, 2, 0);
}

void frmSannolikhet::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(4))) return;
    // T holds the branch labels, each between its own pair of £ signs, and utfall must equal the
    // number of labels in T, as it decides how many branches are drawn.
    struct Aktivitet {
        const char* E;
        const char* T;
        int utfall;
    };
    static constexpr Aktivitet kAktiviteter[] = {
        {"skjuta ett skott (träff eller bom) mot ett mål", "£träff££bom£", 2},
        {"singla slant (krona eller klave) en gång", "£krona££klave£", 2},
        {"spela ´´sax, sten eller påse´´ en gång", "£sax££sten££påse£", 3},
        {"gissa rätt (ett, kryss eller två) på en fråga i en tipspromenad", "£1££x££2£", 3},
    };
    // Read the two rows as columns of pairs, first activity above second. Each pair joins an
    // activity with two outcomes (1 or 2) and one with three (3 or 4), in either order. The tree
    // therefore has 2 · 3 = 6 leaves, which the fixed solution text relies on.
    static constexpr int kFörst[] = {1, 1, 2, 2, 3, 4, 3, 4};
    static constexpr int kSedan[] = {3, 4, 3, 4, 1, 1, 2, 2};
    // One draw settles both the name and the pronoun at the end of the question, so they match.
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    const int k = SH(1, 8);
    const Aktivitet& f = kAktiviteter[kFörst[k - 1] - 1];
    const Aktivitet& s = kAktiviteter[kSedan[k - 1] - 1];
    // The level count and the branches per level come first, then the labels level by level. The
    // second activity's labels are repeated once for each outcome of the first: a shot followed by
    // sax, sten eller påse gives 2, 2, 3, the two shot labels and then two sets of three.
    QString parameter = Txt("2£", f.utfall, "£", s.utfall, "@", f.T);
    for (int i = 0; i < f.utfall; ++i) parameter += QString::fromUtf8(s.T);
    // Stored for the answer figure, since drawing the tree is the exercise itself.
    Plats(Nr).FigurParameterSvar = parameter;
    const QString fråga = Txt(namn, " skall i en tävling först ", f.E, " och sedan ", s.E, ". ",
                              "Rita ett träddiagram, som visar de olika utfallen, när ", kvinna ? "hon" : "han",
                              " tävlar. ");
    SkrivUppgift(Nr, fråga, QStringLiteral("(Det finns 6 olika möjliga utfall.)"), QString(), 0, 11);
}

void frmSannolikhet::Nr4s(Byte, const QString& Parameter, float Bredd) {
    const std::vector<QString> f = Parameterfält(Parameter, 4, 3);
    // The number of levels is given here as a constant 2, so only the branch counts and the labels
    // are taken from the parameter. The two zeros stand for the levels this tree does not have.
    UtDiagram().Träddiagram(Bredd, 2, f[3], QString(), LäsTal(f[1]), LäsTal(f[2]), 0, 0);
}

// Fills the slot directly instead of going through Huvud. In short mode it stops after the heading
// and the cleared search marks, leaving the other fields as they were.
void frmSannolikhet::Nr99(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = QStringLiteral("Testa träddiagram");
    p.Sökmärken.clear();
    if (Kort) return;
    p.HarFigur = true;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning.clear();
    const int nivåer = SH(2, 4);
    // All four counts are drawn and written even when fewer levels are used, so the label fields
    // keep their place in the parameter.
    int antal[4];
    for (int& a : antal) a = SH(2, 3);
    QString löv;
    for (int varv = 0; varv < 2; ++varv)
        for (int c = 66; c <= 91; ++c) löv += QString(QChar(c)) + QStringLiteral("£");
    QString grenar;
    for (int i = 0; i < 50; ++i) grenar += QStringLiteral("ß1÷2¶£fl£ß1÷2¶£p,£");
    p.FigurParameter =
        Txt(nivåer, "£", antal[0], "£", antal[1], "£", antal[2], "£", antal[3], "£", grenar, "@", löv);
    p.Uppgiftstext = QStringLiteral("Hur i helvete skall det gå att komma på vad det är för fel den här gången?");
    p.Lösningstext = p.Uppgiftstext;
}

void frmSannolikhet::Nr99F(Byte, const QString& Parameter, float Bredd) {
    const std::vector<QString> f = Parameterfält(Parameter, 10, 5);
    double n[5];
    // The first five fields are numbers in the order Nr99 wrote them: the level count, then the
    // branches for levels one to four. The two text fields follow, branch labels before leaf
    // labels.
    for (int i = 0; i < 5; ++i) n[i] = CByte(LäsTal(f[static_cast<std::size_t>(i)]));
    UtDiagram().Träddiagram(Bredd, n[0], f[5], f[6], n[1], n[2], n[3], n[4]);
}

}  // namespace zok
