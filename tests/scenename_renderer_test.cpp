// The names the program takes for colours, put to the installed renderer.
#include <gtest/gtest.h>

#include <QProcess>

#include <memory>
#include <vector>

#include "base/ui/localtext.h"
#include "scene/identifier.h"
#include "support/tempfolder.h"
#include "support/windowfixture.h"

namespace orvanel::test {
namespace {

TEST(SceneIdentifier, TheRendererRefusesWhatIsRefusedAndTakesWhatIsTaken) {
    const QString povray = QString::fromStdString(InstalledRenderer());
    if (povray.isEmpty())
        GTEST_SKIP() << "POV-Ray is not installed";
    // Keywords of the documented list and of the renderer alone, a name the renderer defines
    // itself, and names either side of them.
    const char* const words[] = {"bmp",        "exr",         "hdr",    "steps",       "xyz",
                                 "anisotropy", "mesh_camera", "dtag",   "pigment",     "declare",
                                 "x",          "srgb",        "Sky",    "Bmp",         "steps2",
                                 "pigment_",   "X",           "colors", "image_width", "_"};
    TempFolder folder;
    std::vector<std::unique_ptr<QProcess>> renders;
    for (const char* word : words) {
        const std::string scene = std::string(word) + ".pov";
        // Taken means not defined before, declared, and read back as the colour.
        folder.Write(scene, "#version 3.7;\n#ifdef (" + std::string(word) +
                                ") #error \"defined\" #end\n#declare " + word +
                                " = color red 0.25 green 0.5 blue 0.75;\n#declare Check = " + word +
                                ";\n#if (Check.green != 0.5) #error \"other\" #end\n");
        auto render = std::make_unique<QProcess>();
        render->setWorkingDirectory(FromLocal(folder.Path()));
        render->start(povray, {"-D", "-F", "+W1", "+H1", "+WT1", "-GA", FromLocal("+I" + scene)});
        renders.push_back(std::move(render));
    }
    for (std::size_t i = 0; i < renders.size(); ++i) {
        ASSERT_TRUE(renders[i]->waitForFinished(60000)) << words[i];
        bool parsed =
            renders[i]->exitStatus() == QProcess::NormalExit && renders[i]->exitCode() == 0;
        EXPECT_EQ(parsed, IsSceneIdentifier(words[i])) << words[i];
    }
}

} // namespace
} // namespace orvanel::test
