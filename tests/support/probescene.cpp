/*
 * Puts a scene text through the real renderer: the scene is saved as probe.pov, the renderer runs
 * on it in the same folder, and the text that the scene itself wrote there is read back.
 */
#include "probescene.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <fstream>
#include <sstream>

namespace orvanel::test {

std::string RunProbeScene(const std::string& povExe, const std::string& folder,
                          const std::string& scene) {
    {
        // The inner block closes the stream, so the whole scene is on disk before the renderer
        // opens it.
        std::ofstream out(folder + "/probe.pov", std::ios::binary);
        out << scene;
    }
    QProcess renderer;
    renderer.setWorkingDirectory(QString::fromStdString(folder));
    // Without merging, readAll would return standard output alone, and the failure text would lack
    // what went to standard error.
    renderer.setProcessChannelMode(QProcess::MergedChannels);
    renderer.start(QString::fromStdString(povExe), {"-D", "-GA", "+W1", "+H1", "-F", "+Iprobe.pov",
                                                    "+L/usr/share/povray-3.7/include"});
    EXPECT_TRUE(renderer.waitForFinished(120000));
    const std::string output = renderer.readAll().toStdString();
    if (renderer.exitCode() != 0) {
        // The renderer's own words come last, after its credits.
        ADD_FAILURE() << output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
        return {};
    }
    std::ifstream in(folder + "/probe.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace orvanel::test
