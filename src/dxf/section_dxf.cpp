// One pass over the figure: header, tables (layers, the text and dimension styles, the block
// records of the dimensions' own blocks), the blocks that hold each dimension's lines, then the
// entities in the picture's order, so a later one lies over an earlier one as on the picture.
#include "dxf/section_dxf.h"

#include <dxflib/dl_dxf.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "dxf/text_writer.h"

namespace vertan {

namespace {

// The picture's offsets, in its pixels: the chains sit that far from the section's faces.
constexpr double kExtensionGap = 10;    // section face to the start of an extension line
constexpr double kExtensionBeyond = 5;  // extension line past the dimension line
constexpr double kTick = 5;             // half a tick along each direction
constexpr double kDimensionText = 7;    // height of a written length (8 points)
constexpr double kAxisText = 9;         // height of an axis label (10 points)
constexpr double kAxisOvershoot = 20;   // axes past the section's faces

constexpr int kByLayer = 256, kByBlock = 0;
constexpr const char* kTextStyle = "Standard";

struct XY {
    double x, y;
};

// Section coordinates to the file's: centred, z upwards.
struct Placement {
    double H, B;
    XY At(double y, double z) const { return {y - B / 2, H / 2 - z}; }
};

// A dimension of one of the four chains, in file coordinates, with what its block draws.
struct Dimension {
    bool vertical = false;
    XY origin1{}, origin2{};  // extension lines' origins on the section face
    XY onLine{};              // where the second extension line meets the dimension line
    XY textMiddle{};
    int textAlign = 1;  // 0 left, 1 centre
    std::string text;
    std::vector<std::pair<XY, XY>> lines;  // extension lines, dimension line, ticks
};

class SectionWriter {
  public:
    explicit SectionWriter(const SectionFigure& f) : f_(f), at_{f.H, f.B}, g_(f.pixel) { Chains(); }

    std::string Write() {
        DxfTextWriter w(DL_Codes::AC1015);
        Header(w);
        Tables(w);
        Blocks(w);
        Entities(w);
        dxf_.writeObjects(w);
        dxf_.writeObjectsEnd(w);
        w.dxfEOF();
        return w.text();
    }

  private:
    static DL_Attributes On(const char* layer, int colour = kByLayer) {
        return DL_Attributes(layer, colour, -1, "BYLAYER", 1.0);
    }

    void Header(DxfTextWriter& w) {
        dxf_.writeHeader(w);
        w.dxfString(9, "$DWGCODEPAGE");
        w.dxfString(3, "ANSI_1251");
        w.dxfString(9, "$INSUNITS");
        w.dxfInt(70, 4);  // millimetres
        w.dxfString(9, "$MEASUREMENT");
        w.dxfInt(70, 1);  // metric
        w.dxfString(9, "$LUNITS");
        w.dxfInt(70, 2);  // decimal
        w.dxfString(9, "$DIMSCALE");
        w.dxfReal(40, g_);
        w.sectionEnd();
    }

