// The reader of every colour form judged by the installed renderer: for the renderer's own
// include files and for fixtures of every form, the colours the reader takes and their five
// components must be what the renderer holds after parsing the file, and every other name the
// file declares must be no colour to the renderer either.
#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "base/ui/localtext.h"
#include "scene/colorforms.h"
#include "support/tempfolder.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIncludeFolder = "/usr/share/povray-3.7/include";

// Scenes the renderer parses without a complaint, in every form the reader must read.
struct Fixture {
    const char* what;
    const char* text;
    // At least this many colours, so a fixture cannot pass by reading nothing.
    int colours;
};

const Fixture kFixtures[] = {
    {"keywords", R"(#declare Plain = color red 0.5 green 0.25 blue 1;
#declare Spaced   =   colour   blue 0.3   red 0.1 ;
#declare NoKeyword=rgb<0.1,0.2,0.3>;
#declare Filtered = color rgbf <0.4, 0.5, 0.6, 0.7>;
#declare Transmitted = rgbt <0.7, 0.8, 0.9, 0.5>;
#declare Both = rgbft <1, 0.5, 0, 0.2, 0.3>;
#declare Single = rgb 0.75;
#declare SingleF = rgbf 0.5;
#declare SingleT = rgbt 0.25;
#declare Every = color 0.5;
#declare Five = rgb <1, 0.5, 0.25, 0.125, 0.0625>;
#declare FourT = rgbt <1, 0.5, 0.25, 0.125, 0.0625>;
#declare Two = rgb <0.5, 1>;
#declare TwoBare = color <0.25, 0.75>;
#declare Modified = color rgb <1, 0, 0> transmit 0.5 green 1;
#declare Twice = color red 0.5 red 0.25;
#declare Multi = color
    red 0.9
    green 0.8   /* a comment inside */
    blue 0.7;
#declare Filter = color Plain filter 0.5;
)",
     18},
    {"expressions", R"(#declare Plain = color red 0.5 green 0.25 blue 1;
#declare Bare = <0.2, 0.4, 0.6>;
#declare FromBare = rgb Bare;
#declare FromBareColour = color Bare;
#declare Index = rgb <50, 204, 153> / 255;
#declare Darker = White * 0.05;
#declare Halved = (Plain + Bare) / 2;
#declare Scaled = 0.5 * Plain;
#declare Shifted = rgb 0.5 + Red;
#declare Member = rgb <Plain.red, Bare.y, -(-1) - 1>;
#declare BareFive = <1, 0, 0, 0, 0>;
#declare Half = 0.5;
#declare FromFloat = rgb <Half, Half, 0>;
#declare Grayscale = 0.25;
#declare Grays = color red Grayscale green Grayscale blue Grayscale;
#declare Functions = rgb <pow(0.5, 2), sqrt(0.25), abs(-0.1)>;
#declare MinMax = rgb <min(0.1, 0.2, 0.05), max(0.3, 0.2), mod(7, 3) / 4>;
#declare Rounding = rgb <int(2.7) / 4, floor(-1.5) + 3, ceil(0.2)>;
#declare Chosen = rgb <select(-1, 0.1, 0.2), (Half > 0.25 ? 0.3 : 0.4), (Half = 0.5) * 0.9>;
#declare Trig = rgb <sin(pi / 6), cos(0), exp(0) / 2>;
#declare Vectors = rgb vnormalize(<1, 1, 0>) * vlength(<0, 0.5, 0>);
)",
     18},
    {"conditionals", R"(#version 3.7;
#declare Switch = 1;
#ifdef (Switch)
  #declare InIfdef = rgb 0.1;
#else
  #declare NotInIfdef = rgb 0.2;
#end
#ifndef (Nowhere)
  #declare InIfndef = rgb 0.3;
#end
#if (Switch = 1)
  #declare Branch = rgb <1, 0, 0>;
#elseif (Switch = 2)
  #declare Branch = rgb <0, 1, 0>;
#else
  #declare Branch = rgb <0, 0, 1>;
#end
#if (version >= 3.7 & Switch)
  #declare Versioned = rgb 0.4;
#end
#if (0)
  #declare Never = rgb 0.5;
  #if (1) #declare NeverNested = rgb 0.5; #end
#end
#declare Later = rgb 0.1;
#declare Later = rgb 0.6;
#declare Gone = rgb 0.7;
#undef Gone
#declare Again = rgb 0.1;
#undef Again
#declare Again = rgb 0.8;
#switch (Switch)
  #case (0)
    #declare Cased = rgb 0.1;
  #break
  #range (1, 2)
    #declare Cased = rgb 0.9;
  #break
  #else
    #declare Cased = rgb 0.2;
#end
#local Local = rgb 1;
#declare FromLocal = Local * 0.5;
#declare deprecated once "old" Old = rgb 0.3;
#declare Text = "#declare Quoted = rgb 1;
#declare StillQuoted = rgb 1;";
#declare Vector = <0.1, 0.2, 0.3>;
#declare Number = 0.5;
#declare Tex = texture { pigment { color red 1 } };
// #declare Commented = color red 1 green 1 blue 1;
/* #declare Blocked = rgb 1; /* nested */ #declare StillBlocked = rgb 1; */
)",
     9},
    {"includes and macros", R"(#include "colors.inc"
#include "beside.inc"
#declare Dusty = color DustyRose;
#declare Mixed = (Scarlet + Beside) / 2;
#declare Hsv = CHSV2RGB(<120, 0.5, 0.5>);
#declare HsvRgb = rgb CHSV2RGB(<200, 1, 0.75>);
#declare Hsl = CHSL2RGB(<30, 0.8, 0.4, 0.1, 0.2>);
#declare Back = CRGB2HSV(Orange);
#declare BackHsl = CRGB2HSL(rgb <0.2, 0.4, 0.6>);
#macro Shade(C, F)
  #local S = C * F;
  #if (F > 1) #local S = C; #end
  S
#end
#declare Shaded = Shade(Beside, 0.5);
#declare Unshaded = Shade(Beside, 2);
#macro Declares() #declare Made = rgb <0.3, 0.2, 0.1>; #end
Declares()
)",
     8},
    {"srgb", R"(global_settings { assumed_gamma 1.0 }
#declare S3 = srgb 0.3;
#declare S5 = srgb 0.5;
#declare Vector = srgb <0.5, 0.04, 0.2>;
#declare Beyond = srgbt <1.5, -0.2, 0.04045, 0.5>;
#declare WithFilter = srgbf <0.5, 0.5, 0.5, 0.2>;
#declare AllFive = srgbft 0.75;
#declare Expression = color srgb <0.5, 0.2, 0.1> * 2;
#declare Modified = color srgb 0.5 filter 0.5;
#declare Later = Vector * 2;
)",
     9},
};

