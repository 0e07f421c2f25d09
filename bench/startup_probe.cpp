// Preloaded into a Qt Widgets program by bench/startup_bench.sh: when the first window has been
// painted, prints the time since STARTUP_T0 (seconds since the epoch, as bash's EPOCHREALTIME gives
// it), the processor time the process has used and its resident memory, then ends the program.
// Nothing of the program is changed; the probe watches its events from outside.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double NowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The resident memory of the process in kB, from /proc/self/status.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The processor time of all the threads of the process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report() {
    const double milliseconds = (NowSeconds() - qEnvironmentVariable("STARTUP_T0").toDouble()) * 1000.0;
    std::printf("first-paint %.2f ms %.2f ms-cpu %ld kB\n", milliseconds, ProcessorSeconds() * 1000.0,
                ResidentKb());
    std::fflush(stdout);
    // The program's own shutdown is not part of its start-up.
    _exit(0);
}

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first window's paint runs its children's paints and the flush to the screen within the
        // same event; a zero timer fires when all of that is done.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, Report);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void InstallWatcher() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)
