// Starts two programs alternately (A B A B ...), each of which prints the monotonic clock at its
// first complete paint and exits; prints the median start-up time and peak resident memory of
// each and their ratio and difference. Usage: startup_bench PROGRAM_A PROGRAM_B [RUNS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// One run's start-up time, measured from just before the fork to the clock the child printed, and
// its peak resident memory in KiB as wait4 reports it.
struct Sample {
    double dMilliseconds;
    long nPeakKiB;
};

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs szProgram with its standard output on a pipe, reads to end of file, then reaps it; fails on
// a pipe error, a signal, a non-zero exit (127 if exec failed) or empty output.
bool RunOnce(const char* szProgram, Sample& sample)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    // Taken before the fork, so process creation and exec count towards start-up.
    const long long nStart = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(szProgram, szProgram, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must close its write end, or read would never see end of file.
    close(fds[1]);
    std::string output;
    char buffer[64];
    ssize_t nRead = 0;
    while ((nRead = read(fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(nRead));
    close(fds[0]);
    int nStatus = 0;
    rusage usage{};
    if (wait4(pid, &nStatus, 0, &usage) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0 || output.empty())
        return false;
    // Both sides read CLOCK_MONOTONIC, so the difference is comparable: a printed 5050000000
    // against nStart 5000000000 gives 50 ms.
    sample.dMilliseconds = static_cast<double>(std::atoll(output.c_str()) - nStart) / 1e6;
    sample.nPeakKiB = usage.ru_maxrss;
    return true;
}

// Takes the values by copy, so sorting leaves the caller's samples alone; with four values it
// returns the one at index 2.
template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_A PROGRAM_B [RUNS]\n", argv[0]);
        return 2;
    }
    const int nRuns = argc > 3 ? std::atoi(argv[3]) : 20;
    std::vector<double> times[2];
    std::vector<long> peaks[2];
    // Even i runs A and odd i runs B, so each program runs nRuns times, and one failed run ends
    // the whole comparison.
    for (int i = 0; i < 2 * nRuns; ++i) {
        const int nWhich = i % 2;
        Sample sample{};
        if (!RunOnce(argv[1 + nWhich], sample)) {
            std::fprintf(stderr, "%s did not report its first paint\n", argv[1 + nWhich]);
            return 1;
        }
        times[nWhich].push_back(sample.dMilliseconds);
        peaks[nWhich].push_back(sample.nPeakKiB);
    }
    const double dA = Median(times[0]);
    const double dB = Median(times[1]);
    const long nA = Median(peaks[0]);
    const long nB = Median(peaks[1]);
    std::printf("%d runs each, alternated\n", nRuns);
    std::printf("A %-40s start-up %8.1f ms  peak RSS %7ld KiB\n", argv[1], dA, nA);
    std::printf("B %-40s start-up %8.1f ms  peak RSS %7ld KiB\n", argv[2], dB, nB);
    std::printf("start-up ratio A / B: %.2f\n", dA / dB);
    std::printf("peak RSS A - B: %+.1f MiB\n", static_cast<double>(nA - nB) / 1024.0);
    return 0;
}
