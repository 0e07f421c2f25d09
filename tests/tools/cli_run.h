#pragma once

// What a run of kvarset-calc gave back, for the tests that start it as a user or a script does.
#include <QProcess>

#include <string>

struct CliRun {
    int exitCode = -1; ///< -1 when the program did not finish normally within two minutes
    std::string out;
    std::string err;
};

/// Waits for the started `process` (its input already given and closed) and collects what it wrote.
inline CliRun FinishedRun(QProcess& process) {
    CliRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}
