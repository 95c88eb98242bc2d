#pragma once
// The generator of topic 28, area: the window's dispatcher, its grid figure
// Rutnät, and the exercise types on the meaning of area and of a diagonal
// (1, 2), rectangles and squares (3-8), polygons on a grid (9-11), base,
// height and counting squares (12-14), area units and their conversions
// (15-23), the area of rectangles and squares (24-30), the parallelogram's
// name and properties, base and height (31-36), why its area is base times
// height (37, 38), its area (39-44) and the rhombus (45, 46); triangles
// (47-59); triangle areas from measured values (60-62), a right triangle
// (63) and on a grid (64, 65); trapezoids (66-77), a square's side from its
// area (78, 79) and the rhombus's base and height (80). Two formula
// exercises on a polygon with a corner cut away (178, 179) are reached by
// no exercise number.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmArea : public Momentgenerator {
public:
    static constexpr int Moment = 28;

    frmArea();

    // A grid of LängdIn x HöjdIn squares fitted into the figure width at the
    // current position, texts at its corners and sides, up to five lines
    // between named border points (code: start point, end point, style "N"
    // solid or "J" dashed) and an extra text beside the extra point. A grid
    // without rows, a line code naming an unknown point, and a style other
    // than "N" and "J" draw nothing. Leaves Arial at the figure's type size,
    // the line width Textstorlek(W, 1) and the position as whole twips.
    void Rutnät(double BreddIn, double LängdIn, double HöjdIn, const QString& TxUVIn, const QString& TxUHIn,
                const QString& TxNVIn, const QString& TxNHIn, const QString& TxUIn, const QString& TxHIn,
                const QString& TxVIn, const QString& TxNIn, double LägeUIn, double LägeVIn, double LägeHIn,
                double LägeNIn, const QString& Linje1In, const QString& Linje2In, const QString& Linje3In,
                const QString& Linje4In, const QString& Linje5In, double XtraXIn = 0, double XtraYIn = 0,
                const QString& XtraTxtIn = {});

    // Triangles: name, properties, base and height (47-49), drawing heights
    // (50-53), half the rectangle on a grid (54), why A = b·h/2 (55) and areas
    // from base and height (56-59).
    void Nr47(Byte& Nr, bool Kort);
    void Nr47F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr48(Byte& Nr, bool Kort);
    void Nr48F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr48s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr49(Byte& Nr, bool Kort);
    void Nr49F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr49s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr50(Byte& Nr, bool Kort);
    void Nr50f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr50s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr51(Byte& Nr, bool Kort);
    void Nr51f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr51s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr52(Byte& Nr, bool Kort);
    void Nr52f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr52s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr53(Byte& Nr, bool Kort);
    void Nr53f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr53s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr54(Byte& Nr, bool Kort);
    void Nr54f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr54s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr55(Byte& Nr, bool Kort);
    void Nr55f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr55s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr56(Byte& Nr, bool Kort);
    void Nr56f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
    void Nr59(Byte& Nr, bool Kort);

    // Area and diagonal
    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);

    // Rectangles and squares
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float BreddIn);

    // Polygons on a grid: a square with three corners cut away. Type 9's
    // figure draws its turn anew at every drawing; 10 and 11 keep theirs in
    // the figure data, the same in the question and the answer figure.
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10(Byte& Nr, bool Kort);
    void Nr10F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr11s(Byte Nr, const QString& Parameter, float BreddIn);

    // Base and height, counting squares, the formula
    void Nr12(Byte& Nr, bool Kort);
    void Nr12S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd);

    // Area units and conversions between them
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);

    // The area of rectangles and squares
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Parallelograms: name and properties
    void Nr31(Byte& Nr, bool Kort);
    void Nr31F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr32(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float Bredd);

    // Parallelograms: base and height, drawing heights
    void Nr33(Byte& Nr, bool Kort);
    void Nr33F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr33s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr34(Byte& Nr, bool Kort);
    void Nr34F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr34s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr35(Byte& Nr, bool Kort);
    void Nr35F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr35s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr36(Byte& Nr, bool Kort);
    void Nr36F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr36S(Byte Nr, const QString& Parameter, float Bredd);

    // Why A = b·h: type 37's methods are also exercise 37 of the topic on
    // polygons and angles; its figures take no data.
    void Nr37(Byte& Nr, bool Kort);
    void Nr37f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr37s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr38(Byte& Nr, bool Kort);
    void Nr38s(Byte Nr, const QString& Parameter, float Bredd);

    // The area of parallelograms
    void Nr39(Byte& Nr, bool Kort);
    void Nr39F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr44F(Byte Nr, const QString& Parameter, float Bredd);

    // The rhombus: name and properties
    void Nr45(Byte& Nr, bool Kort);
    void Nr45F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr46(Byte& Nr, bool Kort);
    void Nr46f(Byte Nr, const QString& Parameter, float Bredd);

    // Triangle areas from one-decimal measures
    void Nr60(Byte& Nr, bool Kort);
    void Nr61(Byte& Nr, bool Kort);
    void Nr61F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr62(Byte& Nr, bool Kort);
    void Nr62F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr63(Byte& Nr, bool Kort);

    // A triangle on a 10 x 10 grid: the square or a rectangle less three
    // corner triangles
    void Nr64(Byte& Nr, bool Kort);
    void Nr64F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr64s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr65(Byte& Nr, bool Kort);
    void Nr65F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr65s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr63F(Byte Nr, const QString& Parameter, float Bredd);

    // Trapezoids: name, properties, height, drawing heights, the area's
    // formula (71's figure draws a new trapezoid at every drawing)
    void Nr66(Byte& Nr, bool Kort);
    void Nr66F(Byte Nr, const QString& Parameter, float Bredd);
    // The answer figure of 66 (the heights drawn, as 68's); 66 has no answer
    // figure, so nothing asks for it.
    void Nr66s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr67(Byte& Nr, bool Kort);
    void Nr67F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr67s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr68(Byte& Nr, bool Kort);
    void Nr68f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr68s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr69(Byte& Nr, bool Kort);
    void Nr69F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr69s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr70(Byte& Nr, bool Kort);
    void Nr70f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr70s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr71(Byte& Nr, bool Kort);
    void Nr71s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr72(Byte& Nr, bool Kort);
    void Nr72f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr73(Byte& Nr, bool Kort);
    void Nr74(Byte& Nr, bool Kort);
    void Nr75(Byte& Nr, bool Kort);
    void Nr76(Byte& Nr, bool Kort);
    void Nr77(Byte& Nr, bool Kort);
    void Nr77f(Byte Nr, const QString& Parameter, float Bredd);

    // A square's side from its area; the rhombus's base and height
    void Nr78(Byte& Nr, bool Kort);
    void Nr79(Byte& Nr, bool Kort);
    void Nr80(Byte& Nr, bool Kort);
    void Nr80f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr80s(Byte Nr, const QString& Parameter, float Bredd);

    // A formula for the area (178) or the perimeter (179) of a rectangle with
    // a corner square cut away; reached by no exercise number.
    void Nr178(Byte& Nr, bool Kort);
    void Nr178F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr178s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr179(Byte& Nr, bool Kort);
    void Nr179F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr179s(Byte Nr, const QString& Parameter, float BreddIn);

private:
    // The routes of the triangle types 47-59.
    void LäggTriangelrutter();
};

}  // namespace zok
