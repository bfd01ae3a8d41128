// The section's DXF file read back with the DXF library, entity by entity, against the figure
// and against what the window's picture writes.
#include "dxf/section_dxf.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../core/project_fixture.h"
#include "../core/recording_canvas.h"
#include "model/number_text.h"
#include "session/one_file_prompts.h"
#include "session/section_picture.h"
#include "session/session.h"
#include "util/cp1251.h"

namespace vertan {
namespace {

struct XY {
    double x = 0, y = 0;
};

struct ReadDimension {
    std::string layer, text, block;
    XY origin1, origin2, onLine;
    double angle = 0;
};

// What the library reports, with layer names and texts back in UTF-8; entities inside blocks
// are kept apart from those of the drawing.
class ReadBack : public DL_CreationAdapter {
  public:
    std::map<std::string, std::string> variables;
    std::vector<std::string> layers;
    std::map<std::string, int> entitiesPerLayer;
    std::vector<std::pair<std::string, std::vector<XY>>> polylines;
    std::vector<std::pair<XY, double>> circles;
    std::vector<std::pair<XY, XY>> axes;
    std::vector<std::string> texts;
    std::vector<ReadDimension> dimensions;
    std::vector<std::string> blockTexts;

    void setVariableString(const std::string& key, const std::string& value, int) override {
        variables[key] = value;
    }
    void setVariableInt(const std::string& key, int value, int) override {
        variables[key] = std::to_string(value);
    }
    void addLayer(const DL_LayerData& d) override { layers.push_back(Cp1251ToUtf8(d.name)); }
    void addBlock(const DL_BlockData&) override { inBlock_ = true; }
    void endBlock() override { inBlock_ = false; }
    void addPolyline(const DL_PolylineData& d) override {
        Count();
        EXPECT_EQ(d.flags & 1, 1) << "closed";
        polylines.push_back({Layer(), {}});
    }
    void addVertex(const DL_VertexData& d) override {
        polylines.back().second.push_back({d.x, d.y});
    }
    void addCircle(const DL_CircleData& d) override {
        Count();
        EXPECT_EQ(Layer(), dxf_layers::kBars);
        circles.push_back({{d.cx, d.cy}, d.radius});
    }
    void addLine(const DL_LineData& d) override {
        if (inBlock_) return;
        Count();
        EXPECT_EQ(Layer(), dxf_layers::kAxes);
        axes.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
    }
    void addText(const DL_TextData& d) override {
        if (inBlock_) {
            blockTexts.push_back(Cp1251ToUtf8(d.text));
            return;
        }
        Count();
        EXPECT_EQ(Layer(), dxf_layers::kText);
        texts.push_back(Cp1251ToUtf8(d.text));
    }
    void addHatch(const DL_HatchData&) override { Count(); }
    void addDimLinear(const DL_DimensionData& d, const DL_DimLinearData& l) override {
        Count();
        dimensions.push_back({Layer(),
                              Cp1251ToUtf8(d.text),
                              "",
                              {l.dpx1, l.dpy1},
                              {l.dpx2, l.dpy2},
                              {d.dpx, d.dpy},
                              l.angle});
    }