// What the file leaves the scene, by the reader: its own colours, and what each other name it
// declares holds (no symbol where the scene holds none).
struct Reading {
    std::map<std::string, std::array<double, 5>> colours;
    std::map<std::string, std::optional<SceneSymbol>> others;
};

Reading ReaderHolds(const std::string& path, const std::string& text) {
    SceneReader reader(SceneTokens::OfFile(path), NamesBeforeColorFile({kIncludeFolder}),
                       {fs::path(path).parent_path().string(), {kIncludeFolder}}, path);
    reader.Read();
    Reading reading;
    for (std::string_view name : reader.OwnNames()) {
        const SceneSymbol* symbol = reader.Globals().Find(name);
        if (symbol && symbol->IsColor())
            reading.colours[std::string(name)] = symbol->value.at;
    }
    // Every name the text declares anywhere, in a comment or a string too.
    const std::regex declared(
        R"(#\s*(?:declare|local)\s+(?:deprecated\s+(?:once\s+)?"[^"]*"\s+)?([A-Za-z_]\w*))");
    for (std::sregex_iterator at(text.begin(), text.end(), declared), end; at != end; ++at) {
        const std::string name = (*at)[1];
        if (reading.colours.contains(name))
            continue;
        const SceneSymbol* symbol = reader.Globals().Find(name);
        reading.others[name] = symbol ? std::optional(*symbol) : std::nullopt;
    }
    return reading;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// What the sample scene's header gives before the colour file: the stock colours, their guard
// undefined so that a copy of them is read in full.
std::string SceneStart(const std::string& path) {
    return "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n#include \"colors.inc\"\n"
           "#undef Colors_Inc_Temp\n#include " +
           Quoted(path) + "\n";
}

// A scene that writes the five components of each colour the reader takes, each used as a
// pigment first, which only a colour can be.
std::string ColourProbe(const std::string& path, const Reading& reading) {
    std::string scene = SceneStart(path) + "#fopen OrvanelProbeFile \"colours.txt\" write\n";
    for (const auto& [name, components] : reading.colours) {
        scene += "#ifndef (" + name + ") #write (OrvanelProbeFile, \"" + name +
                 " undefined\\n\") #else #declare OrvanelProbePigment = pigment { " + name +
                 " } #write (OrvanelProbeFile, \"" + name + "\"";
        for (const char* member : {"red", "green", "blue", "filter", "transmit"})
            scene += ", \" \", str(" + name + "." + member + ", 0, 15)";
        scene += ", \"\\n\") #end\n";
    }
    return scene + "#fclose OrvanelProbeFile\n";
}

// A scene that fails where a name the reader takes for no colour is one to the renderer: a
// float or a short vector goes through vlength, which refuses a colour; a name the reader finds
// undeclared must be undeclared.
std::string OtherProbe(const std::string& path, const Reading& reading) {
    std::string scene = SceneStart(path);
    for (const auto& [name, symbol] : reading.others) {
        if (!symbol)
            scene += "#ifdef (" + name + ") #error \"" + name + " is declared\" #end\n";
        else if (symbol->kind == SceneSymbol::Kind::Value && symbol->value.terms <= 3)
            scene += "#declare OrvanelProbeLength = vlength(" + name + ");\n";
    }
    return scene;
}

std::unique_ptr<QProcess> Render(const std::string& povray, const TempFolder& folder,
                                 const std::string& scene) {
    auto render = std::make_unique<QProcess>();
    render->setWorkingDirectory(FromLocal(folder.Path()));
    render->setProcessChannelMode(QProcess::MergedChannels);
    render->start(FromLocal(povray), {"-D", "-F", "+W1", "+H1", "+WT1", FromLocal("+I" + scene)});
    return render;
}

struct Case {
    std::string what;
    std::string path;
    std::unique_ptr<TempFolder> folder;
    Reading reading;
    std::unique_ptr<QProcess> bare;
    std::unique_ptr<QProcess> colours;
    std::unique_ptr<QProcess> others;
};

// What the renderer said was wrong.
std::string Complaint(QProcess& render) {
    std::istringstream lines(render.readAll().toStdString());
    std::string said, line;
    while (std::getline(lines, line)) {
        if (line.find("Error") != std::string::npos ||
            line.find("found instead") != std::string::npos)
            said += line + "\n";
    }
    return said;
}

bool Succeeded(QProcess& render) {
    return (render.state() == QProcess::NotRunning || render.waitForFinished(120000)) &&
           render.exitStatus() == QProcess::NormalExit && render.exitCode() == 0;
}

// The renderer's values, each as the single-precision number it keeps.
std::map<std::string, std::array<float, 5>> Written(const std::string& text,
                                                    std::string& undefined) {
    std::map<std::string, std::array<float, 5>> written;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::array<double, 5> values{};
        for (double& value : values)
            words >> value;
        if (!words) {
            undefined += name + " ";
            continue;
        }
        for (int i = 0; i < 5; ++i)
            written[name][i] = static_cast<float>(values[i]);
    }
    return written;
}

