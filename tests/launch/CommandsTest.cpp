// The built program and tools run as a user runs them: options answered without a display, unknown ones
// refused, and no window ever opened for them.
#include "catalogue/RunTool.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

ToolRun runIn(const QString& folder, const QProcessEnvironment& env, const char* program,
              const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), arguments);
    ToolRun run;
    if (!process.waitForFinished(30000)) {
        ADD_FAILURE() << program << " did not end";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    return env;
}

int lines(const std::string& s) {
    return int(std::count(s.begin(), s.end(), '\n'));
}

TEST(ProgramCommands, AnsweredWithoutADisplay) {
    QTemporaryDir empty;
    const auto env = withoutDisplay();
    const ToolRun help = runIn(empty.path(), env, VIM_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: vimarel", 0), 0u) << help.out;
    const ToolRun version = runIn(empty.path(), env, VIM_PROGRAM, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vimarel " VIM_VERSION "\n");
    for (const char* bad : {"--bogus", "-geometry", "Images"}) {
        const ToolRun r = runIn(empty.path(), env, VIM_PROGRAM, {bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(ProgramCommands, NoDisplayIsOneLineAndExitOne) {
    QTemporaryDir empty;
    for (const char* display : {"", ":4711"}) {
        auto env = withoutDisplay();
        if (*display)
            env.insert("DISPLAY", display);
        const ToolRun r = runIn(empty.path(), env, VIM_PROGRAM, {});
        EXPECT_EQ(r.exitCode, 1) << display;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("X display"), std::string::npos) << r.err;
    }
}

// Without Images anywhere the program says so once on stderr and still starts its windows.
TEST(ProgramCommands, MissingImagesWarnsAndRuns) {
    QTemporaryDir empty;
    QProcess process;
    process.setWorkingDirectory(empty.path());
    auto env = withoutDisplay();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(VIM_PROGRAM), {});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray err;
    for (int i = 0; i < 100 && !err.contains('\n'); ++i) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    EXPECT_FALSE(process.waitForFinished(500)) << "the program ended: " << err.toStdString();
    process.kill();
    process.waitForFinished();
    err += process.readAllStandardError();
    const std::string text = err.toStdString();
    // Qt's offscreen platform adds lines of its own; the program's is one.
    int ours = 0;
    for (const QByteArray& line : err.split('\n'))
        ours += line.startsWith("vimarel:");
    EXPECT_EQ(ours, 1) << text;
    EXPECT_NE(text.find("no folder Images in " + empty.path().toStdString()), std::string::npos) << text;
}

TEST(ToolCommands, HelpAndUnknownOptions) {
    QTemporaryDir empty;
    const auto env = withoutDisplay();
    for (const char* tool : {VIM_CATALOGUE_TOOL, VIM_ARTWORK_TOOL, VIM_ASSETS_TOOL}) {
        SCOPED_TRACE(tool);
        const ToolRun help = runIn(empty.path(), env, tool, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind("Usage: vimarel-", 0), 0u) << help.out;
        const ToolRun bad = runIn(empty.path(), env, tool, {"--bogus", "out"});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.err.find("unknown option '--bogus'"), std::string::npos) << bad.err;
        // Nothing written where the tool runs: the option was not taken for a folder.
        EXPECT_TRUE(QDir(empty.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }
    for (const char* tool : {VIM_ARTWORK_TOOL, VIM_ASSETS_TOOL})
        EXPECT_EQ(runIn(empty.path(), env, tool, {}).exitCode, 2) << tool;
}

} // namespace
