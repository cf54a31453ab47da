#pragma once
// Runs one of the build's own tools to its end and hands back what it wrote.
#include <QProcess>
#include <QStringList>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const char* program, const QStringList& arguments = {}) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program << " did not run to its end: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// The whole of a file a tool wrote, byte for byte.
inline std::string ReadText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