TEST(ColorFormsJudgedByTheRenderer, EveryColourAndOnlyColoursWithTheirFiveComponents) {
    const std::string povray = InstalledRenderer();
    if (povray.empty() || !fs::exists(kIncludeFolder))
        GTEST_SKIP() << "POV-Ray or its include files are not installed";
    std::vector<Case> cases;
    for (const Fixture& fixture : kFixtures) {
        Case c{fixture.what, {}, std::make_unique<TempFolder>(), {}, {}, {}, {}};
        c.folder->Write("beside.inc", "#declare Beside = rgb <0.2, 0.6, 0.4>;\n");
        c.path = c.folder->Write("fixture.inc", fixture.text);
        cases.push_back(std::move(c));
    }
    for (const auto& entry : fs::directory_iterator(kIncludeFolder)) {
        if (entry.path().extension() == ".inc")
            cases.push_back({entry.path().filename().string(),
                             entry.path().string(),
                             std::make_unique<TempFolder>(),
                             {},
                             {},
                             {},
                             {}});
    }
    // A few files at a time, so that the machine is not flooded with renderers.
    constexpr std::size_t kFilesAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kFilesAtOnce) {
        const std::size_t end = std::min(cases.size(), first + kFilesAtOnce);
        for (std::size_t i = first; i < end; ++i) {
            Case& c = cases[i];
            c.reading = ReaderHolds(c.path, ReadBytes(c.path));
            c.folder->Write("bare.pov", SceneStart(c.path));
            c.folder->Write("colours.pov", ColourProbe(c.path, c.reading));
            c.folder->Write("others.pov", OtherProbe(c.path, c.reading));
            c.bare = Render(povray, *c.folder, "bare.pov");
            c.colours = Render(povray, *c.folder, "colours.pov");
            c.others = Render(povray, *c.folder, "others.pov");
        }
        for (std::size_t i = first; i < end; ++i) {
            for (QProcess* render :
                 {cases[i].bare.get(), cases[i].colours.get(), cases[i].others.get()})
                render->waitForFinished(120000);
        }
    }
    for (const Fixture& fixture : kFixtures) {
        auto at = std::find_if(cases.begin(), cases.end(),
                               [&fixture](const Case& c) { return c.what == fixture.what; });
        EXPECT_GE(static_cast<int>(at->reading.colours.size()), fixture.colours) << fixture.what;
    }
    for (Case& c : cases) {
        // Some stock files need others before them (shapes.inc, say): the renderer cannot say
        // what they hold alone.
        const bool parsed = Succeeded(*c.bare);
        const bool coloursRead = Succeeded(*c.colours);
        if (!parsed) {
            EXPECT_NE(c.path.find(kIncludeFolder), std::string::npos)
                << c.what << Complaint(*c.bare);
            std::cout << c.what << " is not parsed alone: " << Complaint(*c.bare);
            continue;
        }
        const bool othersRead = Succeeded(*c.others);
        EXPECT_TRUE(coloursRead)
            << c.what << ": a name the reader takes for a colour is none to the renderer\n"
            << Complaint(*c.colours);
        EXPECT_TRUE(othersRead)
            << c.what << ": a name the reader takes for no colour is one to the renderer\n"
            << Complaint(*c.others);
        std::string undefined;
        const auto written = Written(c.folder->Read("colours.txt"), undefined);
        EXPECT_EQ(undefined, "") << c.what << ": the renderer holds no such names";
        for (const auto& [name, components] : c.reading.colours) {
            auto at = written.find(name);
            if (at == written.end())
                continue;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(static_cast<float>(components[i]), at->second[i])
                    << c.what << ": " << name << " component " << i;
        }
        // The table's entries are these colours, the built-ins declared again left out.
        const FormsReading forms = ReadColorFormsOfFile(c.path, {kIncludeFolder});
        auto left = c.reading.colours;
        for (const FormEntry& entry : forms.entries) {
            auto at = left.find(entry.name);
            ASSERT_NE(at, left.end()) << c.what << ": " << entry.name;
            EXPECT_EQ(entry.components, at->second) << c.what << ": " << entry.name;
            left.erase(at);
        }
        for (const auto& [name, components] : left)
            EXPECT_NE(BuiltInSceneNames().Find(name), nullptr) << c.what << ": " << name;
    }
}

} // namespace
} // namespace orvanel::test
