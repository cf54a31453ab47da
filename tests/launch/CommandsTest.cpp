// The built program and tools run as a user runs them: options answered without a display, unknown ones
// refused, and no window ever opened for them.
#include "catalogue/RunTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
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

// Starts the program in a folder and ends it once it has said its first line and still runs half a second
// later; returns all it wrote on standard error, and whether it was still running.
struct Started {
    QByteArray err;
    bool running = false;
};
Started startAndEnd(const QString& folder, const QProcessEnvironment& env) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(VIM_PROGRAM), {});
    Started s;
    if (!process.waitForStarted())
        return s;
    for (int i = 0; i < 100 && !s.err.contains('\n'); ++i) {
        process.waitForReadyRead(100);
        s.err += process.readAllStandardError();
    }
    s.running = !process.waitForFinished(500);
    process.kill();
    process.waitForFinished();
    s.err += process.readAllStandardError();
    return s;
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

// A folder that holds an empty Images, so that the program has nothing else to say.
struct PictureFolder {
    PictureFolder() { QDir(dir.path()).mkdir("Images"); }
    QTemporaryDir dir;
};

// A platform other than X11 that Qt cannot start (an unknown one, Wayland without a compositor) is one
// line and exit code 1 too, where Qt would abort after several lines of its own.
TEST(ProgramCommands, PlatformThatCannotStartIsOneLineAndExitOne) {
    PictureFolder folder;
    QTemporaryDir runtime;
    for (const char* platform : {"bogus", "wayland"}) {
        auto env = withoutDisplay();
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("WAYLAND_DISPLAY", "no-compositor-here");
        const ToolRun r = runIn(folder.dir.path(), env, VIM_PROGRAM, {});
        EXPECT_EQ(r.exitCode, 1) << platform;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind(std::string("vimarel: cannot start the display platform \"") + platform, 0), 0u)
            << r.err;
    }
}

// Where Wayland is chosen and works, the program says once that it cannot stack its pages there, and runs.
TEST(ProgramCommands, WaylandChosenWarnsAndRuns) {
    PictureFolder folder;
    QTemporaryDir runtime;
    auto env = withoutDisplay();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.start("weston", {"--backend=headless-backend.so", "--socket=vimarel-test", "--idle-time=0"});
    ASSERT_TRUE(compositor.waitForStarted()) << "weston is needed";
    const QString socket = runtime.path() + "/vimarel-test";
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(socket)) << compositor.readAllStandardError().toStdString();
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("WAYLAND_DISPLAY", "vimarel-test");
    const Started run = startAndEnd(folder.dir.path(), env);
    compositor.kill();
    compositor.waitForFinished();
    const QByteArray& err = run.err;
    EXPECT_TRUE(run.running) << "the program ended: " << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("vimarel: warning: on Wayland the four pages cannot be placed"))
        << err.toStdString();
}

// Without Images anywhere the program says so once on stderr and still starts its windows.
TEST(ProgramCommands, MissingImagesWarnsAndRuns) {
    QTemporaryDir empty;
    auto env = withoutDisplay();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const Started run = startAndEnd(empty.path(), env);
    const QByteArray& err = run.err;
    EXPECT_TRUE(run.running) << "the program ended: " << err.toStdString();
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
