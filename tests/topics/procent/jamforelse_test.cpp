// Comparisons in percent (types 68 and 69): worked cases with scripted draws.

#include "procent_fixtur.h"

namespace zok::test {
namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class Jämförelse : public Procent {
protected:
    using Procent::Generera;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) {
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        {
            MedSlump med(skript);
            KörUppgift(47, static_cast<Byte>(typ), 1, false);
        }
        EXPECT_EQ(skript.Kvar(), 0u) << typ;
        return Plats(1);
    }
    // a, then c from round(1,2 a) to round(1,2 round(1,2 a)), then the order.
    Uppgiftsplats& Typ68(int a, int c, int k) {
        const int b1 = static_cast<int>(std::nearbyint(1.2 * a));
        const int b2 = static_cast<int>(std::nearbyint(1.2 * b1));
        return Generera(68, std::vector<double>{Drag(a, 30, 70), Drag(c, b1, b2), Drag(k, 1, 2)});
    }
};

TEST_F(Jämförelse, Typ68StörreOchMindre) {
    const Uppgiftsplats& p = Typ68(30, 36, 1);
    EXPECT_EQ(p.Uppgiftstext, Txt("A/ Hur många procent större är talet 36 än talet 30? ", NyRad(), NyRad(),
                                  "B/ Hur många procent mindre är talet 30 än talet 36? ", NyRad(), NyRad()));
    const QString svar = Txt("ÓSvar: ", NyRad(), "A/ Talet 36 är 20 %# större än talet 30. ", NyRad(),
                             "B/ Talet 30 är ungefär 16,7 % mindre än talet 36. ", NyRad());
    EXPECT_EQ(p.Lösningstext,
              Txt("Differensen mellan talen är 6.  (Differensen skall jämföras med det, som kommer efter ordet "
                  "´´än´´.) ",
                  NyRad(), "A/ 6/30 = 0,2 = #20 %.# ", NyRad(), "B/ 6/36 Ã 0,167 = 16,7 %. ", NyRad(), svar, "Ò ",
                  NyRad()));
    EXPECT_EQ(p.Svarstext, svar);

    struct Fall {
        int a, c, k;
        const char* rader;
        const char* svar;
    };
    const Fall fall[] = {
        {40, 50, 1, "A/ 10/40 = 0,25 = #25 %.#  \nB/ 10/50 = 0,2 = 20 %.  \n",
         "A/ Talet 50 är 25 %# större än talet 40.  \nB/ Talet 40 är 20 % mindre än talet 50.  \n"},
        {30, 43, 1, "A/ 13/30 Ã 0,433 = #43,3 %.#  \n", "A/ Talet 43 är ungefär 43,3 %# större än talet 30.  \n"},
        // 27,027... is 27 in the row and 27,0 in the answer; the smaller comparison comes first
        {37, 47, 2, "A/ 10/47 Ã 0,213 = 21,3 %.  \nB/ 10/37 Ã 0,27 = #27 %.#  \n",
         "ÓSvar: \nA/ Talet 37 är ungefär 21,3 % mindre än talet 47.  \nB/ Talet 47 är ungefär 27,0 %# större"},
        // 13/80 = 0,1625: the quotient and the percentage are one rounding, a half up
        {67, 80, 1, "B/ 13/80 Ã 0,163 = 16,3 %.  \n", "B/ Talet 67 är ungefär 16,3 % mindre än talet 80.  \n"},
    };
    for (const Fall& f : fall) {
        const Uppgiftsplats& q = Typ68(f.a, f.c, f.k);
        EXPECT_TRUE(q.Lösningstext.contains(U(f.rader))) << f.a << " " << f.c;
        EXPECT_TRUE(q.Svarstext.contains(U(f.svar))) << f.a << " " << f.c << " " << q.Svarstext.toStdString();
    }
    EXPECT_TRUE(Typ68(37, 47, 2).Svarstext.startsWith(Txt("ÓSvar:", NyRad())));
}