    void Tables(DxfTextWriter& w) {
        w.sectionTables();
        dxf_.writeVPort(w);
        w.tableLinetypes(3);
        dxf_.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        w.tableEnd();
        struct Layer {
            const char* name;
            int colour;
        };
        // Grey concrete, black steel and bars, red axes and labels, as on the picture.
        const Layer layers[] = {{"0", 7},
                                {dxf_layers::kConcrete, 8},
                                {dxf_layers::kSteel, 7},
                                {dxf_layers::kBars, 7},
                                {dxf_layers::kAxes, 1},
                                {dxf_layers::kDimensions, 7},
                                {dxf_layers::kText, 1}};
        w.tableLayers(static_cast<int>(std::size(layers)));
        for (const Layer& l : layers)
            dxf_.writeLayer(w, DL_LayerData(l.name, 0),
                            DL_Attributes("", l.colour, 100, "CONTINUOUS", 1.0));
        w.tableEnd();
        w.tableStyle(1);
        dxf_.writeStyle(w, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        w.tableEnd();
        dxf_.writeView(w);
        dxf_.writeUcs(w);
        w.tableAppid(1);
        dxf_.writeAppid(w, "ACAD");
        w.tableEnd();
        dxf_.writeDimStyle(w, kTick, kExtensionBeyond, kExtensionGap, 2, kDimensionText);
        dxf_.writeBlockRecord(w);
        for (std::size_t i = 0; i < dims_.size(); ++i) dxf_.writeBlockRecord(w, BlockName(i));
        w.tableEnd();
        w.sectionEnd();
    }

    static std::string BlockName(std::size_t i) { return "*D" + std::to_string(i + 1); }

    // Each dimension's lines and text, drawn as the picture draws a segment; a reader that does
    // not work dimensions out for itself shows these.
    void Blocks(DxfTextWriter& w) {
        w.sectionBlocks();
        for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(w, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(w, space);
        }
        for (std::size_t i = 0; i < dims_.size(); ++i) {
            const Dimension& d = dims_[i];
            const std::string name = BlockName(i);
            dxf_.writeBlock(w, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
            for (const auto& [a, b] : d.lines)
                dxf_.writeLine(w, DL_LineData(a.x, a.y, 0, b.x, b.y, 0), On("0", kByBlock));
            Text(w, d.textMiddle, kDimensionText * g_, d.textAlign, d.text, On("0", kByBlock));
            dxf_.writeEndBlock(w, name);
        }
        w.sectionEnd();
    }

    void Text(DxfTextWriter& w, XY middle, double height, int align, const std::string& text,
              const DL_Attributes& a) {
        // Middle-aligned: the alignment point is the one readers place the text by.
        dxf_.writeText(w,
                       DL_TextData(middle.x, middle.y, 0, middle.x, middle.y, 0, height, 1.0, 0,
                                   align, 2, text, kTextStyle, 0.0),
                       a);
    }

    void Entities(DxfTextWriter& w) {
        w.sectionEntities();
        Concrete(w);
        Bars(w);
        Steel(w);
        Axes(w);
        for (std::size_t i = 0; i < dims_.size(); ++i) {
            const Dimension& d = dims_[i];
            w.QueueDimensionBlock(BlockName(i));
            // Type 32: the block belongs to this dimension alone; 5: text by its middle.
            const DL_DimensionData data(d.onLine.x, d.onLine.y, 0, d.textMiddle.x, d.textMiddle.y,
                                        0, 32, 5, 1, 1.0, d.text, kTextStyle, 0.0, 1.0, g_);
            // The library takes the dimension line's angle in radians and writes degrees.
            const DL_DimLinearData linear(d.origin1.x, d.origin1.y, 0, d.origin2.x, d.origin2.y, 0,
                                          d.vertical ? std::numbers::pi / 2 : 0.0, 0.0);
            dxf_.writeDimLinear(w, data, linear, On(dxf_layers::kDimensions));
        }
        w.sectionEnd();
    }

    void Polyline(DxfTextWriter& w, const std::vector<XY>& points, const char* layer) {
        dxf_.writePolyline(w, DL_PolylineData(static_cast<int>(points.size()), 0, 0, 1), On(layer));
        for (const XY& p : points) dxf_.writeVertex(w, DL_VertexData(p.x, p.y, 0, 0));
        dxf_.writePolylineEnd(w);
    }

    void SolidFill(DxfTextWriter& w, const std::vector<XY>& points, const char* layer, int colour) {
        dxf_.writeHatch1(w, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), On(layer, colour));
        dxf_.writeHatchLoop1(w, DL_HatchLoopData(static_cast<int>(points.size())));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const XY a = points[i], b = points[(i + 1) % points.size()];
            dxf_.writeHatchEdge(w, DL_HatchEdgeData(a.x, a.y, b.x, b.y));
        }
        dxf_.writeHatchLoop2(w, DL_HatchLoopData(static_cast<int>(points.size())));
        dxf_.writeHatch2(w, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), On(layer, colour));
    }

    void Concrete(DxfTextWriter& w) {
        const std::vector<XY> corners{at_.At(0, 0), at_.At(f_.B, 0), at_.At(f_.B, f_.H),
                                      at_.At(0, f_.H)};
        SolidFill(w, corners, dxf_layers::kConcrete, 9);  // silver
        Polyline(w, corners, dxf_layers::kConcrete);
    }

    void Bars(DxfTextWriter& w) {
        for (const FigureBar& bar : f_.bars) {
            const XY c = at_.At(bar.centre.y, bar.centre.z);
            // Grey, as on the picture: one full arc bounds the fill (angles in radians).
            const DL_HatchData fill(1, true, 1.0, 0.0, "SOLID");
            dxf_.writeHatch1(w, fill, On(dxf_layers::kBars, 8));
            dxf_.writeHatchLoop1(w, DL_HatchLoopData(1));
            dxf_.writeHatchEdge(
                w, DL_HatchEdgeData(c.x, c.y, bar.diameter / 2, 0.0, 2 * std::numbers::pi, true));
            dxf_.writeHatchLoop2(w, DL_HatchLoopData(1));
            dxf_.writeHatch2(w, fill, On(dxf_layers::kBars, 8));
            dxf_.writeCircle(w, DL_CircleData(c.x, c.y, 0, bar.diameter / 2),
                             On(dxf_layers::kBars));
        }
    }

    void Steel(DxfTextWriter& w) {
        std::vector<XY> outline;
        // The outline's last point repeats its first; a closed polyline needs it once.
        for (std::size_t i = 0; i + 1 < f_.steel.size(); ++i)
            outline.push_back(at_.At(f_.steel[i].y, f_.steel[i].z));
        if (outline.empty()) return;
        SolidFill(w, outline, dxf_layers::kSteel, 8);  // grey
        Polyline(w, outline, dxf_layers::kSteel);
    }