  private:
    std::string Layer() { return Cp1251ToUtf8(getAttributes().getLayer()); }
    void Count() {
        if (!inBlock_) ++entitiesPerLayer[Layer()];
    }
    bool inBlock_ = false;
};

ReadBack Read(const std::string& bytes) {
    ReadBack r;
    std::istringstream in(bytes);
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(in, &r));
    return r;
}

// The example opened as the window opens it.
ProjectState Opened(const std::string& name) {
    OneFilePrompts prompts(VERTAN_SOURCE_DIR "/examples/" + name);
    Session session(prompts, nullptr, ',');
    session.Startup();
    session.NOpenClick();
    EXPECT_TRUE(prompts.errors.empty());
    return session.project();
}

// The lengths the picture writes, in its order: every text but the axes' labels.
std::vector<std::string> PictureLengths(const ProjectState& p) {
    RecordingCanvas canvas;
    DrawSectionOf(p, canvas);
    std::vector<std::string> lengths;
    for (const std::string& line : canvas.log) {
        if (!line.starts_with("text ")) continue;
        const std::string text = line.substr(line.rfind(' ') + 1);
        if (text != "Y" && text != "Z") lengths.push_back(text);
    }
    return lengths;
}

class SectionDxfOfExample : public ::testing::TestWithParam<const char*> {};

TEST_P(SectionDxfOfExample, ReadsBackAsTheSectionAtTrueSize) {
    const ProjectState p = Opened(GetParam());
    const SectionFigure f = SectionFigureOfProject(p);
    const ReadBack r = Read(SectionDxf(f));
    const double H = f.H, B = f.B;
    auto At = [&](double y, double z) { return XY{y - B / 2, H / 2 - z}; };

    EXPECT_EQ(r.variables.at("$ACADVER"), "AC1015");
    EXPECT_EQ(r.variables.at("$DWGCODEPAGE"), "ANSI_1251");
    EXPECT_EQ(r.variables.at("$INSUNITS"), "4");
    EXPECT_EQ(r.layers, (std::vector<std::string>{"0", "БЕТОН", "ДВУТАВР", "АРМАТУРА", "ОСИ",
                                                  "РАЗМЕРЫ", "ТЕКСТ"}));

    // The concrete rectangle, then the steel's 20 corners, each closed.
    ASSERT_EQ(r.polylines.size(), 2u);
    EXPECT_EQ(r.polylines[0].first, "БЕТОН");
    const std::vector<XY>& concrete = r.polylines[0].second;
    ASSERT_EQ(concrete.size(), 4u);
    EXPECT_DOUBLE_EQ(concrete[0].x, -B / 2);
    EXPECT_DOUBLE_EQ(concrete[0].y, H / 2);
    EXPECT_DOUBLE_EQ(concrete[2].x, B / 2);
    EXPECT_DOUBLE_EQ(concrete[2].y, -H / 2);
    EXPECT_EQ(r.polylines[1].first, "ДВУТАВР");
    const std::vector<XY>& steel = r.polylines[1].second;
    ASSERT_EQ(steel.size(), 20u);
    for (std::size_t i = 0; i < steel.size(); ++i) {
        EXPECT_DOUBLE_EQ(steel[i].x, At(f.steel[i].y, f.steel[i].z).x) << i;
        EXPECT_DOUBLE_EQ(steel[i].y, At(f.steel[i].y, f.steel[i].z).y) << i;
    }
    // The flange is b wide and the steel hst high, centred on the axes.
    EXPECT_NEAR(steel[1].x - steel[0].x, p.steel.bst, 1e-9);
    EXPECT_NEAR(steel[0].y - steel[10].y, p.steel.hst, 1e-9);
    EXPECT_NEAR(steel[0].x + steel[1].x, 0, 1e-9);

    // Every placed bar, a circle of its diameter.
    ASSERT_EQ(r.circles.size(), static_cast<std::size_t>(p.layout.ns));
    for (int i = 0; i < p.layout.ns; ++i) {
        const XY c = At(p.layout.bars[i].y, p.layout.bars[i].z);
        EXPECT_DOUBLE_EQ(r.circles[i].first.x, c.x) << i;
        EXPECT_DOUBLE_EQ(r.circles[i].first.y, c.y) << i;
        EXPECT_DOUBLE_EQ(r.circles[i].second * 2, NumberFromText(p.input.ED_da));
    }

    // The axes cross at the origin, past the faces.
    ASSERT_EQ(r.axes.size(), 2u);
    EXPECT_DOUBLE_EQ(r.axes[0].first.x, 0);
    EXPECT_GT(r.axes[0].first.y, H / 2);
    EXPECT_LT(r.axes[0].second.y, -H / 2);
    EXPECT_DOUBLE_EQ(r.axes[1].first.y, 0);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"Z", "Z", "Y", "Y"}));

    // One dimension for each length the picture writes, with that length, in the same order;
    // each block draws the same text.
    const std::vector<std::string> lengths = PictureLengths(p);
    ASSERT_EQ(r.dimensions.size(), lengths.size());
    EXPECT_EQ(r.blockTexts, lengths);
    const std::size_t nBottom = f.bottom.size(), nRight = f.right.size();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const ReadDimension& d = r.dimensions[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.layer, "РАЗМЕРЫ");
        EXPECT_EQ(d.text, lengths[i]);
        const bool vertical = (i >= nBottom && i < nBottom + nRight) || i >= nBottom + nRight + 3;
        EXPECT_DOUBLE_EQ(d.angle, vertical ? 90 : 0);
    }
    // The bottom chain measures from the left face to each bar of the top row and on to B.
    EXPECT_DOUBLE_EQ(r.dimensions[0].origin1.x, -B / 2);
    EXPECT_DOUBLE_EQ(r.dimensions[0].origin1.y, -H / 2);
    EXPECT_DOUBLE_EQ(r.dimensions[nBottom - 1].origin2.x, B / 2);
    EXPECT_DOUBLE_EQ(r.dimensions[0].origin2.x, At(f.bottom[0].p2, 0).x);

    EXPECT_EQ(r.entitiesPerLayer.at("БЕТОН"), 2);                   // fill and outline
    EXPECT_EQ(r.entitiesPerLayer.at("ДВУТАВР"), 2);                 // fill and outline
    EXPECT_EQ(r.entitiesPerLayer.at("АРМАТУРА"), 2 * p.layout.ns);  // each bar's fill and circle
}

INSTANTIATE_TEST_SUITE_P(Examples, SectionDxfOfExample,
                         ::testing::Values("default.Vertan", "custom-spacing.Vertan",
                                           "large-section-12-rows.Vertan",
                                           "b-series-short-term.Vertan"));

// Layer names and texts go out in Windows-1251, as the header declares: a reader that honours
// the code page sees Cyrillic, and no byte of UTF-8's two-byte Cyrillic is left.
TEST(SectionDxf, CyrillicIsWrittenInTheDeclaredCodePage) {
    const std::string bytes = SectionDxf(SectionFigureOfProject(testing::DefaultProject()));
    EXPECT_NE(bytes.find(Utf8ToCp1251("\n  2\nДВУТАВР\n")), std::string::npos);
    EXPECT_EQ(bytes.find("ДВУТАВР"), std::string::npos);
    EXPECT_NE(bytes.find("$DWGCODEPAGE\n  3\nANSI_1251\n"), std::string::npos);
}

// A gap entered as negative gives a negative length, written with its sign as on the picture.
TEST(SectionDxf, NegativeLengthKeepsItsSign) {
    ProjectState p = testing::DefaultProject();
    p.spacing.gapZ[0] = -40;
    p.spacing.customZ = true;
    const SectionFigure f = SectionFigureOfProject(p);
    const ReadBack r = Read(SectionDxf(f));
    const std::vector<std::string> lengths = PictureLengths(p);
    ASSERT_EQ(r.dimensions.size(), lengths.size());
    bool negative = false;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_EQ(r.dimensions[i].text, lengths[i]);
        negative = negative || lengths[i].starts_with("-");
    }
    EXPECT_TRUE(negative);
}

}  // namespace
}  // namespace vertan
