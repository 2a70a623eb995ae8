#pragma once

// The start-up measurement shared by the game and the minimal window it is
// compared with. When KICKDECK_STARTUP_PROBE holds the moment the program
// was launched (nanoseconds of the real-time clock, as `date +%s%N` prints
// it), the program reports how long its first window took to appear and
// its resident memory at that moment, then ends. Otherwise nothing happens.
// The report names the window that painted, so a script can tell the title
// screen from an error box.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kickdeck {

class StartupProbe : public QObject {
  public:
    static void installIfAsked(QCoreApplication& app) {
        const char* start = std::getenv("KICKDECK_STARTUP_PROBE");
        if (!start || !*start)
            return;
        auto* probe = new StartupProbe(std::strtoll(start, nullptr, 10));
        probe->setParent(&app);
        app.installEventFilter(probe);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                reported_ = true;
                window_ = widget->objectName().toStdString();
                // Once this paint and its children's are done.
                QTimer::singleShot(0, this, &StartupProbe::report);
            }
        }
        return false;
    }

  private:
    explicit StartupProbe(long long startNs) : startNs_(startNs) {}

    static long long nowNs() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    static long residentKb() {
        std::ifstream status("/proc/self/status");
        std::string key;
        while (status >> key) {
            if (key == "VmRSS:") {
                long kb = 0;
                status >> kb;
                return kb;
            }
            status.ignore(1 << 12, '\n');
        }
        return -1;
    }

    void report() {
        std::printf("window=%s startup_ms=%.2f rss_kb=%ld\n", window_.c_str(),
                    (nowNs() - startNs_) / 1e6, residentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    long long startNs_;
    bool reported_ = false;
    std::string window_;
};

} // namespace kickdeck