    void Axes(DxfTextWriter& w) {
        const double over = kAxisOvershoot * g_;
        const XY top = at_.At(f_.B / 2, -over), bottom = at_.At(f_.B / 2, f_.H + over);
        const XY left = at_.At(-over, f_.H / 2), right = at_.At(f_.B + over, f_.H / 2);
        dxf_.writeLine(w, DL_LineData(top.x, top.y, 0, bottom.x, bottom.y, 0),
                       On(dxf_layers::kAxes));
        dxf_.writeLine(w, DL_LineData(left.x, left.y, 0, right.x, right.y, 0),
                       On(dxf_layers::kAxes));
        // The labels where the picture writes them, by their left edge and middle height.
        const double h = kAxisText * g_;
        const XY labels[] = {
            at_.At(f_.B / 2 + 5 * g_, -15.5 * g_), at_.At(f_.B / 2 + 5 * g_, f_.H + 8.5 * g_),
            at_.At(-16 * g_, f_.H / 2 - 13.5 * g_), at_.At(f_.B + 8 * g_, f_.H / 2 - 13.5 * g_)};
        const char* names[] = {"Z", "Z", "Y", "Y"};
        for (int i = 0; i < 4; ++i) Text(w, labels[i], h, 0, names[i], On(dxf_layers::kText));
    }

    // The chains: where each segment's lines go, at the picture's distances from the faces.
    void Chains() {
        for (const FigureDimension& s : f_.bottom) dims_.push_back(Across(s, f_.H, +1, 40));
        for (const FigureDimension& s : f_.right) dims_.push_back(Along(s, f_.B, +1, 45));
        for (const FigureDimension& s : f_.top) dims_.push_back(Across(s, 0, -1, 30));
        for (const FigureDimension& s : f_.left) dims_.push_back(Along(s, 0, -1, 45));
    }

    // A segment of the bottom (side +1) or top (side −1) chain, its dimension line `distance`
    // pixels from the face; the text sits above the line.
    Dimension Across(const FigureDimension& s, double faceZ, int side, double distance) const {
        const double gap = kExtensionGap * g_, beyond = kExtensionBeyond * g_, tick = kTick * g_;
        Dimension d;
        d.origin1 = at_.At(s.p1, faceZ);
        d.origin2 = at_.At(s.p2, faceZ);
        const double lineZ = faceZ + side * distance * g_;
        d.onLine = at_.At(s.p2, lineZ);
        d.textMiddle = at_.At((s.p1 + s.p2) / 2, lineZ - 13.5 * g_);
        d.text = s.text;
        for (double p : {s.p1, s.p2})
            d.lines.push_back({at_.At(p, faceZ + side * gap), at_.At(p, lineZ + side * beyond)});
        d.lines.push_back({at_.At(s.p1 - beyond, lineZ), at_.At(s.p2 + beyond, lineZ)});
        for (double p : {s.p1, s.p2})
            d.lines.push_back({at_.At(p - tick, lineZ + tick), at_.At(p + tick, lineZ - tick)});
        return d;
    }

    // A segment of the right (side +1) or left (side −1) chain; its text, horizontal, sits
    // outside the line, as on the picture: 10 pixels past it on the right, 30 pixels before it
    // on the left, by its left edge.
    Dimension Along(const FigureDimension& s, double faceY, int side, double distance) const {
        const double gap = kExtensionGap * g_, beyond = kExtensionBeyond * g_, tick = kTick * g_;
        Dimension d;
        d.vertical = true;
        d.origin1 = at_.At(faceY, s.p1);
        d.origin2 = at_.At(faceY, s.p2);
        const double lineY = faceY + side * distance * g_;
        d.onLine = at_.At(lineY, s.p2);
        d.textMiddle = at_.At(lineY + (side > 0 ? 10 : -30) * g_, (s.p1 + s.p2) / 2);
        d.textAlign = 0;
        d.text = s.text;
        for (double p : {s.p1, s.p2})
            d.lines.push_back({at_.At(faceY + side * gap, p), at_.At(lineY + side * beyond, p)});
        d.lines.push_back({at_.At(lineY, s.p1 - beyond), at_.At(lineY, s.p2 + beyond)});
        for (double p : {s.p1, s.p2})
            d.lines.push_back(
                {at_.At(lineY - side * tick, p - tick), at_.At(lineY + side * tick, p + tick)});
        return d;
    }

    const SectionFigure& f_;
    Placement at_;
    double g_;  // millimetres per picture pixel
    std::vector<Dimension> dims_;
    DL_Dxf dxf_;
};

}  // namespace

std::string SectionDxf(const SectionFigure& figure) {
    return SectionWriter(figure).Write();
}

}  // namespace vertan