TEST_F(Jämförelse, Typ69TillämpningarnasProcent) {
    // Setting 1, Alf (1) and Bo (2), 20 and 26 km: exactly 30 %.
    const Uppgiftsplats& p = Generera(69, {Drag(1, 1, 20), Drag(0, 0, 1), Drag(1, 1, 21), Drag(0, 0, 1),
                                           Drag(2, 1, 21), Drag(20, 15, 25), Drag(26, 23, 32)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Alf cyklade en dag #20 km.# Bo cyklade samma dag #26 km.# Hur många procent längre "
                                  "cyklade Bo den dagen jämfört med Alf? ",
                                  NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt(" Differensen är #6 km.# Den skall jämföras i procent av #20 km.# ", NyRad(), "#6/20 = 0,30 = 30 %# ",
                  NyRad(), "ÓSvar:Ò Bo cyklade #Ó30 %Ò# längre än Alf.  ", NyRad(), NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Bo cyklade #Ó30 %Ò# längre än Alf.  ", NyRad()));

    // 16 and 18 km: 12,5 % is rounded up, and the quotient agrees with it.
    const Uppgiftsplats& q = Generera(69, {Drag(1, 1, 20), Drag(0, 0, 1), Drag(1, 1, 21), Drag(0, 0, 1),
                                           Drag(2, 1, 21), Drag(16, 15, 25), Drag(18, 18, 26)});
    EXPECT_TRUE(q.Lösningstext.contains(U("#2/16 Ã 0,13 = 13 %# ")));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò Bo cyklade #Ócirka 13 %Ò# längre än Alf.  ", NyRad()));

    // Setting 4 (less pay, compared with the larger): 15000 and 16000 kr, the
    // lower bound 16,5 going to 16.
    const Uppgiftsplats& r = Generera(69, {Drag(4, 1, 20), Drag(1, 0, 1), Drag(5, 1, 21), Drag(1, 0, 1),
                                           Drag(6, 1, 21), Drag(15, 12, 17), Drag(16, 16, 21)});
    EXPECT_TRUE(r.Lösningstext.contains(U("Den skall jämföras i procent av #16000 kr/mån.# ")));
    EXPECT_TRUE(r.Lösningstext.contains(U("#1000/16000 Ã 0,06 = 6 %# ")));
    EXPECT_EQ(r.Svarstext, Txt("ÓSvar:Ò Eva tjänar #Ócirka 6 %Ò# mindre än Fia.  ", NyRad()));
}

TEST_F(Jämförelse, Typ69AldrigSammaNamn) {
    // The first person's number 13 (left out) is replaced by Bo, the second
    // draws Bo too and is drawn again.
    const Uppgiftsplats& p = Generera(69, {Drag(1, 1, 20), Drag(0, 0, 1), Drag(13, 1, 21), Drag(102, 101, 121),
                                           Drag(0, 0, 1), Drag(2, 1, 21), Drag(3, 1, 21), Drag(20, 15, 25),
                                           Drag(26, 23, 32)});
    EXPECT_TRUE(p.Uppgiftstext.startsWith(U("Bo cyklade en dag #20 km.# Carl cyklade samma dag")));

    // Settings 19 and 20: a woman and a man, never men's names 8 and 13.
    const Uppgiftsplats& q = Generera(69, {Drag(19, 1, 20), Drag(0, 0, 1), Drag(4, 1, 21), Drag(1, 0, 1),
                                           Drag(5, 1, 21), Drag(5, 1, 21), Drag(40, 30, 50), Drag(48, 46, 50)});
    EXPECT_TRUE(q.Uppgiftstext.startsWith(U("På en etapp under semestern drog Disas bil #40 liter bensin.# Ejes bil")));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò Ejes bil drog #Ó20 %Ò# mer bensin än Disas bil.  ", NyRad()));

    // Settings 11 and 12 name the subject of the test.
    const Uppgiftsplats& r = Generera(69, {Drag(12, 1, 20), Drag(1, 0, 1), Drag(1, 1, 21), Drag(1, 0, 1),
                                           Drag(2, 1, 21), Drag(7, 1, 7), Drag(20, 15, 35), Drag(25, 22, 32)});
    EXPECT_TRUE(r.Uppgiftstext.startsWith(U("Ada hade #20 poäng# på ett naturkunskapsprov. Bea hade #25 poäng# på "
                                            "samma prov.")));
    EXPECT_EQ(r.Svarstext, Txt("ÓSvar:Ò Ada hade #Ó20 %Ò#  poäng färre än Bea.  ", NyRad()));
}

}  // namespace
}  // namespace zok::test
